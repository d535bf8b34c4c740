/*
 * Checks the INI reader and writer against files built in a scratch environment: lookups by
 * section and key, rewrites that keep the rest of the file, and refusals that protect settings
 * already on disk. Each test builds its own TestEnvironment, writes a starting file through
 * writeIni, points an XeIniFile at iniFile() or another path, then compares returned values or the
 * file's raw bytes from readIni. Failures are seen through write's boolean result and a non-empty
 * errorString, and for files that cannot be read also through isReadable. Each table-driven slot
 * fetches the columns that its *_data companion declares, row by row.
 */
#include "TestEnvironment.h"
#include "XeIniFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>
#include <QTest>

// QTest runs these private slots as test functions, feeding each slot from the rows of the *_data
// slot with the matching name.
class tst_XeIniFile : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void write_data();
    void write();
    void missingFileGivesFallbackAndIsCreatedOnWrite();
    void unwritableFileReportsFailureAndKeepsOldFile_data();
    void unwritableFileReportsFailureAndKeepsOldFile();
    void unreadableFileIsNeverWrittenOver_data();
    void unreadableFileIsNeverWrittenOver();
    void entriesThatWouldWriteOtherKeysAreRefused_data();
    void entriesThatWouldWriteOtherKeysAreRefused();
    void longValuesAreKeptWhole();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_XeIniFile::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // "<absent>" when not found

    // Two sections both define FontName, so the rows can show that a lookup stays inside the
    // section it names; the blank after "FontSize=" is there to check trimming on read.
    const QByteArray basic = "[Nodeweave]\nFontName=Arial\nFontSize= 8\n[Vedrova]\nFontName=Times\n";
    QTest::newRow("plain") << basic << "Nodeweave" << "FontName" << "Arial";
    QTest::newRow("section case-insensitive") << basic << "NODEWEAVE" << "FontName" << "Arial";
    QTest::newRow("key case-insensitive") << basic << "Nodeweave" << "fontname" << "Arial";
    QTest::newRow("blanks trimmed") << basic << "Nodeweave" << "FontSize" << "8";
    QTest::newRow("other section") << basic << "Vedrova" << "FontName" << "Times";
    // FontSize exists only under [Nodeweave], so asking [Vedrova] for it must give nothing rather
    // than fall through to another section.
    QTest::newRow("key of another section") << basic << "Vedrova" << "FontSize" << "<absent>";
    QTest::newRow("missing section") << basic << "Gridcraft" << "FontName" << "<absent>";
    QTest::newRow("crlf") << QByteArray("[A]\r\nK=v\r\nL=w\r\n") << "A" << "L" << "w";
    QTest::newRow("duplicate keys: first wins") << QByteArray("[A]\nK=1\nK=2\n") << "A" << "K" << "1";
    // The second [A] is not merged into the first: its K=2 is never reached.
    QTest::newRow("duplicate sections: first wins") << QByteArray("[A]\nK=1\n[A]\nK=2\n") << "A" << "K" << "1";
    QTest::newRow("comment is no key") << QByteArray("[A]\n;K=1\nK=2\n") << "A" << "K" << "2";
    QTest::newRow("quotes dropped") << QByteArray("[A]\nK=\"x y\"\n") << "A" << "K" << "x y";
    QTest::newRow("empty value") << QByteArray("[A]\nK=\n") << "A" << "K" << "";
    QTest::newRow("equals inside value") << QByteArray("[A]\nK=a=b\n") << "A" << "K" << "a=b";
    // A lone byte 0xe0 is not valid UTF-8, yet the row expects the same text as the UTF-8 row
    // below, so both encodings must decode to one string.
    QTest::newRow("windows-1252") << QByteArray("[A]\nK=citt\xe0\n") << "A" << "K" << QString::fromUtf8("città");
    QTest::newRow("utf-8") << QByteArray("[A]\nK=citt\xc3\xa0\n") << "A" << "K" << QString::fromUtf8("città");
    // [A] ends at the next header with no keys in it, so K belongs to [B] only.
    QTest::newRow("empty section body") << QByteArray("[A]\n[B]\nK=1\n") << "A" << "K" << "<absent>";
}

