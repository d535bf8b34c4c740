/*
 * Shows a decoded picture in the window's content area, either stretched to fill that area or,
 * while zoom is on in zoom mode, scaled by a factor and shifted by pixel offsets. Each change of
 * factor, offset or size runs clampOffsets, then updateScrollBars, then update, so the offsets
 * stay inside the enlarged picture and the scroll bars show them. The window's buttons are
 * overlays that the renderer paints in twips, measured from the content's top-left corner. A press
 * and a release on the same button make a click; otherwise, in reader mode, the mouse and arrow
 * keys drag or zoom, and a magnifying glass follows the pointer.
 */
#include "XeWinImage.h"

#include "IXeSound.h"

#include "XeTwips.h"
#include "XeWinPictures.h"
#include "XeWindow.h"
#include "slides/XeSlideError.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>

namespace {
// Range for the zoom factor: Load, SetZoomFactor, ZoomBy and click zoom all clamp to it, so a
// stored 20 becomes 16; SetGlassesProp uses only the upper bound.
constexpr double kMinFactor = 0.1;
constexpr double kMaxFactor = 16.0;
} // namespace

XeWinImage::XeWinImage(QWidget *parent) : XeWinBase(parent)
{
    setObjectName(QStringLiteral("xewImage"));
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    // Both bars start hidden; updateScrollBars alone decides when they show. Moving one bar keeps
    // the other axis's offset as it is.
    mHBar = new QScrollBar(Qt::Horizontal, this);
    mVBar = new QScrollBar(Qt::Vertical, this);
    mHBar->hide();
    mVBar->hide();
    connect(mHBar, &QScrollBar::valueChanged, this, [this](int v) { SetZoomOffset(v, mZoom.OffsetY); });
    connect(mVBar, &QScrollBar::valueChanged, this, [this](int v) { SetZoomOffset(mZoom.OffsetX, v); });
}

int XeWinImage::Kind() const
{
    return XeWindow::Image;
}

bool XeWinImage::Load(const XeWindow &window)
{
    TakeFrame(window);
    mImageMode = window.ImageMode;
    // The zoom state is taken whole from the window, and its factor is then pulled into range
    // before anything uses it.
    mZoom = window.ZoomProp;
    mZoom.Factor = std::clamp(mZoom.Factor, kMinFactor, kMaxFactor);
    mScrollBars = window.ScrollBars;
    mRenderer.SetLanguage(Environment().Country);
    SetButtons(window.Btn());
    bool loaded = true;
    if (NeedsLoading(window.FileName)) {
        QString error;
        // Decoded once for the page, again when the file changed since.
        XeWinPictures::Cache().ForgetIfChanged(window.FileName);
        mImage = XeWinPictures::Cache().Picture(window.FileName, std::nullopt, &error);
        // On failure the loaded name is emptied, and the message falls back to CannotLoad when the
        // cache gives no text.
        if (mImage.isNull()) {
            SetLoadedFile(QString());
            ReportFile(window.FileName, error.isEmpty() ? XeSlideError::CannotLoad() : error);
            loaded = false;
        } else {
            SetLoadedFile(window.FileName);
        }
    }
    // Runs even when nothing was decoded, because the frame and zoom properties just taken can
    // change the allowed offsets.
    clampOffsets();
    updateScrollBars();
    update();
    return loaded;
}

void XeWinImage::InvalidateFile()
{
    // Only the loaded name is forgotten; mImage stays and is still painted.
    SetLoadedFile(QString());
}

void XeWinImage::Clear()
{
    // The cache entry of the shown file is dropped before the name is emptied, because FileName()
    // is needed to find it.
    if (!FileName().isEmpty())
        XeWinPictures::Cache().Forget(FileName());
    mImage = QImage();
    SetLoadedFile(QString());
    mButtons.clear();
    mRenderer.SetOverlays({});
    update();
}

void XeWinImage::SetZoomActive(bool active)
{
    mZoom.Active = active;
    clampOffsets();
    updateScrollBars();
    update();
}

