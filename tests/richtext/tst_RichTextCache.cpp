// Texts read once for each version of their file: the copy handed out is
// the text the file holds, a changed file is read again, and the bounds hold.
#include "TestEnvironment.h"
#include "TestPaths.h"
#include "richtext/XeRichTextCache.h"
#include "richtext/XeRichTextFile.h"

#include <QDateTime>
#include <QFile>
#include <QTest>
#include <QTextDocument>

namespace {

QString fixture(const QString &name)
{
    return TestPaths::source(QStringLiteral("tests/richtext/fixtures/") + name);
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray rtf(const QByteArray &words)
{
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 " + words + "\\par}";
}

// What a text is, as the suite writes it.
QByteArray written(const QTextDocument &text)
{
    return XeRichTextFile::toBytes(&text, XeRichTextFile::Atx);
}

} // namespace

class tst_RichTextCache : public QObject
{
    Q_OBJECT
private slots:
    void copiesAreTheFilesText_data();
    void copiesAreTheFilesText();
    void changedFileIsReadAgain();
    void forgetAndClearReadAgain();
    void failuresAreNotKept();
    void bounded();
};

// Every copy, the first (read) and the later ones (copied), is the text a
// plain read gives: formats, tables, pictures, page width and tab stops.
void tst_RichTextCache::copiesAreTheFilesText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("characters") << QStringLiteral("characters.rtf");
    QTest::newRow("paragraphs") << QStringLiteral("paragraphs.rtf");
    QTest::newRow("tables") << QStringLiteral("tables.rtf");
    QTest::newRow("objects and pictures") << QStringLiteral("objects.rtf");
}

void tst_RichTextCache::copiesAreTheFilesText()
{
    QFETCH(QString, name);
    QTextDocument direct;
    QVERIFY(XeRichTextFile::load(&direct, fixture(name), XeRichTextFile::Rtf));
    XeRichTextCache cache;
    for (int visit = 0; visit < 3; ++visit) {
        const std::unique_ptr<QTextDocument> copy = cache.Load(fixture(name), XeRichTextFile::Rtf);
        QVERIFY(copy);
        QCOMPARE(written(*copy), written(direct));
        QCOMPARE(copy->rootFrame()->frameFormat(), direct.rootFrame()->frameFormat());
        QCOMPARE(copy->defaultTextOption().tabStopDistance(), direct.defaultTextOption().tabStopDistance());
        QVERIFY(!copy->isModified());
    }
    QCOMPARE(cache.Count(), 1);
}

// A file changed on disk, in its size or only in its time, is read again.
void tst_RichTextCache::changedFileIsReadAgain()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("testo.rtf"));
    write(path, rtf("prima"));
    XeRichTextCache cache;
    QCOMPARE(cache.Load(path, XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("prima"));

    write(path, rtf("la seconda"));
    QCOMPARE(cache.Load(path, XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("la seconda"));

    // Same size, another time.
    write(path, rtf("la terza!!"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    QCOMPARE(cache.Load(path, XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("la terza!!"));
    QCOMPARE(cache.Count(), 1);
}

// A change that keeps both size and time shows only after Forget or Clear
// (a save through the suite, the author's reload).
void tst_RichTextCache::forgetAndClearReadAgain()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("testo.rtf"));
    write(path, rtf("uno"));
    const QDateTime time = QFileInfo(path).lastModified();
    XeRichTextCache cache;
    QCOMPARE(cache.Load(path, XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("uno"));

    auto rewriteKeepingTime = [&](const QByteArray &words) {
        write(path, rtf(words));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    rewriteKeepingTime("due");
    QCOMPARE(cache.Load(path, XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("uno"));
    cache.Forget(path);
    QCOMPARE(cache.Load(path, XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("due"));

    rewriteKeepingTime("tre");
    cache.Clear();
    QCOMPARE(cache.Count(), 0);
    QCOMPARE(cache.Load(path, XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("tre"));
}

void tst_RichTextCache::failuresAreNotKept()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("manca.rtf"));
    XeRichTextCache cache;
    QString error;
    QVERIFY(!cache.Load(path, XeRichTextFile::Rtf, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(cache.Count(), 0);

    write(path, "non è RTF");
    error.clear();
    QVERIFY(!cache.Load(path, XeRichTextFile::Rtf, &error));
    QCOMPARE(error, QStringLiteral("Il file non è in formato RTF."));

    write(path, rtf("ora va"));
    QCOMPARE(cache.Load(path, XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("ora va"));
}

// Past its bound the text used least recently goes; a large file is read
// every time and kept by nobody.
void tst_RichTextCache::bounded()
{
    TestEnvironment env;
    XeRichTextCache cache;
    auto path = [&](int i) { return env.path(QStringLiteral("t%1.rtf").arg(i)); };
    for (int i = 0; i <= XeRichTextCache::kMaxTexts; ++i) {
        write(path(i), rtf("uno"));
        QVERIFY(cache.Load(path(i), XeRichTextFile::Rtf));
        if (i == 1)
            QVERIFY(cache.Load(path(0), XeRichTextFile::Rtf));   // t0 used again: t1 is now the oldest
    }
    QCOMPARE(cache.Count(), XeRichTextCache::kMaxTexts);
    // A change that keeps size and time shows only where the text was dropped.
    for (int i : {0, 1}) {
        const QDateTime time = QFileInfo(path(i)).lastModified();
        write(path(i), rtf("due"));
        QFile file(path(i));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(time, QFileDevice::FileModificationTime));
    }
    QCOMPARE(cache.Load(path(0), XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("uno"));
    QCOMPARE(cache.Load(path(1), XeRichTextFile::Rtf)->toPlainText(), QStringLiteral("due"));

    cache.Clear();
    const QString large = env.path(QStringLiteral("grande.rtf"));
    write(large, rtf(QByteArray(XeRichTextCache::kMaxFileBytes, 'a')));
    const std::unique_ptr<QTextDocument> text = cache.Load(large, XeRichTextFile::Rtf);
    QVERIFY(text);
    QCOMPARE(text->characterCount(), int(XeRichTextCache::kMaxFileBytes) + 1);
    QCOMPARE(cache.Count(), 0);
}

QTEST_MAIN(tst_RichTextCache)
#include "tst_RichTextCache.moc"
