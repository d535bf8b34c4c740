#pragma once
// Writes the members a settings class names in its `Visit` function into a
// ".ply" object, in the slide file's terms: every member is written, colours
// as "#rrggbb" text, file names relative to the slide's folder.

#include <QColor>
#include <QJsonObject>
#include <QString>

class XeSlideJsonWriter
{
public:
    template <typename T>
    static QJsonObject Write(const T &settings, const QString &folder)
    {
        XeSlideJsonWriter writer(folder);
        T::Visit(writer, settings);
        return writer.mObject;
    }

    void num(const char *key, int value, int fallback, int min, int max);
    void flag(const char *key, bool value, bool fallback);
    void color(const char *key, const QColor &value, const QColor &fallback);
    void path(const char *key, const QString &value);

private:
    explicit XeSlideJsonWriter(const QString &folder) : mFolder(folder) {}

    QString mFolder;
    QJsonObject mObject;
};