void XeWinImage::SetZoomFactor(double factor)
{
    mZoom.Factor = std::clamp(factor, kMinFactor, kMaxFactor);
    clampOffsets();
    updateScrollBars();
    update();
}

void XeWinImage::SetZoomOffset(int x, int y)
{
    // Nothing moves, so the clamp, bar update and repaint are skipped.
    if (mZoom.OffsetX == x && mZoom.OffsetY == y)
        return;
    mZoom.OffsetX = x;
    mZoom.OffsetY = y;
    // Offsets outside the picture are pulled back, e.g. x = -50 becomes 0.
    clampOffsets();
    updateScrollBars();
    update();
}

void XeWinImage::MoveBy(int dx, int dy)
{
    // The move mode limits reader moves to one axis; MoveHorizontal drops the vertical part of
    // each step.
    if (mZoom.MoveMode == MoveHorizontal)
        dy = 0;
    else if (mZoom.MoveMode == MoveVertical)
        dx = 0;
    SetZoomOffset(mZoom.OffsetX + dx, mZoom.OffsetY + dy);
}

void XeWinImage::ZoomBy(int levels)
{
    const QSize view = ContentRect().size();
    const QPointF centre(view.width() / 2.0, view.height() / 2.0);
    // A factor that applies neither when zoom is off nor outside zoom mode, so 1.0 maps window
    // pixels to picture pixels.
    const double before = mZoom.Active && mImageMode == ZoomMode ? mZoom.Factor : 1.0;
    const QPointF inPicture = (centre + QPointF(mZoom.OffsetX, mZoom.OffsetY)) / before;
    mZoom.Active = true;
    // The step starts from the stored factor even when zoom was off. Example: view 400x300, zoom
    // off, offsets (0,0), stored factor 1.0, levels 5: inPicture is (200,150), the factor becomes
    // 1.5, and the offsets become (300-200, 225-150) = (100,75), inside the limits (200,150).
    mZoom.Factor = std::clamp(mZoom.Factor + levels * kZoomLevel, kMinFactor, kMaxFactor);
    const double after = mImageMode == ZoomMode ? mZoom.Factor : 1.0;
    mZoom.OffsetX = qRound(inPicture.x() * after - centre.x());
    mZoom.OffsetY = qRound(inPicture.y() * after - centre.y());
    clampOffsets();
    updateScrollBars();
    update();
}

void XeWinImage::ScrollBy(int dx, int dy)
{
    SetZoomOffset(mZoom.OffsetX + dx, mZoom.OffsetY + dy);
}

void XeWinImage::SetGlassesProp(int height, int width, double factor)
{
    // A negative size becomes 0, which GlassRect treats as no glass; the factor is kept at least
    // 1, so the glass never shrinks.
    mZoom.GlassesHeight = std::max(0, height);
    mZoom.GlassesWidth = std::max(0, width);
    mZoom.GlassesFactor = std::clamp(factor, 1.0, kMaxFactor);
    update();
}

void XeWinImage::SetScrollBars(int bars)
{
    // A bit mask: 1 allows the horizontal bar, 2 the vertical one, 3 both.
    mScrollBars = std::clamp(bars, 0, 3);
    updateScrollBars();
}

void XeWinImage::SetButtons(const QList<XeButton> &buttons)
{
    mButtons = buttons;
    mRenderer.SetOverlays(XeSlideOverlay::FromButtons(buttons));
    update();
}

void XeWinImage::ShowAllRemanentButtons()
{
    // Only remanent buttons are touched, each overlay set down or up from the button's saved
    // Value.
    for (const XeButton &b : std::as_const(mButtons))
        if (b.Remanent)
            mRenderer.SetOverlayDown(b.Id, b.Value);
    update();
}

bool XeWinImage::ButtonDown(int id) const
{
    // The first overlay of kind Button with this id decides; false when there is none.
    for (const XeSlideOverlay &o : mRenderer.Overlays())
        if (o.Id == id && o.Kind == XeSlideOverlay::Button)
            return o.Down;
    return false;
}

void XeWinImage::ShowButtons(bool show)
{
    mRenderer.SetShowOverlays(show);
    update();
}

