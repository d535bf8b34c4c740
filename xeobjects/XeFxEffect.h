#pragma once
// The entrance effect (`FxEffect`) of a slide object, a window, a button or
// an image field: how it is revealed (`DMode`, a number of the effect
// catalogue), whether its text appears letter by letter or word by word
// (`TEffect`) and whether it flies in from an edge (`MEffect`). A window
// shown in a viewer of its own plays `Mode` instead. Played only when the
// caller asks for effects.

#include "XeEffectCatalog.h"

#include <QString>

class XeFxEffect
{
public:
    enum TextEffect { TextNone = 0, TextLetters = 1, TextWords = 2 };
    enum MoveEffect { MoveNone = 0, MoveFromLeft = 1, MoveFromRight = 2, MoveFromTop = 3, MoveFromBottom = 4 };
    // Window effects (`Mode`): 1-4 slide in from the right, left, bottom and
    // top; 5-15 open: central, right, left, bottom, top, horizontal,
    // vertical, then the top-left, top-right, bottom-left and bottom-right
    // diagonals; 16-19 slide in from those four corners.
    static constexpr int kLastWindowMode = 19;
    static constexpr int kMaxDelay = 60000;

    int DMode = 0;               // effect number, 0 none (XeEffectCatalog)
    int Mode = 0;                // window effect, 0 none
    int Delay = 0;               // ms before the effect starts
    int Grain = 20;              // pixels revealed per 20 ms step
    int TEffect = TextNone;
    int MEffect = MoveNone;
    bool TEffectEnabled = false; // the object has a text the text effect can act on
    QString SndFile;             // sound played with the effect

    bool HasEffect() const { return DMode != 0 || TEffect != TextNone || MEffect != MoveNone; }
    XeEffectCatalog::Family Family() const { return XeEffectCatalog::FamilyOf(DMode); }
    // How long the reveal runs for an object whose larger side is `extent` pixels.
    int DurationMs(int extent) const;

    // Becomes a copy of `source` (the settings copied into other selected objects).
    void Initialize(const XeFxEffect &source) { *this = source; }

    // Names every stored member once for both files that hold effects; see
    // XeFxBorder::Visit.
    template <typename V, typename E>
    static void Visit(V &v, E &e)
    {
        static const XeFxEffect d;
        v.num("dMode", e.DMode, d.DMode, 0, XeEffectCatalog::kLast);
        v.num("mode", e.Mode, d.Mode, 0, kLastWindowMode);
        v.num("delay", e.Delay, d.Delay, 0, kMaxDelay);
        v.num("grain", e.Grain, d.Grain, 1, 1000);
        v.num("tEffect", e.TEffect, d.TEffect, TextNone, TextWords);
        v.num("mEffect", e.MEffect, d.MEffect, MoveNone, MoveFromBottom);
        v.flag("tEffectEnabled", e.TEffectEnabled, d.TEffectEnabled);
        v.path("sound", e.SndFile);
    }

    bool operator==(const XeFxEffect &) const = default;
};
