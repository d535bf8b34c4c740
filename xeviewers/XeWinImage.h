#pragma once
// The image window viewer (`xewImage`): a picture fitted to the window or,
// in zoom mode, enlarged by a factor and moved by offsets, scroll bars, the
// mouse or the arrow keys; a magnifying glass that follows the pointer in
// reader mode; and the window's buttons drawn over the picture with their
// pictures, sounds and pointer.

#include "XeWinBase.h"
#include "XeZoomProp.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeSlideRenderer.h"

#include <QImage>

class QAudioOutput;
class QMediaPlayer;
class QScrollBar;

class XeWinImage : public XeWinBase
{
    Q_OBJECT
public:
    enum ImageModes { ZoomMode = 0, ButtonsMode = 1 };
    enum ActionModes { ActionNone = 0, ActionToggle = 1, ActionMove = 2, ActionZoom = 3 };
    enum MoveModes { MoveBoth = 0, MoveHorizontal = 1, MoveVertical = 2 };

    explicit XeWinImage(QWidget *parent = nullptr);

    int Kind() const override;
    bool Load(const XeWindow &window) override;
    void Clear() override;
    // The picture stays on show; the next Load decodes its file again only
    // when it changed on disk.
    void InvalidateFile() override;
    QSize NaturalSize() const override { return mImage.size(); }

    int ImageMode() const { return mImageMode; }
    const XeZoomProp &Zoom() const { return mZoom; }
    void SetZoomActive(bool active);
    void SetZoomFactor(double factor);
    // Offsets in pixels of the enlarged picture: its point at the top-left
    // corner of the window; kept inside the picture.
    void SetZoomOffset(int x, int y);
    void MoveBy(int dx, int dy);
    // A link's zoom: `levels` steps of kZoomLevel more (negative: less),
    // the point at the centre of the window staying there; the zoom is on
    // afterwards.
    static constexpr double kZoomLevel = 0.1;
    void ZoomBy(int levels);
    // A link's scrolling, in pixels of the enlarged picture; unlike the
    // reader's dragging it is not held to the move mode's direction.
    void ScrollBy(int dx, int dy);
    // Height and width in twips, enlargement; a width or height of 0: no glass.
    void SetGlassesProp(int height, int width, double factor);
    void SetScrollBars(int bars);
    int ScrollBars() const { return mScrollBars; }
    void SetButtons(const QList<XeButton> &buttons);
    int ButtonCount() const { return int(mRenderer.Overlays().size()); }
    void ShowButtons(bool show);
    // Reader mode: the remanent buttons saved pressed are drawn pressed, and
    // a remanent button clicked stays pressed while the window shows.
    void ShowAllRemanentButtons();
    bool ButtonDown(int id) const;
    // The button under a point of the viewer (pixels); 0 none.
    int ButtonAt(const QPoint &pixels) const;
    // The buttons lie inside the border, where the picture's area starts;
    // they keep their place when a zoomed picture scrolls.
    QRect ObjectArea() const override;
    // Where the picture is drawn (pixels of the viewer).
    QRect PictureRect() const;
    // The glass, while it shows (pixels of the viewer); empty otherwise.
    QRect GlassRect() const;

protected:
    void LayoutContent() override;
    void PlayModeChanged() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QSize zoomedSize() const;
    void clampOffsets();
    void updateScrollBars();
    void playClickSound(const QString &file);
    void updatePointer(const QPoint &pixels);

    QImage mImage;
    int mImageMode = ButtonsMode;
    XeZoomProp mZoom;
    int mScrollBars = 0;
    QScrollBar *mHBar = nullptr;
    QScrollBar *mVBar = nullptr;
    XeSlideDoc mOverlaySlide;            // empty: the renderer draws only the buttons
    mutable XeSlideRenderer mRenderer;
    QList<XeButton> mButtons;
    int mPressedButton = 0;
    QPoint mDragFrom;
    bool mDragging = false;
    QPoint mPointer{-1, -1};
    QMediaPlayer *mPlayer = nullptr;
    QAudioOutput *mAudio = nullptr;
};