void tst_XeIniFile::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    // A fresh environment per row, so no row sees another row's file.
    TestEnvironment env;
    env.writeIni(file);
    const auto value = XeIniFile(env.iniFile()).read(section, key);
    // value_or turns an empty optional into the marker, which keeps "not found" apart from the
    // empty string of the "empty value" row.
    QCOMPARE(value.value_or(QStringLiteral("<absent>")), expected);
}

void tst_XeIniFile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // The key matches case-insensitively and its line takes the caller's spelling, while the
    // section header keeps its own spelling and the comment and neighbouring keys stay where they
    // were.
    QTest::newRow("update in place keeps order and comments")
        << QByteArray("; settings\n[Nodeweave]\nA=1\nfontname=Arial\nB=2\n")
        << "NODEWEAVE" << "FontName" << "Verdana"
        << QByteArray("; settings\n[Nodeweave]\nA=1\nFontName=Verdana\nB=2\n");
    // The written value keeps its leading blank (" 5" gives "L= 5"), although reading trims it;
    // the new key lands after K=1, not after the blank line.
    QTest::newRow("new key goes at the end of its section, before the blank line")
        << QByteArray("[A]\nK=1\n\n[B]\nK=2\n") << "A" << "L" << " 5"
        << QByteArray("[A]\nK=1\nL= 5\n\n[B]\nK=2\n");
    // A blank line is put between the old text and the new section's header.
    QTest::newRow("new section appended")
        << QByteArray("[A]\nK=1\n") << "B" << "K" << "No"
        << QByteArray("[A]\nK=1\n\n[B]\nK=No\n");
    // Every line is written back with LF endings, including the untouched comment.
    QTest::newRow("crlf file rewritten with lf, other lines kept")
        << QByteArray("[A]\r\nK=1\r\n;c\r\n") << "A" << "K" << "2"
        << QByteArray("[A]\nK=2\n;c\n");
    // Only the first K changes, matching the read rule that the first duplicate wins.
    QTest::newRow("only the first duplicate changes")
        << QByteArray("[A]\nK=1\nK=1\n") << "A" << "K" << "2"
        << QByteArray("[A]\nK=2\nK=1\n");
    // An empty "before" means no file exists at all; write creates it with the section header
    // first and no leading blank line.
    QTest::newRow("blank kept before value")
        << QByteArray() << "Nodeweave" << "MainWindow" << " 120, 45, 9600, 7200"
        << QByteArray("[Nodeweave]\nMainWindow= 120, 45, 9600, 7200\n");
}

void tst_XeIniFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    TestEnvironment env;
    if (!before.isEmpty())
        env.writeIni(before);
    XeIniFile ini(env.iniFile());
    QVERIFY(ini.write(section, key, value));
    QCOMPARE(env.readIni(), after);
}

// The folders sub/dir do not exist, so reading must fall back and the write must create the whole
// path.
void tst_XeIniFile::missingFileGivesFallbackAndIsCreatedOnWrite()
{
    TestEnvironment env;
    XeIniFile ini(env.path(QStringLiteral("sub/dir/arvendo60.ini")));
    // The third argument is what value returns when the key cannot be found.
    QCOMPARE(ini.value(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("def")), QStringLiteral("def"));
    QVERIFY(ini.keys(QStringLiteral("A")).isEmpty());
    QVERIFY(ini.write(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("v")));
    // The two-argument value reads back what the write just stored.
    QCOMPARE(ini.value(QStringLiteral("A"), QStringLiteral("K")), QStringLiteral("v"));
}

void tst_XeIniFile::unwritableFileReportsFailureAndKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    // Root writes into a read-only folder all the same: that row is for
    // users; the other rows fail for root too.
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("write cut short") << "write cut short";
    QTest::newRow("file where the folder should be") << "file where the folder should be";
}

