#pragma once
// The page: the child of the main window on which a node is drawn and
// edited. It holds the page container picContainer, sized to the
// document's page and centred in the frame, the viewers of the node's
// windows inside it, and the document border shpDocBorder round it.

#include "INwViewerHost.h"

#include <QWidget>

class frmBuilder : public QWidget, public INwViewerHost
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

    // --- INwViewerHost
    void PreparePage(const QSize &pixels) override;
    IXeViewer *CreateViewer(int kind) override;
    bool InternetEngineAvailable() const override;
    void SetDocBorderVisible(bool visible) override;
    bool DocBorderVisible() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *mContainer = nullptr;
    QWidget *mDocBorder = nullptr;
};
