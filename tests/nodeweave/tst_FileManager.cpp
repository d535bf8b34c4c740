// "Gestione file" on a small document made here: a picture used by three
// nodes (one of them reached by no jump), a button's preview picture, a
// stray file, a missing sound, a picture named in capitals and a text with a
// language variant; the list's exact texts, and the commands on it.

#include "NwContext.h"
#include "NwFileScan.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "classPreview.h"
#include "frmFileManager.h"
#include "links/LinkAction.h"
#include "ui/ScriptedUiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

namespace {

// Every file made by Corso::file gets this modification time, so the expected "modified" texts
// stay fixed.
const QDateTime kWhen(QDate(2026, 3, 5), QTime(14, 7, 9));

// Fixture: a folder of files and a three-node corso.dmt that uses some of them; each test builds
// its own, so nothing carries over between tests.
struct Corso
{
    TestEnvironment env;
    // Records every message and question as a transcript line and answers questions from a queue
    // filled with queueAnswer.
    ScriptedUiServices ui;
    // Built on ui, so ui must be declared before it: members are initialised in declaration order.
    NwContext ctx{ui};
    QString folder;

    // Writes `bytes` copies of 'x' and sets the time; the sizes give the listed texts, for example
    // 3 * 1024 bytes is "3 KB", and 512 bytes still shows "1 KB".
    QString file(const QString &name, qint64 bytes)
    {
        const QString path = folder + QLatin1Char('/') + name;
        TestEnvironment::writeFile(path, QByteArray(bytes, 'x'));
        QFile f(path);
        // setFileTime needs an open file; ReadWrite opens it without truncating what was just
        // written.
        f.open(QIODevice::ReadWrite);
        f.setFileTime(kWhen, QFileDevice::FileModificationTime);
        return path;
    }

    Corso()
    {
        // Ending the program does nothing here, so no command in a test can end the test process.
        ctx.endProgram = [] {};
        folder = env.path(QStringLiteral("Corso"));
        QDir().mkpath(folder);
        const QString sfondo = file(QStringLiteral("sfondo.png"), 3 * 1024);
        const QString foto = file(QStringLiteral("foto.png"), 2048);
        const QString grande = file(QStringLiteral("FOTO.JPG"), 10 * 1024);
        const QString testo = file(QStringLiteral("testo[ITA].txt"), 100);
        const QString campo = file(QStringLiteral("campo.png"), 1024);
        const QString anteprima = file(QStringLiteral("anteprima.png"), 1024);
        // Neither of these is named by the document: testo[ENG].txt is joined to testo[ITA].txt as
        // its language variant, while vecchio.txt stays unlinked.
        file(QStringLiteral("testo[ENG].txt"), 100);
        file(QStringLiteral("vecchio.txt"), 512);
        ctx.document.Reset([&](XeDocument &d) {
            d.SetFileName(folder + QStringLiteral("/corso.dmt"));
            // Node 1: a background whose button shows foto.png and jumps to 2.
            XeNode *one = d.AddNode();
            auto back = std::make_unique<XeWindow>(XeWindow::Background, &d);
            back->FileName = sfondo;
            XeButton b;
            b.UpImage = foto;
            // Field id 1 and this file give the description "Campo Anteprima 1" expected for
            // anteprima.png.
            b.ImageFieldId = 1;
            b.ImageFieldFile = anteprima;
            b.Links.Add(XeLink(ActJumpToNode, QStringLiteral("2"), 1));
            back->AddButton(b);
            XeImageField field;
            field.FileName = campo;
            back->AddImageField(field);
            one->AddWindow(true, std::move(back));
            // Node 2: foto.png in an image window, a missing sound, FOTO.JPG.
            XeNode *two = d.AddNode();
            // manca.wav is never written, so its entry has empty size and date texts and the
            // missing-file icon, 2.
            two->SndFile = folder + QStringLiteral("/manca.wav");
            auto image = std::make_unique<XeWindow>(XeWindow::Image, &d);
            image->FileName = foto;
            two->AddWindow(true, std::move(image));
            auto big = std::make_unique<XeWindow>(XeWindow::Image, &d);
            big->FileName = grande;
            two->AddWindow(true, std::move(big));
            // Node 3: no jump leads here.
            XeNode *three = d.AddNode();
            auto again = std::make_unique<XeWindow>(XeWindow::Image, &d);
            again->FileName = foto;
            three->AddWindow(true, std::move(again));
            auto text = std::make_unique<XeWindow>(XeWindow::Text, &d);
            text->FileName = testo;
            three->AddWindow(true, std::move(text));
        });
        // Saving writes corso.dmt into the folder, where the scan lists it as the document entry.
        ctx.document.Save();
    }

