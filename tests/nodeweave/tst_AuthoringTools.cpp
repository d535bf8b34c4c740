// The favourites window and the ready-made buttons it hands to the page,
// and "Ottimi&zza Immagine" on the selected window: refusals, the new file
// a saved copy brings, and the links that show the window.

#include "ILinkEditor.h"
#include "NwButtonInsert.h"
#include "NwContext.h"
#include "NwReduceImage.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "classButtonSupply.h"
#include "frmButtonSupply.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "ui/ScriptedUiServices.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

const QString kTitle = QStringLiteral("Arvendo Nodeweave");

// The link dialog as the author answers it: confirmed with one link, or cancelled.
class AnsweringEditor : public ILinkEditor
{
public:
    explicit AnsweringEditor(bool confirm, bool withLink = true) : mConfirm(confirm), mWithLink(withLink) {}
    void SetIsStartLink(bool) override {}
    void SetMaxLinks(qint16) override {}
    void CreateLinkList() override {}
    void SetLinks(const XeLinkSet &) override {}
    // A confirmed dialog answers 1 and a cancelled one 2. cancelledLinksInsertNothing relies on
    // the 2 to make Insert give up before it copies a picture or stores a button.
    int Show() override { return mConfirm ? 1 : 2; }
    // The dialog reports a change only when it was confirmed and a link was wanted. With withLink
    // false, confirmedWithoutLinksInserts expects a button with no links, even though GetLinks
    // would still hand one over.
    bool Modified() const override { return mConfirm && mWithLink; }
    void GetLinks(XeLinkSet &target) override
    {
        // Clearing first leaves exactly one jump to node 1, whatever the target held;
        // insertBringsPicturesAlong checks that Links.Count() is 1.
        target.Clear();
        target.Add(XeLink(ActJumpToNode, QStringLiteral("1"), 1));
    }

private:
    bool mConfirm;
    bool mWithLink;
};

// Builds a favourite with a caption and an optional up picture, always sized 900 by 450. The
// picture is the path of a file in the button library, which Insert is expected to copy into the
// document folder.
XeButton favourite(const QString &caption, const QString &picture = {})
{
    XeButton b;
    b.Caption = caption;
    b.UpImage = picture;
    b.Width = 900;
    b.Height = 450;
    return b;
}

// A document of one node: a background, a text window, an image window in
// zoom mode and one that shows only when a button's link brings it up.
struct Page
{
    // Each Page has its own environment, so the files one test writes never meet another test's
    // files.
    TestEnvironment env;
    ScriptedUiServices ui;
    NwContext ctx{ui};
    // The "Corso" folder holds the document file, the window pictures and any pictures Insert or
    // the reduce command bring in.
    QString folder;
    // The editor factory reads confirm and withLink each time it builds a dialog, so a test may
    // change them after constructing Page and before calling Insert.
    bool confirm = true;
    bool withLink = true;

    Page()
    {
        // endProgram does nothing here, so a call to it during a test has no effect on the test
        // run.
        ctx.endProgram = [] {};
        ctx.linker.SetEditorFactory([this] { return std::make_unique<AnsweringEditor>(confirm, withLink); });
        folder = env.path(QStringLiteral("Corso"));
        QDir().mkpath(folder);
        // The contents are only marker bytes; the tests compare names and bytes to see which file
        // was copied or kept.
        TestEnvironment::writeFile(folder + QStringLiteral("/foto.png"), "photo");
        TestEnvironment::writeFile(folder + QStringLiteral("/nota.txt"), "text");
        TestEnvironment::writeFile(folder + QStringLiteral("/schema.wmf"), "vector");
        ctx.document.Reset([&](XeDocument &d) {
            d.SetFileName(folder + QStringLiteral("/corso.dmt"));
            XeNode *node = d.AddNode();
            auto back = std::make_unique<XeWindow>(XeWindow::Background, &d);
            back->FileName = folder + QStringLiteral("/foto.png");
            back->Id = 1;
            XeButton show;
            // This link shows window 4 and carries its file name. reduceImageTakesTheNewFile
            // expects only that name to change when the picture is replaced.
            show.Links.Add(XeLink(ActShowWindow, QStringLiteral("3|4|foto.png|||0|0"), 1));
            back->AddButton(show);
            node->AddWindow(true, std::move(back));
            auto text = std::make_unique<XeWindow>(XeWindow::Text, &d);
            text->FileName = folder + QStringLiteral("/nota.txt");
            text->Id = 2;
            node->AddWindow(true, std::move(text));
            auto zoom = std::make_unique<XeWindow>(XeWindow::Image, &d);
            zoom->FileName = folder + QStringLiteral("/schema.wmf");
            // ImageMode 0 is the zoom mode. It makes Insert refuse buttons, and together with the
            // .wmf name it makes the reduce command refuse a vector picture.
            zoom->ImageMode = 0;
            zoom->Id = 3;
            node->AddWindow(true, std::move(zoom));
            auto shown = std::make_unique<XeWindow>(XeWindow::Image, &d);
            shown->FileName = folder + QStringLiteral("/foto.png");
            shown->Id = 4;
            // The reduce command hands its editor 200 by 100 for this window, one fifteenth of
            // each of these numbers.
            shown->Width = 3000;
            shown->Height = 1500;
            // Not primary: the window appears only when the background button's link shows it.
            node->AddWindow(false, std::move(shown));
        });
    }

