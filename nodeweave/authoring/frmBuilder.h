#pragma once
// The page: the child of the main window on which a node is drawn and
// edited. It holds the page container picContainer, sized to the
// document's page and centred in the frame.

#include "NwPage.h"

#include <QWidget>

class frmBuilder : public QWidget, public NwPage
{
    Q_OBJECT
public:
    static constexpr int kDefaultPageWidth = 640; // pixels, until a document says otherwise
    static constexpr int kDefaultPageHeight = 480;

    explicit frmBuilder(QWidget *parent = nullptr);

    QWidget *pageContainer() const { return mContainer; }
    void setPageSize(const QSize &pixels);
    QSize pageSize() const;
    // Centres the page horizontally in the frame, keeping its top.
    void recentre();
    void setPageTop(int pixels);
    // The cursor of position mode.
    static Qt::CursorShape moveCursor() { return Qt::SizeAllCursor; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *mContainer = nullptr;
};