    // The window on this document, its list filled.
    std::unique_ptr<frmFileManager> manager()
    {
        // The window is filled by Scan() but never shown; the tests work it through its methods.
        auto window = std::make_unique<frmFileManager>(ctx, preview);
        window->Scan();
        return window;
    }
    // Passed to every window that manager() makes.
    classPreview preview;

    // Finds an entry by its full path; an unknown name gives a static default entry, so the
    // comparisons fail on its fields instead of reading out of range.
    const NwFileEntry &entry(const NwFileScan &scan, const QString &name) const
    {
        static const NwFileEntry none;
        const int i = scan.IndexOf(folder + QLatin1Char('/') + name);
        return i >= 0 ? scan.Entries().at(i) : none;
    }
};

} // namespace

class tst_FileManager : public QObject
{
    Q_OBJECT
private slots:
    void iconByExtension_data();
    void iconByExtension();
    void listsEveryFileWithItsUses_data();
    void listsEveryFileWithItsUses();
    void languageVariantsJoin();
    void windowShowsTheList();
    void jumpAsksForTheNode();
    void jumpFromAnUnusedFileIsRefused();
    void optimiseRefusals();
    void hideUnlinkedOnceUntilRescan();
    void deleteGoesToTheTrash();
    void moveIntoANewFolder();
    void printsEveryLinePageAfterPage();
    void withoutAPrinterTheListGoesToAPdf();

private:
    TestEnvironment mEnv;
};

// Extensions are matched regardless of case; an unknown extension, or none at all, gives icon 1.
void tst_FileManager::iconByExtension_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("icon");
    QTest::newRow("slide") << "a.ply" << 3;
    QTest::newRow("form, capitals") << "b.FRL" << 4;
    QTest::newRow("jpeg, capitals") << "FOTO.JPG" << 5;
    QTest::newRow("png") << "c.png" << 5;
    QTest::newRow("text") << "d.Atx" << 6;
    QTest::newRow("ole") << "e.ole" << 7;
    QTest::newRow("database") << "f.mdb" << 8;
    QTest::newRow("html") << "g.htm" << 9;
    QTest::newRow("sound") << "h.MP3" << 10;
    QTest::newRow("document") << "i.dmt" << 11;
    QTest::newRow("video") << "j.avi" << 12;
    QTest::newRow("other") << "k.xyz" << 1;
    QTest::newRow("no extension") << "LEGGIMI" << 1;
}

void tst_FileManager::iconByExtension()
{
    QFETCH(QString, name);
    QFETCH(int, icon);
    QCOMPARE(NwFileScan::IconFor(name), icon);
}

// Uses are listed one per line, each starting with " - ", and the nodes as a comma list; an
// unlinked file shows a note in the Nodes column instead of node numbers.
void tst_FileManager::listsEveryFileWithItsUses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("modified");
    QTest::addColumn<QString>("nodes");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("unlinked");
    const QString when = QStringLiteral("05/03/26 14.07.09");
    QTest::newRow("background") << "sfondo.png" << "3 KB" << when << "1"
                                << " - Finestra del nodo 1 (Fin. Sfondo)" << 5 << false;
    QTest::newRow("used by three nodes")
        << "foto.png" << "2 KB" << when << "1, 2, 3"
        << " - Immagine del pulsante rilasciato del nodo 1 (Fin. Sfondo)\n"
           " - Finestra del nodo 2 (Fin. Immagine)\n"
           " - Finestra del nodo 3 (Fin. Immagine)"
        << 5 << false;
    QTest::newRow("capital extension") << "FOTO.JPG" << "10 KB" << when << "2"
                                       << " - Finestra del nodo 2 (Fin. Immagine)" << 5 << false;
    QTest::newRow("image field") << "campo.png" << "1 KB" << when << "1"
                                 << " - Campo immagine del nodo 1 (Fin. Sfondo)" << 5 << false;
    QTest::newRow("button's preview picture")
        << "anteprima.png" << "1 KB" << when << "1"
        << " - Immagine del campo Anteprima 1 del pulsante del nodo 1 (Fin. Sfondo)" << 5 << false;
    QTest::newRow("missing") << "manca.wav" << "" << "" << "2"
                             << " - Suono associato al nodo 2 (ATTENZIONE: FILE NON PRESENTE!)" << 2 << false;
    QTest::newRow("stray") << "vecchio.txt" << "1 KB" << when << "Non collegato al documento"
                           << " - File non collegato a questo documento" << 6 << true;
}