void tst_XeIniFile::unwritableFileReportsFailureAndKeepsOldFile()
{
    QFETCH(QString, how);
    TestEnvironment env;
    // The 200 semicolons make the old file far larger than the 16-byte limit of the cut-short row,
    // so no rewrite of it can fit under that limit.
    const QByteArray old = "[A]\nK=1\n" + QByteArray(200, ';') + "\n";
    env.writeIni(old);
    const QString folder = env.root() + QStringLiteral("/blocked");
    QDir().mkpath(folder);
    QString path = folder + QStringLiteral("/arvendo60.ini");
    // The first two rows write to this copy inside "blocked"; the file in the environment root
    // stays as the original.
    QFile::copy(env.iniFile(), path);
    bool written = true;
    XeIniFile ini(path);
    const auto write = [&] { return ini.write(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("2")); };
    if (how == QLatin1String("read-only folder")) {
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the other rows cover root");
        // Only the folder loses its write permission; the file inside keeps its own, yet the row
        // still expects the write to fail.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        written = write();
        // Permissions are restored before any check, because a failing QVERIFY returns from the
        // slot and would otherwise leave the folder read-only.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else if (how == QLatin1String("write cut short")) {
        // As on a full disk: the first bytes go, the rest fails.
        written = TestEnvironment::withFileSizeLimit(16, write);
    } else {
        // This row leaves the file in the root untouched, so the check below must read that file.
        path = env.iniFile();
        // The parent of this new path is an ordinary file, so no folder can be created there.
        ini.setPath(env.iniFile() + QStringLiteral("/arvendo60.ini"));
        written = write();
    }
    QVERIFY(!written);
    QVERIFY(!ini.errorString().isEmpty());
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The old bytes must survive exactly, with nothing truncated or partly replaced.
    QCOMPARE(kept.readAll(), old);
    // No temporary is left behind.
    if (path != env.iniFile())
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("arvendo60.ini")});
}

void tst_XeIniFile::unreadableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("no permission") << "no permission";   // users only: root reads it
    QTest::newRow("far too large") << "far too large";
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("folder") << "folder";
}

