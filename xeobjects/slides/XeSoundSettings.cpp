/*
 * Writes the sound settings to a JSON object and reads them back, with the sound file stored
 * relative to `folder` and each number read with a default and a range.
 */
#include "XeSoundSettings.h"

#include "slides/XeSlideJson.h"

using namespace XeSlideJson;

QJsonObject XeSoundSettings::toJson(const QString &folder) const
{
    return {
        {QStringLiteral("sndFile"), storedPath(SndFile, folder)},
        {QStringLiteral("loop"), Loop},
        {QStringLiteral("volume"), Volume},
        {QStringLiteral("wait"), Wait},
        {QStringLiteral("waitTime"), WaitTime},
    };
}

XeSoundSettings XeSoundSettings::fromJson(const QJsonObject &o)
{
    XeSoundSettings s;
    s.SndFile = loadedPath(text(o, QStringLiteral("sndFile")));
    s.Loop = boolean(o, QStringLiteral("loop"), false);
    s.Volume = integer(o, QStringLiteral("volume"), 100, 0, 100);
    // The wait mode takes the enum's own span, NoWait to WaitSeconds, as its range, and the wait
    // time is limited to 0..3600 seconds.
    s.Wait = integer(o, QStringLiteral("wait"), NoWait, NoWait, WaitSeconds);
    s.WaitTime = integer(o, QStringLiteral("waitTime"), 0, 0, 3600);
    return s;
}