    // Looks the window up by its Id on node 1, not by its position in the node.
    const XeWindow &window(qint16 id) const { return *ctx.document.Model().Nodes(1)->FindWinById(id); }
    // Empty when nothing was recorded, so a comparison with an expected message fails instead of
    // reading past the list.
    QString lastLine() const { return ui.transcript().isEmpty() ? QString() : ui.transcript().last(); }
};

} // namespace

class tst_AuthoringTools : public QObject
{
    Q_OBJECT
private slots:
    void placesShowTheFavourites();
    void sixthFavouriteChangesNothing();
    void dropOnPlaces();
    void removingSavesAtOnce();
    void insertRefusedByTheWindow_data();
    void insertRefusedByTheWindow();
    void insertBringsPicturesAlong();
    void cancelledLinksInsertNothing();
    void confirmedWithoutLinksInserts();
    void reduceImageRefusals_data();
    void reduceImageRefusals();
    void reduceImageTakesTheNewFile();
    void reduceImageKeepsTheOldFileOnNo();

private:
    // Lives for the whole run, so the tests that build no Page still write inside it.
    TestEnvironment mEnv;
};

// The window has six places. The two favourites fill places 0 and 1, which can be dragged and show
// no caption text. Places 2 to 5 are empty, cannot be dragged and show the padded "<vuoto>"
// caption.
void tst_AuthoringTools::placesShowTheFavourites()
{
    classButtonSupply supply;
    supply.AddButton(favourite(QStringLiteral("A")));
    supply.AddButton(favourite(QStringLiteral("B")));
    frmButtonSupply window(supply, nullptr);
    QCOMPARE(window.windowTitle(), QStringLiteral("Preferiti"));
    QCOMPARE(frmButtonSupply::EmptyCaption(), QStringLiteral("                    <vuoto>"));
    for (int place = 0; place < 2; ++place) {
        QVERIFY(window.PlaceDraggable(place));
        QCOMPARE(window.PlaceCaption(place), QString());
    }
    for (int place = 2; place < 6; ++place) {
        QVERIFY(!window.PlaceDraggable(place));
        QCOMPARE(window.PlaceCaption(place), frmButtonSupply::EmptyCaption());
    }
}

// The supply holds at most five buttons. A sixth added after the window is built is dropped: the
// count stays 5 and place 5 stays empty.
void tst_AuthoringTools::sixthFavouriteChangesNothing()
{
    classButtonSupply supply;
    for (int i = 1; i <= 5; ++i)
        supply.AddButton(favourite(QStringLiteral("B%1").arg(i)));
    frmButtonSupply window(supply, nullptr);
    supply.AddButton(favourite(QStringLiteral("B6")));
    QCOMPARE(supply.BtnCount(), 5);
    QVERIFY(window.PlaceDraggable(4));
    QVERIFY(!window.PlaceDraggable(5));
    QCOMPARE(window.PlaceCaption(5), frmButtonSupply::EmptyCaption());
}

// A drop onto itself, onto an empty place or from an empty place is refused and keeps the order.
// Moving place 0 onto place 2 turns A, B, C into B, C, A: the dragged button goes to the target
// place and the ones between shift up.
void tst_AuthoringTools::dropOnPlaces()
{
    classButtonSupply supply;
    for (const char *c : {"A", "B", "C"})
        supply.AddButton(favourite(QLatin1String(c)));
    frmButtonSupply window(supply, nullptr);
    const auto order = [&supply] {
        QStringList list;
        for (const XeButton &b : supply.Buttons())
            list << b.Caption;
        return list;
    };
    const QStringList before = order();
    QVERIFY(!window.DropOnPlace(0, 0));   // onto itself
    QVERIFY(!window.DropOnPlace(0, 4));   // onto an empty place
    QVERIFY(!window.DropOnPlace(4, 0));   // from an empty place
    QCOMPARE(order(), before);
    QVERIFY(window.DropOnPlace(0, 2));
    QCOMPARE(order(), (QStringList{before.at(1), before.at(2), before.at(0)}));
}

