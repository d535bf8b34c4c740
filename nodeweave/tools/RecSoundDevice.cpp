/*
 * Samples accumulate in mSamples through the input's sink, and only while the mode is Recording.
 * Positions are milliseconds, converted to byte offsets by mFormat. Playback encodes the samples
 * from the start position as a wave file and hands it to XeSoundVoice. The voice's Finished signal
 * returns the mode to Stopped at the end. mPosition holds the position while stopped; PositionMs
 * works it out in the other modes.
 */
#include "RecSoundDevice.h"

#include "QtAudioInput.h"

#include "XeSoundVoice.h"

RecSoundDevice::RecSoundDevice(std::unique_ptr<IAudioInput> input, QObject *parent)
    : QObject(parent)
    , mInput(input ? std::move(input) : std::make_unique<QtAudioInput>())
    , mVoice(new XeSoundVoice(this))
{
    // The other format fields keep XeWaveFile's defaults.
    mFormat.SampleRate = 22050;
    connect(mVoice, &XeSoundVoice::Finished, this, [this] {
        // Acts only while still Playing, so a Finished that follows Stop keeps the position Stop
        // saved.
        if (mMode == Mode::Playing) {
            mMode = Mode::Stopped;
            mPosition = LengthMs();
        }
    });
}

RecSoundDevice::~RecSoundDevice()
{
    mInput->Stop();
}

bool RecSoundDevice::Record(bool fresh, QString &error)
{
    Stop();
    if (fresh) {
        mSamples.clear();
        mPosition = 0;
    } else {
        // The samples after the current position are cut off, and the new ones are appended in
        // their place.
        mSamples.truncate(qsizetype(mFormat.BytesFor(mPosition)));
    }
    // Recording before the input starts: it may hand over samples at once.
    mMode = Mode::Recording;
    if (!mInput->Start(mFormat, [this](const QByteArray &bytes) { append(bytes); }, error)) {
        // Back to Stopped, so append drops anything the failed input delivered.
        mMode = Mode::Stopped;
        return false;
    }
    return true;
}

void RecSoundDevice::append(const QByteArray &bytes)
{
    // Bytes that arrive after Stop are dropped, and an empty delivery does not count as recorded.
    if (mMode != Mode::Recording || bytes.isEmpty())
        return;
    mSamples.append(bytes);
    mRecorded = true;
}

void RecSoundDevice::Stop()
{
    switch (mMode) {
    case Mode::Recording:
        mInput->Stop();
        mMode = Mode::Stopped;
        // After a recording the position moves to its end.
        mPosition = LengthMs();
        break;
    case Mode::Playing:
        mPosition = PositionMs();
        // The mode changes before the voice stops, so a Finished emitted by that stop leaves the
        // saved position alone.
        mMode = Mode::Stopped;
        mVoice->Stop();
        break;
    case Mode::Stopped:
        break;
    }
}

void RecSoundDevice::Reset()
{
    Stop();
    mSamples.clear();
    mPosition = 0;
    mRecorded = false;
}

void RecSoundDevice::Play(qint64 fromMs)
{
    Stop();
    Seek(fromMs);
    // Playing from the end, or with no samples, does nothing and the mode stays Stopped.
    if (mPosition >= LengthMs())
        return;
    mPlayStart = mPosition;
    mMode = Mode::Playing;
    mVoice->PlayWave(mFormat.Encode(mSamples.mid(qsizetype(mFormat.BytesFor(mPlayStart)))),
                     QStringLiteral("registrazione.wav"));
}

void RecSoundDevice::Seek(qint64 ms)
{
    // Ignored while recording, since the recording position is always the end.
    if (mMode == Mode::Recording)
        return;
    if (mMode == Mode::Playing)
        Stop();
    // Example: -5 becomes 0, and a value past the end becomes the length.
    mPosition = qBound<qint64>(0, ms, LengthMs());
}

qint64 RecSoundDevice::LengthMs() const
{
    XeWaveFile format = mFormat;
    format.DataBytes = mSamples.size();
    return format.DurationMs();
}

qint64 RecSoundDevice::PositionMs() const
{
    switch (mMode) {
    case Mode::Recording:
        return LengthMs();
    case Mode::Playing:
        // The voice's position counts from mPlayStart and is capped at the recording's length.
        return qMin(LengthMs(), mPlayStart + mVoice->PositionMs());
    case Mode::Stopped:
        break;
    }
    return mPosition;
}

bool RecSoundDevice::Save(const QString &path, QString *error)
{
    // With nothing recorded, the existing file is left untouched and true is returned.
    if (!mRecorded || mSamples.isEmpty())
        return true;
    return mFormat.Write(path, mSamples, error);
}
