// Wave files: what the writer makes reads back, and headers from elsewhere -
// extra chunks, a data size that claims more than the file holds, formats
// that are not PCM, files that are no wave at all.

#include "TestEnvironment.h"
#include "XeSaveFile.h"
#include "XeWaveFile.h"

#include <QTest>
#include <QtEndian>

namespace {
// Returns the four bytes of v lowest first, the byte order that every size and number in a RIFF
// header uses; 100 gives the bytes 0x64, 0, 0, 0.
QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}
QByteArray le16(quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
}
// Builds a complete fmt chunk with a 16-byte body and derives its byte rate and block align, so
// the rows only name the four values; for 8000 Hz, one channel and 16 bits the byte rate is 8000 *
// 1 * 16 / 8 = 16000 and the block align is 2.
QByteArray fmt(quint16 format, quint16 channels, quint32 rate, quint16 bits)
{
    return "fmt " + le32(16) + le16(format) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8)
           + le16(channels * bits / 8) + le16(bits);
}
// The RIFF size counts "WAVE" and the chunks but not the eight bytes of "RIFF" and the size
// itself, hence 4 + chunks.size().
QByteArray riff(const QByteArray &chunks)
{
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}
} // namespace

class tst_XeWaveFile : public QObject
{
    Q_OBJECT
private slots:
    void writesWhatItReads()
    {
        TestEnvironment env;
        XeWaveFile wave;
        wave.SampleRate = 16000;
        wave.Channels = 2;
        // BitsPerSample is left at the writer's default, which the read-back shows is 16: 16000 Hz
        // * 2 channels * 2 bytes is 64000 bytes a second, so 32000 bytes last half a second.
        const QByteArray samples(16000 * 4 / 2, '\x01');  // half a second
        const QString path = env.path(QStringLiteral("a.wav"));
        QVERIFY(wave.Write(path, samples));
        XeWaveFile read;
        qint64 offset = 0;
        QVERIFY(XeWaveFile::ReadHeader(path, read, &offset));
        // 44 is the 12-byte RIFF header, the 8 + 16 bytes of the fmt chunk and the 8-byte header
        // of the data chunk, so the samples start right after a minimal header.
        QCOMPARE(offset, 44);
        QCOMPARE(read.SampleRate, 16000);
        QCOMPARE(read.Channels, 2);
        QCOMPARE(read.BitsPerSample, 16);
        QCOMPARE(read.DataBytes, qint64(samples.size()));
        // 32000 bytes at 64000 bytes a second give 500 ms.
        QCOMPARE(read.DurationMs(), 500);
        QByteArray back;
        // Decode must find its way through the header that Encode puts in front and hand back only
        // the sample bytes.
        QVERIFY(XeWaveFile::Decode(wave.Encode(samples), read, &back));
        QCOMPARE(back, samples);
    }

    void headers_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("dataBytes");
        QTest::addColumn<int>("rate");
        // A data chunk that claims 100 bytes and holds all of them.
        const QByteArray data100 = "data" + le32(100) + QByteArray(100, '\0');
        QTest::newRow("plain") << riff(fmt(1, 1, 8000, 16) + data100) << true << qint64(100) << 8000;
        // The LIST chunk has an odd size, 5, and is followed by one pad byte; the reader has to
        // skip 5 + 1 bytes to land on the data chunk.
        QTest::newRow("a LIST chunk before the data")
            << riff(fmt(1, 1, 11025, 8) + "LIST" + le32(5) + "abcde" + QByteArray(1, '\0') + data100) << true
            << qint64(100) << 11025;
        // The expected DataBytes is the 10 bytes the file really holds, not the million its header
        // claims, and the header still counts as good.
        QTest::newRow("data claims more than there is")
            << riff(fmt(1, 1, 8000, 16) + "data" + le32(1000000) + QByteArray(10, '\0')) << true << qint64(10) << 8000;
        // Format tag 3 is refused: only tag 1, PCM, is accepted, even when the chunk layout is
        // otherwise sound.
        QTest::newRow("not PCM") << riff(fmt(3, 1, 8000, 32) + data100) << false << qint64(0) << 0;
        // The order matters: a data chunk that comes before any fmt chunk is refused.
        QTest::newRow("data before the format") << riff(data100 + fmt(1, 1, 8000, 16)) << false << qint64(0) << 0;
        QTest::newRow("no data chunk") << riff(fmt(1, 1, 8000, 16)) << false << qint64(0) << 0;
        QTest::newRow("not a wave file") << QByteArray("ID3\x03 some music") << false << qint64(0) << 0;
        // A chunk size that runs past the end of the file must fail the read rather than let it
        // skip to a data chunk.
        QTest::newRow("a chunk size past the end") << riff(fmt(1, 1, 8000, 16) + "junk" + le32(0xFFFFFFF0)) << false
                                                   << qint64(0) << 0;
        QTest::newRow("empty") << QByteArray() << false << qint64(0) << 0;
    }
    void headers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        QFETCH(qint64, dataBytes);
        QFETCH(int, rate);
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("x.wav"));
        QVERIFY(XeSaveFile::write(path, bytes));
        XeWaveFile fromFile, fromBytes;
        // The reader from a file and the reader from bytes are held to the same answer on every
        // row.
        QCOMPARE(XeWaveFile::ReadHeader(path, fromFile), ok);
        QCOMPARE(XeWaveFile::Decode(bytes, fromBytes), ok);
        if (ok) {
            QCOMPARE(fromFile.DataBytes, dataBytes);
            QCOMPARE(fromBytes.DataBytes, dataBytes);
            QCOMPARE(fromFile.SampleRate, rate);
        }
    }

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

QTEST_MAIN(tst_XeWaveFile)
#include "tst_XeWaveFile.moc"
