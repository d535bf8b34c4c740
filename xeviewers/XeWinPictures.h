#pragma once
// The pictures the window viewers show, read once for the whole page: a
// reader going back and forth between nodes does not decode the same
// pictures again. Bounded: past a few hundred pictures it starts afresh.

#include "slides/XePictureCache.h"

namespace XeWinPictures {

// The page's cache, emptied first when it holds more than its bound.
XePictureCache &Cache();

} // namespace XeWinPictures
