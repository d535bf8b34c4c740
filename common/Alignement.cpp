/*
 * Computes new rectangles for the format commands. Each public routine takes the selection's
 * rectangles by value, changes that copy and returns it in the same order, so the caller can match
 * each result to its mover by index. The helpers let one body serve both axes: start, extent and
 * setStart use x and width when horizontal, and y and height otherwise. whole rounds every
 * computed position to an integer twip. MakeSameSize and the size branch of SnapToGrid change
 * sizes but keep the top-left corner.
 */
#include "Alignement.h"

#include "XeMoverGeometry.h"
#include "XeNumber.h"

#include <algorithm>
#include <numeric>

namespace {

// Positions are whole twips; halves go to the even neighbour.
int whole(double value)
{
    return int(XeNumber::roundHalfEven(value));
}

// The position and extent of a rectangle along one axis.
int start(const QRect &r, bool horizontal) { return horizontal ? r.x() : r.y(); }
int extent(const QRect &r, bool horizontal) { return horizontal ? r.width() : r.height(); }
void setStart(QRect &r, bool horizontal, int value)
{
    if (horizontal)
        r.moveLeft(value);
    else
        r.moveTop(value);
}

} // namespace

namespace Alignement {

QList<QRect> CenterInContainer(int code, QList<QRect> rects, const QSize &container)
{
    // Only code 1 is horizontal; every other code, including out-of-range ones, works vertically.
    const bool horizontal = code == 1;
    const int room = horizontal ? container.width() : container.height();
    for (QRect &r : rects)
        setStart(r, horizontal, whole((room - extent(r, horizontal)) / 2.0));
    return rects;
}

QList<QRect> AlignCentres(int code, QList<QRect> rects)
{
    if (rects.isEmpty())
        return rects;
    const bool horizontal = code == 1;
    // The running sum is rounded after each addition, as the menu always did.
    qint64 sum = 0;
    for (const QRect &r : rects)
        sum = whole(double(sum) + start(r, horizontal) + extent(r, horizontal) / 2.0);
    // Continuing the example, the mean centre is 14 / 2 = 7.
    const double centre = whole(double(sum) / rects.size());
    for (QRect &r : rects)
        setStart(r, horizontal, whole(centre - extent(r, horizontal) / 2.0));
    return rects;
}

QList<QRect> MakeSameSize(int code, QList<QRect> rects)
{
    if (rects.isEmpty())
        return rects;
    // The reference is the last rectangle in the list, the most recently selected one, so it keeps
    // its own size.
    const QSize last = rects.constLast().size();
    for (QRect &r : rects) {
        // Code 3 sets both sizes; any code other than 1, 2 or 3 returns the rectangles unchanged.
        if (code == 1 || code == 3)
            r.setWidth(last.width());
        if (code == 2 || code == 3)
            r.setHeight(last.height());
    }
    return rects;
}

QList<QRect> SnapToGrid(int code, QList<QRect> rects, int gridX, int gridY)
{
    for (QRect &r : rects) {
        if (code == 1) {
            // Only the top-left corner moves, so the size is kept.
            r.moveTo(XeMoverGeometry::SnapDown(r.x(), gridX), XeMoverGeometry::SnapDown(r.y(), gridY));
        } else if (code == 2) {
            // The top-left corner is kept; any code other than 1 or 2 returns the rectangles
            // unchanged.
            r.setSize(QSize(XeMoverGeometry::SnapDown(r.width(), gridX), XeMoverGeometry::SnapDown(r.height(), gridY)));
        }
    }
    return rects;
}

QList<QRect> AlignEdges(int code, QList<QRect> rects)
{
    if (rects.isEmpty())
        return rects;
    // Codes 1 and 2 work on x, and every other code works on y. Even codes 2 and 4 use the far
    // edge (start plus extent); all other codes use the near edge.
    const bool horizontal = code == 1 || code == 2;
    const bool farEdge = code == 2 || code == 4;
    auto edge = [&](const QRect &r) { return start(r, horizontal) + (farEdge ? extent(r, horizontal) : 0); };
    int reference = edge(rects.constFirst());
    for (const QRect &r : rects)
        reference = farEdge ? std::max(reference, edge(r)) : std::min(reference, edge(r));
    for (QRect &r : rects)
        setStart(r, horizontal, farEdge ? reference - extent(r, horizontal) : reference);
    return rects;
}

QList<QRect> Distribute(int code, QList<QRect> rects)
{
    // One object has no gap to share.
    if (rects.size() < 2)
        return rects;
    const bool horizontal = code == 1;
    // The span runs from the smallest start to the largest end. The span and the sum of extents
    // are kept in 64 bits.
    qint64 first = start(rects.constFirst(), horizontal);
    qint64 last = first + extent(rects.constFirst(), horizontal);
    qint64 total = 0;
    for (const QRect &r : rects) {
        first = std::min<qint64>(first, start(r, horizontal));
        last = std::max<qint64>(last, start(r, horizontal) + extent(r, horizontal));
        total += extent(r, horizontal);
    }
    // Example: a span of 0 to 100 with extents 20, 20 and 30 leaves 30 twips over 2 gaps, 15 each.
    // Overlapping objects can make the gap negative.
    const int gap = whole(double(last - first - total) / (rects.size() - 1));

    // A stable sort: equal positions keep the order of selection.
    QList<int> order(rects.size());
    std::iota(order.begin(), order.end(), 0);
    // Objects are placed in order of their current start, but the returned list keeps the input
    // order; only the positions change.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return start(rects.at(a), horizontal) < start(rects.at(b), horizontal);
    });
    qint64 position = first;
    // Each object starts after the previous one's end plus the gap: 0, 35 and 70 in the example,
    // so the last one ends at 100. A rounded gap can move the last end by a few twips.
    for (int index : order) {
        setStart(rects[index], horizontal, int(position));
        position += extent(rects.at(index), horizontal) + gap;
    }
    return rects;
}

} // namespace Alignement
