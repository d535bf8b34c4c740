/*
 * One picture cache shared by every viewer, emptied whole once it passes 512 entries.
 */
#include "XeWinPictures.h"

namespace {
constexpr int kMaxEntries = 512;
}

XePictureCache &XeWinPictures::Cache()
{
    static XePictureCache cache;
    if (cache.Count() > kMaxEntries)
        cache.Clear();
    return cache;
}
