#pragma once
// A speech engine as the speech module needs it: started once, then each
// phrase turned into wave samples with the voice, pitch and rate set.

#include "XeWaveFile.h"

#include <QByteArray>
#include <QString>

class ISpeechEngine
{
public:
    virtual ~ISpeechEngine() = default;

    // True when the engine runs; otherwise code and description say why.
    virtual bool Start(int &code, QString &description) = 0;
    virtual bool Started() const = 0;
    // Pitch and rate as the links give them: 0 to 10, 5 the engine's usual.
    virtual void SetPitch(int pitch) = 0;
    virtual void SetRate(int rate) = 0;
    // The phrase spoken; format gets the samples' format. Empty on failure.
    virtual QByteArray Synthesize(const QString &phrase, XeWaveFile &format) = 0;
    virtual void Stop() = 0;
};
