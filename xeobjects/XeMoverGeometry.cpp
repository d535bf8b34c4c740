/*
 * Computes where a selected object's rectangle, in twips, ends up while it is dragged, resized by
 * one of eight handles or nudged with arrow keys. A press records the start rectangle, the start
 * point and the handle under the pointer. Each later move rebuilds the rectangle from that start
 * and the total offset. Handle drags go through sized(), which moves the grabbed edges and snaps
 * them to the grid. It then calls limited(), which clamps the size, keeps the aspect ratio if
 * asked and holds the opposite edges fixed. Key nudges reuse the same limits, with the current
 * rectangle as the start.
 */
#include "XeMoverGeometry.h"

#include "XeTwips.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Nothing is ever narrower or lower than one pixel.
constexpr int kSmallest = XeTwips::PerPixel;

// A corner handle moves two edges and a side handle moves one; NoHandle moves none, so sized() and
// limited() leave every edge of the start rectangle in place for it.
bool movesLeftEdge(XeMoverGeometry::Handle h)
{
    return h == XeMoverGeometry::TopLeft || h == XeMoverGeometry::Left || h == XeMoverGeometry::BottomLeft;
}
bool movesRightEdge(XeMoverGeometry::Handle h)
{
    return h == XeMoverGeometry::TopRight || h == XeMoverGeometry::Right || h == XeMoverGeometry::BottomRight;
}
bool movesTopEdge(XeMoverGeometry::Handle h)
{
    return h == XeMoverGeometry::TopLeft || h == XeMoverGeometry::Top || h == XeMoverGeometry::TopRight;
}
bool movesBottomEdge(XeMoverGeometry::Handle h)
{
    return h == XeMoverGeometry::BottomLeft || h == XeMoverGeometry::Bottom || h == XeMoverGeometry::BottomRight;
}

} // namespace

// Uses floor rather than integer division so that negative values also go down: -1 with a step of
// 150 gives floor(-0.0067) = -1, so -150, where truncation would give 0.
int XeMoverGeometry::SnapDown(int value, int step)
{
    if (step <= 0)
        return value;
    return int(std::floor(double(value) / step)) * step;
}

// Halves round up: with a step of 150, 224 gives floor(1.49 + 0.5) = 1, so 150, and 225 gives
// floor(2.0) = 2, so 300.
int XeMoverGeometry::SnapNearest(int value, int step)
{
    if (step <= 0)
        return value;
    return int(std::floor(double(value) / step + 0.5)) * step;
}

// Resets the start rectangle and ends any drag, so a move arriving after this is ignored until the
// next press.
void XeMoverGeometry::SetRect(const QRect &twips)
{
    mRect = twips;
    mStartRect = twips;
    mHandle = NoHandle;
    mDragging = false;
}

// Each square is kHandleSize wide and centred on a corner or on an edge midpoint, so half of it
// lies outside the rectangle. NoHandle and HandleCount give an empty rectangle.
QRect XeMoverGeometry::HandleRect(Handle handle) const
{
    const int x0 = mRect.x(), x1 = mRect.x() + mRect.width() / 2, x2 = mRect.x() + mRect.width();
    const int y0 = mRect.y(), y1 = mRect.y() + mRect.height() / 2, y2 = mRect.y() + mRect.height();
    QPoint centre;
    switch (handle) {
    case TopLeft: centre = {x0, y0}; break;
    case Top: centre = {x1, y0}; break;
    case TopRight: centre = {x2, y0}; break;
    case Right: centre = {x2, y1}; break;
    case BottomRight: centre = {x2, y2}; break;
    case Bottom: centre = {x1, y2}; break;
    case BottomLeft: centre = {x0, y2}; break;
    case Left: centre = {x0, y1}; break;
    default: return {};
    }
    return QRect(centre.x() - kHandleSize / 2, centre.y() - kHandleSize / 2, kHandleSize, kHandleSize);
}

// Handles are tried clockwise from TopLeft, so when the squares overlap on a very small rectangle
// the first one in that order wins.
XeMoverGeometry::Handle XeMoverGeometry::HandleAt(const QPoint &point) const
{
    for (int h = TopLeft; h < HandleCount; ++h)
        if (HandleRect(Handle(h)).contains(point))
            return Handle(h);
    return NoHandle;
}

void XeMoverGeometry::ProcessMouseDown(const QPoint &point)
{
    mStartPoint = point;
    mStartRect = mRect;
    // A locked object is moved by its handles too: its size never changes.
    mHandle = Locked ? NoHandle : HandleAt(point);
    mDragging = true;
    mModified = false;
}

// The offset is measured from the press point, not from the previous move, so snapping and
// clamping start again from the start rectangle each time and never build up rounding.
void XeMoverGeometry::ProcessMouseMove(const QPoint &point)
{
    if (!mDragging)
        return;
    const QPoint delta = point - mStartPoint;
    if (mHandle == NoHandle) {
        int left = mStartRect.x() + delta.x();
        int top = mStartRect.y() + delta.y();
        if (GridOn) {
            left = SnapNearest(left, GridX);
            top = SnapNearest(top, GridY);
        }
        mRect = QRect(left, top, mStartRect.width(), mStartRect.height());
    } else {
        mRect = sized(delta);
    }
}