// Each row builds a fresh Corso and scans its document model, then compares every field of the
// entry that row names.
void tst_FileManager::listsEveryFileWithItsUses()
{
    QFETCH(QString, name);
    QFETCH(QString, size);
    QFETCH(QString, modified);
    QFETCH(QString, nodes);
    QFETCH(QString, description);
    QFETCH(int, icon);
    QFETCH(bool, unlinked);
    Corso corso;
    NwFileScan scan;
    scan.Scan(corso.ctx.document.Model());
    const NwFileEntry &e = corso.entry(scan, name);
    QCOMPARE(e.Name, name);
    QCOMPARE(e.SizeText(), size);
    QCOMPARE(e.ModifiedText(), modified);
    QCOMPARE(e.Nodes, nodes);
    QCOMPARE(e.Description(), description);
    QCOMPARE(e.Icon, icon);
    QCOMPARE(e.Unlinked, unlinked);
    // The document itself comes first and is the selected entry.
    QCOMPARE(scan.DocumentEntry(), 0);
    QCOMPARE(scan.Entries().first().Nodes, QStringLiteral("Proprietà del documento"));
    QCOMPARE(scan.Entries().first().Description(), QStringLiteral(" - Documento corrente"));
    // The jumps in this document only go between its own nodes.
    QVERIFY(!scan.LinkedDocumentMet());
}

// The English variant is named by no window, yet it takes node 3 and the description of its
// Italian twin, with a note naming the language, and is not counted as unlinked.
void tst_FileManager::languageVariantsJoin()
{
    Corso corso;
    NwFileScan scan;
    scan.Scan(corso.ctx.document.Model());
    QCOMPARE(corso.entry(scan, QStringLiteral("testo[ITA].txt")).Description(),
             QStringLiteral(" - Finestra del nodo 3 (Fin. Testo)"));
    const NwFileEntry &english = corso.entry(scan, QStringLiteral("testo[ENG].txt"));
    QCOMPARE(english.Nodes, QStringLiteral("3"));
    QCOMPARE(english.Description(),
             QStringLiteral(" - Finestra del nodo 3 (Fin. Testo) (file relativo alla lingua Inglese)"));
    QVERIFY(!english.Unlinked);
}

// RowOf maps a full path to its row in the window's list, and the row shows the same texts as the
// scan.
void tst_FileManager::windowShowsTheList()
{
    Corso corso;
    const auto manager = corso.manager();
    QTreeWidget *list = manager->List();
    const int row = manager->RowOf(corso.folder + QStringLiteral("/foto.png"));
    QVERIFY(row >= 0);
    const QTreeWidgetItem *item = list->topLevelItem(row);
    QCOMPARE(item->text(frmFileManager::ColName), QStringLiteral("foto.png"));
    QCOMPARE(item->text(frmFileManager::ColSize), QStringLiteral("2 KB"));
    QCOMPARE(item->text(frmFileManager::ColModified), QStringLiteral("05/03/26 14.07.09"));
    QCOMPARE(item->text(frmFileManager::ColNode), QStringLiteral("1, 2, 3"));
    // The title shows the total in MB with a decimal comma; the files here add up to a few tens of
    // KB, so it reads 0,0.
    QVERIFY(manager->windowTitle().startsWith(QStringLiteral("Gestione file - Dimensione totale del documento: 0,0")));
    QVERIFY(manager->windowTitle().endsWith(QStringLiteral(" MB")));
    // The document is selected: jumping is off (node 0), optimising too.
    QVERIFY(!manager->JumpEnabled());
    QVERIFY(!manager->OptimiseEnabled());
    // Selecting a file that nodes use turns both commands on.
    manager->SelectRows({row});
    QVERIFY(manager->JumpEnabled());
    QVERIFY(manager->OptimiseEnabled());
    QCOMPARE(manager->DescriptionText(), corso.entry(manager->Files(), QStringLiteral("foto.png")).Description());
}

