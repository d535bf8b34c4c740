// Names that files store, taken against the folder they are stored in: the
// one policy, and what each reader does with a name that climbs out with
// ".." or is absolute ("../../x", "/etc/passwd"); and the strict form of the
// policy for names the program writes to (XeContainedPath).
#include "TestEnvironment.h"
#include "XeContainedPath.h"
#include "XeDocument.h"
#include "XeDocSource.h"
#include "XeStoredPath.h"
#include "slides/XeImageObject.h"
#include "slides/XeSlideDoc.h"

#include <QDir>
#include <QFile>
#include <QTest>

class tst_XeStoredPath : public QObject
{
    Q_OBJECT
private slots:
    void resolveInside_data();
    void resolveInside();
    void eachCallersVerdict_data();
    void eachCallersVerdict();
    void documentListsOutsideFiles();
    void slideListsOutsideFiles();
    void updateFolderServesOnlyInsideNames();

private:
    TestEnvironment mEnv;
};

void tst_XeStoredPath::resolveInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");
    QTest::newRow("plain") << "immagini/a.png" << "/doc/corso/immagini/a.png" << true;
    QTest::newRow("backslashes") << "immagini\\a.png" << "/doc/corso/immagini/a.png" << true;
    QTest::newRow("down and up, still inside") << "immagini/../b.png" << "/doc/corso/b.png" << true;
    QTest::newRow("climbs out") << "../../x" << "/x" << false;
    QTest::newRow("sibling folder") << "../altro/c.png" << "/doc/altro/c.png" << false;
    QTest::newRow("absolute") << "/etc/passwd" << "/etc/passwd" << false;
    QTest::newRow("absolute, below the folder") << "/doc/corso/d.png" << "/doc/corso/d.png" << true;
    QTest::newRow("prefix is no folder") << "/doc/corso2/e.png" << "/doc/corso2/e.png" << false;
    QTest::newRow("the folder itself") << "." << "/doc/corso" << false;
    QTest::newRow("empty") << "" << "" << true;
}

void tst_XeStoredPath::resolveInside()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(bool, inside);
    const XeStoredPath::Resolved r = XeStoredPath::ResolveInside(QStringLiteral("/doc/corso"), name);
    QCOMPARE(r.path, path);
    QCOMPARE(r.inside, inside);
}

// One name, two callers: a name a document stores is resolved wherever it
// leads and listed as an outside file when it leaves the folder (shown,
// never written); an archive entry or a downloaded file is written only
// when the strict form accepts it. A name the first lists as outside, the
// second always refuses.
void tst_XeStoredPath::eachCallersVerdict_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");     // ResolveInside's path, "<root>" for the test's folder
    QTest::addColumn<bool>("storedInside");
    QTest::addColumn<bool>("written");       // XeContainedPath accepts it
    QTest::newRow("plain") << "immagini/a.png" << "<root>/doc/immagini/a.png" << true << true;
    QTest::newRow("climbs out") << "../../x" << "<root>/../x" << false << false;
    QTest::newRow("absolute") << "/etc/passwd" << "/etc/passwd" << false << false;
    QTest::newRow("through a link that leaves") << "fuori/x.png" << "<root>/doc/fuori/x.png" << true << false;
    QTest::newRow("link as the last step") << "fuori" << "<root>/doc/fuori" << true << false;
    QTest::newRow("down and up, still inside") << "immagini/../b.png" << "<root>/doc/b.png" << true << false;
    QTest::newRow("absolute, below the folder") << "<root>/doc/c.png" << "<root>/doc/c.png" << true << false;
    QTest::newRow("backslashes") << "immagini\\a.png" << "<root>/doc/immagini/a.png" << true << true;
    QTest::newRow("drive letter") << "C:\\Windows\\a.png" << "<root>/doc/C:/Windows/a.png" << true << false;
}

void tst_XeStoredPath::eachCallersVerdict()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(bool, storedInside);
    QFETCH(bool, written);
    TestEnvironment env;
    const QString root = env.root();
    const QString folder = QFileInfo(env.path(QStringLiteral("doc/immagini/a.png"))).path().section(QLatin1Char('/'), 0, -2);
    QDir().mkpath(env.path(QStringLiteral("altrove")));
    QVERIFY(QFile::link(root + QStringLiteral("/altrove"), folder + QStringLiteral("/fuori")));
    name.replace(QStringLiteral("<root>"), root);
    stored = QDir::cleanPath(stored.replace(QStringLiteral("<root>"), root));

    const XeStoredPath::Resolved r = XeStoredPath::ResolveInside(folder, name);
    QCOMPARE(r.path, stored);
    QCOMPARE(r.inside, storedInside);
    const QString contained = XeContainedPath::resolve(folder, name);
    QCOMPARE(!contained.isEmpty(), written);
    if (written)
        QCOMPARE(contained, stored);
    if (!storedInside)
        QVERIFY(!written);
}

