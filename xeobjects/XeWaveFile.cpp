/*
 * Writes and reads RIFF/WAVE files that hold one PCM format chunk and one data chunk. Encode
 * builds the 44-byte little-endian header and appends the samples, and Write hands that buffer to
 * XeSaveFile. Decode and ReadHeader share parse, which walks the chunks from offset 12 up to
 * "data". Both then clamp DataBytes to the bytes actually present. DurationMs and BytesFor convert
 * between data length and time through SampleRate and BytesPerFrame.
 */
#include "XeWaveFile.h"

#include "XeFileRead.h"
#include "XeSaveFile.h"

#include <QFile>
#include <QtEndian>

namespace {
void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

quint32 get32(const char *at) { return qFromLittleEndian<quint32>(at); }
quint16 get16(const char *at) { return qFromLittleEndian<quint16>(at); }

// Chunks before "data" are small; a header needs no more than this.
constexpr qint64 HeaderScan = 64 * 1024;
} // namespace

qint64 XeWaveFile::DurationMs() const
{
    const qint64 perSecond = qint64(SampleRate) * BytesPerFrame();
    // Adding half of perSecond rounds to the nearest millisecond. At 22050 Hz mono 16-bit,
    // perSecond is 44100, and 44144 bytes give (44144000 + 22050) / 44100 = 1001. A zero rate,
    // channel count or sample size gives 0 instead of dividing by zero.
    return perSecond > 0 ? (DataBytes * 1000 + perSecond / 2) / perSecond : 0;
}

qint64 XeWaveFile::BytesFor(qint64 ms) const
{
    // Frames are truncated before the multiply, so the result is always a whole number of frames.
    // At 22050 Hz stereo 16-bit, 10 ms gives 220 frames (220.5 truncated), which is 880 bytes.
    const qint64 frames = ms * SampleRate / 1000;
    return frames * BytesPerFrame();
}

QByteArray XeWaveFile::Encode(const QByteArray &samples) const
{
    QByteArray out;
    // The 44 bytes are the 12-byte RIFF header, the 24-byte fmt chunk and the 8-byte data chunk
    // header.
    out.reserve(44 + samples.size());
    out.append("RIFF", 4);
    // The RIFF size counts everything after its own 8 bytes: the 36 remaining header bytes plus
    // the samples.
    put32(out, quint32(36 + samples.size()));
    out.append("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, quint16(Channels));
    put32(out, quint32(SampleRate));
    // Byte rate, then block align; both are derived from the fields rather than stored.
    put32(out, quint32(SampleRate * BytesPerFrame()));
    put16(out, quint16(BytesPerFrame()));
    put16(out, quint16(BitsPerSample));
    out.append("data", 4);
    put32(out, quint32(samples.size()));
    out.append(samples);
    return out;
}

bool XeWaveFile::Write(const QString &path, const QByteArray &samples, QString *error) const
{
    return XeSaveFile::write(path, Encode(samples), error);
}

namespace {
// Finds the format and the data chunk; dataAt is where the samples start,
// declared the size the data chunk's header gives.
bool parse(const QByteArray &bytes, XeWaveFile &header, qsizetype &dataAt, qint64 &declared)
{
    // The RIFF size field at offset 4 is never read; only the two tags are checked.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const qint64 size = get32(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // A fmt chunk shorter than 16 bytes, or one cut off by the end of the buffer, is stepped
        // over like an unknown chunk. The byte rate and block align at offsets 8 and 12 are not
        // read.
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            if (get16(bytes.constData() + body) != 1)
                return false;  // not PCM
            header.Channels = get16(bytes.constData() + body + 2);
            header.SampleRate = int(get32(bytes.constData() + body + 4));
            header.BitsPerSample = get16(bytes.constData() + body + 14);
            // Each later fmt chunk overwrites the values and recomputes haveFormat; zero channels
            // or zero bits make the format unusable.
            haveFormat = header.Channels > 0 && header.BitsPerSample > 0;
        } else if (id == "data") {
            dataAt = body;
            declared = size;
            return haveFormat;
        }
        // Chunk bodies are padded to even length. A chunk at 36 with size 5 puts the next chunk at
        // 36 + 8 + 5 + 1 = 50. The loop ends when fewer than 8 bytes remain.
        at = body + size + (size & 1);
    }
    return false;
}
} // namespace

bool XeWaveFile::Decode(const QByteArray &bytes, XeWaveFile &header, QByteArray *samples)
{
    qsizetype dataAt = 0;
    qint64 declared = 0;
    XeWaveFile found;
    // Parsing into a local copy leaves the caller's header untouched on failure.
    if (!parse(bytes, found, dataAt, declared))
        return false;
    // A header written before the end of a recording may claim more.
    found.DataBytes = qMin<qint64>(declared, bytes.size() - dataAt);
    if (samples)
        *samples = bytes.mid(dataAt, found.DataBytes);
    header = found;
    return true;
}

bool XeWaveFile::ReadHeader(const QString &path, XeWaveFile &header, qint64 *dataOffset)
{
    // A document names the file: a FIFO or a device there must not hang.
    QFile file(path);
    if (XeFileRead::openRegular(file) != XeFileRead::Status::Ok)
        return false;
    qsizetype dataAt = 0;
    qint64 declared = 0;
    XeWaveFile found;
    // Only the first 64 KiB are scanned, so the data chunk's 8-byte header must lie within it or
    // the file is refused.
    if (!parse(file.read(HeaderScan), found, dataAt, declared))
        return false;
    // The clamp uses the whole file's size, not the scanned prefix; dataOffset lets callers seek
    // straight to the samples.
    found.DataBytes = qMin<qint64>(declared, file.size() - dataAt);
    if (dataOffset)
        *dataOffset = dataAt;
    header = found;
    return true;
}
