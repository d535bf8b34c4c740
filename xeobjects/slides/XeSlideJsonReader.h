#pragma once
// Reads the members a settings class names in its `Visit` function from a
// ".ply" object, as the slide file reads everything: a missing member or one
// of the wrong type keeps its default, numbers are brought into their range.

#include <QColor>
#include <QJsonObject>
#include <QString>

class XeSlideJsonReader
{
public:
    template <typename T>
    static T Read(const QJsonObject &object)
    {
        T settings;
        XeSlideJsonReader reader(object);
        T::Visit(reader, settings);
        return settings;
    }

    void num(const char *key, int &value, int fallback, int min, int max);
    void flag(const char *key, bool &value, bool fallback);
    void color(const char *key, QColor &value, const QColor &fallback);
    void path(const char *key, QString &value);

private:
    explicit XeSlideJsonReader(const QJsonObject &object) : mObject(object) {}

    const QJsonObject &mObject;
};
