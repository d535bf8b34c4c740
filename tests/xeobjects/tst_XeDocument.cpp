/*
 * Tests XeDocument as a file format. A document filled by DocumentFixture is saved and read back,
 * either through Save, Open and Load on disk or through ToJson and FromJson in memory. It is then
 * compared node by node through each node's own serialised form and the == of the value classes.
 * Hand-written JSON checks several rules: stored paths are relative to the document folder;
 * malformed input is refused with a precise message while the open document stays untouched; V5
 * files move to V6 with passwords hashed at first use; a failed save leaves the old file.
 */
#include "DocumentFixture.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeUtility.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

class tst_XeDocument : public QObject
{
    Q_OBJECT
private slots:
    void roundTripKeepsEveryMember();
    void roundTripFromAnotherFolder();
    void storedBackslashPathsResolve();
    void buttonsOfEarlierFilesHaveNoPreviewField_data();
    void buttonsOfEarlierFilesHaveNoPreviewField();
    void buttonListFile();
    void badInputKeepsOpenDocument_data();
    void badInputKeepsOpenDocument();
    void missingIdsAreGivenFreeOnes();
    void membersInAnyOrderEscapesAndUnknownNames();
    void previousTagLoadsModifiedAndHashesPassword();
    void previousTagPasswordsWaitForTheirFirstUse();
    void passwordRoundsAreBounded_data();
    void passwordRoundsAreBounded();
    void oneObjectWithThousandsOfMembers();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void saveRefusesDocumentWithoutNodes();
    void openMissingFileChangesNothing();
    void variables();
    void sourceLocalFile_data();
    void sourceLocalFile();
    void clearNodeEmptiesOnlyThatNode();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

namespace {

// A folder below the test's root, created.
QString folderAt(const TestEnvironment &env, const QString &relative)
{
    // Example: "primo/doc" gives <root>/primo/doc with both levels created; an existing folder is
    // simply returned.
    const QString folder = env.root() + QLatin1Char('/') + relative;
    QDir().mkpath(folder);
    return folder;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty bytes, so a comparison fails instead of the test
    // stopping.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    // Parent folders are made first; a failed QVERIFY here returns from this helper only.
    QDir().mkpath(XeUtility::GetFolder(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// One node as the file holds it: the node written alone, so that a
// difference names its node and a new member is compared without anyone
// listing it here.
QByteArray nodeInFile(const XeNode *node, const QString &folder)
{
    // A fresh document owns the clone, so writing it cannot touch the node's own document, and
    // paths are made relative to folder as in a real save.
    XeDocument alone;
    alone.AddNode(node->Clone(&alone));
    return alone.ToJson(folder);
}

// The value classes compare whole (their == covers every member); each
// node compares through the file.
void compareNodes(const XeNode *a, const XeNode *b, const QString &folder)
{
    // Expected on the right: a is the node that was saved, b the one read back.
    QCOMPARE(nodeInFile(b, folder), nodeInFile(a, folder));
    QVERIFY(b->Prop == a->Prop);
    QCOMPARE(b->WinCount(), a->WinCount());
    // Windows are numbered from 1; the counts were checked equal just above, so Win(i) exists on
    // both sides.
    for (int i = 1; i <= a->WinCount(); ++i) {
        QVERIFY(b->Win(i)->Btn() == a->Win(i)->Btn());
        QVERIFY(b->Win(i)->Lnk() == a->Win(i)->Lnk());
        QVERIFY(b->Win(i)->Txf() == a->Win(i)->Txf());
        QVERIFY(b->Win(i)->Imf() == a->Win(i)->Imf());
    }
}

QByteArray protectedNodes(int count, const QByteArray &password)
{
    QByteArray nodes;
    for (int i = 0; i < count; ++i)
        nodes += (i ? "," : "") + QByteArray(R"({"prop":{"password":)") + password + "}}";
    // The V5 tag matters: under it a plain password is accepted, while under V6 one is refused.
    return R"({"format":"arvendo-document","tag":"V5","version":1,"nodes":[)" + nodes + "]}";
}

} // namespace

void tst_XeDocument::roundTripKeepsEveryMember()
{
    TestEnvironment env;
    const QString folder = folderAt(env, QStringLiteral("doc"));
    XeDocument doc;
    DocumentFixture::fill(doc, folder);
    doc.SetFileName(folder + QStringLiteral("/prova.dmt"));
    // Marking it modified lets the check after Save show that a successful save clears the flag.
    doc.SetModified(true);
    QVERIFY2(doc.Save(), qPrintable(doc.LastError()));
    QVERIFY(!doc.GetModified());

    XeDocument back;
    QVERIFY(back.Open(folder + QStringLiteral("/prova.dmt")));
    QVERIFY2(back.Load(), qPrintable(back.LastError()));
    QCOMPARE(back.FormatTag(), XeDocument::CurrentTag());
    // A file of the current tag loads unmodified, unlike a V5 file.
    QVERIFY(!back.GetModified());
    QCOMPARE(back.NodeCount(), 2);
    QVERIFY(back.Prefs == doc.Prefs);
    QCOMPARE(back.Variables, doc.Variables);
    compareNodes(doc.Nodes(1), back.Nodes(1), folder);
    compareNodes(doc.Nodes(2), back.Nodes(2), folder);
    // Equal output for the whole document also covers node order and everything outside the nodes.
    QCOMPARE(back.ToJson(folder), doc.ToJson(folder));
    // Matching is case-sensitive: only the exact text checks out against the stored hash.
    QVERIFY(back.Nodes(1)->Prop.Password.Matches(QStringLiteral("Segreto")));
    QVERIFY(!back.Nodes(1)->Prop.Password.Matches(QStringLiteral("segreto")));
    // Loaded windows and nodes point back to the document that loaded them, not to doc.
    QCOMPARE(back.Nodes(1)->Win(1)->Document(), &back);
    QCOMPARE(back.Nodes(1)->Document(), &back);

    // The file is UTF-8 JSON with its tag, holds no absolute path and no
    // password in the clear.
    const QByteArray bytes = readAll(folder + QStringLiteral("/prova.dmt"));
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(root.value(QStringLiteral("format")).toString(), QStringLiteral("arvendo-document"));
    QCOMPARE(root.value(QStringLiteral("tag")).toString(), QStringLiteral("V6"));
    QCOMPARE(root.value(QStringLiteral("version")).toInt(), 1);
    // The root path never appears, so every stored file name was written relative to the document.
    QVERIFY(!bytes.contains(env.root().toUtf8()));
    QVERIFY(!bytes.contains("Segreto"));
    // Non-ASCII text is stored as raw UTF-8, since the encoded bytes are found as they are.
    QVERIFY(bytes.contains(QStringLiteral("Avanti è già").toUtf8()));
}

void tst_XeDocument::roundTripFromAnotherFolder()
{
    TestEnvironment env;
    // The document uses files beside it and in a sibling folder.
    const QString folder = folderAt(env, QStringLiteral("primo/doc"));
    const QString shared = folderAt(env, QStringLiteral("primo/comuni"));
    XeDocument doc;
    DocumentFixture::fill(doc, folder);
    // The background now lies in the sibling folder, so its stored name must climb out of the
    // document folder to be found after the move.
    doc.Nodes(1)->Win(1)->FileName = shared + QStringLiteral("/sfondo.ply");
    doc.SetFileName(folder + QStringLiteral("/prova.dmt"));
    QVERIFY(doc.Save());

    // The whole tree moves elsewhere; the document is opened from a third
    // folder, and every file resolves inside the new tree.
    QVERIFY(QDir().rename(folderAt(env, QStringLiteral("primo")), env.root() + QStringLiteral("/spostato")));
    // With the current folder somewhere unrelated, the relative name given to Open is taken from
    // the current folder, while loaded paths must come from the document's folder.
    QDir::setCurrent(folderAt(env, QStringLiteral("altrove")));
    const QString moved = env.root() + QStringLiteral("/spostato/doc");
    XeDocument back;
    QVERIFY(back.Open(QStringLiteral("../spostato/doc/prova.dmt")));
    // Open makes the folder absolute and keeps only the bare name in FileName.
    QCOMPARE(back.Path(), moved);
    QCOMPARE(back.FileName(), QStringLiteral("prova.dmt"));
    QVERIFY2(back.Load(), qPrintable(back.LastError()));

    // Stored paths of every kind, from windows, nodes, preferences, buttons, fields and scroll
    // bars, resolve inside the moved tree.
    QCOMPARE(back.Nodes(1)->Win(1)->FileName, env.root() + QStringLiteral("/spostato/comuni/sfondo.ply"));
    QCOMPARE(back.Nodes(1)->Win(2)->FileName, moved + QStringLiteral("/media/finestra1.dat"));
    QCOMPARE(back.Nodes(1)->SndFile, moved + QStringLiteral("/suoni/nodo.wav"));
    QCOMPARE(back.Prefs.SoundTrack.last(), moved + QStringLiteral("/suoni/due.mid"));
    const XeButton &b = back.Nodes(1)->Win(1)->Btn().first();
    QCOMPARE(b.UpImage, moved + QStringLiteral("/Pulsanti/su.bmp"));
    QCOMPARE(b.AnimFrames.last(), moved + QStringLiteral("/anim/f2.bmp"));
    QCOMPARE(b.FxEffect.SndFile, moved + QStringLiteral("/suoni/effetto1.wav"));
    QCOMPARE(b.ImageFieldFile, moved + QStringLiteral("/Pulsanti/anteprima1.png"));
    QCOMPARE(b.ImageFieldId, qint16(2));
    QCOMPARE(back.Nodes(1)->Win(1)->Imf().first().FileName, moved + QStringLiteral("/immagini/campo.png"));
    QCOMPARE(back.Nodes(1)->Win(8)->CustomScrollV.MoreUpImage, moved + QStringLiteral("/ScrollBar/V/mu.bmp"));
    // Link data are kept as written: their names are already relative.
    QCOMPARE(b.Links.Item(2).Data, QStringLiteral("0||immagini/a.jpg|suoni/b.wav|3|5|1"));
    // Serialised relative to their own folders, the moved and the original document give the same
    // bytes, so stored names do not depend on where the tree lies.
    QCOMPARE(back.ToJson(moved), doc.ToJson(folder));
    // The current folder goes back to the root so the slots that follow do not run inside altrove.
    QDir::setCurrent(env.root());
}

void tst_XeDocument::storedBackslashPathsResolve()
{
    TestEnvironment env;
    const QString folder = folderAt(env, QStringLiteral("doc"));
    // Names are written with backslashes, as another platform would store them, including a
    // leading parent step.
    writeAll(folder + QStringLiteral("/vecchio.dmt"),
             R"({"format":"arvendo-document","tag":"V6","version":1,"prefs":{"endImage":"immagini\\fine.jpg"},
                 "nodes":[{"sound":"..\\suoni\\nodo.wav","windows":[{"kind":0,"id":1,"file":"Sfondi\\uno.ply",
                 "buttons":[{"id":1,"upImage":"Pulsanti\\su.bmp"}]}]}]})");
    XeDocument doc;
    QVERIFY(doc.Open(folder + QStringLiteral("/vecchio.dmt")));
    QVERIFY2(doc.Load(), qPrintable(doc.LastError()));
    QCOMPARE(doc.Prefs.EndImage, folder + QStringLiteral("/immagini/fine.jpg"));
    // The parent step from doc is applied, not kept, so the sound resolves in the root's suoni
    // folder.
    QCOMPARE(doc.Nodes(1)->SndFile, env.root() + QStringLiteral("/suoni/nodo.wav"));
    QCOMPARE(doc.Nodes(1)->Win(1)->FileName, folder + QStringLiteral("/Sfondi/uno.ply"));
    QCOMPARE(doc.Nodes(1)->Win(1)->Btn().first().UpImage, folder + QStringLiteral("/Pulsanti/su.bmp"));
}

void tst_XeDocument::buttonsOfEarlierFilesHaveNoPreviewField_data()
{
    // Each row holds the members after "format" for a one-button document; field and picture are
    // what the button must read as, the picture relative to the document folder.
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<qint16>("field");
    QTest::addColumn<QString>("picture");
    // Files written before buttons had a preview field name neither member.
    QTest::newRow("previous release") << QByteArray(R"("tag":"V5","version":1,)"
                                                    R"("nodes":[{"windows":[{"kind":0,"id":1,"buttons":[{"id":1,"caption":"Avanti"}]}]}])")
                                      << qint16(0) << QString();
    QTest::newRow("this release, no preview")
        << QByteArray(R"("tag":"V6","version":1,"nodes":[{"windows":[{"kind":0,"id":1,"buttons":[{"id":1,"caption":"Avanti"}]}]}])")
        << qint16(0) << QString();
    QTest::newRow("with preview")
        << QByteArray(R"("tag":"V6","version":1,"nodes":[{"windows":[{"kind":0,"id":1,"buttons":[{"id":1,"caption":"Avanti",)"
                      R"("imageField":3,"imageFieldFile":"Anteprime\\uno.png"}]}]}])")
        << qint16(3) << QStringLiteral("Anteprime/uno.png");
    // A negative field number reads as 0, the same as no field, and is therefore not written on
    // save.
    QTest::newRow("negative field number reads as none")
        << QByteArray(R"("tag":"V6","version":1,"nodes":[{"windows":[{"kind":0,"id":1,"buttons":[{"id":1,"imageField":-2}]}]}])")
        << qint16(0) << QString();
}

void tst_XeDocument::buttonsOfEarlierFilesHaveNoPreviewField()
{
    QFETCH(QByteArray, button);
    QFETCH(qint16, field);
    QFETCH(QString, picture);
    TestEnvironment env;
    const QString folder = folderAt(env, QStringLiteral("doc"));
    // The row's members are joined to the format member and a closing brace into one document.
    writeAll(folder + QStringLiteral("/vecchio.dmt"), R"({"format":"arvendo-document",)" + button + "}");
    XeDocument doc;
    QVERIFY(doc.Open(folder + QStringLiteral("/vecchio.dmt")));
    QVERIFY2(doc.Load(), qPrintable(doc.LastError()));
    const XeButton &b = doc.Nodes(1)->Win(1)->Btn().first();
    QCOMPARE(b.ImageFieldId, field);
    // Stored backslashes come back as forward slashes joined to the document folder; no picture
    // stays an empty string.
    QCOMPARE(b.ImageFieldFile, picture.isEmpty() ? QString() : folder + QLatin1Char('/') + picture);
    // Saved again, a button without a preview field stores none.
    doc.SetFileName(folder + QStringLiteral("/nuovo.dmt"));
    QVERIFY(doc.Save());
    const QByteArray saved = readAll(folder + QStringLiteral("/nuovo.dmt"));
    // Each member is written only when set: imageField when not 0, imageFieldFile when not empty.
    QCOMPARE(saved.contains("\"imageField\""), field != 0);
    QCOMPARE(saved.contains("\"imageFieldFile\""), !picture.isEmpty());
}

void tst_XeDocument::buttonListFile()
{
    // The favourites are a one-node document whose background holds the
    // buttons; their pictures live beside the list, in "Pulsanti".
    TestEnvironment env;
    const QString folder = folderAt(env, QStringLiteral("share/Pulsanti"));
    XeDocument favourites;
    // AddWindow takes the window by unique_ptr, so background must not be used after the move.
    auto background = std::make_unique<XeWindow>(XeWindow::Background);
    for (qint16 id = 1; id <= 3; ++id)
        background->AddButton(DocumentFixture::button(folderAt(env, QStringLiteral("share")), id));
    favourites.AddNode()->AddWindow(true, std::move(background));
    favourites.SetFileName(folder + QStringLiteral("/btnfav.dat"));
    QVERIFY(favourites.Save());
    // DocumentFixture::button puts pictures in share/Pulsanti, the list's own folder, so the
    // picture is stored as a bare name.
    QVERIFY(readAll(folder + QStringLiteral("/btnfav.dat")).contains("\"upImage\":\"su.bmp\""));

    XeDocument back;
    // SetFileName without Open is enough for Load to read the file.
    back.SetFileName(folder + QStringLiteral("/btnfav.dat"));
    QVERIFY2(back.Load(), qPrintable(back.LastError()));
    QCOMPARE(back.NodeCount(), 1);
    QCOMPARE(back.Nodes(1)->WinCount(), 1);
    QVERIFY(back.Nodes(1)->Win(1)->Btn() == favourites.Nodes(1)->Win(1)->Btn());
}

void tst_XeDocument::badInputKeepsOpenDocument_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");

    const QByteArray head = R"({"format":"arvendo-document","tag":"V6","version":1,)";
    // doc closes the object opened by head, and windows puts the given list into the only node, so
    // each row spells out only what it breaks.
    auto doc = [&](const QByteArray &rest) { return head + rest + "}"; };
    auto windows = [&](const QByteArray &list) { return doc(R"("nodes":[{"windows":[)" + list + "]}]"); };

    // Parse errors give a zero-based offset. The same holds for a member name repeated in one
    // object, which reports the offset of the repeat. In the repeated-name row, 111 characters
    // precede the second "buttons".
    QTest::newRow("empty file") << QByteArray() << "Formato del file non valido: errore alla posizione 0.";
    // Chopping nine characters leaves 85 bytes ending inside the name "id", so parsing fails at
    // 85, the end of the input.
    QTest::newRow("truncated") << doc(R"("nodes":[{"windows":[{"kind":0,"id":1}]}])").chopped(9)
                               << "Formato del file non valido: errore alla posizione 85.";
    QTest::newRow("not an object") << QByteArray("[1,2]") << "Formato del file non valido.";
    QTest::newRow("other format") << QByteArray(R"({"format":"arvendo-slides","tag":"V6","version":1})")
                                  << "Formato del file non valido.";
    QTest::newRow("unknown tag") << QByteArray(R"({"format":"arvendo-document","tag":"V4","version":1})")
                                 << "Formato del file non valido: versione del documento sconosciuta.";
    QTest::newRow("version is text") << QByteArray(R"({"format":"arvendo-document","tag":"V6","version":"1"})")
                                     << "Formato del file non valido: versione del documento sconosciuta.";
    QTest::newRow("newer version") << QByteArray(R"({"format":"arvendo-document","tag":"V6","version":2})")
                                   << "Il documento è stato salvato da una versione più recente del programma.";
    QTest::newRow("no nodes key") << doc(R"("prefs":{})") << "Il documento non contiene nessun nodo.";
    QTest::newRow("empty node list") << doc(R"("nodes":[])") << "Il documento non contiene nessun nodo.";
    QTest::newRow("nodes not a list") << doc(R"("nodes":{})")
                                      << "Formato del file non valido: il valore di \"nodes\" non è un elenco.";
    QTest::newRow("node not an object") << doc(R"("nodes":[{},3])")
                                        << "Formato del file non valido: il valore di \"nodes\" contiene un elemento non valido.";
    // Type errors name the member. Inside the node list, the node, window and item are counted by
    // their position in the file, from 1.
    QTest::newRow("prefs width text") << doc(R"("prefs":{"width":"800"},"nodes":[{}])")
                                      << "Formato del file non valido: il valore di \"width\" non è un numero intero valido.";
    QTest::newRow("variables not texts") << doc(R"("variables":[1],"nodes":[{}])")
                                         << "Formato del file non valido: il valore di \"variables\" contiene un elemento che non è un testo.";
    QTest::newRow("left is text") << windows(R"({"kind":0,"id":1},{"kind":3,"id":2,"left":"10"})")
                                  << "Formato del file non valido: nodo 1, finestra 2: il valore di \"left\" non è un numero intero valido.";
    QTest::newRow("fraction") << windows(R"({"kind":3,"id":1,"width":10.5})")
                              << "Formato del file non valido: nodo 1, finestra 1: il valore di \"width\" non è un numero intero valido.";
    // 70000 is beyond what a 16-bit id holds, so it fails as an invalid integer, like a fraction
    // or text.
    QTest::newRow("id out of range") << windows(R"({"kind":3,"id":70000})")
                                     << "Formato del file non valido: nodo 1, finestra 1: il valore di \"id\" non è un numero intero valido.";
    // 4294967296 is 2^32, one more than the largest 32-bit value.
    QTest::newRow("colour beyond 32 bits") << windows(R"({"kind":3,"id":1,"border":{"color":4294967296}})")
                                           << "Formato del file non valido: nodo 1, finestra 1: il valore di \"color\" non è un colore valido.";
    QTest::newRow("primary is number") << windows(R"({"kind":3,"id":1,"primary":1})")
                                       << "Formato del file non valido: nodo 1, finestra 1: il valore di \"primary\" non è vero o falso.";
    QTest::newRow("file is number") << windows(R"({"kind":3,"id":1,"file":5})")
                                    << "Formato del file non valido: nodo 1, finestra 1: il valore di \"file\" non è un testo.";
    QTest::newRow("unknown kind") << windows(R"({"kind":0,"id":1},{"kind":9,"id":2})")
                                  << "Formato del file non valido: nodo 1, finestra 2: tipo di finestra sconosciuto (9).";
    QTest::newRow("kind missing") << windows(R"({"id":2})")
                                  << "Formato del file non valido: nodo 1, finestra 1: tipo di finestra sconosciuto (mancante).";
    // A repeated id is reported at the later item's position and with the id itself.
    QTest::newRow("colliding window ids") << windows(R"({"kind":0,"id":4},{"kind":3,"id":4})")
                                          << "Formato del file non valido: nodo 1, finestra 2: identificativo della finestra già usato (4).";
    QTest::newRow("colliding button ids") << windows(R"({"kind":0,"id":1,"buttons":[{"id":2},{"id":2}]})")
                                          << "Formato del file non valido: nodo 1, finestra 1, pulsante 2: identificativo già usato (2).";
    QTest::newRow("colliding text field ids") << windows(R"({"kind":0,"id":1,"textFields":[{"id":1},{"id":1}]})")
                                              << "Formato del file non valido: nodo 1, finestra 1, campo testo 2: identificativo già usato (1).";
    // A set of links holds at most four; a fifth is refused in buttons and in a node's start links
    // alike.
    QTest::newRow("five links in a button") << windows(R"({"kind":3,"id":1,"buttons":[{"id":1,"links":[{"action":1},{"action":1},{"action":1},{"action":1},{"action":1}]}]})")
                                            << "Formato del file non valido: nodo 1, finestra 1, pulsante 1: più di quattro collegamenti in un insieme.";
    QTest::newRow("five start links") << doc(R"("nodes":[{},{"prop":{"startLinks":[{},{},{},{},{}]}}])")
                                      << "Formato del file non valido: nodo 2: più di quattro collegamenti in un insieme.";
    // In a Text window the limit counts links sharing an id: id 3 appears five times and id 4
    // once, so the six links fail on id 3.
    QTest::newRow("five links with one id") << windows(R"({"kind":7,"id":1,"links":[{"id":3},{"id":3},{"id":4},{"id":3},{"id":3},{"id":3}]})")
                                            << "Formato del file non valido: nodo 1, finestra 1: più di quattro collegamenti con l'identificativo 3.";
    QTest::newRow("link data number") << windows(R"({"kind":7,"id":1,"links":[{"id":3,"data":7}]})")
                                      << "Formato del file non valido: nodo 1, finestra 1: il valore di \"data\" non è un testo.";
    // Each window kind has only certain collections; naming one it lacks is refused even when
    // empty, as the empty links list shows.
    QTest::newRow("buttons on a text window") << windows(R"({"kind":7,"id":1,"buttons":[{"id":1}]})")
                                              << "Formato del file non valido: nodo 1, finestra 1: la finestra Testo non contiene un insieme di pulsanti.";
    QTest::newRow("links on an image window") << windows(R"({"kind":3,"id":1,"links":[]})")
                                               << "Formato del file non valido: nodo 1, finestra 1: la finestra Immagine non contiene un insieme di collegamenti.";
    QTest::newRow("fields on a video window") << windows(R"({"kind":5,"id":1,"imageFields":[{}]})")
                                              << "Formato del file non valido: nodo 1, finestra 1: la finestra Video non contiene un insieme di campi immagine.";
    // Reading a repeated collection twice once gave two buttons one id.
    QTest::newRow("repeated name") << windows(R"({"kind":0,"id":1,"buttons":[{"id":1}],"buttons":[{}]})")
                                   << "Formato del file non valido: errore alla posizione 111.";
    // Under the current tag a password must be the hashed object; plain text is refused.
    QTest::newRow("plain password") << doc(R"("nodes":[{"prop":{"password":"abc"}}])")
                                    << "Formato del file non valido: nodo 1: il valore di \"password\" non è una password cifrata.";
    // An iteration count above XeNodePassword::kMaxIterations has its own message.
    QTest::newRow("password iterations huge") << doc(R"("nodes":[{"prop":{"password":{"salt":"AAAA","iterations":99999999,"hash":"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="}}}])")
                                              << "Formato del file non valido: nodo 1: il valore di \"password\" chiede troppi cicli di cifratura.";
    QTest::newRow("effect not an object") << windows(R"({"kind":3,"id":1,"effect":[]})")
                                          << "Formato del file non valido: nodo 1, finestra 1: il valore di \"effect\" non è un gruppo di impostazioni.";
    QTest::newRow("nested wrong type") << windows(R"({"kind":0,"id":1,"imageFields":[{"border":{"width":true}}]})")
                                       << "Formato del file non valido: nodo 1, finestra 1, campo immagine 1: il valore di \"width\" non è un numero intero valido.";
}

void tst_XeDocument::badInputKeepsOpenDocument()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    TestEnvironment env;
    const QString folder = folderAt(env, QStringLiteral("doc"));

