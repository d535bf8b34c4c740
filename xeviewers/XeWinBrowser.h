#pragma once
// The image-browser viewer (`xewBrowser`): the frames of a browser file (or
// of a folder) side by side, each a picture in its box with an optional
// caption, in the window's frame style; one frame can be selected, and the
// frames scroll when they do not fit.

#include "XeBrowserList.h"
#include "XeWinBase.h"

class QScrollBar;

class XeWinBrowser : public XeWinBase
{
    Q_OBJECT
public:
    enum Shapes { Rectangle = 0, Rounded = 1, Ellipse = 2 };

    explicit XeWinBrowser(QWidget *parent = nullptr);

    int Kind() const override;
    bool Load(const XeWindow &window) override;
    void Clear() override;
    // The frames stay on show; the next Load reads the list again, and
    // decodes a picture again only when its file changed on disk.
    void InvalidateFile() override;
    bool HasLinkId(qint16 id) const override;
    void MergeLinkIds(const QList<qint16> &ids) override;

    const QList<XeBrowserList::Frame> &Frames() const { return mList.Frames; }
    // -1 when no frame is selected.
    int SelectedFrame() const { return mSelected; }
    void SetSelectedFrame(int index);
    // The link id of the selected frame; -1 without a selection.
    int FindSelectedLink() const;
    // The selected frame runs the links bearing `linkId` from now on.
    void StoreLink(qint16 linkId);
    // The frame at a point of the viewer (pixels); -1 none.
    int FrameAt(const QPoint &pixels) const;
    // Where frame `index` is drawn now (pixels of the viewer).
    QRect FrameRect(int index) const;
    void SetScrollBars(int bars);
    int ScrollBars() const { return mScrollBars; }
    // Lays the frames out again after a change of style or size.
    void FillWindow();

signals:
    void FrameClick(int index, int linkId, int x, int y);
    void FrameDblClick(int index, int linkId, int x, int y);

protected:
    void LayoutContent() override { FillWindow(); }
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    struct Style
    {
        bool ViewCaptions = true;
        QColor FontColor, FrameBorderColor, FrameColor, SelectedTextColor, SelectedSlideColor;
        int FrameBorderWidth = 1;   // pixels
        int FrameDistance = 0;      // pixels between frames
        int FrameWidth = 100;       // pixels: the frame's width and the picture box's margins
        int SlideWidth = 67;        // pixels: the picture box
        int SlideHeight = 67;
        int Shape = Rectangle;
    };
    QSize cellSize() const;
    int columns() const;
    bool horizontal() const { return mScrollBars == 1; }
    QScrollBar *activeBar() const;

    XeBrowserList mList;
    Style mStyle;
    int mScrollBars = 2;
    int mSelected = -1;
    QScrollBar *mHBar = nullptr;
    QScrollBar *mVBar = nullptr;
};