// Places count from 0 and Item from 1, so place 0 is Item(1). Removing it runs the saver at once.
// The saved file then holds the one remaining button, and place 1 becomes empty. Removing an empty
// place changes nothing.
void tst_AuthoringTools::removingSavesAtOnce()
{
    TestEnvironment env;
    classButtonSupply supply;
    for (const char *c : {"A", "B"})
        supply.AddButton(favourite(QLatin1String(c)));
    frmButtonSupply window(supply, nullptr);
    const QString file = env.path(QStringLiteral("Pulsanti/btnfav.dat"));
    window.SetSaver([&supply, &file] { supply.SaveToFile(file); });
    const QString removed = supply.Item(1)->Caption;
    window.RemoveAt(0);
    QVERIFY(QFileInfo::exists(file));
    classButtonSupply loaded;
    QVERIFY(loaded.LoadFromFile(file));
    QCOMPARE(loaded.BtnCount(), 1);
    QVERIFY(loaded.Item(1)->Caption != removed);
    QCOMPARE(window.PlaceCaption(1), frmButtonSupply::EmptyCaption());
    window.RemoveAt(3);   // an empty place: nothing
    QCOMPARE(supply.BtnCount(), 1);
}

void tst_AuthoringTools::insertRefusedByTheWindow_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("message");
    // Window 2 is the text window and window 3 the image window in zoom mode; each refusal has its
    // own wording.
    QTest::newRow("text window") << 2
                                 << "MESSAGE warning Arvendo Nodeweave | Non è possibile inserire i pulsanti nella "
                                    "finestra selezionata.";
    QTest::newRow("image window in zoom mode")
        << 3
        << "MESSAGE warning Arvendo Nodeweave | Non è possibile inserire i pulsanti nella finestra Immagine se questa "
           "non è nella modalità 'Pulsanti'.";
}

// A refused insert returns an invalid handle, writes the warning as the last transcript line and
// leaves the document unmodified.
void tst_AuthoringTools::insertRefusedByTheWindow()
{
    QFETCH(int, window);
    QFETCH(QString, message);
    Page page;
    NwButtonInsert insert(page.ctx);
    const XeObjectHandle added = insert.Insert({1, qint16(window)}, favourite(QStringLiteral("A")), QPoint(100, 100));
    QVERIFY(!added.IsValid());
    QCOMPARE(page.lastLine(), message);
    QVERIFY(!page.ctx.document.Modified());
}

// The library picture has the same name as a different file already in the document folder. Insert
// copies it in as "avanti (2).png" and leaves the author's file as it was. The button lands at the
// drop point, and a single node undo takes it away again.
void tst_AuthoringTools::insertBringsPicturesAlong()
{
    Page page;
    // The library's picture, and a different file of the same name in the document folder.
    const QString library = page.env.path(QStringLiteral("Pulsanti/avanti.png"));
    TestEnvironment::writeFile(library, "library picture");
    TestEnvironment::writeFile(page.folder + QStringLiteral("/avanti.png"), "author's own");
    NwButtonInsert insert(page.ctx);
    const XeObjectHandle added = insert.Insert({1, 1}, favourite(QStringLiteral("Avanti"), library), QPoint(300, 450));
    QVERIFY(added.IsValid());
    const XeButton stored = *page.window(1).ButtonById(added.Id);
    QCOMPARE(stored.Left, 300);
    QCOMPARE(stored.top, 450);
    QCOMPARE(stored.UpImage, page.folder + QStringLiteral("/avanti (2).png"));
    QCOMPARE(TestEnvironment::readFile(stored.UpImage), QByteArray("library picture"));
    QCOMPARE(TestEnvironment::readFile(page.folder + QStringLiteral("/avanti.png")), QByteArray("author's own"));
    QCOMPARE(stored.Links.Count(), 1);
    QVERIFY(page.ctx.document.Modified());
    QVERIFY(page.ctx.document.CanUndo());
    QVERIFY(page.ctx.document.UndoNode());
    QVERIFY(!page.window(1).ButtonById(added.Id).has_value());
}

// With the link dialog cancelled, the background keeps only its own button, no picture is copied
// into the folder and the document stays unmodified.
void tst_AuthoringTools::cancelledLinksInsertNothing()
{
    Page page;
    page.confirm = false;
    const QString library = page.env.path(QStringLiteral("Pulsanti/indietro.png"));
    TestEnvironment::writeFile(library, "picture");
    NwButtonInsert insert(page.ctx);
    QVERIFY(!insert.Insert({1, 1}, favourite(QStringLiteral("Indietro"), library), QPoint()).IsValid());
    QCOMPARE(page.window(1).Btn().size(), 1);
    QVERIFY(!QFileInfo::exists(page.folder + QStringLiteral("/indietro.png")));
    QVERIFY(!page.ctx.document.Modified());
}

