#pragma once
// Entrance effect of a slide object, a window or a button (`FxEffect`): how
// it is revealed (`DMode`, a number of the effect catalogue), whether its
// text appears letter by letter (`TEffect`) and whether it flies in from an
// edge (`MEffect`). Played only when the caller asks for effects.

#include "slides/XeEffectCatalog.h"

#include <QJsonObject>

class XeFxEffect;

class XeEffect
{
public:
    enum TextEffect { TextNone = 0, TextLetters = 1, TextWords = 2 };
    enum MoveEffect { MoveNone = 0, MoveFromLeft = 1, MoveFromRight = 2, MoveFromTop = 3, MoveFromBottom = 4 };

    int DMode = 0;              // effect number, 0 none (XeEffectCatalog)
    int Delay = 0;              // ms before the effect starts
    int Grain = 20;             // pixels revealed per 20 ms step
    int TEffect = TextNone;
    int MEffect = MoveNone;
    bool TEffectEnabled = false; // the object has a text the text effect can act on

    bool HasEffect() const { return DMode != 0 || TEffect != TextNone || MEffect != MoveNone; }
    XeEffectCatalog::Family Family() const { return XeEffectCatalog::FamilyOf(DMode); }
    // How long the reveal runs for an object whose larger side is `extent` pixels.
    int DurationMs(int extent) const;

    void Initialize(const XeEffect &other) { *this = other; }
    // A window's or button's effect (same numbering) as a slide object plays it.
    static XeEffect FromWindowEffect(const XeFxEffect &effect);

    QJsonObject toJson() const;
    static XeEffect fromJson(const QJsonObject &object);

    bool operator==(const XeEffect &) const = default;
};
