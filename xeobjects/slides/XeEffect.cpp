/*
 * Entrance effect of an object: its reveal duration, JSON form, and conversion from a window's or
 * button's effect.
 */
#include "XeEffect.h"

#include "XeFxEffect.h"
#include "slides/XeSlideJson.h"

using namespace XeSlideJson;

int XeEffect::DurationMs(int extent) const
{
    if (!HasEffect())
        return 0;
    // Rounds up, so 250 pixels at Grain 20 is 13 steps, or 260 ms; the result is then bounded to
    // 100 to 10000 ms.
    const int steps = (qMax(1, extent) + qMax(1, Grain) - 1) / qMax(1, Grain);
    return qBound(100, steps * 20, 10000);
}

QJsonObject XeEffect::toJson() const
{
    return {
        {QStringLiteral("dMode"), DMode},
        {QStringLiteral("delay"), Delay},
        {QStringLiteral("grain"), Grain},
        {QStringLiteral("tEffect"), TEffect},
        {QStringLiteral("mEffect"), MEffect},
        {QStringLiteral("tEffectEnabled"), TEffectEnabled},
    };
}

XeEffect XeEffect::fromJson(const QJsonObject &o)
{
    XeEffect e;
    // The mode is limited to the catalogue's numbers from 0 to kLast.
    e.DMode = integer(o, QStringLiteral("dMode"), 0, 0, XeEffectCatalog::kLast);
    e.Delay = integer(o, QStringLiteral("delay"), 0, 0, 60000);
    e.Grain = integer(o, QStringLiteral("grain"), 20, 1, 1000);
    e.TEffect = integer(o, QStringLiteral("tEffect"), TextNone, TextNone, TextWords);
    e.MEffect = integer(o, QStringLiteral("mEffect"), MoveNone, MoveNone, MoveFromBottom);
    e.TEffectEnabled = boolean(o, QStringLiteral("tEffectEnabled"), false);
    return e;
}

XeEffect XeEffect::FromWindowEffect(const XeFxEffect &effect)
{
    XeEffect e;
    // A mode whose family is NoneEf becomes 0, so HasEffect stays false for it. Only the mode and
    // delay are carried over; the text and move effects keep their defaults.
    e.DMode = XeEffectCatalog::FamilyOf(effect.Mode) == XeEffectCatalog::NoneEf ? 0 : int(effect.Mode);
    e.Delay = qBound(0, int(effect.Delay), 60000);
    return e;
}
