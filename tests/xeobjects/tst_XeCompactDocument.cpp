// Compact documents: a folder packed with XeZipArchive, checked by the
// system's unzip, unpacked by XeDocSource into a private temporary folder
// and released; archives whose entries would land outside are refused
// before anything is written.

#include "TestEnvironment.h"
#include "XeContainedPath.h"
#include "XeDocSource.h"
#include "XeDocument.h"
#include "XeZipArchive.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// Parent folders are created first, so callers may name files several levels deep; a failed open
// records a test failure and returns from this helper only, while the calling test carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// An archive made by Python's zipfile, which writes whatever names it is
// given: the crafted entries a hostile compact document would carry.
bool craftArchive(const QString &path, const QString &entries)
{
    // Each comma-separated spec is kind:name, split at the first colon only. A "link" spec becomes
    // an entry marked as made on Unix, with symbolic-link mode bits in the upper half of its
    // external attributes and the link target as its content. Any other kind becomes a plain file.
    // Example: "file:Corso.dmt,link:collegamento" gives one file and one link.
    const QString script = QStringLiteral(
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
        "for spec in sys.argv[2].split(','):\n"
        "    kind, name = spec.split(':', 1)\n"
        "    if kind == 'link':\n"
        "        info = zipfile.ZipInfo(name)\n"
        "        info.create_system = 3\n"
        "        info.external_attr = (0o120777 << 16)\n"
        "        z.writestr(info, '/etc/passwd')\n"
        "    else:\n"
        "        z.writestr(name, 'contenuto')\n"
        "z.close()\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, path, entries});
    // False when python3 cannot start, runs past 20 seconds or exits with an error; the caller
    // then skips instead of failing.
    return python.waitForFinished(20000) && python.exitCode() == 0;
}

} // namespace

class tst_XeCompactDocument : public QObject
{
    Q_OBJECT
private slots:
    void containedPath_data();
    void containedPath();
    void packedFolderReadsBackAndUnzipAgrees();
    void hostileEntriesAreRefusedWholesale_data();
    void hostileEntriesAreRefusedWholesale();
    void sourceUnpacksPrivatelyAndReleases();
    void updateFolderFromXeUpdateIni();
};

void tst_XeCompactDocument::containedPath_data()
{
    // Each row is an entry name as an archive may carry it, and whether XeContainedPath::resolve
    // must map it below the folder; backslashes count as separators, and the empty name and "."
    // are refused because they name no file within the folder.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inside");
    QTest::newRow("plain") << "a.dmt" << true;
    QTest::newRow("sub folder") << "immagini/a.png" << true;
    QTest::newRow("backslashes") << "immagini\\a.png" << true;
    QTest::newRow("dot step") << "./a.png" << true;
    QTest::newRow("parent") << "../a.png" << false;
    QTest::newRow("parent inside") << "immagini/../../a.png" << false;
    QTest::newRow("backslash parent") << "..\\a.png" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("drive") << "C:\\Windows\\a.png" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("folder itself") << "." << false;
}

void tst_XeCompactDocument::containedPath()
{
    QFETCH(QString, name);
    QFETCH(bool, inside);
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("dentro"));
    QDir().mkpath(folder);
    // An empty result is the refusal; any other result is the absolute path the entry would be
    // written to.
    const QString resolved = XeContainedPath::resolve(folder, name);
    QCOMPARE(!resolved.isEmpty(), inside);
    // The slash after the folder keeps a sibling such as "dentro2" from passing as inside.
    if (inside)
        QVERIFY(resolved.startsWith(folder + QLatin1Char('/')));
}

void tst_XeCompactDocument::packedFolderReadsBackAndUnzipAgrees()
{
    TestEnvironment env;
    const QString source = env.path(QStringLiteral("corso"));
    writeFile(source + QStringLiteral("/Corso.dmt"), "{}");
    // A non-ASCII name with a space checks how entry names are stored, and the nested folder
    // checks that folders are made on unpack.
    writeFile(source + QStringLiteral("/immagini/à b.png"), QByteArray(70000, 'x'));
    const QString archive = env.path(QStringLiteral("Corso.dmc"));
    QString error;
    QVERIFY2(XeZipArchive::Pack(source, archive, &error), qPrintable(error));
    QStringList names;
    QVERIFY(XeZipArchive::Entries(archive, &names, &error));
    // Only the files are listed, in this order and with forward slashes; the folder gets no entry
    // of its own.
    QCOMPARE(names, (QStringList{"Corso.dmt", "immagini/à b.png"}));

    // The cross-check runs only where unzip is installed; -tq tests every entry quietly and exits
    // with 0 only when all are sound.
    if (!QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty()) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), archive});
        QVERIFY(unzip.waitForFinished(20000));
        QCOMPARE(unzip.exitCode(), 0);
    }
    const QString target = env.path(QStringLiteral("fuori"));
    QDir().mkpath(target);
    QVERIFY2(XeZipArchive::Unpack(archive, target, &error), qPrintable(error));
    QFile big(target + QStringLiteral("/immagini/à b.png"));
    QVERIFY(big.open(QIODevice::ReadOnly));
    QCOMPARE(big.readAll(), QByteArray(70000, 'x'));
}

