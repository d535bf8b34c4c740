// Reads of files a document names: only regular files, up to a limit per
// kind. A FIFO or a device must be refused at once, never read: each check
// here would hang (or exhaust memory) if one were read.
#include "TestEnvironment.h"
#include "XeAutoRouter.h"
#include "XeDocument.h"
#include "XeFileRead.h"
#include "XeImageReduction.h"
#include "XeUtility.h"
#include "XeWaveFile.h"
#include "richtext/XeRichTextFile.h"
#include "slides/XePictureCache.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeSlideError.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextDocument>

#include <sys/stat.h>

class tst_XeFileRead : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void everyReaderRefusesWhatIsNoFile_data();
    void everyReaderRefusesWhatIsNoFile();
    void largerThanItsKindIsRefusedWithAMessage();

private:
    QString fifo(const QString &name) const;
    QString regular(const QString &name, const QByteArray &bytes) const;

    TestEnvironment mEnv;
};

// Removes any leftover entry at the path first, because mkfifo fails when the path already exists.
// A failure aborts the whole run, since later rows depend on the pipe. Mode 0600 gives read and
// write to the owner only.
QString tst_XeFileRead::fifo(const QString &name) const
{
    const QString path = mEnv.path(name);
    QFile::remove(path);
    if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
        qFatal("mkfifo failed");
    return path;
}

// Opening for writing truncates any earlier file of that name. A failed open or a short write
// aborts the run, so no row is ever checked against a partly written fixture.
QString tst_XeFileRead::regular(const QString &name, const QByteArray &bytes) const
{
    const QString path = mEnv.path(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write a fixture");
    return path;
}

// Each row gives a path, the byte limit passed to the reader, the expected status and the bytes
// expected back. Every row whose status is not Ok expects empty bytes.
void tst_XeFileRead::read_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("bytes");

    using S = XeFileRead::Status;
    QTest::newRow("regular") << regular("a.txt", "abcd") << qint64(10) << int(S::Ok) << QByteArray("abcd");
    QTest::newRow("empty") << regular("empty.txt", "") << qint64(10) << int(S::Ok) << QByteArray();
    // The limit is inclusive: 4 bytes pass a limit of 4, while 5 bytes give TooLarge and no data.
    QTest::newRow("exactly the limit") << regular("b.txt", "abcd") << qint64(4) << int(S::Ok) << QByteArray("abcd");
    QTest::newRow("one byte past the limit") << regular("c.txt", "abcde") << qint64(4) << int(S::TooLarge) << QByteArray();
    QTest::newRow("missing") << mEnv.root() + "/manca.txt" << qint64(10) << int(S::NotFound) << QByteArray();
    // A path that goes through a regular file as if it were a folder counts as NotFound, not as
    // NotAFile.
    QTest::newRow("below a file") << mEnv.root() + "/a.txt/x" << qint64(10) << int(S::NotFound) << QByteArray();
    QTest::newRow("empty name") << QString() << qint64(10) << int(S::NotFound) << QByteArray();
    QTest::newRow("folder") << mEnv.root() << qint64(10) << int(S::NotAFile) << QByteArray();
    QTest::newRow("fifo") << fifo("pipe") << qint64(10) << int(S::NotAFile) << QByteArray();
    // Reading /dev/zero never reaches an end, so the reader must reject it by its kind before
    // reading anything.
    QTest::newRow("endless device") << "/dev/zero" << qint64(10) << int(S::NotAFile) << QByteArray();
    const QString link = mEnv.path("link-to-pipe");
    // The status follows what the link points to: a link to a pipe is refused like the pipe, and a
    // link to a regular file is read through.
    QFile::link(fifo("pipe2"), link);
    QTest::newRow("link to a fifo") << link << qint64(10) << int(S::NotAFile) << QByteArray();
    const QString good = mEnv.path("link-to-file");
    QFile::link(regular("d.txt", "xy"), good);
    QTest::newRow("link to a file") << good << qint64(10) << int(S::Ok) << QByteArray("xy");
}

void tst_XeFileRead::read()
{
    QFETCH(QString, path);
    QFETCH(qint64, limit);
    QFETCH(int, status);
    QFETCH(QByteArray, bytes);
    const XeFileRead::Result result = XeFileRead::read(path, limit);
    // The status is compared as an int because the data column stores it as one.
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.bytes, bytes);
}

void tst_XeFileRead::everyReaderRefusesWhatIsNoFile_data()
{
    QTest::addColumn<QString>("path");
    // The pipe and the device are the two kinds whose read would block or never end.
    QTest::newRow("fifo") << fifo("named.pipe");
    QTest::newRow("endless device") << QStringLiteral("/dev/zero");
}

// What each reader says when a document names such a thing.
void tst_XeFileRead::everyReaderRefusesWhatIsNoFile()
{
    QFETCH(QString, path);
    // The shared message that the text, document, image reduction and router readers all report.
    const QString notAFile = QStringLiteral("Il percorso non indica un file.");

    QTextDocument text;
    QString error;
    QVERIFY(!XeRichTextFile::load(&text, path, XeRichTextFile::PlainText, &error));
    QCOMPARE(error, notAFile);

    XeSlideDoc slide;
    QVERIFY(!slide.Load(path));
    // The slide reader puts the path and a blank line in front of the shared message.
    QCOMPARE(slide.ErrorText(), path + QStringLiteral("\n\n") + notAFile);

    XePictureCache pictures;
    QVERIFY(pictures.Picture(path, std::nullopt, &error).isNull());
    // The picture cache reports its own load error instead of the shared message.
    QCOMPARE(error, XeSlideError::CannotLoad());

    XeDocument document;
    document.SetFileName(path);
    QVERIFY(!document.Load());
    QCOMPARE(document.LastError(), notAFile);

    XeImageReduction reduction;
    QVERIFY(!reduction.Load(path, QSize(), &error));
    QCOMPARE(error, notAFile);

    XeWaveFile wave;
    // The wave header reader only reports failure, so only its return value is checked.
    QVERIFY(!XeWaveFile::ReadHeader(path, wave));

    XeAutoRouter router;
    QVERIFY(!router.LoadPath(path, &error));
    QCOMPARE(error, notAFile);

    // Reading gives an empty string. The copy must be refused and leave the target folder empty,
    // so nothing is created, not even partly.
    QCOMPARE(XeUtility::ReadTextFile(path), QString());
    const QString copies = mEnv.root() + QStringLiteral("/copie");
    QVERIFY(QDir().mkpath(copies));
    QVERIFY(!XeUtility::CopyToFolder(path, copies));
    QVERIFY(QDir(copies).isEmpty());
}

void tst_XeFileRead::largerThanItsKindIsRefusedWithAMessage()
{
    // A sparse file: as large as the limit says, without the disk space.
    const QString path = mEnv.path(QStringLiteral("grande.ply"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.resize(XeFileRead::kSlideBytes + 1));
    f.close();
    XeSlideDoc slide;
    // The file is refused from its size alone, one byte above kSlideBytes, before any content is
    // read.
    QVERIFY(!slide.Load(path));
    QCOMPARE(slide.ErrorText(), path + QStringLiteral("\n\nIl file è troppo grande per essere aperto."));
}

QTEST_GUILESS_MAIN(tst_XeFileRead)
#include "tst_XeFileRead.moc"