void tst_AuthoringTools::confirmedWithoutLinksInserts()
{
    Page page;
    page.withLink = false;
    NwButtonInsert insert(page.ctx);
    const XeObjectHandle added = insert.Insert({1, 1}, favourite(QStringLiteral("Titolo")), QPoint());
    QVERIFY(added.IsValid());
    QCOMPARE(page.window(1).ButtonById(added.Id)->Links.Count(), 0);
}

// A window of 0 stands for no selection: Run then gets a default handle. A non-empty fileName is
// set on the window before Run.
void tst_AuthoringTools::reduceImageRefusals_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing selected") << 0 << "" << "Nessuna finestra selezionata.";
    QTest::newRow("a slide on the background")
        << 1 << "presentazione.PLY"
        << "Per modificare la diapositiva inserita nella finestra Sfondo è necessario richiamare Arvendo Vedrova.";
    QTest::newRow("a text window") << 2 << ""
                                   << "Non è possibile utilizzare la finestra di Ottimizzazione Immagine per "
                                      "l'oggetto selezionato.";
    QTest::newRow("a vector picture") << 3 << ""
                                      << "schema.wmf\\n\\nL'immagine specificata è vettoriale e non può essere ridotta.";
}

// For every refusal the editor callback must never run, and the refusal comes as an information
// message.
void tst_AuthoringTools::reduceImageRefusals()
{
    QFETCH(int, window);
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    Page page;
    if (!fileName.isEmpty())
        page.ctx.document.EditWindow({1, qint16(window)}, [&](XeWindow &w) {
            w.FileName = page.folder + QLatin1Char('/') + fileName;
            return true;
        });
    bool opened = false;
    NwReduceImage command(page.ctx, [&opened](const QString &file, int, int) {
        opened = true;
        return NwReduceImage::Outcome{false, file};
    });
    QVERIFY(!command.Run(window ? XeWindowHandle{1, qint16(window)} : XeWindowHandle()));
    QVERIFY(!opened);
    QCOMPARE(page.lastLine(), QStringLiteral("MESSAGE information Arvendo Nodeweave | ") + message);
}

// Window 4's picture is handed to the editor with 200 by 100. The author saves a JPEG copy in
// another folder, and answering Yes brings it into the document folder as foto.jpg. Window 4 and
// the link that shows it then name the new file, while the background keeps foto.png.
void tst_AuthoringTools::reduceImageTakesTheNewFile()
{
    Page page;
    QString given;
    int width = 0, height = 0;
    // The author saved the picture as JPEG in another folder.
    const QString elsewhere = page.env.path(QStringLiteral("altrove/foto.jpg"));
    TestEnvironment::writeFile(elsewhere, "jpeg");
    NwReduceImage command(page.ctx, [&](const QString &file, int w, int h) {
        given = file;
        width = w;
        height = h;
        return NwReduceImage::Outcome{true, elsewhere};
    });
    // The answer is queued before Run, so the replace question is answered from the queue, and the
    // transcript records it with "-> Yes".
    page.ui.queueAnswer(QStringLiteral("Yes"));
    QVERIFY(command.Run({1, 4}));
    QCOMPARE(given, page.folder + QStringLiteral("/foto.png"));
    QCOMPARE(width, 200);
    QCOMPARE(height, 100);
    QVERIFY(page.lastLine().contains(QStringLiteral("L'immagine originale è stata salvata con un altro nome o formato. "
                                                    "Vuoi sostituirla con la nuova copia? -> Yes")));
    QCOMPARE(page.window(4).FileName, page.folder + QStringLiteral("/foto.jpg"));
    QCOMPARE(TestEnvironment::readFile(page.folder + QStringLiteral("/foto.jpg")), QByteArray("jpeg"));
    // The button's link that shows window 4 names the new file; nothing else changed.
    QCOMPARE(page.window(1).Btn().first().Links.Item(1).Data, QStringLiteral("3|4|foto.jpg|||0|0"));
    QCOMPARE(page.window(1).FileName, page.folder + QStringLiteral("/foto.png"));
}

// Answering No keeps the window's old file and leaves the document unmodified, even though the
// editor reported a saved copy.
void tst_AuthoringTools::reduceImageKeepsTheOldFileOnNo()
{
    Page page;
    const QString copy = page.folder + QStringLiteral("/Copia di foto.png");
    TestEnvironment::writeFile(copy, "smaller");
    NwReduceImage command(page.ctx, [&](const QString &, int, int) { return NwReduceImage::Outcome{true, copy}; });
    page.ui.queueAnswer(QStringLiteral("No"));
    QVERIFY(command.Run({1, 1}));
    QCOMPARE(page.window(1).FileName, page.folder + QStringLiteral("/foto.png"));
    QVERIFY(!page.ctx.document.Modified());
}

QTEST_MAIN(tst_AuthoringTools)
#include "tst_AuthoringTools.moc"
