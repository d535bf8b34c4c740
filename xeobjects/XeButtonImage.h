#pragma once
// A button drawn alone, as the page draws it (XeSlideRenderer), fitted into
// a box keeping its proportion: the favourites window, the button library
// and the button order dialog show buttons this way.

#include <QImage>
#include <QSize>

class XeButton;

namespace XeButtonImage {

// The released button at its own size, reduced to fit `box` (pixels) when larger.
QImage Render(const XeButton &button, const QSize &box, bool pressed = false);

} // namespace XeButtonImage
