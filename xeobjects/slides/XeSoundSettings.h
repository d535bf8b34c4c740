#pragma once
// Sound of a slide object and the wait that goes with it (`FXSound`): the
// sound starts when the object appears; in a playing slide the next object
// waits for the sound's end or for a number of seconds.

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

    // Names every stored member once for the slide file (XeSlideJsonReader
    // and XeSlideJsonWriter): key, default and the range a reader keeps.
    template <typename V, typename S>
    static void Visit(V &v, S &s)
    {
        static const XeSoundSettings d;
        v.path("sndFile", s.SndFile);
        v.flag("loop", s.Loop, d.Loop);
        v.num("volume", s.Volume, d.Volume, 0, 100);
        v.num("wait", s.Wait, d.Wait, NoWait, WaitSeconds);
        v.num("waitTime", s.WaitTime, d.WaitTime, 0, 3600);
    }

    bool operator==(const XeSoundSettings &) const = default;
};
