// The editor's clipboards on the model: copies of windows, objects and
// nodes, and the files a paste brings from another document's folder.

#include "DocumentFixture.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeDocumentController.h"
#include "XeFileImport.h"
#include "XeUtility.h"
#include "links/LinkAction.h"
#include "clipboard/NodeClipboard.h"
#include "clipboard/WindowClipboard.h"
#include "slides/XeSlideDoc.h"

#include <QTest>

namespace {

// The node as the file would store it, names relative to `folder`.
QByteArray stored(const XeNode &node, const QString &folder)
{
    // The node is cloned into a fresh document and serialised with names made relative to folder.
    // Comparing two results therefore compares whole nodes, byte for byte.
    XeDocument doc;
    doc.AddNode(node.Clone(&doc));
    return doc.ToJson(folder);
}

QByteArray stored(const XeWindow &window, const QString &folder)
{
    XeDocument doc;
    // The window is wrapped in a new node with its own Primary flag, so its stored form can be
    // compared the same way.
    doc.AddNode()->AddWindow(window.Primary, window.Clone(&doc));
    return doc.ToJson(folder);
}

void write(const QString &path, const QByteArray &bytes)
{
    // The parent folders are created first. QVERIFY returns only from this helper, so a failure
    // marks the test as failed while the caller carries on.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(TestEnvironment::writeFile(path, bytes));
}

} // namespace

// Several tests use folders such as "/corso" that are never created. These tests work in memory
// and compare serialised bytes. The tests that move files use a TestEnvironment.
class tst_Clipboards : public QObject
{
    Q_OBJECT
private slots:
    void windowCopyIsWholeAndIndependent_data();
    void windowCopyIsWholeAndIndependent();
    void objectCopyKeepsTheOrder();
    void unknownWindowKindIsLoggedAndNotCopied();
    void nodeCopyListsItsFiles();
    void sameFolderPasteCopiesNothing();
    void crossFolderPasteBringsFilesKeepingFolders();
    void nameClashNeverReplacesAFile();
    void copiedButtonsBringTheirPreviewPicture();
    void failedCopyIsReportedAndKeepsTheOriginal();
    void outsideFilesAreLeftWhereTheyAre();
    void slideBringsItsOwnFiles();
    void replacedNodeIsUndoneExactly();
};

void tst_Clipboards::windowCopyIsWholeAndIndependent_data()
{
    QTest::addColumn<int>("kind");
    // There is one data row for each kind, named by KindTitle.
    for (int kind = XeWindow::kFirstKind; kind <= XeWindow::kLastKind; ++kind)
        QTest::newRow(qPrintable(XeWindow::KindTitle(kind))) << kind;
}

void tst_Clipboards::windowCopyIsWholeAndIndependent()
{
    QFETCH(int, kind);
    const QString folder = QStringLiteral("/corso");
    XeDocument doc;
    doc.SetFileName(folder + QStringLiteral("/corso.dmt"));
    XeWindow *source = doc.AddNode()->AddWindow(true, DocumentFixture::window(folder, kind, 4));
    WindowClipboard clip;
    // The clipboard remembers the folder of the document path it was given; here that is "/corso".
    QVERIFY(clip.CopyWindow(*source, doc.FullPath()));
    QCOMPARE(clip.Folder(), folder);
    QCOMPARE(stored(*clip.Window(), folder), stored(*source, folder));
    // A later edit of the page never reaches the copy.
    source->Left = 1;
    if (XeWindow::KindHasButtons(kind))
        source->RemoveButton(1);
    QVERIFY(stored(*clip.Window(), folder) != stored(*source, folder));
}

