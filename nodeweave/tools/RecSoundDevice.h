#pragma once
// The recording behind the recording dialog: samples taken from the audio
// input into memory, played back from any position, and saved as a wave
// file when the dialog closes - only when something was recorded, so an
// existing file is never replaced by an empty recording.

#include "IAudioInput.h"
#include "XeWaveFile.h"

#include <QObject>

#include <memory>

class XeSoundVoice;

class RecSoundDevice : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Stopped, Playing, Recording };

    // input: nullptr for the default audio input.
    explicit RecSoundDevice(std::unique_ptr<IAudioInput> input = nullptr, QObject *parent = nullptr);
    ~RecSoundDevice() override;

    // fresh: the previous recording is discarded; otherwise recording goes
    // on from the current position, replacing what followed it.
    bool Record(bool fresh, QString &error);
    void Stop();
    // Back to an empty recording, as when the device was opened.
    void Reset();
    void Play(qint64 fromMs);
    void Seek(qint64 ms);

    Mode CurrentMode() const { return mMode; }
    qint64 LengthMs() const;
    qint64 PositionMs() const;
    // Something was recorded since the device was opened.
    bool Recorded() const { return mRecorded; }
    const XeWaveFile &Format() const { return mFormat; }

    // Writes the recording to path when something was recorded; true when
    // there was nothing to write or it was written.
    bool Save(const QString &path, QString *error = nullptr);

private:
    void append(const QByteArray &bytes);

    std::unique_ptr<IAudioInput> mInput;
    XeWaveFile mFormat;
    QByteArray mSamples;
    Mode mMode = Mode::Stopped;
    qint64 mPosition = 0;   // ms, while stopped
    qint64 mPlayStart = 0;  // ms the playback started from
    bool mRecorded = false;
    XeSoundVoice *mVoice;
};