// The reader keeps every name where it leads (shown as the author made it)
// and the document lists the ones outside its folder; a save keeps them.
void tst_XeStoredPath::documentListsOutsideFiles()
{
    TestEnvironment env;
    const QString folder = QFileInfo(env.path(QStringLiteral("a/b/doc/x"))).path();
    const QString path = folder + QStringLiteral("/corso.dmt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"format":"arvendo-document","tag":"V6","version":1,"nodes":[{"sound":"../../x",
              "windows":[{"kind":3,"id":1,"file":"/etc/passwd"},{"kind":3,"id":2,"file":"immagini/a.png"}]}]})");
    f.close();
    XeDocument doc;
    doc.SetFileName(path);
    QVERIFY2(doc.Load(), qPrintable(doc.LastError()));
    const QString climbed = QDir::cleanPath(folder + QStringLiteral("/../../x"));
    QCOMPARE(doc.Nodes(1)->SndFile, climbed);
    QCOMPARE(doc.Nodes(1)->Win(1)->FileName, QStringLiteral("/etc/passwd"));
    QCOMPARE(doc.OutsideFiles(), (QStringList{climbed, QStringLiteral("/etc/passwd")}));

    QVERIFY(doc.Save());
    XeDocument again;
    again.SetFileName(path);
    QVERIFY(again.Load());
    QCOMPARE(again.OutsideFiles(), doc.OutsideFiles());
    QCOMPARE(again.Nodes(1)->Win(2)->FileName, folder + QStringLiteral("/immagini/a.png"));
}

void tst_XeStoredPath::slideListsOutsideFiles()
{
    XeSlideDoc slide;
    slide.SetFileName(QStringLiteral("/doc/corso/lucido.ply"));
    slide.Background()->FileName = QStringLiteral("../../x");
    auto image = std::make_unique<XeImageObject>();
    image->FileName = QStringLiteral("/etc/passwd");
    slide.AddObject(std::move(image));
    auto inside = std::make_unique<XeImageObject>();
    inside->FileName = QStringLiteral("immagini\\a.png");
    slide.AddObject(std::move(inside));
    QCOMPARE(slide.ResolveFile(QStringLiteral("../../x")), QStringLiteral("/x"));
    QCOMPARE(slide.ResolveFile(QStringLiteral("immagini\\a.png")), QStringLiteral("/doc/corso/immagini/a.png"));
    QCOMPARE(slide.OutsideFiles(), (QStringList{QStringLiteral("/x"), QStringLiteral("/etc/passwd")}));
}

// An update folder replaces the document's own files only: a name that
// leaves it is not looked up there, however the folders lie.
void tst_XeStoredPath::updateFolderServesOnlyInsideNames()
{
    TestEnvironment env;
    const QString docFolder = QFileInfo(env.path(QStringLiteral("doc/x"))).path();
    const QString update = QFileInfo(env.path(QStringLiteral("upd/inner/x"))).path();
    for (const QString &file : {update + QStringLiteral("/a.png"), env.root() + QStringLiteral("/upd/x.png")}) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    XeDocSource source;
    source.SetDocFolder(docFolder);
    source.Mode = XeDocSource::Update;
    source.Location = update;
    QCOMPARE(source.LocalFile(QStringLiteral("a.png")), update + QStringLiteral("/a.png"));
    QVERIFY(!source.IsOutside(QStringLiteral("a.png")));
    // "../x.png" exists beside the update folder, but is outside it.
    QCOMPARE(source.LocalFile(QStringLiteral("../x.png")), env.root() + QStringLiteral("/x.png"));
    QVERIFY(source.IsOutside(QStringLiteral("../x.png")));
    QVERIFY(source.IsOutside(QStringLiteral("/etc/passwd")));
}

QTEST_GUILESS_MAIN(tst_XeStoredPath)
#include "tst_XeStoredPath.moc"