// The three queued answers are an empty answer, "0" and "3": the first two are rejected with the
// error message, so the prompt appears three times before node 3 is accepted.
void tst_FileManager::jumpAsksForTheNode()
{
    Corso corso;
    const auto manager = corso.manager();
    manager->SelectRows({manager->RowOf(corso.folder + QStringLiteral("/foto.png"))});
    corso.ui.queueAnswer(QString());
    corso.ui.queueAnswer(QStringLiteral("0"));
    corso.ui.queueAnswer(QStringLiteral("3"));
    manager->JumpToNode();
    QCOMPARE(manager->JumpNode(), 3);
    const QString prompt = QStringLiteral("INPUT Il file selezionato è presente nei nodi: 1, 2, 3. Specifica il nodo a "
                                          "cui saltare -> ");
    const QStringList lines = corso.ui.transcript();
    QCOMPARE(lines.filter(prompt).size(), 3);
    QCOMPARE(lines.filter(QStringLiteral("E' necessario specificare il numero del nodo a cui saltare.")).size(), 2);

    // Cancel ends without a jump; a file of one node jumps without asking.
    const auto again = corso.manager();
    again->SelectRows({again->RowOf(corso.folder + QStringLiteral("/foto.png"))});
    corso.ui.queueAnswer(QStringLiteral("Cancel"));
    again->JumpToNode();
    QCOMPARE(again->JumpNode(), 0);
    again->SelectRows({again->RowOf(corso.folder + QStringLiteral("/FOTO.JPG"))});
    again->JumpToNode();
    QCOMPARE(again->JumpNode(), 2);
}

// An unlinked file cannot be jumped from: the command is off, and calling it anyway only shows a
// warning.
void tst_FileManager::jumpFromAnUnusedFileIsRefused()
{
    Corso corso;
    const auto manager = corso.manager();
    manager->SelectRows({manager->RowOf(corso.folder + QStringLiteral("/vecchio.txt"))});
    QVERIFY(!manager->JumpEnabled());
    manager->JumpToNode();
    QCOMPARE(manager->JumpNode(), 0);
    QCOMPARE(corso.ui.transcript().last(),
             QStringLiteral("MESSAGE warning Arvendo Nodeweave | Il file selezionato non è utilizzato dal documento."));
}

// The image dialog is replaced by a lambda that records the path and writes 5000 bytes as the
// edited picture; a selection of two files, and a vector WMF file, are refused before the dialog
// opens.
void tst_FileManager::optimiseRefusals()
{
    Corso corso;
    corso.file(QStringLiteral("schema.WMF"), 100);
    const auto manager = corso.manager();
    QStringList opened;
    manager->SetImageDialog([&opened](const QString &path) {
        opened << path;
        TestEnvironment::writeFile(path, QByteArray(5000, 'y'));
        return true;
    });
    const int foto = manager->RowOf(corso.folder + QStringLiteral("/foto.png"));
    manager->SelectRows({foto, manager->RowOf(corso.folder + QStringLiteral("/FOTO.JPG"))});
    manager->Optimise();
    QCOMPARE(corso.ui.transcript().last(),
             QStringLiteral("MESSAGE information Arvendo Nodeweave | E' necessario selezionare un singolo file prima di "
                            "richiamare questa funzione.\\nE' possibile ridurre le dimensioni di un solo file alla volta."));
    manager->SelectRows({manager->RowOf(corso.folder + QStringLiteral("/schema.WMF"))});
    manager->Optimise();
    QCOMPARE(corso.ui.transcript().last(),
             QStringLiteral("MESSAGE information Arvendo Nodeweave | L'immagine specificata è vettoriale e non può essere "
                            "ridotta.\\nschema.WMF"));
    // An empty list shows neither refusal reached the dialog.
    QVERIFY(opened.isEmpty());
    // After a save the entry shows the new size.
    manager->SelectRows({foto});
    manager->Optimise();
    QCOMPARE(opened, QStringList{corso.folder + QStringLiteral("/foto.png")});
    // 5000 bytes shows as "5 KB", so the row is refreshed after the dialog returns.
    QCOMPARE(manager->List()->topLevelItem(foto)->text(frmFileManager::ColSize), QStringLiteral("5 KB"));
}

// Selects and hides the only unlinked file; both commands then stay off until a new Scan() brings
// the row back.
void tst_FileManager::hideUnlinkedOnceUntilRescan()
{
    Corso corso;
    const auto manager = corso.manager();
    const int before = manager->List()->topLevelItemCount();
    manager->SelectUnlinked();
    QCOMPARE(manager->List()->selectedItems().size(), 1);
    QCOMPARE(manager->List()->selectedItems().first()->text(0), QStringLiteral("vecchio.txt"));
    manager->HideUnlinked();
    QCOMPARE(manager->List()->topLevelItemCount(), before - 1);
    QCOMPARE(manager->RowOf(corso.folder + QStringLiteral("/vecchio.txt")), -1);
    // The actions are found by their menu texts, & accelerator included.
    const QList<QAction *> items = manager->findChildren<QAction *>();
    for (QAction *action : items) {
        if (action->text() == QStringLiteral("&Nascondi file non collegati")
            || action->text() == QStringLiteral("&Seleziona file non collegati"))
            QVERIFY(!action->isEnabled());
    }
    manager->Scan();
    QCOMPARE(manager->List()->topLevelItemCount(), before);
}

