#pragma once
// The OLE window viewer (`xewOle`): the linked file shown with the desktop's
// icon for its type and its name. A double-click asks for the file to be
// opened (OpenRequested); the page opens it with the desktop's handler.

#include "XeWinBase.h"

#include <QIcon>

class XeWinOle : public XeWinBase
{
    Q_OBJECT
public:
    explicit XeWinOle(QWidget *parent = nullptr);

    int Kind() const override;
    bool Load(const XeWindow &window) override;
    void Clear() override;

    // The desktop's icon for the file's type (a generic one when the theme has none).
    static QIcon IconFor(const QString &path);
    bool TranspBackg() const { return mTransparent; }
    int ScrollBars() const { return mScrollBars; }

signals:
    void OpenRequested(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QIcon mIcon;
    bool mTransparent = false;
    int mScrollBars = 0;
};
