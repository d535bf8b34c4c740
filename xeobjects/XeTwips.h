#pragma once
// Positions and sizes in the suite's files are twips; the screen has 15 of
// them to a pixel at 96 dots per inch, whatever the display's real density.

#include <QRect>

namespace XeTwips {

constexpr int PerPixel = 15;

inline int ToPixels(int twips) { return twips / PerPixel; }
inline int FromPixels(int pixels) { return pixels * PerPixel; }

inline QRect ToPixels(const QRect &twips)
{
    return QRect(ToPixels(twips.x()), ToPixels(twips.y()), ToPixels(twips.width()), ToPixels(twips.height()));
}

inline QRect FromPixels(const QRect &pixels)
{
    return QRect(FromPixels(pixels.x()), FromPixels(pixels.y()), FromPixels(pixels.width()), FromPixels(pixels.height()));
}

} // namespace XeTwips
