/*
 * Turns an object's largest side into reveal time: one 20 ms step per Grain pixels, clamped
 * 100–10000 ms.
 */
#include "XeFxEffect.h"

#include <QtGlobal>

int XeFxEffect::DurationMs(int extent) const
{
    if (!HasEffect())
        return 0;
    const int steps = (qMax(1, extent) + qMax(1, Grain) - 1) / qMax(1, Grain);
    return qBound(100, steps * 20, 10000);
}
