#pragma once
// An image field of a background window: a picture (object code 90) that the
// slide viewer draws inside a shape.

#include "XeFxBorder.h"
#include "XeFxEffect.h"
#include "XeLink.h"

#include <QString>

class XeImageField
{
public:
    qint16 Id = 0;           // unique in its window
    qint32 Left = 0;
    qint32 top = 0;
    qint32 Width = 2000;
    qint32 Height = 1500;

    QString FileName;        // full path in memory
    qint32 Shape = 0;        // 0 rectangle, 1 rounded rectangle, others are masks
    bool Stretch = true;
    qint32 BackColor = 0xFFFFFF;
    bool Transparent = false;
    XeFxBorder FxBorder;
    XeFxEffect FxEffect;

    bool HasLink = false;
    XeLink Link;

    QString Tag;

    bool operator==(const XeImageField &) const = default;
};
