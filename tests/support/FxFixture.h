#pragma once
// Border and effect settings with every member away from its default (and
// inside the range the readers keep it in), so that a file round trip that
// drops or mixes up a member shows. tst_XeFxSettings checks that every
// member the files store is set here.

#include "XeFxBorder.h"
#include "XeFxEffect.h"

#include <QString>

namespace FxFixture {

inline XeFxBorder border(int seed)
{
    XeFxBorder b;
    b.Width = 2 + seed;
    b.Color = QColor(0x11, 0x22, 0x33 + seed);
    b.Style = 1 + seed;
    b.InnerStyle = XeFxBorder::Sunken;
    b.InnerWidth = 4;
    b.InnerColor = QColor(0x44, 0x55, 0x66);
    b.OuterStyle = XeFxBorder::Raised;
    b.OuterWidth = 6;
    b.OuterColor = QColor(0x77, 0x88, 0x99);
    b.Shadow = true;
    b.ShadowColor = QColor(1, 2, 3, 100);
    b.ShadowDepth = 7 + seed;
    return b;
}

// `soundFile` as the file holding the effect keeps names in memory.
inline XeFxEffect effect(const QString &soundFile, int seed)
{
    XeFxEffect e;
    e.DMode = 40 + seed;
    e.Mode = 1 + seed % XeFxEffect::kLastWindowMode;
    e.Delay = 500 + seed;
    e.Grain = 33;
    e.TEffect = XeFxEffect::TextWords;
    e.MEffect = XeFxEffect::MoveFromBottom;
    e.TEffectEnabled = true;
    e.SndFile = soundFile;
    return e;
}

} // namespace FxFixture
