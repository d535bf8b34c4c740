#pragma once
// Where a recording's samples come from: the default input device in the
// program (QtAudioInput), samples handed over by hand in tests.

#include "XeWaveFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

class IAudioInput
{
public:
    virtual ~IAudioInput() = default;

    // Starts delivering samples of format to sink; false with a reason when
    // there is nothing to record from.
    virtual bool Start(const XeWaveFile &format, std::function<void(const QByteArray &)> sink,
                       QString &error) = 0;
    virtual void Stop() = 0;
};
