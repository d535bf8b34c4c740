/*
 * Data-driven Qt Test cases for the XeUtility helpers. Each *_data slot declares columns and adds
 * named rows, and the slot of the same name reads one row at a time with QFETCH and compares
 * XeUtility's answer with the expected column. The string helpers (tokens, path parts, relative
 * paths, compaction, command-line cleaning) are checked as pure functions of their inputs. The
 * file and copy tests each build their own TestEnvironment and take every path from env.path. That
 * is in addition to the member environment that lasts the whole run.
 */
#include "TestEnvironment.h"
#include "XeUtility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// QTEST_GUILESS_MAIN runs the private slots in order. For a slot X with a partner X_data, Qt Test
// builds the rows from X_data first and then calls X once per row, reporting each row under its
// own name.
class tst_XeUtility : public QObject
{
    Q_OBJECT
private slots:
    void getToken_data();
    void getToken();
    void paths_data();
    void paths();
    void relativeAndResolveRoundTrip_data();
    void relativeAndResolveRoundTrip();
    void compactPath_data();
    void compactPath();
    void cleanCommandLine_data();
    void cleanCommandLine();
    void files();
    void copyToFolderReplacesAndKeepsSource();
    void copyToFolderIsOneStep();
    void readTextFileAcceptsWindows1252();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

// The index is 1-based: 1 gives the first field, while 0 and any index past the last field give an
// empty string. Empty fields between or after separators come back empty instead of being skipped.
// Blanks around a field are kept, as the " 45" row shows.
void tst_XeUtility::getToken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << "a|b|c" << 1 << "|" << "a";
    QTest::newRow("last") << "a|b|c" << 3 << "|" << "c";
    QTest::newRow("past end") << "a|b|c" << 4 << "|" << "";
    QTest::newRow("zero index") << "a|b" << 0 << "|" << "";
    QTest::newRow("empty middle") << "a||c" << 2 << "|" << "";
    QTest::newRow("trailing separator") << "a|b|" << 3 << "|" << "";
    QTest::newRow("no separator") << "abc" << 1 << "|" << "abc";
    QTest::newRow("comma fields keep blanks") << " 120, 45" << 2 << "," << " 45";
    QTest::newRow("empty text") << "" << 1 << "|" << "";
    // A separator of several characters is matched as a whole. Splitting "a::b::c" at "::" gives
    // a, b and c, so index 2 is "b".
    QTest::newRow("multi-char separator") << "a::b::c" << 2 << "::" << "b";
}

void tst_XeUtility::getToken()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, separator);
    QFETCH(QString, expected);
    QCOMPARE(XeUtility::GetToken(text, index, separator), expected);
}

// Each row is one path and what four helpers must return for it. The extension is taken after the
// last dot of the file name only, without the dot and with its case kept. The folder of a bare
// name is ".", and that of a file at the root is "/".
void tst_XeUtility::paths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("asTxt");
    QTest::newRow("absolute") << "/home/a/doc.dmt" << "dmt" << "doc.dmt" << "/home/a" << "/home/a/doc.txt";
    QTest::newRow("bare name") << "doc.dmt" << "dmt" << "doc.dmt" << "." << "doc.txt";
    // Backslashes in a stored path split folders just as slashes do, and ChangeExtension hands the
    // path back with forward slashes.
    QTest::newRow("stored backslashes") << "Immagini\\foto.JPG" << "JPG" << "foto.JPG" << "Immagini" << "Immagini/foto.txt";
    QTest::newRow("no extension") << "/tmp/LEGGIMI" << "" << "LEGGIMI" << "/tmp" << "/tmp/LEGGIMI.txt";
    // The dot in "v1.2" belongs to the folder, so the file has no extension and ChangeExtension
    // appends ".txt" instead of cutting the folder name.
    QTest::newRow("dot in folder only") << "/tmp/v1.2/file" << "" << "file" << "/tmp/v1.2" << "/tmp/v1.2/file.txt";
    QTest::newRow("root file") << "/a.ply" << "ply" << "a.ply" << "/" << "/a.txt";
    // Only the last extension is replaced: "x.tar.gz" becomes "x.tar.txt", not "x.txt".
    QTest::newRow("two dots") << "x.tar.gz" << "gz" << "x.tar.gz" << "." << "x.tar.txt";
}

void tst_XeUtility::paths()
{
    QFETCH(QString, path);
    QFETCH(QString, extension);
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(QString, asTxt);
    QCOMPARE(XeUtility::GetExtension(path), extension);
    QCOMPARE(XeUtility::GetFileName(path), fileName);
    QCOMPARE(XeUtility::GetFolder(path), folder);
    QCOMPARE(XeUtility::ChangeExtension(path, QStringLiteral("txt")), asTxt);
    // The new extension may be given with or without its leading dot, and both forms must give the
    // same path.
    QCOMPARE(XeUtility::ChangeExtension(path, QStringLiteral(".txt")), asTxt);
}