void tst_Clipboards::objectCopyKeepsTheOrder()
{
    XeDocument doc;
    doc.SetFileName(QStringLiteral("/corso/corso.dmt"));
    XeWindow *source = doc.AddNode()->AddWindow(true, DocumentFixture::window(QStringLiteral("/corso"), 0, 1));
    const XeWindowHandle win{1, source->Id};
    WindowClipboard clip;
    // Buttons in the order they were selected, then the fields.
    QVERIFY(clip.CopyObjects(*source,
                             {{win, XeObjectHandle::ImageField, 1}, {win, XeObjectHandle::Button, 2},
                              {win, XeObjectHandle::TextField, 2}, {win, XeObjectHandle::Button, 1}},
                             doc.FullPath()));
    const XeWindow &copied = *clip.Window();
    QCOMPARE(copied.WinType, int(XeWindow::Background));
    QVERIFY(copied.Primary);
    QVERIFY(copied.FileName.isEmpty());
    QCOMPARE(copied.Btn().size(), 2);
    QCOMPARE(copied.Btn().at(0), *source->ButtonById(2));
    QCOMPARE(copied.Btn().at(1), *source->ButtonById(1));
    QCOMPARE(copied.Txf(), QList<XeTextField>{*source->TextFieldById(2)});
    QCOMPARE(copied.Imf(), QList<XeImageField>{*source->ImageFieldById(1)});
    // Nothing that is there: the clipboard keeps what it had.
    QVERIFY(!clip.CopyObjects(*source, {{win, XeObjectHandle::Button, 9}}, doc.FullPath()));
    QCOMPARE(clip.Window()->Btn().size(), 2);
}

void tst_Clipboards::unknownWindowKindIsLoggedAndNotCopied()
{
    TestEnvironment env;
    XeWindow odd(XeWindow::Image);
    // Type 12 is outside the known kinds. The expected log line is the one the node reader writes
    // for an unrecognised window kind.
    odd.WinType = 12;
    WindowClipboard clip;
    QVERIFY(!clip.CopyWindow(odd, QStringLiteral("/corso/corso.dmt")));
    QVERIFY(!clip.Window());
    QVERIFY(env.readLog().contains(QStringLiteral("classXeNode.GetFromFile: tipo di finestra non riconosciuto")));
}

void tst_Clipboards::nodeCopyListsItsFiles()
{
    const QString folder = QStringLiteral("/corso");
    XeDocument doc;
    doc.SetFileName(folder + QStringLiteral("/corso.dmt"));
    DocumentFixture::fill(doc, folder);
    XeNode &node = *doc.Nodes(1);
    node.SndFile = QStringLiteral("/altrove/nodo.wav");   // outside: not listed
    NodeClipboard clip;
    QVERIFY(clip.IsEmpty());
    // The listed names are relative to the document folder. "media/finestra7.dat" comes from the
    // kind-7 window and "Pulsanti/su.bmp" from its buttons. The node sound, moved outside the
    // folder, is left off the list.
    clip.CopyNode(node, doc.FullPath());
    QCOMPARE(clip.Path(), folder);
    QStringList listed;
    for (int i = 0; i < clip.Source().FileCount(); ++i)
        listed << clip.Source().ListedFile(i);
    QVERIFY(listed.contains(QStringLiteral("media/finestra7.dat")));
    QVERIFY(listed.contains(QStringLiteral("Pulsanti/su.bmp")));
    QVERIFY(!listed.contains(QStringLiteral("../altrove/nodo.wav")));
    // No listed name may be absolute or climb out of the folder.
    for (const QString &name : listed)
        QVERIFY2(!name.startsWith(QLatin1Char('/')) && !name.startsWith(QLatin1String("..")), qPrintable(name));
    QCOMPARE(stored(*clip.Node(), folder), stored(node, folder));
}

void tst_Clipboards::sameFolderPasteCopiesNothing()
{
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("corso"));
    write(folder + QStringLiteral("/media/finestra3.dat"), "immagine");
    XeDocument doc;
    doc.SetFileName(folder + QStringLiteral("/corso.dmt"));
    DocumentFixture::fill(doc, folder);
    NodeClipboard clip;
    clip.CopyNode(*doc.Nodes(1), doc.FullPath());
    // The target differs only by a trailing slash, yet the import sees it as the same folder and
    // reports that nothing is needed.
    XeFileImport import(folder, folder + QStringLiteral("/"));
    QVERIFY(!import.Needed());
    const auto copy = clip.ClipboardNode(&doc, import);
    QCOMPARE(stored(*copy, folder), stored(*doc.Nodes(1), folder));
    // After the paste, the folder still holds only the "media" sub-folder written at the start, so
    // nothing was copied in.
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("media")});
}

