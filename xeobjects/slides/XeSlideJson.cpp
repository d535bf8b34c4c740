/*
 * Small helpers that read slide JSON values with fallbacks and clamps, and write colours and paths
 * in their stored form. The readers never fail: a missing or wrongly typed value yields the
 * fallback.
 */
#include "XeSlideJson.h"

#include "XeUtility.h"

#include <QDir>

namespace XeSlideJson {

QString colorText(const QColor &color)
{
    // An opaque colour is written as #rrggbb, any other as #aarrggbb.
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

QColor color(const QJsonObject &object, const QString &key, const QColor &fallback)
{
    const QColor c = QColor::fromString(object.value(key).toString());
    return c.isValid() ? c : fallback;
}

int integer(const QJsonObject &object, const QString &key, int fallback, int min, int max)
{
    const QJsonValue v = object.value(key);
    if (!v.isDouble())
        return fallback;
    const double d = v.toDouble();
    if (d != d) // NaN
        return fallback;
    // The value is clamped and then truncated: 150 with range 0..100 gives 100, and 2.7 gives 2.
    return int(qBound(double(min), d, double(max)));
}

bool boolean(const QJsonObject &object, const QString &key, bool fallback)
{
    const QJsonValue v = object.value(key);
    return v.isBool() ? v.toBool() : fallback;
}

QString text(const QJsonObject &object, const QString &key)
{
    return object.value(key).toString();
}

QJsonObject child(const QJsonObject &object, const QString &key)
{
    return object.value(key).toObject();
}

QString storedPath(const QString &name, const QString &folder)
{
    const QString native = XeUtility::NativeSeparators(name.trimmed());
    if (native.isEmpty())
        return {};
    // A path is made relative only when both a folder is known and the path is absolute.
    if (folder.isEmpty() || !QDir::isAbsolutePath(native))
        return native;
    return XeUtility::RelativePath(folder, native);
}

QString loadedPath(const QString &stored)
{
    return XeUtility::NativeSeparators(stored.trimmed());
}

QJsonArray pathList(const QStringList &names, const QString &folder)
{
    QJsonArray array;
    for (const QString &name : names)
        array.append(storedPath(name, folder));
    return array;
}

QStringList pathList(const QJsonArray &array)
{
    QStringList names;
    for (const QJsonValue &v : array) {
        if (v.isString())
            names.append(loadedPath(v.toString()));
    }
    return names;
}

} // namespace XeSlideJson
