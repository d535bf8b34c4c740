#pragma once
// The page: the child of the main window on which a node is drawn and
// edited. It holds the page container picContainer, sized to the
// document's page and centred in the frame, the viewers of the node's
// windows inside it, and the document border shpDocBorder round it.

#include "INwViewerHost.h"

#include <QPoint>

#include <QWidget>

class IXeViewer;
class NwPageEditor;
class XeTextNote;
class NwPageEvents;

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
    // Places the page centred in the frame; a page larger than the frame
    // starts at its top or left edge. Says whether the page is taller than
    // the frame (the bottom bar's "Spostamento area" is usable then).
    void Center();
    void recentre() { Center(); }
    bool pageTallerThanFrame() const;
    void setPageTop(int pixels);
    // The page container back from the reader window, at (0, 0) of the
    // builder, then centred.
    void AdoptPage();
    // The cursor of position mode.
    static Qt::CursorShape moveCursor() { return Qt::SizeAllCursor; }

    // The editing of the page: the mouse and the keys of the page and of
    // every viewer made from now on go to it.
    void SetEditor(NwPageEditor *editor) { mEditor = editor; }
    // Clicks that run links: buttons, hot words, frames of every viewer made from now on.
    void SetEvents(NwPageEvents *events) { mEvents = events; }
    // A point of the builder, in twips of the page.
    QPoint pageTwips(const QPointF &pixels) const;

    // --- INwViewerHost
    void PreparePage(const QSize &pixels) override;
    IXeViewer *CreateViewer(int kind) override;
    bool InternetEngineAvailable() const override;
    void SetDocBorderVisible(bool visible) override;
    bool DocBorderVisible() const;
    void CloseNoteEditor() override;
    XeTextNote *TextNote() override;

signals:
    // Center found the page taller than the frame, or not.
    void areaMovableChanged(bool movable);
    // A favourite (position from 1) was dropped at `page` (twips).
    void favouriteDropped(int index, const QPoint &page);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *mContainer = nullptr;
    QWidget *mDocBorder = nullptr;
    XeTextNote *mNote = nullptr;   // made with the first note shown
    NwPageEditor *mEditor = nullptr;
    NwPageEvents *mEvents = nullptr;
    QPoint mLastPress;   // page twips of the last press on a viewer
};