void tst_Clipboards::crossFolderPasteBringsFilesKeepingFolders()
{
    TestEnvironment env;
    const QString from = env.path(QStringLiteral("primo"));
    const QString to = env.path(QStringLiteral("secondo"));
    write(from + QStringLiteral("/media/finestra0.dat"), "sfondo");
    write(from + QStringLiteral("/Pulsanti/su.bmp"), "su");
    write(from + QStringLiteral("/anim/f2.bmp"), "fotogramma");
    write(from + QStringLiteral("/suoni/a.wav"), "suono di un collegamento");
    XeDocument doc;
    doc.SetFileName(from + QStringLiteral("/primo.dmt"));
    DocumentFixture::fill(doc, from);
    NodeClipboard clip;
    clip.CopyNode(*doc.Nodes(1), doc.FullPath());
    // The import goes from the folder the clipboard recorded to a second, empty folder. The copied
    // node is not attached to any document.
    XeFileImport import(clip.Path(), to);
    const auto copy = clip.ClipboardNode(nullptr, import);
    QVERIFY(import.Failures().isEmpty());
    // Names relative to the new folder are those the old folder had.
    QCOMPARE(stored(*copy, to), stored(*doc.Nodes(1), from));
    for (const char *name : {"/media/finestra0.dat", "/Pulsanti/su.bmp", "/anim/f2.bmp", "/suoni/a.wav"})
        QCOMPARE(TestEnvironment::readFile(to + QLatin1String(name)), TestEnvironment::readFile(from + QLatin1String(name)));
    // The originals are where they were.
    QVERIFY(QFileInfo::exists(from + QStringLiteral("/Pulsanti/su.bmp")));
}

// Four cases are checked. "foto.png" clashes with two other files that have different bytes.
// "uguale.png" already exists with the same bytes. "nota.txt" is named only inside link data.
void tst_Clipboards::nameClashNeverReplacesAFile()
{
    TestEnvironment env;
    const QString from = env.path(QStringLiteral("primo"));
    const QString to = env.path(QStringLiteral("secondo"));
    write(from + QStringLiteral("/immagini/foto.png"), "la foto copiata");
    write(from + QStringLiteral("/immagini/uguale.png"), "la stessa");
    write(from + QStringLiteral("/testi/nota.txt"), "una nota");
    write(to + QStringLiteral("/immagini/foto.png"), "un'altra foto");
    write(to + QStringLiteral("/immagini/foto (2).png"), "un'altra ancora");
    write(to + QStringLiteral("/immagini/uguale.png"), "la stessa");
    write(to + QStringLiteral("/testi/nota.txt"), "un'altra nota");
    XeWindow w(XeWindow::Background);
    w.FileName = from + QStringLiteral("/immagini/foto.png");
    XeButton b;
    b.UpImage = from + QStringLiteral("/immagini/uguale.png");
    b.Links.Add(XeLink(ActTextNote, QStringLiteral("testi/nota.txt|1")));   // a text note names its file
    w.AddButton(b);

    XeFileImport import(from, to);
    import.Bring(w);
    QVERIFY(import.Failures().isEmpty());
    // A different file of that name stays; the copy takes a free name.
    QCOMPARE(w.FileName, to + QStringLiteral("/immagini/foto (3).png"));
    QCOMPARE(TestEnvironment::readFile(w.FileName), QByteArray("la foto copiata"));
    QCOMPARE(TestEnvironment::readFile(to + QStringLiteral("/immagini/foto.png")), QByteArray("un'altra foto"));
    QCOMPARE(TestEnvironment::readFile(to + QStringLiteral("/immagini/foto (2).png")), QByteArray("un'altra ancora"));
    // The same file is reused.
    QCOMPARE(w.Btn().first().UpImage, to + QStringLiteral("/immagini/uguale.png"));
    QVERIFY(!QFileInfo::exists(to + QStringLiteral("/immagini/uguale (2).png")));
    // Link data name the copy too, relative to the new folder.
    QCOMPARE(w.Btn().first().Links.Item(1).Data, QStringLiteral("testi/nota (2).txt|1"));
    QCOMPARE(TestEnvironment::readFile(to + QStringLiteral("/testi/nota.txt")), QByteArray("un'altra nota"));
}