void tst_XeCompactDocument::hostileEntriesAreRefusedWholesale_data()
{
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("refused");
    // Each row pairs an ordinary first entry with one that must be refused; the second column is
    // the offending name.
    QTest::newRow("parent step") << "file:Corso.dmt,file:../fuga.txt" << "../fuga.txt";
    QTest::newRow("deep parent") << "file:Corso.dmt,file:a/../../fuga.txt" << "a/../../fuga.txt";
    QTest::newRow("absolute") << "file:Corso.dmt,file:/tmp/fuga.txt" << "/tmp/fuga.txt";
    QTest::newRow("link") << "file:Corso.dmt,link:collegamento" << "collegamento";
}

void tst_XeCompactDocument::hostileEntriesAreRefusedWholesale()
{
    QFETCH(QString, entries);
    QFETCH(QString, refused);
    TestEnvironment env;
    const QString archive = env.path(QStringLiteral("Corso.dmc"));
    if (!craftArchive(archive, entries))
        QSKIP("python3 is not available to craft the archive");
    // The target lies one level inside "sandbox", so an entry starting with "../" would land in
    // "sandbox" itself, where the last check looks.
    const QString target = env.path(QStringLiteral("sandbox/dentro"));
    QDir().mkpath(target);
    QString error;
    QVERIFY(!XeZipArchive::Unpack(archive, target, &error));
    // Only the last path segment must appear in the message: "a/../../fuga.txt" gives "fuga.txt",
    // while "collegamento" stays whole.
    QVERIFY2(error.contains(refused.section(QLatin1Char('/'), -1)), qPrintable(error));
    // Nothing was written, not even the harmless first entry.
    QVERIFY(QDir(target).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).isEmpty());
    // QDir::System in the listing above is what makes a dangling symbolic link show up; this line
    // checks the escape destination itself.
    QVERIFY(!QFile::exists(env.path(QStringLiteral("sandbox/fuga.txt"))));
}

void tst_XeCompactDocument::sourceUnpacksPrivatelyAndReleases()
{
    TestEnvironment env;
    const QString source = env.path(QStringLiteral("corso"));
    writeFile(source + QStringLiteral("/Corso.dmt"), "{}");
    const QString archive = env.path(QStringLiteral("Corso.dmc"));
    QVERIFY(XeZipArchive::Pack(source, archive));

    XeDocSource docSource;
    docSource.Location = archive;
    docSource.Mode = XeDocSource::Compact;
    // Compact mode with the archive as location is all Unpack needs.
    QVERIFY(docSource.Unpack());
    const QString folder = docSource.UnpackedFolder();
    QVERIFY(QFile::exists(folder + QStringLiteral("/Corso.dmt")));
    // The unpacked folder grants no read permission to group or others.
    QCOMPARE(QFileInfo(folder).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // Release deletes the private copy and turns the source back to Local mode, while the archive
    // stays.
    docSource.Release();
    QCOMPARE(docSource.Mode, qint32(XeDocSource::Local));
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFile::exists(archive));
}

void tst_XeCompactDocument::updateFolderFromXeUpdateIni()
{
    TestEnvironment env;
    const QString doc = env.path(QStringLiteral("doc"));
    QDir().mkpath(doc);
    // Without an XeUpdate.ini the document has no update folder.
    QCOMPARE(XeDocSource::UpdateFolder(doc), QString());
    // A long folder name is taken whole.
    const QString longName = QStringLiteral("aggiornamenti-") + QString(100, QLatin1Char('x'));
    QDir().mkpath(env.path(longName));
    // CRLF line ends are read, and the relative SourceDir is taken from the document folder: "../"
    // from env/doc lands on the sibling holding the long name.
    writeFile(doc + QStringLiteral("/XeUpdate.ini"), "[Arvendo Update System]\r\nSourceDir=../" + longName.toUtf8() + "\r\n");
    QCOMPARE(XeDocSource::UpdateFolder(doc), env.path(longName));
    // A SourceDir naming a folder that does not exist gives no update folder.
    writeFile(doc + QStringLiteral("/XeUpdate.ini"), "[Arvendo Update System]\nSourceDir=/non/esiste\n");
    QCOMPARE(XeDocSource::UpdateFolder(doc), QString());
}

QTEST_GUILESS_MAIN(tst_XeCompactDocument)
#include "tst_XeCompactDocument.moc"