    XeDocument doc;
    DocumentFixture::fill(doc, folder);
    // A filled, modified document stands for unsaved work that a failed load must leave alone.
    doc.SetModified(true);
    const QByteArray before = doc.ToJson(folder);
    // The pointer is kept to show later that the window object itself survives, not just an equal
    // copy.
    XeWindow *firstWindow = doc.Nodes(1)->Win(1);

    writeAll(folder + QStringLiteral("/rotto.dmt"), content);
    doc.SetFileName(folder + QStringLiteral("/rotto.dmt"));
    QVERIFY(!doc.Load());
    QCOMPARE(doc.LastError(), error);
    QCOMPARE(doc.ToJson(folder), before);
    // Same pointer: the nodes and windows were not replaced, merely restored, by the failed load.
    QCOMPARE(doc.Nodes(1)->Win(1), firstWindow);
    QVERIFY(doc.GetModified());
    // Neither the tag nor anything else of the refused file is taken over, and the modified flag
    // stays.
    QCOMPARE(doc.FormatTag(), XeDocument::CurrentTag());
}

void tst_XeDocument::missingIdsAreGivenFreeOnes()
{
    // Ids a link may name stay; items stored without one get ids above them.
    XeDocument doc;
    // The first and third windows have no id and the second has id 1; the buttons repeat that
    // pattern.
    QVERIFY2(doc.FromJson(R"({"format":"arvendo-document","tag":"V6","version":1,"nodes":[{"windows":[
                 {"kind":0,"buttons":[{},{"id":1},{}]},{"kind":3,"id":1},{"kind":7}]}]})",
                          QStringLiteral("/tmp")),
             qPrintable(doc.LastError()));
    XeNode *node = doc.Nodes(1);
    // The explicit id 1 stays, and the items without one get 2 and 3 in file order, so none
    // collide.
    QCOMPARE(node->Win(1)->Id, qint16(2));
    QCOMPARE(node->Win(2)->Id, qint16(1));
    QCOMPARE(node->Win(3)->Id, qint16(3));
    const QList<XeButton> &buttons = node->Win(1)->Btn();
    QCOMPARE(buttons.at(0).Id, qint16(2));
    QCOMPARE(buttons.at(1).Id, qint16(1));
    QCOMPARE(buttons.at(2).Id, qint16(3));
}