// Two buttons share one up picture but have different preview pictures. In the target folder,
// "due.png" is already taken by another file.
void tst_Clipboards::copiedButtonsBringTheirPreviewPicture()
{
    TestEnvironment env;
    const QString from = env.path(QStringLiteral("primo"));
    const QString to = env.path(QStringLiteral("secondo"));
    write(from + QStringLiteral("/Pulsanti/su.bmp"), "su");
    write(from + QStringLiteral("/Anteprime/uno.png"), "anteprima del primo");
    write(from + QStringLiteral("/Anteprime/due.png"), "anteprima del secondo");
    write(to + QStringLiteral("/Anteprime/due.png"), "un'altra anteprima");
    XeDocument doc;
    doc.SetFileName(from + QStringLiteral("/primo.dmt"));
    XeWindow *source = doc.AddNode()->AddWindow(true, std::make_unique<XeWindow>(XeWindow::Background, &doc));
    for (const char *name : {"uno", "due"}) {
        XeButton b;
        b.UpImage = from + QStringLiteral("/Pulsanti/su.bmp");
        b.ImageFieldId = 2;
        b.ImageFieldFile = from + QStringLiteral("/Anteprime/%1.png").arg(QLatin1String(name));
        source->AddButton(b);
    }
    const XeWindowHandle win{1, source->Id};
    WindowClipboard clip;
    QVERIFY(clip.CopyObjects(*source, {{win, XeObjectHandle::Button, 1}, {win, XeObjectHandle::Button, 2}},
                             doc.FullPath()));
    // Pasted into another folder: the preview picture travels with the button's other pictures.
    std::unique_ptr<XeWindow> copy = clip.Window()->Clone(nullptr);
    XeFileImport import(clip.Folder(), to);
    import.Bring(*copy);
    QVERIFY(import.Failures().isEmpty());
    const XeButton &first = copy->Btn().at(0);
    const XeButton &second = copy->Btn().at(1);
    QCOMPARE(first.UpImage, to + QStringLiteral("/Pulsanti/su.bmp"));
    QCOMPARE(first.ImageFieldFile, to + QStringLiteral("/Anteprime/uno.png"));
    QCOMPARE(TestEnvironment::readFile(first.ImageFieldFile), QByteArray("anteprima del primo"));
    QCOMPARE(first.ImageFieldId, qint16(2));
    // Another picture of that name is never replaced.
    QCOMPARE(second.ImageFieldFile, to + QStringLiteral("/Anteprime/due (2).png"));
    QCOMPARE(TestEnvironment::readFile(second.ImageFieldFile), QByteArray("anteprima del secondo"));
    QCOMPARE(TestEnvironment::readFile(to + QStringLiteral("/Anteprime/due.png")), QByteArray("un'altra anteprima"));

    // A favourite dropped on the page brings it the same way.
    XeButton favourite = source->Btn().at(0);
    const QString drop = env.path(QStringLiteral("terzo"));
    // Unlike XeFileImport, BringFilesInto puts the file directly in the target folder, so the
    // preview loses its "Anteprime" sub-folder.
    QVERIFY(favourite.BringFilesInto(drop));
    QCOMPARE(favourite.ImageFieldFile, drop + QStringLiteral("/uno.png"));
    QCOMPARE(TestEnvironment::readFile(favourite.ImageFieldFile), QByteArray("anteprima del primo"));
}

// In the target, "immagini" is a plain file, so "immagini/foto.png" cannot be created there. The
// sound file, which goes into another sub-folder, is still copied.
void tst_Clipboards::failedCopyIsReportedAndKeepsTheOriginal()
{
    TestEnvironment env;
    const QString from = env.path(QStringLiteral("primo"));
    const QString to = env.path(QStringLiteral("secondo"));
    write(from + QStringLiteral("/immagini/foto.png"), "foto");
    write(from + QStringLiteral("/suoni/click.wav"), "click");
    // A file where the sub-folder should be: the copy cannot be made.
    write(to + QStringLiteral("/immagini"), "non una cartella");
    XeButton b;
    b.UpImage = from + QStringLiteral("/immagini/foto.png");
    b.SndFile = from + QStringLiteral("/suoni/click.wav");
    XeWindow w(XeWindow::Image);
    w.AddButton(b);
    XeFileImport import(from, to);
    import.Bring(w);
    // Failures lists source paths. FailureText joins them, adds a blank line, and ends with one
    // fixed message.
    QCOMPARE(import.Failures(), QStringList{from + QStringLiteral("/immagini/foto.png")});
    QCOMPARE(import.FailureText(),
             from + QStringLiteral("/immagini/foto.png\n\nNon è stato possibile copiare questi file nella cartella del "
                                   "documento: gli oggetti incollati usano ancora i file originali."));
    // The pasted button keeps the file it came with; the rest goes on.
    QCOMPARE(w.Btn().first().UpImage, from + QStringLiteral("/immagini/foto.png"));
    QCOMPARE(w.Btn().first().SndFile, to + QStringLiteral("/suoni/click.wav"));
    QCOMPARE(TestEnvironment::readFile(to + QStringLiteral("/immagini")), QByteArray("non una cartella"));
}