QSize XeWinImage::zoomedSize() const
{
    const QSize view = ContentRect().size();
    // When zoom is off or outside zoom mode, the picture fills the content exactly, so the image's
    // own proportions are not kept.
    if (!mZoom.Active || mImageMode != ZoomMode)
        return view;
    // Truncated to whole pixels.
    return QSize(int(view.width() * mZoom.Factor), int(view.height() * mZoom.Factor));
}

void XeWinImage::clampOffsets()
{
    const QSize view = ContentRect().size();
    const QSize zoomed = zoomedSize();
    // The offsets lie in [0, enlarged size − view size]; without zoom that range is [0,0].
    // Example: view 400 wide at factor 2 allows 0..400.
    mZoom.OffsetX = std::clamp(mZoom.OffsetX, 0, std::max(0, zoomed.width() - view.width()));
    mZoom.OffsetY = std::clamp(mZoom.OffsetY, 0, std::max(0, zoomed.height() - view.height()));
}

QRect XeWinImage::PictureRect() const
{
    const QRect content = ContentRect();
    // The rectangle moves up and left by the offsets and may reach outside the content; paintEvent
    // clips it.
    return QRect(content.topLeft() - QPoint(mZoom.OffsetX, mZoom.OffsetY), zoomedSize());
}

void XeWinImage::updateScrollBars()
{
    const QRect content = ContentRect();
    const QSize zoomed = zoomedSize();
    // A bar shows only when its mask bit is set and the picture overflows on that axis.
    const bool h = (mScrollBars & 1) && zoomed.width() > content.width();
    const bool v = (mScrollBars & 2) && zoomed.height() > content.height();
    // While the blockers live, setRange and setValue cannot emit valueChanged back into
    // SetZoomOffset.
    const QSignalBlocker blockH(mHBar), blockV(mVBar);
    mHBar->setVisible(h);
    mVBar->setVisible(v);
    // The bars lie over the content's bottom and right edges; when both show, each is shortened by
    // ScrollBarExtent to leave the corner free.
    mHBar->setGeometry(content.left(), content.bottom() - ScrollBarExtent + 1, content.width() - (v ? ScrollBarExtent : 0), ScrollBarExtent);
    mVBar->setGeometry(content.right() - ScrollBarExtent + 1, content.top(), ScrollBarExtent, content.height() - (h ? ScrollBarExtent : 0));
    mHBar->setRange(0, std::max(0, zoomed.width() - content.width()));
    mVBar->setRange(0, std::max(0, zoomed.height() - content.height()));
    mHBar->setPageStep(content.width());
    mVBar->setPageStep(content.height());
    mHBar->setSingleStep(std::max(1, mZoom.MoveStep));
    mVBar->setSingleStep(std::max(1, mZoom.MoveStep));
    mHBar->setValue(mZoom.OffsetX);
    mVBar->setValue(mZoom.OffsetY);
}

void XeWinImage::LayoutContent()
{
    // A new content size changes the largest allowed offsets, so they are clamped again before the
    // bars are placed.
    clampOffsets();
    updateScrollBars();
}

void XeWinImage::PlayModeChanged()
{
    // Moves the pointer outside every content area, so no glass shows until the next move.
    mPointer = {-1, -1};
    update();
}

QRect XeWinImage::GlassRect() const
{
    if (!PlayMode() || mImage.isNull() || mZoom.GlassesWidth <= 0 || mZoom.GlassesHeight <= 0
        || !ContentRect().contains(mPointer))
        return {};
    // Its size is converted from twips; it is centred on the pointer and may reach past the
    // content, where the paint clip trims it.
    const QSize size(XeTwips::ToPixels(mZoom.GlassesWidth), XeTwips::ToPixels(mZoom.GlassesHeight));
    QRect glass(QPoint(), size);
    glass.moveCenter(mPointer);
    return glass;
}

QRect XeWinImage::ObjectArea() const
{
    return XeTwips::FromPixels(ContentRect());
}

