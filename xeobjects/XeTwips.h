#pragma once
// Positions and sizes in the suite's files are twips; the screen has 15 of
// them to a pixel at 96 dots per inch, whatever the display's real density.

namespace XeTwips {

constexpr int PerPixel = 15;

} // namespace XeTwips
