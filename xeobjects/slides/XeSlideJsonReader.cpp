/*
 * Fills one member of a settings object from the wrapped ".ply" object through the shared readers,
 * so a damaged or missing member gets its fallback or is clamped into range.
 */
#include "XeSlideJsonReader.h"

#include "slides/XeSlideJson.h"

using namespace XeSlideJson;

void XeSlideJsonReader::num(const char *key, int &value, int fallback, int min, int max)
{
    value = integer(mObject, QLatin1String(key), fallback, min, max);
}

void XeSlideJsonReader::flag(const char *key, bool &value, bool fallback)
{
    value = boolean(mObject, QLatin1String(key), fallback);
}

void XeSlideJsonReader::color(const char *key, QColor &value, const QColor &fallback)
{
    value = XeSlideJson::color(mObject, QLatin1String(key), fallback);
}

void XeSlideJsonReader::path(const char *key, QString &value)
{
    // The stored name goes through loadedPath, so a name written with "\" separators or stray
    // blanks reads back the same as a clean one.
    value = loadedPath(text(mObject, QLatin1String(key)));
}
