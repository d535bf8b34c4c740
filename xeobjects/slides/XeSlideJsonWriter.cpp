/*
 * Stores each member named in a settings class's Visit function into the object being built. The
 * fallback and range arguments are ignored; they exist so one Visit function serves both reader
 * and writer.
 */
#include "XeSlideJsonWriter.h"

#include "slides/XeSlideJson.h"

void XeSlideJsonWriter::num(const char *key, int value, int, int, int)
{
    mObject.insert(QLatin1String(key), value);
}

void XeSlideJsonWriter::flag(const char *key, bool value, bool)
{
    mObject.insert(QLatin1String(key), value);
}

void XeSlideJsonWriter::color(const char *key, const QColor &value, const QColor &)
{
    mObject.insert(QLatin1String(key), XeSlideJson::colorText(value));
}

void XeSlideJsonWriter::path(const char *key, const QString &value)
{
    // The name is written relative to mFolder with "/" separators, the form loadedPath reads back.
    mObject.insert(QLatin1String(key), XeSlideJson::storedPath(value, mFolder));
}
