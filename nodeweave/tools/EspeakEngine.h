#pragma once
// The speech engine on libespeak-ng with its Italian voice. The library is
// one per process: the engine starts it on the first Start and keeps it.

#include "ISpeechEngine.h"

class EspeakEngine : public ISpeechEngine
{
public:
    EspeakEngine() = default;
    ~EspeakEngine() override;
    EspeakEngine(const EspeakEngine &) = delete;
    EspeakEngine &operator=(const EspeakEngine &) = delete;

    bool Start(int &code, QString &description) override;
    bool Started() const override { return mStarted; }
    void SetPitch(int pitch) override { mPitch = pitch; }
    void SetRate(int rate) override { mRate = rate; }
    QByteArray Synthesize(const QString &phrase, XeWaveFile &format) override;
    void Stop() override;

    // The engine's values for the links' 0..10 (tests, and the range's one rule).
    static int EnginePitch(int pitch);
    static int EngineRate(int rate);

private:
    bool mStarted = false;
    int mSampleRate = 22050;
    int mPitch = 5;
    int mRate = 5;
};
