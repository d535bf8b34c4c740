#pragma once
// Wave files for the sound tests: silence of a given length, written with the
// suite's own writer. No sound card is needed to play them: without one,
// GStreamer's automatic sink falls back to a fake sink that keeps time.

#include "TestEnvironment.h"
#include "XeWaveFile.h"

#include <QByteArray>
#include <QString>

inline QString writeSilence(const TestEnvironment &env, const QString &name, int ms)
{
    XeWaveFile wave;
    wave.SampleRate = 8000;
    const QString path = env.path(name);
    wave.Write(path, QByteArray(int(wave.BytesFor(ms)), '\0'));
    return path;
}