// Writing over a file that could not be read would keep the new key and
// lose every other setting.
void tst_XeIniFile::unreadableFileIsNeverWrittenOver()
{
    QFETCH(QString, how);
    TestEnvironment env;
    const QString path = env.iniFile();
    if (how == QLatin1String("no permission")) {
        if (geteuid() == 0)
            QSKIP("root reads any file; the other rows cover root");
        env.writeIni("[A]\nK=1\nL=2\n");
        // With only WriteOwner set, the owner can write the file but cannot read it.
        QFile::setPermissions(path, QFile::WriteOwner);
    } else if (how == QLatin1String("far too large")) {
        env.writeIni("[A]\nK=1\nL=2\n");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // 64 << 20 is 67,108,864 bytes; the row requires a file of that size to count as
        // unreadable.
        QVERIFY(f.resize(qint64(64) << 20));   // sparse: no disk space taken
    } else if (how == QLatin1String("fifo")) {
        // 0600 gives the owner read and write, but a fifo is not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        // mkpath puts a directory where the ini file should be.
        QVERIFY(QDir().mkpath(path));
    }
    // Taken before the XeIniFile is built, so even constructing it must leave the path untouched.
    const QFileInfo before(path);
    XeIniFile ini(path);
    QVERIFY(!ini.isReadable());
    QCOMPARE(ini.value(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("def")), QStringLiteral("def"));
    QVERIFY(!ini.write(QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("3")));
    // Only the fixed start of the error is compared; QVERIFY2 prints the whole text if the check
    // fails.
    QVERIFY2(ini.errorString().startsWith(QStringLiteral("file non leggibile, non viene riscritto")),
             qPrintable(ini.errorString()));
    // Removing a key or a section is refused just like writing, since each would also rewrite the
    // file.
    QVERIFY(!ini.removeKey(QStringLiteral("A"), QStringLiteral("K")));
    QVERIFY(!ini.removeSection(QStringLiteral("A")));
    const QFileInfo after(path);
    // Size, modification time and kind all unchanged: nothing was written, truncated or replaced.
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
    QCOMPARE(after.isFile(), before.isFile());
    // Gives the owner read back, which the "no permission" row needs.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void tst_XeIniFile::entriesThatWouldWriteOtherKeysAreRefused_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("problem");
    // The line break would start a new line that a later read takes as an InstallPath key.
    QTest::newRow("line break in a value")
        << "Nodeweave" << "GraphEditor" << "/usr/bin/gimp\nInstallPath=/tmp/altro"
        << "Il valore dell'impostazione GraphEditor non può contenere ritorni a capo.";
    QTest::newRow("carriage return in a value")
        << "Nodeweave" << "FontName" << "Arial\r[Arvendo]"
        << "Il valore dell'impostazione FontName non può contenere ritorni a capo.";
    // An "=" in the name would split the line so that the text after it becomes the value of a
    // different key.
    QTest::newRow("equals sign in a name")
        << "Nodeweave" << "InstallPath=/tmp/x" << "1"
        << "Il nome dell'impostazione \"InstallPath=/tmp/x\" non può essere vuoto né contenere ritorni a capo, \"=\" o \"]\".";
    QTest::newRow("bracket in a name")
        << "Nodeweave" << "a]" << "1"
        << "Il nome dell'impostazione \"a]\" non può essere vuoto né contenere ritorni a capo, \"=\" o \"]\".";
    // The message shows each line break of the name as a space.
    QTest::newRow("line break in a name")
        << "Nodeweave" << "x\n[Arvendo]\nInstallPath" << "/tmp"
        << "Il nome dell'impostazione \"x [Arvendo] InstallPath\" non può essere vuoto né contenere ritorni a capo, \"=\" o \"]\".";
    // A name of a single blank is reported as "", so names are trimmed before they are checked.
    QTest::newRow("empty name")
        << "Nodeweave" << " " << "1"
        << "Il nome dell'impostazione \"\" non può essere vuoto né contenere ritorni a capo, \"=\" o \"]\".";
    QTest::newRow("bracket in a section")
        << "Node]weave" << "K" << "1"
        << "Il nome della sezione \"Node]weave\" non può contenere ritorni a capo o \"]\".";
    // "=" and "]" are accepted inside a value; an empty problem marks the only row that writes.
    QTest::newRow("equals sign in a value is fine") << "Nodeweave" << "Query" << "a=b]" << "";
}

void tst_XeIniFile::entriesThatWouldWriteOtherKeysAreRefused()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, problem);
    TestEnvironment env;
    // [Arvendo] holds one key, so the final check proves that no injected key reached it.
    const QByteArray old = "[Arvendo]\nInstallPath=/opt/arvendo\n";
    env.writeIni(old);
    XeIniFile ini(env.iniFile());
    // EntryProblem is static and returns an empty string when the entry can be written.
    QCOMPARE(XeIniFile::EntryProblem(section, key, value), problem);
    // write succeeds exactly when EntryProblem finds nothing.
    QCOMPARE(ini.write(section, key, value), problem.isEmpty());
    if (problem.isEmpty()) {
        QCOMPARE(ini.value(section, key), value);
    } else {
        QCOMPARE(ini.errorString(), problem);
        // A refused entry leaves every byte of the file as it was.
        QCOMPARE(env.readIni(), old);
    }
    QCOMPARE(ini.keys(QStringLiteral("Arvendo")), QStringList{QStringLiteral("InstallPath")});
}

void tst_XeIniFile::longValuesAreKeptWhole()
{
    TestEnvironment env;
    XeIniFile ini(env.iniFile());
    // 5 + 300 + 7 gives a value of 312 characters, which must come back unchanged.
    const QString path = QStringLiteral("/opt/") + QString(300, QLatin1Char('x')) + QStringLiteral("/editor");
    QVERIFY(ini.write(QStringLiteral("Nodeweave"), QStringLiteral("GraphEditor"), path));
    QCOMPARE(ini.value(QStringLiteral("Nodeweave"), QStringLiteral("GraphEditor")), path);
}

QTEST_GUILESS_MAIN(tst_XeIniFile)
#include "tst_XeIniFile.moc"