// Each row is a folder, a file and the file's path relative to that folder. The slot checks the
// conversion in both directions.
void tst_XeUtility::relativeAndResolveRoundTrip_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("relative");
    QTest::newRow("same folder") << "/doc" << "/doc/a.ply" << "a.ply";
    QTest::newRow("below") << "/doc" << "/doc/img/b.png" << "img/b.png";
    // From /doc/sub the path goes up one level to /doc and down into other, giving
    // "../other/c.rtf".
    QTest::newRow("sibling") << "/doc/sub" << "/doc/other/c.rtf" << "../other/c.rtf";
    // A trailing slash on the folder must not count as an extra level, so the answer matches the
    // "same folder" row.
    QTest::newRow("trailing slash on folder") << "/doc/" << "/doc/a.ply" << "a.ply";
}

void tst_XeUtility::relativeAndResolveRoundTrip()
{
    QFETCH(QString, from);
    QFETCH(QString, target);
    QFETCH(QString, relative);
    QCOMPARE(XeUtility::RelativePath(from, target), relative);
    QCOMPARE(XeUtility::ResolvePath(relative, from), target);
    // ResolvePath must also accept the relative part written with backslashes, as stored paths may
    // hold them.
    QCOMPARE(XeUtility::ResolvePath(QString(relative).replace('/', '\\'), from), target);
    // An absolute path comes back unchanged, whatever folder it is resolved against.
    QCOMPARE(XeUtility::ResolvePath(target, QStringLiteral("/elsewhere")), target);
}

// A path that fits in n characters comes back whole. A longer one has middle folders replaced by
// "...", keeping the start and the file name. If even the file name cannot fit, only its tail is
// kept after "...".
void tst_XeUtility::compactPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits") << "/usr/bin/gimp" << 25 << "/usr/bin/gimp";
    // The 30-character input loses "programs". "/usr/local/share/" (17) plus "..." (3) plus
    // "/gimp" (5) makes exactly 25, the limit. In the next row, "..." plus the last 9 letters
    // makes 12.
    QTest::newRow("middle dropped") << "/usr/local/share/programs/gimp" << 25 << "/usr/local/share/.../gimp";
    QTest::newRow("long name") << "/a/averyveryverylongprogramname" << 12 << "...ogramname";
}

void tst_XeUtility::compactPath()
{
    QFETCH(QString, path);
    QFETCH(int, n);
    QFETCH(QString, expected);
    const QString compact = XeUtility::CompactPath(path, n);
    QCOMPARE(compact, expected);
    // Besides the exact text, the slot checks that the result is no longer than n.
    QVERIFY(compact.size() <= n);
}

// The raw text must be trimmed before the enclosing quotes are removed, since in the second row
// the quotes are not at the ends until the blanks are gone. A path with a space inside survives
// whole.
void tst_XeUtility::cleanCommandLine_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "/d/doc.dmt" << "/d/doc.dmt";
    QTest::newRow("quoted with blanks") << "  \"/d/my doc.dmt\"  " << "/d/my doc.dmt";
    QTest::newRow("empty quotes") << "\"\"" << "";
    QTest::newRow("blank") << "   " << "";
}

void tst_XeUtility::cleanCommandLine()
{
    QFETCH(QString, raw);
    QFETCH(QString, expected);
    QCOMPARE(XeUtility::CleanCommandLine(raw), expected);
}

// Walks one file through its life in a fresh folder: create, check, write, read, delete twice and
// read again.
void tst_XeUtility::files()
{
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("a/b"));
    // MakeFolder must create both levels, a and b, in one call. The folder then counts as a folder
    // but not as a file.
    QVERIFY(XeUtility::MakeFolder(folder));
    QVERIFY(XeUtility::FolderExists(folder));
    QVERIFY(!XeUtility::FileExists(folder));
    const QString file = folder + QStringLiteral("/f.txt");
    QVERIFY(!XeUtility::FileExists(file));
    // CanWriteFile is true for a file that does not exist yet when its folder does, and false when
    // the folder itself is missing.
    QVERIFY(XeUtility::CanWriteFile(file));
    QVERIFY(!XeUtility::CanWriteFile(folder + QStringLiteral("/missing/f.txt")));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("ciao\n");
    f.close();
    QVERIFY(XeUtility::FileExists(file));
    QCOMPARE(XeUtility::ReadTextFile(file), QStringLiteral("ciao\n"));
    QVERIFY(XeUtility::DeleteFile(file, 0));
    QVERIFY(!XeUtility::FileExists(file));
    QVERIFY(XeUtility::DeleteFile(file, 0)); // nothing to delete is no failure
    // Reading a file that is not there gives an empty string rather than failing the call.
    QCOMPARE(XeUtility::ReadTextFile(file), QString());
}

