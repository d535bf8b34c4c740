/*
 * Encodes each picture as a JPEG in memory, then builds the RIFF tree by hand: a header list with
 * the main and stream headers, a movi list with one chunk per frame, and an idx1 index pointing at
 * each frame chunk. chunk and list build every piece from the inside out, so each size field is
 * known when it is written. All numbers go out little-endian, as RIFF stores them.
 */
#pragma once
// Writes a small Motion-JPEG AVI from pictures, so that video tests have a
// real file the media back end plays without any outside tool.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QtEndian>

namespace MjpegAvi {

inline void put32(QByteArray &out, quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); }
inline void put16(QByteArray &out, quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); }
inline void fourcc(QByteArray &out, const char *code) { out.append(code, 4); }
// The size field holds the unpadded length, and odd data gets one zero pad byte, so 5 data bytes
// make a 14-byte chunk.
inline QByteArray chunk(const char *code, const QByteArray &data)
{
    QByteArray out;
    fourcc(out, code);
    put32(out, quint32(data.size()));
    out += data;
    if (data.size() % 2)
        out.append('\0');
    return out;
}
// The list type counts in the LIST size, which is why it goes in front of the body before chunk
// measures it.
inline QByteArray list(const char *type, const QByteArray &data)
{
    QByteArray body;
    fourcc(body, type);
    return chunk("LIST", body + data);
}

inline bool write(const QString &path, const QList<QImage> &frames, int fps = 10)
{
    if (frames.isEmpty())
        return false;
    // The headers take the first frame's size for the whole stream.
    const int w = frames.first().width(), h = frames.first().height();
    QList<QByteArray> jpegs;
    for (const QImage &frame : frames) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        frame.convertToFormat(QImage::Format_RGB32).save(&buffer, "JPEG", 85);
        jpegs << bytes;
    }
    QByteArray avih;
    // The first field is the frame time in microseconds: 100000 at the default 10 fps.
    put32(avih, 1000000 / fps); put32(avih, 0); put32(avih, 0); put32(avih, 0x10);
    put32(avih, quint32(jpegs.size())); put32(avih, 0); put32(avih, 1); put32(avih, 0);
    put32(avih, quint32(w)); put32(avih, quint32(h));
    for (int i = 0; i < 4; ++i) put32(avih, 0);
    QByteArray strh;
    fourcc(strh, "vids"); fourcc(strh, "MJPG"); put32(strh, 0); put16(strh, 0); put16(strh, 0);
    put32(strh, 0); put32(strh, 1); put32(strh, quint32(fps)); put32(strh, 0); put32(strh, quint32(jpegs.size()));
    put32(strh, 0); put32(strh, 0xFFFFFFFF); put32(strh, 0);
    put16(strh, 0); put16(strh, 0); put16(strh, quint16(w)); put16(strh, quint16(h));
    QByteArray strf;
    put32(strf, 40); put32(strf, quint32(w)); put32(strf, quint32(h)); put16(strf, 1); put16(strf, 24);
    fourcc(strf, "MJPG"); put32(strf, quint32(w * h * 3)); put32(strf, 0); put32(strf, 0); put32(strf, 0); put32(strf, 0);
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));
    QByteArray movi, idx;
    // Index offsets count from the movi type, so the first frame chunk sits at 4. Each step adds
    // the padded chunk size, so a 1001-byte JPEG (a 1010-byte chunk) moves the next offset from 4
    // to 1014.
    quint32 offset = 4;   // from the "movi" type
    for (const QByteArray &jpeg : jpegs) {
        const QByteArray c = chunk("00dc", jpeg);
        fourcc(idx, "00dc"); put32(idx, 0x10); put32(idx, offset); put32(idx, quint32(jpeg.size()));
        movi += c;
        offset += quint32(c.size());
    }
    QByteArray riff;
    fourcc(riff, "AVI ");
    riff += hdrl + list("movi", movi) + chunk("idx1", idx);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(chunk("RIFF", riff)) > 0;
}

} // namespace MjpegAvi