void tst_XeDocument::membersInAnyOrderEscapesAndUnknownNames()
{
    // Another writer may order members freely, escape text and add members
    // a later version knows: all of that reads.
    XeDocument doc;
    // The root members come in another order, an unknown member holds every JSON value type, and a
    // window's kind comes last, after its file.
    QVERIFY2(doc.FromJson(R"({"version":1,"tag":"V6","futuro":{"a":[1,2.5e3,null,true,{"b":"c"}]},
                              "format":"arvendo-document","nodes":[{"description":"Caff\u00e8 \ud83d\ude00 \"citato\"\n",
                              "windows":[{"id":2,"file":"testi\\a.atx","nuovo":false,"kind":7}]}]})",
                          QStringLiteral("/doc")),
             qPrintable(doc.LastError()));
    // The surrogate pair decodes to the single character U+1F600, and the escaped quotes and
    // newline come back as characters.
    QCOMPARE(doc.Nodes(1)->Description, QStringLiteral("Caffè \U0001F600 \"citato\"\n"));
    QCOMPARE(doc.Nodes(1)->Win(1)->WinType, qint32(XeWindow::Text));
    // The backslash becomes a slash and the name is joined to the folder given to FromJson.
    QCOMPARE(doc.Nodes(1)->Win(1)->FileName, QStringLiteral("/doc/testi/a.atx"));
}

