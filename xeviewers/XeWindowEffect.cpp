/*
 * Entrance effects for a viewer. A slide moves the widget from an offset back to its place; an
 * opening grows a mask from nothing to the whole widget. Play drives either kind with a
 * QVariantAnimation from 0 to 1 after the effect's delay, using Offset or Revealed at each step.
 * When it finishes, it restores the exact place or drops the mask before calling done. Modes
 * outside both ranges just show the widget and call done at once.
 */
#include "XeWindowEffect.h"

#include "XeFxEffect.h"

#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cmath>

QPoint XeWindowEffect::Offset(int mode, const QSize &size, double progress)
{
    // The offset shrinks from the full size to zero. For a 200-pixel-wide viewer in mode 1 at
    // progress 0.25, dx is 150, so it stands 150 pixels right of home.
    const double left = 1.0 - std::clamp(progress, 0.0, 1.0);
    const int dx = int(std::lround(size.width() * left));
    const int dy = int(std::lround(size.height() * left));
    switch (mode) {
    case 1: return {dx, 0};      // from the right
    case 2: return {-dx, 0};     // from the left
    case 3: return {0, dy};      // from the bottom
    case 4: return {0, -dy};     // from the top
    case 16: return {-dx, -dy};  // from the top-left corner
    case 17: return {dx, -dy};
    case 18: return {-dx, dy};
    case 19: return {dx, dy};
    default: return {0, 0};
    }
}

QRect XeWindowEffect::Revealed(int mode, const QSize &size, double progress)
{
    const double p = std::clamp(progress, 0.0, 1.0);
    const int w = size.width(), h = size.height();
    const int pw = int(std::lround(w * p)), ph = int(std::lround(h * p));
    switch (mode) {
    // Centred modes split the hidden part evenly: at progress 0.5 on a 100x60 viewer this gives
    // the rectangle (25, 15, 50, 30).
    case 5: return QRect((w - pw) / 2, (h - ph) / 2, pw, ph);   // central
    case 6: return QRect(w - pw, 0, pw, h);                      // from the right
    case 7: return QRect(0, 0, pw, h);                           // from the left
    case 8: return QRect(0, h - ph, w, ph);                      // from the bottom
    case 9: return QRect(0, 0, w, ph);                           // from the top
    case 10: return QRect(0, (h - ph) / 2, w, ph);               // horizontal middle line
    case 11: return QRect((w - pw) / 2, 0, pw, h);               // vertical middle line
    case 12: return QRect(0, 0, pw, ph);                         // top-left
    case 13: return QRect(w - pw, 0, pw, ph);                    // top-right
    case 14: return QRect(0, h - ph, pw, ph);                    // bottom-left
    case 15: return QRect(w - pw, h - ph, pw, ph);               // bottom-right
    default: return QRect(0, 0, w, h);
    }
}

int XeWindowEffect::DurationMs(const XeFxEffect &effect, const QSize &size)
{
    const int extent = std::max(size.width(), size.height());
    // Steps round up: a 250x100 viewer with Grain 8 takes 32 steps, or 640 ms. A Grain of zero or
    // less counts as 1, and the result stays between 20 ms and 10 s.
    const int steps = (extent + std::max(1, effect.Grain) - 1) / std::max(1, effect.Grain);
    return std::clamp(steps * 20, 20, 10000);
}

void XeWindowEffect::Play(QWidget *widget, const XeFxEffect &effect, std::function<void()> done)
{
    const int mode = effect.Mode;
    if (!widget || (!IsSlide(mode) && !IsOpen(mode))) {
        if (widget)
            widget->setVisible(true);
        if (done)
            done();
        return;
    }
    const QPoint home = widget->pos();
    const QSize size = widget->size();
    auto *animation = new QVariantAnimation(widget);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(DurationMs(effect, size));
    QPointer<QWidget> target(widget);
    // The widget is reached through a QPointer, so a viewer deleted during the effect is left
    // alone.
    auto apply = [target, home, size, mode](double progress) {
        if (!target)
            return;
        if (IsSlide(mode))
            target->move(home + Offset(mode, size, progress));
        else
            target->setMask(QRegion(Revealed(mode, size, progress)));
    };
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget,
                     [apply](const QVariant &value) { apply(value.toDouble()); });
    QObject::connect(animation, &QVariantAnimation::finished, widget, [target, home, mode, done] {
        if (!target)
            return;
        if (IsSlide(mode))
            target->move(home);
        else
            target->clearMask();
        if (done)
            done();
    });
    // The first frame is applied before showing, so the widget never appears whole at its place
    // during the delay.
    apply(0.0);
    widget->setVisible(true);
    // The animation is the widget's child and deletes itself when stopped. As the timer's context
    // it also cancels the start when the widget is deleted during the delay.
    QTimer::singleShot(std::max(0, effect.Delay), animation,
                       [animation] { animation->start(QAbstractAnimation::DeleteWhenStopped); });
}
