#pragma once
// The entrance effects, numbered as the effect chooser offers them: 1-113,
// 0 none. Each number belongs to one family, which fixes how the object is
// revealed; the family's name is the function the HTML export calls.

#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class XeEffectCatalog
{
public:
    XeEffectCatalog() = delete;

    static constexpr int kFirst = 1;
    static constexpr int kLast = 113;

    enum Family {
        NoneEf,
        OpenLeftEf,
        OpenRightEf,
        OpenTopEf,
        OpenBottomEf,
        DoubleCloseVerticalEf,
        OpenVerticalEf,
        DoubleCloseHorizontalEf,
        OpenHorizontalEf,
        OpenTopLeftDiagEf,
        OpenBottomLeftDiagEf,
        OpenTopRightDiagEf,
        OpenBottomRightDiagEf,
        OpenCentralEf,
        DoubleVerticalVenetianEf,
        DoubleHorizontalVenetianEf,
    };

    // The family of an effect number; NoneEf for 0 and any number outside
    // the catalogue (and for the few numbers inside it that show at once).
    static Family FamilyOf(int effect);
    // "OpenLeftEf", ... "NoneEf".
    static QString FamilyName(Family family);
    static QString EffectName(int effect) { return FamilyName(FamilyOf(effect)); }
    static bool IsDouble(Family family);
    // Every effect number of a family, ascending.
    static QList<int> Effects(Family family);

    // The part of `rect` already revealed at `progress` (0 nothing, 1 all).
    static QPainterPath RevealPath(Family family, const QRectF &rect, double progress);
};