// CopyToFolder keeps the file name and overwrites a file of that name in the target folder,
// leaving the source as it was. A target folder that does not exist makes it return false.
void tst_XeUtility::copyToFolderReplacesAndKeepsSource()
{
    TestEnvironment env;
    const QString source = env.path(QStringLiteral("src/x.wav"));
    const QString target = env.path(QStringLiteral("dst/x.wav"));
    // Source and target start with different bytes, so the read-back shows which content ended up
    // in the target.
    for (const auto &[path, bytes] : {std::pair{source, QByteArray("new")}, std::pair{target, QByteArray("old")}}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QVERIFY(XeUtility::CopyToFolder(source, env.path(QStringLiteral("dst"))));
    QCOMPARE(XeUtility::ReadTextFile(target), QStringLiteral("new"));
    QCOMPARE(XeUtility::ReadTextFile(source), QStringLiteral("new"));
    // Copying into the source's own folder names the source itself as the target. The call must
    // still succeed, and the content must survive.
    QVERIFY(XeUtility::CopyToFolder(source, env.path(QStringLiteral("src")))); // onto itself
    QCOMPARE(XeUtility::ReadTextFile(source), QStringLiteral("new"));
    QVERIFY(!XeUtility::CopyToFolder(source, env.path(QStringLiteral("nowhere/none"))));
}

// The target is the old file or the whole new one, never missing or cut
// short; nothing of the user's beside it is touched.
void tst_XeUtility::copyToFolderIsOneStep()
{
    TestEnvironment env;
    // QFileInfo::path drops the last component, so folder is the dst folder itself.
    const QString folder = QFileInfo(env.path(QStringLiteral("dst/x"))).path();
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    const QString source = env.path(QStringLiteral("src/x.wav"));
    // 4096 bytes are far more than the 100-byte file size limit used below, so that copy cannot
    // finish.
    write(source, QByteArray(4096, 'n'));
    write(folder + QStringLiteral("/x.wav"), "old");
    // A file named like a ".part" companion of the target is placed beside it. This lets both
    // copies show that CopyToFolder leaves such a file as it is.
    write(folder + QStringLiteral("/x.wav.part"), "the user's own");

    // A copy that fails midway (as on a full disk) leaves the old file.
    QVERIFY(!TestEnvironment::withFileSizeLimit(100, [&] { return XeUtility::CopyToFolder(source, folder); }));
    QCOMPARE(XeUtility::ReadTextFile(folder + QStringLiteral("/x.wav")), QStringLiteral("old"));
    // QDir::Hidden is included so that a leftover hidden file from the failed copy would also show
    // up in the list.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("x.wav"), QStringLiteral("x.wav.part")}));

    // The old file is replaced by a rename: a reader that holds it open
    // keeps reading the old bytes, and the new file is another file.
    QFile reader(folder + QStringLiteral("/x.wav"));
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QVERIFY(XeUtility::CopyToFolder(source, folder));
    // The reader opened before the copy still reads "old". That holds only if the new content
    // reached the name as another file, not by rewriting the open one.
    QCOMPARE(reader.readAll(), QByteArray("old"));
    QCOMPARE(XeUtility::ReadTextFile(folder + QStringLiteral("/x.wav")), QString(4096, QLatin1Char('n')));
    // After the successful copy, the user's ".part" file keeps its own content, and the folder
    // again holds just the two names.
    QCOMPARE(XeUtility::ReadTextFile(folder + QStringLiteral("/x.wav.part")), QStringLiteral("the user's own"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("x.wav"), QStringLiteral("x.wav.part")}));
}

void tst_XeUtility::readTextFileAcceptsWindows1252()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("w.txt"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Neither byte 0xE8 followed by a space nor a lone 0x80 is valid UTF-8, so ReadTextFile cannot
    // take this text as UTF-8.
    f.write("perch\xe8 \x80\r\n");
    f.close();
    // The expected string requires the two bytes to be read as Windows-1252 "è" and "€", and the
    // CR LF to be kept, not turned into LF.
    QCOMPARE(XeUtility::ReadTextFile(path), QString::fromUtf8("perchè €\r\n"));
}

// QTEST_GUILESS_MAIN gives the run a QCoreApplication, which is enough because nothing here draws.
QTEST_GUILESS_MAIN(tst_XeUtility)
#include "tst_XeUtility.moc"
