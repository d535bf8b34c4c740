#pragma once
// The border drawn around a window, text field or image field: a main line
// with optional inner and outer lines. Widths are in pixels.

#include <QtGlobal>

class XeFxBorder
{
public:
    qint32 Style = 0;        // 0 none
    qint32 Width = 0;
    qint32 Color = 0;        // stored colour, 0x00BBGGRR (XeColor)
    qint32 InnerStyle = 0;
    qint32 InnerWidth = 0;
    qint32 InnerColor = 0;
    qint32 OuterStyle = 0;
    qint32 OuterWidth = 0;
    qint32 OuterColor = 0;

    // What the border takes from the object's size, in pixels: the inner and
    // outer lines count only when their style is set.
    qint32 TotalWidth() const
    {
        return Width + (InnerStyle ? InnerWidth : 0) + (OuterStyle ? OuterWidth : 0);
    }
    void Initialize(const XeFxBorder &source) { *this = source; }

    bool operator==(const XeFxBorder &) const = default;
};
