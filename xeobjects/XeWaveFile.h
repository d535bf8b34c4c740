#pragma once
// Wave files of 16-bit PCM samples: what the recording dialog saves and the
// speech module can write. Reading takes the header of any PCM wave file
// (its format and the length of its data), skipping chunks it does not know.

#include <QByteArray>
#include <QString>

class XeWaveFile
{
public:
    int SampleRate = 22050;
    int Channels = 1;
    int BitsPerSample = 16;
    qint64 DataBytes = 0;   // bytes of samples

    int BytesPerFrame() const { return Channels * BitsPerSample / 8; }
    qint64 DurationMs() const;
    // Bytes of samples that last ms milliseconds, on a frame boundary.
    qint64 BytesFor(qint64 ms) const;

    // The file's bytes: a 44-byte header and the samples.
    QByteArray Encode(const QByteArray &samples) const;
    // Writes the samples as a wave file through the suite's safe save.
    bool Write(const QString &path, const QByteArray &samples, QString *error = nullptr) const;
    // The header of a wave file; false when it is not a PCM wave file.
    static bool ReadHeader(const QString &path, XeWaveFile &header, qint64 *dataOffset = nullptr);
    // Format and samples of bytes holding a whole wave file.
    static bool Decode(const QByteArray &bytes, XeWaveFile &header, QByteArray *samples = nullptr);
};