// "No" leaves the file in place; "Yes" moves it into Trash/files under the environment's data
// folder and removes its row. A file the document uses gets a sterner question.
void tst_FileManager::deleteGoesToTheTrash()
{
    Corso corso;
    const auto manager = corso.manager();
    const QString stray = corso.folder + QStringLiteral("/vecchio.txt");
    manager->SelectRows({manager->RowOf(stray)});
    corso.ui.queueAnswer(QStringLiteral("No"));
    manager->DeleteSelected();
    QVERIFY(QFileInfo::exists(stray));
    QVERIFY(corso.ui.transcript().last().contains(
        QStringLiteral("| Sei sicuro di voler eliminare tutti i file selezionati? -> No")));

    corso.ui.queueAnswer(QStringLiteral("Yes"));
    manager->DeleteSelected();
    QVERIFY(!QFileInfo::exists(stray));
    QVERIFY(QFileInfo::exists(corso.env.dataFolder() + QStringLiteral("/Trash/files/vecchio.txt")));
    QCOMPARE(manager->RowOf(stray), -1);

    // A used file asks the sterner question.
    manager->SelectRows({manager->RowOf(corso.folder + QStringLiteral("/foto.png"))});
    corso.ui.queueAnswer(QStringLiteral("No"));
    manager->DeleteSelected();
    QVERIFY(corso.ui.transcript().last().contains(
        QStringLiteral("| ATTENZIONE! Alcuni file selezionati sono utilizzati dal documento. Sei sicuro di volerli "
                       "eliminare? -> No")));
}

// The queued answers are the folder name and Yes to the create-path question; the file ends up in
// archivio inside the document's folder with its content unchanged.
void tst_FileManager::moveIntoANewFolder()
{
    Corso corso;
    const auto manager = corso.manager();
    const QString stray = corso.folder + QStringLiteral("/vecchio.txt");
    manager->SelectRows({manager->RowOf(stray)});
    corso.ui.queueAnswer(QStringLiteral("archivio"));
    corso.ui.queueAnswer(QStringLiteral("Yes"));
    manager->MoveSelected();
    const QStringList lines = corso.ui.transcript();
    QVERIFY(lines.filter(QStringLiteral("INPUT Inserisci il nome della cartella in cui spostare tutti i files "
                                        "selezionati. -> archivio")).size() == 1);
    QVERIFY(lines.filter(QStringLiteral("Il percorso specificato non esiste.\\nVuoi crearlo? -> Yes")).size() == 1);
    QVERIFY(!QFileInfo::exists(stray));
    QCOMPARE(TestEnvironment::readFile(corso.folder + QStringLiteral("/archivio/vecchio.txt")), QByteArray(512, 'x'));
    QCOMPARE(manager->RowOf(stray), -1);
}

// The list has 160 lines: the document, nine fixture entries and 150 extras, more than one A4 page
// holds.
void tst_FileManager::printsEveryLinePageAfterPage()
{
    Corso corso;
    for (int i = 0; i < 150; ++i)
        corso.file(QStringLiteral("extra%1.txt").arg(i, 3, 10, QLatin1Char('0')), 10);
    const auto manager = corso.manager();
    const QString pdf = corso.env.path(QStringLiteral("elenco.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        QVERIFY(manager->PrintList(writer));
    }
    // 160 lines do not fit one A4 page: every line is printed, on more pages.
    const QByteArray bytes = TestEnvironment::readFile(pdf);
    // Latin-1 maps every byte to one character, so the binary PDF text can be searched; the
    // lookahead counts page objects and skips the /Pages tree node.
    const int pages = int(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
}

// Skipped where a printer exists; without one, Print warns and then takes the queued answer as the
// path of a PDF to write instead.
void tst_FileManager::withoutAPrinterTheListGoesToAPdf()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this system has a printer");
    Corso corso;
    const auto manager = corso.manager();
    const QString pdf = corso.env.path(QStringLiteral("stampa/elenco.pdf"));
    corso.ui.queueAnswer(pdf);
    manager->Print();
    QVERIFY(corso.ui.transcript().contains(
        QStringLiteral("MESSAGE warning Arvendo Nodeweave | La stampante non è pronta.")));
    // The written file must begin with the PDF header.
    QVERIFY(TestEnvironment::readFile(pdf).startsWith("%PDF"));
}

QTEST_MAIN(tst_FileManager)
#include "tst_FileManager.moc"