void XeMoverGeometry::ProcessMouseUp(const QPoint &point)
{
    if (!mDragging)
        return;
    // Applies the release point as a last move, so a release without any move still counts.
    // Modified then compares against the rectangle at the press.
    ProcessMouseMove(point);
    mDragging = false;
    mHandle = NoHandle;
    mModified = mRect != mStartRect;
}

// The floor is the larger of MinWidth and one pixel. A MaxWidth below that floor is raised to it,
// so the minimum wins: with MinWidth 300 and MaxWidth 200, the result is never below or above 300.
int XeMoverGeometry::clampWidth(int width) const
{
    width = std::max({width, MinWidth, kSmallest});
    if (MaxWidth > 0)
        width = std::min(width, std::max(MaxWidth, std::max(MinWidth, kSmallest)));
    return width;
}

int XeMoverGeometry::clampHeight(int height) const
{
    height = std::max({height, MinHeight, kSmallest});
    if (MaxHeight > 0)
        height = std::min(height, std::max(MaxHeight, std::max(MinHeight, kSmallest)));
    return height;
}

// Works on absolute edge positions, so the grid snaps the grabbed edge itself rather than the
// width. The edges the handle does not move keep their start positions.
QRect XeMoverGeometry::sized(const QPoint &delta) const
{
    int left = mStartRect.x(), top = mStartRect.y();
    int right = left + mStartRect.width(), bottom = top + mStartRect.height();
    auto snapX = [this](int v) { return GridOn ? SnapNearest(v, GridX) : v; };
    auto snapY = [this](int v) { return GridOn ? SnapNearest(v, GridY) : v; };
    if (movesLeftEdge(mHandle))
        left = snapX(left + delta.x());
    if (movesRightEdge(mHandle))
        right = snapX(right + delta.x());
    if (movesTopEdge(mHandle))
        top = snapY(top + delta.y());
    if (movesBottomEdge(mHandle))
        bottom = snapY(bottom + delta.y());
    return limited(QRect(left, top, right - left, bottom - top), mHandle);
}

// Applies the limits and the aspect ratio, keeping the edges opposite the
// handle where they are.
QRect XeMoverGeometry::limited(QRect rect, Handle handle) const
{
    int width = clampWidth(rect.width());
    int height = clampHeight(rect.height());
    // Width leads when it changed more than height relative to the start, which the
    // cross-multiplication compares without division. For a 400x200 start dragged to 500x220,
    // 100*200 = 20000 beats 20*400 = 8000, so height becomes 500/2 = 250. Side handles always let
    // width lead, and top or bottom handles always let height lead.
    if (KeepAspectRatio && mStartRect.width() > 0 && mStartRect.height() > 0) {
        const double ratio = double(mStartRect.width()) / mStartRect.height();
        const bool sidesOnly = handle == Left || handle == Right;
        const bool topsOnly = handle == Top || handle == Bottom;
        const bool widthLeads = sidesOnly
            || (!topsOnly && std::abs(width - mStartRect.width()) * mStartRect.height()
                                 >= std::abs(height - mStartRect.height()) * mStartRect.width());
        if (widthLeads)
            height = clampHeight(qRound(width / ratio));
        else
            width = clampWidth(qRound(height * ratio));
    }
    // The position is recomputed from the start rectangle, so the clamped size grows or shrinks
    // away from the fixed edge. With a left handle, the right edge stays at start x plus start
    // width.
    const int left = movesLeftEdge(handle) ? mStartRect.x() + mStartRect.width() - width : mStartRect.x();
    const int top = movesTopEdge(handle) ? mStartRect.y() + mStartRect.height() - height : mStartRect.y();
    return QRect(left, top, width, height);
}

// Returns true for every Shift or Ctrl key, even when a locked object ignores the sizing request.
bool XeMoverGeometry::ProcessKeyDown(Key key, bool shift, bool ctrl)
{
    if (!shift && !ctrl)
        return false;
    const QRect before = mRect;
    const bool horizontal = key == KeyLeft || key == KeyRight;
    const bool forward = key == KeyRight || key == KeyDown;
    const int grid = horizontal ? GridX : GridY;
    const bool onGrid = GridOn && grid > 0;
    // With the grid on, a step goes to the next grid line in that direction.
    auto stepped = [&](int value) {
        if (!onGrid)
            return value + (forward ? kSmallest : -kSmallest);
        // SnapDown(value - 1) keeps a value already on a grid line from staying there. With a grid
        // of 150, going back from 300 gives 150, forward from 200 gives 300, and back from 200
        // gives 150.
        return forward ? SnapDown(value + grid, grid) : SnapDown(value - 1, grid);
    };
    // limited() anchors on mStartRect, so it must hold the current rectangle before sizing.
    mStartRect = mRect;
    if (shift) {
        if (Locked)
            return true;
        const int size = stepped(horizontal ? mRect.width() : mRect.height());
        const QRect wanted = horizontal ? QRect(mRect.x(), mRect.y(), size, mRect.height())
                                        : QRect(mRect.x(), mRect.y(), mRect.width(), size);
        // Passing Right or Bottom as the handle keeps the left and top edges fixed, so Shift+arrow
        // sizes from the far edge.
        mRect = limited(wanted, horizontal ? Right : Bottom);
    } else if (horizontal) {
        mRect.moveLeft(stepped(mRect.x()));
    } else {
        mRect.moveTop(stepped(mRect.y()));
    }
    // Keeps the start rectangle in line with the result, so a later mouse drag or key starts from
    // here.
    mStartRect = mRect;
    mModified = mRect != before;
    return true;
}