void tst_XeDocument::previousTagLoadsModifiedAndHashesPassword()
{
    TestEnvironment env;
    const QString path = folderAt(env, QStringLiteral("doc")) + QStringLiteral("/vecchio.dmt");
    writeAll(path, R"({"format":"arvendo-document","tag":"V5","version":1,
                       "nodes":[{"prop":{"password":"Apriti","section":true}}]})");
    XeDocument doc;
    QVERIFY(doc.Open(path));
    QVERIFY2(doc.Load(), qPrintable(doc.LastError()));
    QCOMPARE(doc.FormatTag(), QStringLiteral("V5"));
    // A V5 file loads as modified, so the document differs from its file until saved in the
    // current format.
    QVERIFY(doc.GetModified());
    QVERIFY(doc.Nodes(1)->Prop.Password.Matches(QStringLiteral("Apriti")));
    QVERIFY(doc.Nodes(1)->Prop.Section);

    QVERIFY(doc.Save());
    // Save writes the current tag and a hashed password, so the plain text no longer appears in
    // the file.
    QCOMPARE(doc.FormatTag(), QStringLiteral("V6"));
    QVERIFY(!doc.GetModified());
    const QByteArray saved = readAll(path);
    QVERIFY(!saved.contains("Apriti"));
    XeDocument again;
    again.SetFileName(path);
    QVERIFY(again.Load());
    // Reloaded from the V6 file, the document is unmodified and the hashed password still matches.
    QVERIFY(!again.GetModified());
    QVERIFY(again.Nodes(1)->Prop.Password.Matches(QStringLiteral("Apriti")));
}

