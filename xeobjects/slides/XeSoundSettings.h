#pragma once
// Sound of a slide object and the wait that goes with it (`FXSound`): the
// sound starts when the object appears; in a playing slide the next object
// waits for the sound's end or for a number of seconds.

#include <QJsonObject>
#include <QString>

class XeSoundSettings
{
public:
    enum WaitMode { NoWait = 0, WaitSoundEnd = 1, WaitSeconds = 2 };

    QString SndFile;       // relative to the slide's folder
    bool Loop = false;
    int Volume = 100;      // percent
    int Wait = NoWait;     // WaitMode
    int WaitTime = 0;      // seconds, for WaitSeconds

    bool HasSound() const { return !SndFile.trimmed().isEmpty(); }
    void Initialize(const XeSoundSettings &other) { *this = other; }

    QJsonObject toJson(const QString &folder) const;
    static XeSoundSettings fromJson(const QJsonObject &object);

    bool operator==(const XeSoundSettings &) const = default;
};