int XeWinImage::ButtonAt(const QPoint &pixels) const
{
    // Overlay rectangles are in twips from the content's top-left corner, so the point is
    // converted the same way. The list is walked from its end, so the last matching visible
    // overlay wins; 0 means no button.
    const QPoint twips = ToTwips(pixels - ContentRect().topLeft());
    const auto &overlays = mRenderer.Overlays();
    for (auto it = overlays.crbegin(); it != overlays.crend(); ++it)
        if (it->Visible && it->Rect.contains(twips))
            return it->Id;
    return 0;
}

void XeWinImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The frame is drawn before the clip is set, so it can lie outside the content.
    PaintFrame(painter);
    const QRect content = ContentRect();
    painter.setClipRect(content);
    if (!mImage.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(PictureRect(), mImage);
    }
    painter.save();
    painter.translate(content.topLeft());
    // The overlays are painted in content coordinates at scale 1.0, after the picture, so the
    // buttons sit on top.
    mRenderer.PaintOverlays(painter, mOverlaySlide, 1.0);
    painter.restore();
    const QRect glass = GlassRect();
    if (!glass.isEmpty()) {
        // The glass shows the picture under its centre enlarged by its factor.
        const QRect picture = PictureRect();
        // Image pixels per drawn pixel. Example: an 800-pixel-wide image drawn 400 wide gives sx =
        // 2; a 100-pixel glass with factor 2 takes 100 image pixels, twice their on-screen size.
        const double sx = double(mImage.width()) / std::max(1, picture.width());
        const double sy = double(mImage.height()) / std::max(1, picture.height());
        const double f = mZoom.GlassesFactor;
        const QPointF centre((mPointer.x() - picture.left()) * sx, (mPointer.y() - picture.top()) * sy);
        const QSizeF source(glass.width() * sx / f, glass.height() * sy / f);
        const QRectF from(centre - QPointF(source.width() / 2, source.height() / 2), source);
        // Filled first so that parts beyond the image's edges show the back colour.
        painter.fillRect(glass, BackColor());
        painter.drawImage(QRectF(glass), mImage, from);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(glass.adjusted(0, 0, -1, -1));
    }
}

void XeWinImage::mousePressEvent(QMouseEvent *event)
{
    XeWinBase::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    mPressedButton = ButtonAt(at);
    // A press on a button takes precedence over every zoom action.
    if (mPressedButton) {
        mRenderer.SetPressedOverlay(mPressedButton);
        update();
        return;
    }
    if (!PlayMode() || mImageMode != ZoomMode)
        return;
    switch (mZoom.ActionMode) {
    case ActionMove:
        mDragging = true;
        mDragFrom = at;
        break;
    case ActionToggle:
        SetZoomActive(!mZoom.Active);
        break;
    case ActionZoom: {
        // Left button enlarges, right reduces; zoom mode 0 keeps the clicked
        // point under the pointer, 1 keeps the centre.
        const QPoint anchor = mZoom.ZoomMode == 0 ? at - ContentRect().topLeft() : ContentRect().center() - ContentRect().topLeft();
        // Example: factor 2 with zoom on, anchor (100,50), offsets (0,0) give the picture point
        // (50,25); a left click sets the factor to 4 and the offsets to (100,50).
        const QPointF inPicture = QPointF(anchor + QPoint(mZoom.OffsetX, mZoom.OffsetY)) / (mZoom.Active ? mZoom.Factor : 1.0);
        const double factor = event->button() == Qt::RightButton ? mZoom.Factor / 2 : mZoom.Factor * 2;
        mZoom.Active = true;
        mZoom.Factor = std::clamp(factor, kMinFactor, kMaxFactor);
        SetZoomOffset(int(inPicture.x() * mZoom.Factor) - anchor.x(), int(inPicture.y() * mZoom.Factor) - anchor.y());
        // SetZoomOffset returns early when the offsets do not change, so the bars and repaint are
        // refreshed here for the new factor.
        updateScrollBars();
        update();
        break;
    }
    default:
        break;
    }
}