// Hashing is slow by design: an old file with many protected nodes opens
// without hashing any of them; each is hashed at its first check or save.
void tst_XeDocument::previousTagPasswordsWaitForTheirFirstUse()
{
    XeDocument doc;
    QVERIFY2(doc.FromJson(protectedNodes(200, R"("Apriti")"), QStringLiteral("/doc")), qPrintable(doc.LastError()));
    QCOMPARE(doc.NodeCount(), 200);
    for (int n = 1; n <= doc.NodeCount(); ++n)
        QVERIFY(doc.Nodes(n)->Prop.Password.IsPending());
    // A pending password still counts as set.
    QVERIFY(!doc.Nodes(1)->Prop.Password.isEmpty());

    // Checking node 7 hashes that one password only; node 8 stays pending.
    QVERIFY(doc.Nodes(7)->Prop.Password.Matches(QStringLiteral("Apriti")));
    QVERIFY(!doc.Nodes(7)->Prop.Password.IsPending());
    QVERIFY(!doc.Nodes(7)->Prop.Password.Matches(QStringLiteral("apriti")));
    QVERIFY(doc.Nodes(8)->Prop.Password.IsPending());
    // A copy of a waiting password is the same password, before and after
    // either is hashed.
    XeNodePassword copy = doc.Nodes(9)->Prop.Password;
    // After Matches runs on the copy, the comparison still holds in both directions.
    QVERIFY(copy == doc.Nodes(9)->Prop.Password);
    QVERIFY(copy.Matches(QStringLiteral("Apriti")));
    QVERIFY(copy == doc.Nodes(9)->Prop.Password);
    QVERIFY(doc.Nodes(9)->Prop.Password == copy);
    XeNodePassword other;
    other.SetPlain(QStringLiteral("Altro"));
    // A different plain text is unequal to a pending password and to its copy alike.
    QVERIFY(!(other == doc.Nodes(10)->Prop.Password));
    QVERIFY(!(other == copy));

    // Saving hashes each one (here two, to keep the test quick).
    XeDocument small;
    QVERIFY(small.FromJson(protectedNodes(2, R"("Apriti")"), QStringLiteral("/doc")));
    // ToJson hashes each pending password before writing it.
    const QByteArray saved = small.ToJson(QStringLiteral("/doc"));
    QVERIFY(!saved.contains("Apriti"));
    XeDocument back;
    QVERIFY(back.FromJson(saved, QStringLiteral("/doc")));
    // Read back under V6, the password comes in hashed and is not pending.
    QVERIFY(!back.Nodes(2)->Prop.Password.IsPending());
    QVERIFY(back.Nodes(2)->Prop.Password.Matches(QStringLiteral("Apriti")));
}

