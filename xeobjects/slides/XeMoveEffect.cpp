/*
 * Moving-object motion: the position along one axis as the object crosses the slide, and a
 * rotation that grows over kRotationMs. A nullopt position means a non-looping move has finished
 * its track.
 */
#include "XeMoveEffect.h"

#include "XeTwips.h"

#include <cmath>

namespace {

// Position on one axis: the object runs from `start` towards lower values
// (forward = false) or higher ones, over a track from `low - size` to `high`.
std::optional<double> along(double start, double size, double low, double high, double travelled,
                            bool forward, bool loop)
{
    // The track adds the object's size, so it starts fully off one side and leaves fully off the
    // other; for example, a slide from 0 to 9600 and width 1500 gives positions from -1500 to 9600
    // and a track of 11100.
    const double track = (high - low) + size;
    if (track <= 0)
        return start;
    if (forward) {
        // The distance covered counts from the track's start, so an object that begins mid-slide
        // continues from there; fmod wraps it round when looping.
        const double done = (start - (low - size)) + travelled;
        if (!loop && done >= track)
            return std::nullopt;
        return (low - size) + std::fmod(done, track);
    }
    // This mirrors the forward case, measured down from the far edge.
    const double done = (high - start) + travelled;
    if (!loop && done >= track)
        return std::nullopt;
    return high - std::fmod(done, track);
}
} // namespace

std::optional<QPointF> XeMoveEffect::PositionAt(qint64 elapsedMs, const QRectF &rect, const QRectF &slide) const
{
    // When the object does not move or time has not started, it stays at its own place.
    if (!Moves() || elapsedMs <= 0)
        return rect.topLeft();
    // Speed in pixels per second is converted to twips travelled.
    const double travelled = Speed * XeTwips::PerPixel * double(elapsedMs) / 1000.0;
    switch (MoveMode) {
    case RightToLeft:
    case LeftToRight:
        if (auto x = along(rect.left(), rect.width(), slide.left(), slide.right(), travelled,
                           MoveMode == LeftToRight, Loop))
            return QPointF(*x, rect.top());
        return std::nullopt;
    case BottomToTop:
    case TopToBottom:
        if (auto y = along(rect.top(), rect.height(), slide.top(), slide.bottom(), travelled,
                           MoveMode == TopToBottom, Loop))
            return QPointF(rect.left(), *y);
        return std::nullopt;
    default:
        return rect.topLeft();
    }
}

double XeMoveEffect::RotationAt(qint64 elapsedMs, double angle) const
{
    // Rotation grows linearly from 0 to `angle` over kRotationMs, then holds at `angle`.
    if (RotationMode != Rotate || elapsedMs >= kRotationMs)
        return angle;
    return angle * double(qMax<qint64>(0, elapsedMs)) / kRotationMs;
}