void XeWinImage::mouseMoveEvent(QMouseEvent *event)
{
    XeWinBase::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    if (mDragging) {
        // The picture follows the hand, so the offsets change by the opposite of the pointer's
        // motion.
        MoveBy(mDragFrom.x() - at.x(), mDragFrom.y() - at.y());
        mDragFrom = at;
    }
    // Checked before and after the pointer moves, so a repaint happens when the glass showed at
    // either place.
    const bool glass = !GlassRect().isEmpty();
    mPointer = at;
    if (glass || !GlassRect().isEmpty())
        update();
    updatePointer(at);
}

void XeWinImage::mouseReleaseEvent(QMouseEvent *event)
{
    XeWinBase::mouseReleaseEvent(event);
    mDragging = false;
    const int pressed = mPressedButton;
    mPressedButton = 0;
    mRenderer.SetPressedOverlay(0);
    update();
    // A click counts only when the release is over the button that was pressed. ButtonClick is
    // emitted in either mode; sound and latching happen only in reader mode.
    if (pressed && pressed == ButtonAt(event->position().toPoint())) {
        if (PlayMode()) {
            auto it = std::find_if(mButtons.cbegin(), mButtons.cend(), [pressed](const XeButton &b) { return b.Id == pressed; });
            // The button's own sound, or the environment's button sound when it has none.
            playClickSound(it != mButtons.cend() && !it->SndFile.isEmpty() ? it->SndFile : Environment().ButtonSound);
            if (it != mButtons.cend() && it->Remanent) {
                mRenderer.SetOverlayDown(pressed, true);
                update();
            }
        }
        emit ButtonClick(pressed);
    }
}

void XeWinImage::keyPressEvent(QKeyEvent *event)
{
    // Arrow keys move the picture only in reader mode with the move action in zoom mode; all other
    // keys go to the base class.
    if (!PlayMode() || mImageMode != ZoomMode || mZoom.ActionMode != ActionMove) {
        XeWinBase::keyPressEvent(event);
        return;
    }
    const int step = std::max(1, mZoom.MoveStep);
    switch (event->key()) {
    case Qt::Key_Left: MoveBy(-step, 0); break;
    case Qt::Key_Right: MoveBy(step, 0); break;
    case Qt::Key_Up: MoveBy(0, -step); break;
    case Qt::Key_Down: MoveBy(0, step); break;
    default: XeWinBase::keyPressEvent(event); return;
    }
}

void XeWinImage::leaveEvent(QEvent *event)
{
    XeWinBase::leaveEvent(event);
    // The glass is repainted away only if it was showing.
    const bool glass = !GlassRect().isEmpty();
    mPointer = {-1, -1};
    if (glass)
        update();
}

void XeWinImage::updatePointer(const QPoint &pixels)
{
    const int id = ButtonAt(pixels);
    if (!id) {
        // Off any button, the hand cursor shows only when dragging can happen, closed while a drag
        // runs.
        if (PlayMode() && mImageMode == ZoomMode && mZoom.ActionMode == ActionMove)
            setCursor(mDragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
        else
            unsetCursor();
        return;
    }
    auto it = std::find_if(mButtons.cbegin(), mButtons.cend(), [id](const XeButton &b) { return b.Id == id; });
    // The button's pointer picture, else the environment's; a file that does not load gives the
    // pointing hand.
    const QString file = it != mButtons.cend() && !it->Pointer.isEmpty() ? it->Pointer : Environment().ButtonPointer;
    const QPixmap picture(file);
    if (PlayMode() && !picture.isNull())
        setCursor(QCursor(picture));
    else
        setCursor(Qt::PointingHandCursor);
}

void XeWinImage::playClickSound(const QString &file)
{
    // An empty or missing file plays nothing, without a report.
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    // The reader's sound control, under the reader's switches, when there is one.
    if (IXeSound *sound = Environment().Sound) {
        sound->PlayButtonSound(file);
        return;
    }
    // The fallback player is created once, on first use, as a child of the viewer; each click
    // replaces the previous source.
    if (!mPlayer) {
        mPlayer = new QMediaPlayer(this);
        mAudio = new QAudioOutput(this);
        mPlayer->setAudioOutput(mAudio);
    }
    mPlayer->setSource(QUrl::fromLocalFile(file));
    mPlayer->play();
}
