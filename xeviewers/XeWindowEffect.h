#pragma once
// The entrance effect of a window shown in a viewer of its own (`Mode` of
// XeFxEffect): the viewer slides in from an edge or a corner, or opens from
// its centre, a side, a middle line or a corner.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;
class XeFxEffect;

class XeWindowEffect
{
public:
    static bool IsSlide(int mode) { return (mode >= 1 && mode <= 4) || (mode >= 16 && mode <= 19); }
    static bool IsOpen(int mode) { return mode >= 5 && mode <= 15; }

    // Where a sliding viewer stands at `progress` (0 to 1), relative to its
    // place; (0, 0) at the end.
    static QPoint Offset(int mode, const QSize &size, double progress);
    // The part of an opening viewer shown at `progress`, in its own pixels.
    static QRect Revealed(int mode, const QSize &size, double progress);
    // How long the effect runs: `Grain` pixels every 20 ms across the larger side.
    static int DurationMs(const XeFxEffect &effect, const QSize &size);

    // Runs the effect on `widget` (made visible) where it stands now.
    // `done` runs once the widget stands whole where it belongs.
    static void Play(QWidget *widget, const XeFxEffect &effect, std::function<void()> done = {});
};