// "comuni" is a sibling of both "primo" and "secondo", so "../comuni/logo.png" leads to the same
// file from either folder. Such files, like the absolute path, are neither copied nor renamed.
void tst_Clipboards::outsideFilesAreLeftWhereTheyAre()
{
    TestEnvironment env;
    const QString from = env.path(QStringLiteral("primo"));
    const QString to = env.path(QStringLiteral("secondo"));
    const QString shared = env.path(QStringLiteral("comuni/logo.png"));
    write(shared, "logo");
    XeWindow w(XeWindow::Text);
    w.FileName = shared;
    w.AddLink(XeLink(ActTextNote, QStringLiteral("../comuni/logo.png|1"), 1), false);
    w.AddLink(XeLink(ActTextNote, QStringLiteral("/etc/hostname|1"), 2), false);
    XeFileImport import(from, to);
    import.Bring(w);
    QCOMPARE(w.FileName, shared);
    // From the new folder the names still lead to the same files.
    QCOMPARE(w.Lnk().at(0).Data, QStringLiteral("../comuni/logo.png|1"));
    QCOMPARE(w.Lnk().at(1).Data, QStringLiteral("/etc/hostname|1"));
    QVERIFY(!QFileInfo::exists(to + QStringLiteral("/comuni")));
    // The target folder ends up with no entries, because no outside file was brought into it.
    QVERIFY(QDir(to).isEmpty());
}

// The slide is built from a picture in "diapositive/img" and saved, so its file names that
// picture. Bringing the window moves the slide file along with the files it uses, and every name
// in the copy must resolve from its new place.
void tst_Clipboards::slideBringsItsOwnFiles()
{
    TestEnvironment env;
    const QString from = env.path(QStringLiteral("primo"));
    const QString to = env.path(QStringLiteral("secondo"));
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(QDir().mkpath(from + QStringLiteral("/diapositive/img")));
    QVERIFY(picture.save(from + QStringLiteral("/diapositive/img/rosso.png")));
    XeSlideDoc slide = XeSlideDoc::FromPicture(from + QStringLiteral("/diapositive/img/rosso.png"), 1500, 1500);
    slide.SetFileName(from + QStringLiteral("/diapositive/uno.ply"));
    QVERIFY(slide.Save());
    QVERIFY(!slide.UsedFiles().isEmpty());
    XeWindow w(XeWindow::Background);
    w.FileName = from + QStringLiteral("/diapositive/uno.ply");
    XeFileImport import(from, to);
    import.Bring(w);
    QVERIFY(import.Failures().isEmpty());
    QCOMPARE(w.FileName, to + QStringLiteral("/diapositive/uno.ply"));
    XeSlideDoc copied;
    QVERIFY(copied.Load(w.FileName));
    for (const XeSlideFile &file : copied.UsedFiles())
        QVERIFY2(QFileInfo::exists(copied.ResolveFile(file.FileName)), qPrintable(file.FileName));
}

// The controller is filled through Reset. SaveUndo(1) is called before ReplaceNode so that
// UndoNode has a state to restore.
void tst_Clipboards::replacedNodeIsUndoneExactly()
{
    const QString folder = QStringLiteral("/corso");
    XeDocumentController controller;
    controller.Reset([&](XeDocument &d) {
        d.SetFileName(folder + QStringLiteral("/corso.dmt"));
        DocumentFixture::fill(d, folder);
    });
    const QByteArray before = stored(*controller.Model().Nodes(1), folder);
    XeDocument other;
    XeNode *pasted = other.AddNode();
    pasted->AddWindow(true, DocumentFixture::window(folder, XeWindow::Image, 3));
    controller.SaveUndo(1);
    QVERIFY(controller.ReplaceNode(1, *pasted));
    QVERIFY(controller.Modified());
    QCOMPARE(stored(*controller.Model().Nodes(1), folder), stored(*pasted, folder));
    // The pasted window now belongs to the controller's model, not to `other`, where it was built.
    QCOMPARE(controller.Model().Nodes(1)->Win(1)->Document(), &controller.Model());
    // The undo restores the exact stored bytes of the old node and clears Modified again.
    QVERIFY(controller.UndoNode());
    QCOMPARE(stored(*controller.Model().Nodes(1), folder), before);
    QVERIFY(!controller.Modified());
}

QTEST_MAIN(tst_Clipboards)
#include "tst_Clipboards.moc"