void tst_XeDocument::passwordRoundsAreBounded_data()
{
    QTest::addColumn<int>("iterations");
    QTest::addColumn<QString>("error");
    // Rows with an empty error must load: 1 and kMaxIterations bound the accepted range, and 0 and
    // one above it get different messages.
    QTest::newRow("one") << 1 << "";
    QTest::newRow("the most allowed") << XeNodePassword::kMaxIterations << "";
    QTest::newRow("one more") << XeNodePassword::kMaxIterations + 1
                              << "Formato del file non valido: nodo 1: il valore di \"password\" chiede troppi cicli di cifratura.";
    QTest::newRow("none") << 0 << "Formato del file non valido: nodo 1: il valore di \"password\" non è una password cifrata.";
}

// A crafted file must not make each password check take seconds.
void tst_XeDocument::passwordRoundsAreBounded()
{
    QFETCH(int, iterations);
    QFETCH(QString, error);
    // A 32-byte hash in base64, well formed, so only the iteration count decides the outcome.
    const QByteArray hash = QByteArray(32, 'h').toBase64();
    const QByteArray json = R"({"format":"arvendo-document","tag":"V6","version":1,"nodes":[{"prop":{"password":)"
        R"({"salt":"c2FsZA==","iterations":)" + QByteArray::number(iterations) + R"(,"hash":")" + hash + R"("}}}]})";
    XeDocument doc;
    // FromJson succeeds exactly when no error is expected, and LastError is empty after a success.
    QCOMPARE(doc.FromJson(json, QStringLiteral("/doc")), error.isEmpty());
    QCOMPARE(doc.LastError(), error);
}

