/*
 * Shows the pictures of an XeBrowserList as framed thumbnails, either in one row scrolled sideways
 * or in a grid of rows scrolled down, as horizontal() decides. Load copies the window's style and
 * reads the list file when needed. FillWindow then sizes the one active scroll bar. FrameRect,
 * shared by painting and hit tests, turns a frame index and the scroll position into its cell.
 * Thumbnails come from the shared picture cache, and a press selects a frame and reports its link.
 */
#include "XeWinBrowser.h"

#include "XeColor.h"
#include "XeTwips.h"
#include "XeWinPictures.h"
#include "XeWindow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Vertical pixels between the picture and its caption; half of them go above the caption.
constexpr int kCaptionGap = 4;
}

XeWinBrowser::XeWinBrowser(QWidget *parent) : XeWinBase(parent)
{
    setObjectName(QStringLiteral("xewBrowser"));
    mHBar = new QScrollBar(Qt::Horizontal, this);
    mVBar = new QScrollBar(Qt::Vertical, this);
    mHBar->hide();
    mVBar->hide();
    // Scrolling only shifts where FrameRect places the cells, so a repaint is enough.
    connect(mHBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    connect(mVBar, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

int XeWinBrowser::Kind() const
{
    return XeWindow::Browser;
}

bool XeWinBrowser::Load(const XeWindow &window)
{
    TakeFrame(window);
    const bool another = AnotherWindow();
    mStyle.ViewCaptions = window.ViewCaptions;
    mStyle.FontColor = XeColor::fromStored(window.FontColor);
    mStyle.FrameBorderColor = XeColor::fromStored(window.FrameBorderColor);
    mStyle.FrameColor = XeColor::fromStored(window.FrameColor);
    mStyle.SelectedTextColor = XeColor::fromStored(window.SelectedTextColor);
    mStyle.SelectedSlideColor = XeColor::fromStored(window.SelectedSlideColor);
    // Slides get at least 8 pixels each way, and a frame is never narrower than its slide, so the
    // margin in cellSize is zero or more.
    mStyle.FrameBorderWidth = std::clamp(window.FrameBorderWidth, 0, 50);
    mStyle.FrameDistance = std::max(0, XeTwips::ToPixels(window.FrameDistance));
    mStyle.SlideWidth = std::max(8, XeTwips::ToPixels(window.SlideWidth));
    mStyle.SlideHeight = std::max(8, XeTwips::ToPixels(window.SlideHeight));
    mStyle.FrameWidth = std::max(mStyle.SlideWidth, XeTwips::ToPixels(window.FrameWidth));
    mStyle.Shape = window.Shape;
    // Zero keeps the bar hidden in FillWindow; any other value lets it show when the cells
    // overflow.
    mScrollBars = std::clamp(window.ScrollBars, 0, 3);
    bool loaded = true;
    if (NeedsLoading(window.FileName)) {
        QString error;
        // A new list may be shorter, so the old selection index is dropped before reading.
        mSelected = -1;
        if (mList.Read(window.FileName, &error)) {
            // Pictures decoded before serve again unless their files changed.
            for (const XeBrowserList::Frame &frame : std::as_const(mList.Frames))
                XeWinPictures::Cache().ForgetIfChanged(frame.Picture);
            SetLoadedFile(window.FileName);
        } else {
            // On failure no file counts as loaded, so the next Load tries the file again.
            SetLoadedFile(QString());
            ReportFile(window.FileName, error);
            loaded = false;
        }
    }
    // A viewer reused for another window starts unselected and scrolled back to the start.
    if (another) {
        mSelected = -1;
        mHBar->setValue(0);
        mVBar->setValue(0);
    }
    FillWindow();
    // Returns false only when a read was needed and failed; the style above is applied either way.
    return loaded;
}

void XeWinBrowser::InvalidateFile()
{
    SetLoadedFile(QString());
}

void XeWinBrowser::Clear()
{
    // This list's pictures are dropped from the shared cache before the list is emptied.
    for (const XeBrowserList::Frame &frame : std::as_const(mList.Frames))
        XeWinPictures::Cache().Forget(frame.Picture);
    mList.Frames.clear();
    mSelected = -1;
    SetLoadedFile(QString());
    FillWindow();
}

bool XeWinBrowser::HasLinkId(qint16 id) const
{
    return std::any_of(mList.Frames.cbegin(), mList.Frames.cend(), [id](const auto &f) { return f.LinkId == id; });
}

void XeWinBrowser::MergeLinkIds(const QList<qint16> &ids)
{
    // Any link id not in ids is reset to 0, which never triggers ButtonClick. For example, with
    // ids {3, 5} a frame linked to 7 loses its link, while one linked to 5 keeps it.
    for (XeBrowserList::Frame &frame : mList.Frames)
        if (frame.LinkId != 0 && !ids.contains(frame.LinkId))
            frame.LinkId = 0;
}

void XeWinBrowser::SetSelectedFrame(int index)
{
    // An index outside the list clears the selection.
    mSelected = index >= 0 && index < mList.Frames.size() ? index : -1;
    update();
}

int XeWinBrowser::FindSelectedLink() const
{
    return mSelected < 0 ? -1 : mList.Frames.at(mSelected).LinkId;
}

void XeWinBrowser::StoreLink(qint16 linkId)
{
    if (mSelected >= 0 && mSelected < mList.Frames.size())
        mList.Frames[mSelected].LinkId = linkId;
}

void XeWinBrowser::SetScrollBars(int bars)
{
    mScrollBars = std::clamp(bars, 0, 3);
    FillWindow();
}

QSize XeWinBrowser::cellSize() const
{
    // The slide is centred in the frame. For example, FrameWidth 120 and SlideWidth 100 give a
    // 10-pixel margin on each side, so the cell is 120 wide and SlideHeight + 20 high, plus one
    // text line and kCaptionGap when captions show.
    const int margin = (mStyle.FrameWidth - mStyle.SlideWidth) / 2;
    const int caption = mStyle.ViewCaptions ? fontMetrics().height() + kCaptionGap : 0;
    return QSize(mStyle.FrameWidth, mStyle.SlideHeight + 2 * margin + caption);
}

int XeWinBrowser::columns() const
{
    const QSize cell = cellSize();
    if (horizontal())
        return std::max(1, int(mList.Frames.size()));
    // For example, 400 pixels of content with no vertical bar, FrameDistance 10 and 100-wide cells
    // fit (400 - 10) / 110 = 3 columns. There is always at least one column, even when nothing
    // fits.
    const int width = ContentRect().width() - (mVBar->isVisible() ? ScrollBarExtent : 0);
    return std::max(1, (width - mStyle.FrameDistance) / (cell.width() + mStyle.FrameDistance));
}

QScrollBar *XeWinBrowser::activeBar() const
{
    return horizontal() ? mHBar : mVBar;
}

void XeWinBrowser::FillWindow()
{
    if (!mHBar)
        return;
    const QRect content = ContentRect();
    const QSize cell = cellSize();
    const int count = int(mList.Frames.size());
    // One row scrolled sideways with a horizontal bar; rows scrolled down otherwise.
    mHBar->setVisible(false);
    mVBar->setVisible(false);
    const int cols = columns();
    const int rows = horizontal() ? 1 : (count + cols - 1) / cols;
    const int extentX = cols * (cell.width() + mStyle.FrameDistance) + mStyle.FrameDistance;
    const int extentY = rows * (cell.height() + mStyle.FrameDistance) + mStyle.FrameDistance;
    QScrollBar *bar = activeBar();
    // Overflow along the scrolled axis: for example, rows reaching 500 pixels in 300 pixels of
    // content overflow by 200.
    const int over = horizontal() ? extentX - content.width() : extentY - content.height();
    const bool barShown = mScrollBars != 0 && over > 0;
    bar->setVisible(barShown);
    if (horizontal())
        bar->setGeometry(content.left(), content.bottom() - ScrollBarExtent + 1, content.width(), ScrollBarExtent);
    else
        bar->setGeometry(content.right() - ScrollBarExtent + 1, content.top(), ScrollBarExtent, content.height());
    // A shown bar covers ScrollBarExtent pixels of content, so the range grows by that much: an
    // overflow of 200 gives a range of 0 to 216.
    bar->setRange(0, std::max(0, over + (barShown ? ScrollBarExtent : 0)));
    bar->setPageStep(horizontal() ? content.width() : content.height());
    bar->setSingleStep(horizontal() ? cell.width() : cell.height());
    update();
}

QRect XeWinBrowser::FrameRect(int index) const
{
    const QRect content = ContentRect();
    const QSize cell = cellSize();
    const int cols = columns();
    // In a grid of 3 columns, index 5 lands in column 2 of row 1.
    const int col = horizontal() ? index : index % cols;
    const int row = horizontal() ? 0 : index / cols;
    // The scroll value shifts the cells back along the scrolled axis only.
    const int x = content.left() + mStyle.FrameDistance + col * (cell.width() + mStyle.FrameDistance)
        - (horizontal() ? mHBar->value() : 0);
    const int y = content.top() + mStyle.FrameDistance + row * (cell.height() + mStyle.FrameDistance)
        - (horizontal() ? 0 : mVBar->value());
    return QRect(QPoint(x, y), cell);
}

int XeWinBrowser::FrameAt(const QPoint &pixels) const
{
    // Presses on the border miss every frame, even where a scrolled cell reaches under it.
    if (!ContentRect().contains(pixels))
        return -1;
    for (int i = 0; i < mList.Frames.size(); ++i)
        if (FrameRect(i).contains(pixels))
            return i;
    return -1;
}

void XeWinBrowser::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintFrame(painter);
    const QRect content = ContentRect();
    // Clipping stops cells that are partly scrolled out from painting over the border.
    painter.setClipRect(content);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    const int margin = (mStyle.FrameWidth - mStyle.SlideWidth) / 2;
    for (int i = 0; i < mList.Frames.size(); ++i) {
        const QRect frame = FrameRect(i);
        if (!frame.intersects(content))
            continue;
        const bool selected = i == mSelected;
        QPainterPath outline;
        const QRectF box = QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5);
        if (mStyle.Shape == Rounded)
            outline.addRoundedRect(box, 8, 8);
        else if (mStyle.Shape == Ellipse)
            outline.addEllipse(box);
        else
            outline.addRect(box);
        painter.fillPath(outline, selected ? mStyle.SelectedSlideColor : mStyle.FrameColor);
        if (mStyle.FrameBorderWidth > 0)
            painter.strokePath(outline, QPen(mStyle.FrameBorderColor, mStyle.FrameBorderWidth));
        const XeBrowserList::Frame &item = mList.Frames.at(i);
        const QRect slot(frame.left() + margin, frame.top() + margin, mStyle.SlideWidth, mStyle.SlideHeight);
        QString error;
        XePictureCache &cache = XeWinPictures::Cache();
        // The natural size only decides the fitted size; the cache then supplies the picture
        // already scaled to it.
        const QImage natural = cache.Picture(item.Picture, std::nullopt, &error);
        if (!natural.isNull()) {
            // For example, a 400×200 picture in a 100×80 slot fits as 100×50, centred with 15
            // pixels above and below.
            const QSize fitted = natural.size().scaled(slot.size(), Qt::KeepAspectRatio);
            const QImage thumb = cache.Scaled(item.Picture, std::nullopt, fitted, &error);
            QRect place(QPoint(), fitted);
            place.moveCenter(slot.center());
            painter.drawImage(place, thumb);
        } else {
            painter.setPen(QPen(QColor(160, 0, 0), 1, Qt::DashLine));
            painter.drawRect(slot.adjusted(0, 0, -1, -1));
        }
        if (mStyle.ViewCaptions) {
            painter.setPen(selected ? mStyle.SelectedTextColor : mStyle.FontColor);
            const QRect caption(frame.left() + 2, slot.bottom() + kCaptionGap / 2, frame.width() - 4,
                                fontMetrics().height());
            // Captions too long for the cell end in an ellipsis.
            painter.drawText(caption, Qt::AlignCenter,
                             fontMetrics().elidedText(item.Caption, Qt::ElideRight, caption.width()));
        }
    }
}

void XeWinBrowser::mousePressEvent(QMouseEvent *event)
{
    // The base handler emits MouseDown first; FrameClick follows for a press on a frame.
    XeWinBase::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    const int index = FrameAt(at);
    if (index < 0)
        return;
    SetSelectedFrame(index);
    const QPoint twips = ToTwips(at);
    const int link = mList.Frames.at(index).LinkId;
    emit FrameClick(index, link, twips.x(), twips.y());
    // Only link ids above 0 emit ButtonClick, and only in play mode.
    if (PlayMode() && link > 0)
        emit ButtonClick(link);
}

void XeWinBrowser::mouseDoubleClickEvent(QMouseEvent *event)
{
    XeWinBase::mouseDoubleClickEvent(event);
    const QPoint at = event->position().toPoint();
    const int index = FrameAt(at);
    if (index < 0)
        return;
    const QPoint twips = ToTwips(at);
    emit FrameDblClick(index, mList.Frames.at(index).LinkId, twips.x(), twips.y());
}

void XeWinBrowser::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = activeBar();
    // With no bar showing, the wheel event goes to the base class.
    if (!bar->isVisible()) {
        XeWinBase::wheelEvent(event);
        return;
    }
    // Each 120 units of wheel turn scroll one cell: a delta of -240 adds two single steps to the
    // value, which QScrollBar keeps within its range.
    bar->setValue(bar->value() - event->angleDelta().y() / 120 * bar->singleStep());
    event->accept();
}
