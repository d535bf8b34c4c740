#pragma once
// A text field (or, with Combo, a list field) of a background window. Its one
// link says what it is for (object codes 75 to 83); the slide viewer draws it.

#include "XeFxBorder.h"
#include "XeLink.h"

#include <QString>

class XeTextField
{
public:
    qint16 Id = 0;           // unique in its window
    qint32 Left = 0;
    qint32 top = 0;
    qint32 Width = 2500;
    qint32 Height = 390;

    bool Combo = false;      // a list field: entries come from its link data
    QString Text;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    qint32 FontColor = 0;
    qint32 BackColor = 0xFFFFFF;
    bool Transparent = false;
    qint32 Alignment = 0;    // 0 left, 1 right, 2 centre
    bool MultiLine = false;
    bool Locked = false;     // the reader cannot type into it
    qint32 MaxLength = 0;    // 0 unlimited
    XeFxBorder FxBorder;

    bool HasLink = false;
    XeLink Link;

    QString Tag;

    bool operator==(const XeTextField &) const = default;
};