// Member names are checked for repeats through a set: one object with tens
// of thousands of members reads in time proportional to its size (see
// bench_document), and a repeat is still found wherever it stands.
void tst_XeDocument::oneObjectWithThousandsOfMembers()
{
    QByteArray members;
    // 40000 unknown members, m0 to m39999, each set to 0, ahead of the one member that is read.
    for (int i = 0; i < 40000; ++i)
        members += "\"m" + QByteArray::number(i) + "\":0,";
    const QByteArray head = R"({"format":"arvendo-document","tag":"V6","version":1,"nodes":[{)";
    XeDocument doc;
    QVERIFY2(doc.FromJson(head + members + R"("state":3}]})", QStringLiteral("/doc")), qPrintable(doc.LastError()));
    // The known member still reads after all the unknown ones.
    QCOMPARE(doc.Nodes(1)->State, 3);

    // The repeat stands at the very end, so finding it needs every one of the 40000 earlier names
    // in the set.
    const QByteArray repeated = head + members + R"("m39999":1}]})";
    QVERIFY(!doc.FromJson(repeated, QStringLiteral("/doc")));
    // The offset is that of the second m39999, where the repeat is found.
    QCOMPARE(doc.LastError(), QStringLiteral("Formato del file non valido: errore alla posizione %1.")
                                  .arg(repeated.lastIndexOf("\"m39999\"")));
    // The same name written with an escape is the same name.
    QVERIFY(!doc.FromJson(head + R"("state":1,"st\u0061te":2}]})", QStringLiteral("/doc")));
    QVERIFY(!doc.FromJson(head + R"("st\u0061te":1,"state":2}]})", QStringLiteral("/doc")));
}

void tst_XeDocument::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("folder gone") << "folder gone";
    QTest::newRow("write fails midway") << "write fails midway";
}

void tst_XeDocument::failedSaveKeepsOldFile()
{
    QFETCH(QString, how);
    TestEnvironment env;
    const QString folder = folderAt(env, QStringLiteral("doc"));
    const QString path = folder + QStringLiteral("/prova.dmt");
    // The old bytes need not be a document; they only have to survive unchanged.
    const QByteArray old = "{\"old\":true}";
    writeAll(path, old);

    XeDocument doc;
    DocumentFixture::fill(doc, folder);
    doc.SetFileName(path);
    doc.SetModified(true);

    bool saved = true;
    if (how == QLatin1String("folder gone")) {
        // A target in a missing folder fails before anything is written; the name is then set back
        // so the checks look at the old file.
        doc.SetFileName(env.root() + QStringLiteral("/manca/prova.dmt"));
        saved = doc.Save();
        doc.SetFileName(path);
    } else {
        // A file-size limit makes the write fail after its first bytes, as a
        // full disk would; root ignores folder permissions but not this.
        rlimit previous;
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit small = previous;
        // Writing beyond the first 64 bytes of any file now fails.
        small.rlim_cur = 64;
        // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the
        // process; limit and handler are put back right after Save.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        saved = doc.Save();
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);
    }
    QVERIFY(!saved);
    QVERIFY2(doc.LastError().startsWith(QStringLiteral("Errore nel salvataggio del file (")), qPrintable(doc.LastError()));
    // A failed save keeps the modified flag, the old bytes and a folder holding only the old file,
    // so nothing partial or extra is left.
    QVERIFY(doc.GetModified());
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("prova.dmt")});
    // The cause also goes to the log with the XeDocument.Save prefix.
    QVERIFY(env.readLog().contains(QStringLiteral("XeDocument.Save: ")));
}

