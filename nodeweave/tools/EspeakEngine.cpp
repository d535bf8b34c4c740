/*
 * Wraps the espeak-ng library, which is one per process. Start initializes it a single time in
 * synchronous output mode with the fixed voice, then registers collect as the synthesis callback.
 * Synthesize sets pitch and rate before each phrase and calls espeak_Synth with the caller's
 * QByteArray as user data. The callback appends the samples into that array, so the samples and
 * format.DataBytes are complete when Synthesize returns. Any later engine's Start finds the
 * library ready and only reads its sample rate.
 */
#include "EspeakEngine.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QtGlobal>

namespace {
constexpr char Voice[] = "it";

// The zeroed buffer keeps the library's message terminated even when it writes nothing.
QString statusText(espeak_ng_STATUS status)
{
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return QString::fromLocal8Bit(text).trimmed();
}

// Collects the samples of one Synthesize call.
int collect(short *wave, int count, espeak_EVENT *events)
{
    // user_data is the QByteArray handed to espeak_Synth; count is in 16-bit samples, hence two
    // bytes each. Returning 0 lets synthesis go on.
    if (wave && count > 0 && events && events->user_data)
        static_cast<QByteArray *>(events->user_data)->append(reinterpret_cast<const char *>(wave), count * 2);
    return 0;
}
} // namespace

EspeakEngine::~EspeakEngine()
{
    Stop();
}

int EspeakEngine::EnginePitch(int pitch)
{
    // Example: 5 gives 50, 15 is clamped to 10 and gives 100, -3 gives 0.
    return qBound(0, pitch, 10) * 10;  // 0..100, 50 the usual
}

// Example: rate 5 gives 80 + 5 * 20 = 180; rate 10 gives 280.
int EspeakEngine::EngineRate(int rate)
{
    // 80 to 280 words a minute, 180 the usual (the engine's own is 175).
    return espeakRATE_MINIMUM + qBound(0, rate, 10) * 20;
}

bool EspeakEngine::Start(int &code, QString &description)
{
    if (mStarted)
        return true;
    // The library holds one voice for the whole process: start it once.
    static bool libraryReady = false;
    // The flag is static, so it is shared by every engine; only the first successful Start
    // initializes the library.
    if (libraryReady) {
        mSampleRate = espeak_ng_GetSampleRate();
        mStarted = true;
        return true;
    }
    espeak_ng_InitializePath(nullptr);
    espeak_ng_STATUS status = espeak_ng_Initialize(nullptr);
    // Each step runs only after the previous one succeeded, so the first failing status is the one
    // reported.
    if (status == ENS_OK)
        status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    if (status == ENS_OK)
        status = espeak_ng_SetVoiceByName(Voice);
    if (status != ENS_OK) {
        code = int(status);
        description = statusText(status);
        return false;
    }
    mSampleRate = espeak_ng_GetSampleRate();
    espeak_SetSynthCallback(collect);
    libraryReady = true;
    mStarted = true;
    return true;
}

QByteArray EspeakEngine::Synthesize(const QString &phrase, XeWaveFile &format)
{
    // The format is reset and given the rate even when the engine is not started, and the returned
    // samples are then empty.
    format = XeWaveFile();
    format.SampleRate = mSampleRate;
    QByteArray samples;
    if (!mStarted)
        return samples;
    espeak_SetParameter(espeakPITCH, EnginePitch(mPitch), 0);
    espeak_SetParameter(espeakRATE, EngineRate(mRate), 0);
    const QByteArray text = phrase.toUtf8();
    // The length counts the terminating zero byte. Synchronous mode makes collect run before this
    // call returns.
    espeak_Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, &samples);
    format.DataBytes = samples.size();
    return samples;
}

void EspeakEngine::Stop()
{
    // Cancels only once started; before that there is nothing to cancel.
    if (mStarted)
        espeak_Cancel();
}
