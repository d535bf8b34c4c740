#pragma once
// Small readers and writers shared by every part of the ".ply" file: a
// damaged or hand-edited file must never give a value the drawing code
// cannot cope with, so every read clamps to a range and falls back.

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace XeSlideJson {

// Positions and sizes beyond this many twips (about 6,600 pixels) are
// clamped on reading.
inline constexpr int kMaxTwips = 100000;

QString colorText(const QColor &color);
QColor color(const QJsonObject &object, const QString &key, const QColor &fallback);
int integer(const QJsonObject &object, const QString &key, int fallback, int min, int max);
bool boolean(const QJsonObject &object, const QString &key, bool fallback);
QString text(const QJsonObject &object, const QString &key);
QJsonObject child(const QJsonObject &object, const QString &key);

// A file name as stored: relative to the slide's folder, "/" separators.
QString storedPath(const QString &name, const QString &folder);
// A stored name as held in memory: "\" accepted, blanks trimmed.
QString loadedPath(const QString &stored);

QJsonArray pathList(const QStringList &names, const QString &folder);
QStringList pathList(const QJsonArray &array);

} // namespace XeSlideJson