void tst_XeDocument::saveRefusesDocumentWithoutNodes()
{
    TestEnvironment env;
    XeDocument doc;
    doc.SetFileName(folderAt(env, QStringLiteral("doc")) + QStringLiteral("/vuoto.dmt"));
    // A document with no nodes is refused before any file is created.
    QVERIFY(!doc.Save());
    QCOMPARE(doc.LastError(), QStringLiteral("Il documento non contiene nessun nodo."));
    QVERIFY(!QFile::exists(doc.FullPath()));
}

void tst_XeDocument::openMissingFileChangesNothing()
{
    TestEnvironment env;
    XeDocument doc;
    doc.SetFileName(folderAt(env, QStringLiteral("doc")) + QStringLiteral("/uno.dmt"));
    // A failed Open leaves the previous file name in place.
    QVERIFY(!doc.Open(env.root() + QStringLiteral("/due.dmt")));
    QCOMPARE(doc.LastError(), QStringLiteral("File non trovato."));
    QCOMPARE(doc.FileName(), QStringLiteral("uno.dmt"));
    QVERIFY(!doc.Open(env.root()));   // a folder is no document
}

void tst_XeDocument::variables()
{
    XeDocument doc;
    // Each entry is name|value; fields after the second are kept but are not part of the value.
    doc.Variables = {QStringLiteral("Punti|12"), QStringLiteral("Nome|Anna|extra")};
    // Lookup ignores case; a missing name gives a null string.
    QCOMPARE(doc.VariableValue(QStringLiteral("punti")), QStringLiteral("12"));
    QCOMPARE(doc.VariableValue(QStringLiteral("Nome")), QStringLiteral("Anna"));
    QCOMPARE(doc.VariableValue(QStringLiteral("Manca")), QString());
    // Setting an existing name replaces its whole entry in place with the new case, so Punti|12
    // becomes PUNTI|13; a new name is appended at the end.
    doc.SetVariable(QStringLiteral("PUNTI"), QStringLiteral("13"));
    doc.SetVariable(QStringLiteral("Nuova"), QStringLiteral("x"));
    QCOMPARE(doc.Variables, (QStringList{QStringLiteral("PUNTI|13"), QStringLiteral("Nome|Anna|extra"),
                                         QStringLiteral("Nuova|x")}));
}

void tst_XeDocument::sourceLocalFile_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");   // "@" stands for the test's root
    QTest::newRow("local") << 0 << "" << "a/b.jpg" << "@/doc/a/b.jpg";
    QTest::newRow("absolute stays") << 0 << "" << "/x/y.jpg" << "/x/y.jpg";
    // The update folder serves a name only when the file exists there, and only nuovo.jpg is
    // created; otherwise the document folder does.
    QTest::newRow("update has it") << 1 << "@/agg" << "nuovo.jpg" << "@/agg/nuovo.jpg";
    QTest::newRow("update lacks it") << 1 << "@/agg" << "vecchio.jpg" << "@/doc/vecchio.jpg";
    // The location holds two parts split by |; the name goes below the second, the local folder,
    // with its backslash made a slash.
    QTest::newRow("remote mirror") << 2 << "http://example.org/doc|@/scaricati" << "img\\c.png" << "@/scaricati/img/c.png";
    // An archive that has not been unpacked maps names to the document folder.
    QTest::newRow("compact") << 3 << "@/pacco.dmc" << "d.wav" << "@/doc/d.wav";
}

void tst_XeDocument::sourceLocalFile()
{
    QFETCH(int, mode);
    QFETCH(QString, location);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TestEnvironment env;
    writeAll(folderAt(env, QStringLiteral("agg")) + QStringLiteral("/nuovo.jpg"), "x");
    XeDocument doc;
    doc.SetFileName(folderAt(env, QStringLiteral("doc")) + QStringLiteral("/d.dmt"));
    doc.Source.Mode = mode;
    // The @ in location and expected becomes this run's root.
    doc.Source.Location = QString(location).replace(QLatin1Char('@'), env.root());
    QCOMPARE(doc.Source.LocalFile(name), QString(expected).replace(QLatin1Char('@'), env.root()));
    // An empty name maps to an empty path in every mode.
    QCOMPARE(doc.Source.LocalFile(QString()), QString());
    doc.Source.Release();
    // Release changes the mode only for XeDocSource::Compact, turning it into Local.
    QCOMPARE(doc.Source.Mode, mode == XeDocSource::Compact ? int(XeDocSource::Local) : mode);
}

void tst_XeDocument::clearNodeEmptiesOnlyThatNode()
{
    XeDocument doc;
    DocumentFixture::fill(doc, QStringLiteral("/tmp/doc"));
    // Node 2 gets a sound so the check below shows that clearing node 1 leaves it alone.
    doc.Nodes(2)->SndFile = QStringLiteral("/tmp/doc/b.wav");
    // Clearing empties windows, password, start link and sound, but the node stays in doc.
    QVERIFY(doc.ClearNode(1));
    QCOMPARE(doc.Nodes(1)->WinCount(), 0);
    QVERIFY(doc.Nodes(1)->Prop.Password.isEmpty());
    QVERIFY(doc.Nodes(1)->Prop.StartLink.isEmpty());
    QCOMPARE(doc.Nodes(1)->SndFile, QString());
    QCOMPARE(doc.Nodes(1)->Document(), &doc);
    QCOMPARE(doc.Nodes(2)->SndFile, QStringLiteral("/tmp/doc/b.wav"));
    // Node numbers run from 1 to NodeCount, 2 here, so 0 and 3 return false.
    QVERIFY(!doc.ClearNode(3));
    QVERIFY(!doc.ClearNode(0));
}

QTEST_GUILESS_MAIN(tst_XeDocument)
#include "tst_XeDocument.moc"
