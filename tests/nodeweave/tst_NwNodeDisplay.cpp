/*
 * Drives NwNodeDisplay against a recording host and sound, so each test can check which pooled
 * viewer a window was bound to, the copy of the window that viewer was handed, the calls it
 * received and the warnings that reached the scripted UI. Page builds a two-node, 640x480 document
 * and adds windows to node 1. A test sets modes or hooks, shows the node, then changes windows,
 * links or the document. It compares viewer state, the unchanged document and the message
 * transcript. Element(kind, i) and ElementCount expose each kind's pool of viewers; primary
 * windows take index 0, extra windows take later indices.
 */
#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "RecordingViewer.h"
#include "TestEnvironment.h"
#include "XeNode.h"
#include "XeTwips.h"
#include "ui/ScriptedUiServices.h"

#include <QFile>
#include <QTest>

namespace {

// A one-node document on a page of recording viewers.
struct Page
{
    // Members are built in declaration order, so display is built after the context, host and
    // sound it is given, and it is destroyed before them.
    TestEnvironment env;
    ScriptedUiServices ui;
    NwContext ctx{ui};
    RecordingHost host;
    RecordingSound sound;
    NwNodeDisplay display{ctx, host, sound};

    Page()
    {
        // Two nodes are made so that a jump has a target. The 640x480 page size is what
        // backgroundFillsThePage and the fitted-picture rows of zeroSizeWindows are measured
        // against.
        ctx.document.Reset([this](XeDocument &document) {
            document.SetFileName(env.path(QStringLiteral("Corso/corso.dmt")));
            document.AddNode();
            document.AddNode();
            document.Prefs.Width = 640;
            document.Prefs.Height = 480;
        });
    }
    // Dereferences the node without a check, so the number must lie between 1 and the document's
    // node count.
    XeNode &node(int number = 1) { return *ctx.document.Model().Nodes(number); }
    // Creates or overwrites the file with one byte. The window then points at a file that exists
    // and is not empty.
    QString file(const QString &name)
    {
        const QString path = env.path(QStringLiteral("Corso/") + name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write("x");
        return path;
    }
    // Always adds to node 1. An empty name leaves FileName empty and creates no file. Width and
    // height are in twips, with a default of 1500 each. The returned pointer is the one the node
    // keeps.
    XeWindow *add(int kind, const QString &name, bool primary = true, int width = 1500, int height = 1500)
    {
        auto window = std::make_unique<XeWindow>(kind, ctx.document.Model().Nodes(1)->Document());
        window->FileName = name.isEmpty() ? QString() : file(name);
        window->Width = width;
        window->Height = height;
        return node().AddWindow(primary, std::move(window));
    }
    RecordingViewer *viewer(const XeWindow *window) const
    {
        // The static_cast relies on the RecordingHost making every element as a RecordingViewer. A
        // window with no bound viewer yields a null pointer.
        return static_cast<RecordingViewer *>(display.ViewerOf(window));
    }
    QStringList messages() const
    {
        QStringList lines;
        for (const QString &line : ui.transcript())
            if (line.startsWith(QLatin1String("MESSAGE")))
                lines << line;
        return lines;
    }
    static QString warning(const QString &text)
    {
        // The text goes through the same escaping the transcript uses, so an expected line with
        // "\n\n" compares equal to the recorded one.
        return QStringLiteral("MESSAGE warning Arvendo Nodeweave | ") + ScriptedUiServices::escaped(text);
    }
};

} // namespace

class tst_NwNodeDisplay : public QObject
{
    Q_OBJECT
private slots:
    void handedSettings_data();
    void handedSettings();
    void zeroSizeWindows_data();
    void zeroSizeWindows();
    void nodeWithoutBackgroundShowsBorder();
    void backgroundFillsThePage();
    void emptyBackgroundFile();
    void missingFileReportedOnceOthersShown();
    void failedLoadReportedOnceOthersShown();
    void shrinkingWindowListNeitherSkipsNorRepeats();
    void visitedNodeEffectsAndSound_data();
    void visitedNodeEffectsAndSound();
    void captureModePlaysNothing();
    void databaseWindowReportedOnce();
    void internetWithoutEngine();
    void videoInReaderMode();
    void nonPrimaryWindowsGetTheirOwnElements();
    void hideLinkedWindowsFollowsChainsAndCycles();
    void pruneRemovesLinksWithoutHotWords();
    void reloadTextWindows();
    void documentChangesReachThePage();
};

// What each kind's viewer is handed in the editor and in reader mode.
void tst_NwNodeDisplay::handedSettings_data()
{
    // The first five columns set up the window and the mode. The handed* columns are what the
    // viewer's loaded copy must hold. entrance says whether an "Entrance <effect>" call is
    // expected.
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("play");
    QTest::addColumn<int>("imageMode");
    QTest::addColumn<int>("actionMode");
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("handedActionMode");
    QTest::addColumn<int>("handedMoveMode");
    QTest::addColumn<bool>("handedTransparent");
    QTest::addColumn<bool>("entrance");

    // Each row is image kind 3 in button mode (imageMode 1) with action mode 1. The viewer gets
    // action mode 0, while move mode 2 is kept.
    QTest::newRow("image buttons, page toggle dropped") << 3 << false << 1 << 1 << false << 0 << 0 << 2 << false << false;
    QTest::newRow("image buttons, zoom on click dropped") << 3 << true << 1 << 3 << false << 0 << 0 << 2 << false << false;
    // With action mode 2 the action survives, but the viewer's move mode becomes 0. Compare the
    // zoom row below, where imageMode 0 keeps both 3 and 2.
    QTest::newRow("image buttons, move keeps no move mode") << 3 << true << 1 << 2 << false << 0 << 2 << 0 << false << false;
    QTest::newRow("image zoom keeps its modes") << 3 << true << 0 << 3 << false << 0 << 3 << 2 << false << false;
    QTest::newRow("text editor, never transparent") << 7 << false << 1 << 0 << true << 0 << 0 << 2 << false << false;
    QTest::newRow("text reader, transparent") << 7 << true << 1 << 0 << true << 0 << 0 << 2 << true << false;
    // A text window is handed transparency only in reader mode and only without an effect. With
    // effect 5 it is opaque and gets its entrance.
    QTest::newRow("text reader with effect, opaque") << 7 << true << 1 << 0 << true << 5 << 0 << 2 << false << true;
    // In the editor, effect 5 gives no entrance call.
    QTest::newRow("editor plays no effect") << 3 << false << 0 << 0 << false << 5 << 0 << 2 << false << false;
    QTest::newRow("browser reader effect") << 1 << true << 1 << 0 << false << 2 << 0 << 2 << false << true;
    QTest::newRow("OLE keeps transparency") << 6 << true << 1 << 0 << true << 0 << 0 << 2 << true << false;
    QTest::newRow("video reader effect") << 5 << true << 1 << 0 << false << 16 << 0 << 2 << false << true;
}

void tst_NwNodeDisplay::handedSettings()
{
    QFETCH(int, kind);
    QFETCH(bool, play);
    Page page;
    // The mode is set before the window is added and shown, so the viewer is bound already in that
    // mode.
    page.ctx.pageController.setMode(play ? NwPageController::Mode::Reader : NwPageController::Mode::Work);
    XeWindow *window = page.add(kind, QStringLiteral("file.dat"));
    QFETCH(int, imageMode);
    QFETCH(int, actionMode);
    QFETCH(bool, transparent);
    QFETCH(int, effect);
    window->ImageMode = imageMode;
    window->ZoomProp.ActionMode = actionMode;
    window->ZoomProp.MoveMode = 2;
    window->TranspBackg = transparent;
    window->FxEffect.Mode = effect;
    // Left and top are in twips. With the 1500 default size they give the twips rectangle checked
    // against GeometryTwips.
    window->Left = 300;
    window->top = 450;

    // Passing true reloads the file, which is why the viewer's first recorded call must be Clear.
    page.display.ShowNode(true);

    RecordingViewer *viewer = page.viewer(window);
    QVERIFY(viewer);
    QVERIFY(viewer->loaded);
    QCOMPARE(viewer->PlayMode(), play);
    QTEST(viewer->loaded->ZoomProp.ActionMode, "handedActionMode");
    QTEST(viewer->loaded->ZoomProp.MoveMode, "handedMoveMode");
    QTEST(viewer->loaded->TranspBackg, "handedTransparent");
    QTEST(viewer->calls.contains(QStringLiteral("Entrance %1").arg(effect)), "entrance");
    QCOMPARE(viewer->GeometryTwips(), QRect(300, 450, 1500, 1500));
    QVERIFY(!viewer->isHidden());
    QCOMPARE(viewer->calls.first(), QStringLiteral("Clear"));   // reload reads the file again
    // The document keeps what was saved.
    QCOMPARE(window->ZoomProp.ActionMode, actionMode);
    QCOMPARE(window->TranspBackg, transparent);
    QVERIFY(page.messages().isEmpty());
}

void tst_NwNodeDisplay::zeroSizeWindows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("shown");

    // The text row ignores any natural size and gets 4000x3000 twips. The picture rows imply 15
    // twips per pixel: 200x100 px gives 3000x1500 twips.
    QTest::newRow("text") << 7 << QSize() << QSize(4000, 3000);
    QTest::newRow("picture within the page") << 3 << QSize(200, 100) << QSize(3000, 1500);
    // This picture is wider than the page. 1280x480 px is halved to 640x240 px, which is 9600x3600
    // twips, so the aspect ratio is kept.
    QTest::newRow("wide picture fitted") << 3 << QSize(1280, 480) << QSize(9600, 3600);
    // 640x960 px is halved to 320x480 px to fit the 480 px height, giving 4800x7200 twips.
    QTest::newRow("tall picture fitted") << 3 << QSize(640, 960) << QSize(4800, 7200);
    // 6400x4800 px is divided by 10 to 640x480 px, the whole page.
    QTest::newRow("huge picture fitted") << 3 << QSize(6400, 4800) << QSize(9600, 7200);
    QTest::newRow("video at its own size") << 5 << QSize(320, 240) << QSize(4800, 3600);
}

void tst_NwNodeDisplay::zeroSizeWindows()
{
    QFETCH(int, kind);
    QFETCH(QSize, natural);
    QFETCH(QSize, shown);
    Page page;
    // prepare runs on each viewer the host hands out, before it loads. Here it gives the viewer
    // the row's natural size.
    page.host.prepare = [natural](RecordingViewer *viewer) { viewer->natural = natural; };
    // Width and height 0 make the display derive the size from the kind and the natural size.
    XeWindow *window = page.add(kind, QStringLiteral("file.dat"), true, 0, 0);

    page.display.ShowNode(true);

    QCOMPARE(page.viewer(window)->size(), XeTwips::ToPixels(QRect(QPoint(), shown)).size());
    QCOMPARE(window->Width, 0);   // showing a node never edits the document
}

void tst_NwNodeDisplay::nodeWithoutBackgroundShowsBorder()
{
    Page page;
    // The background window is primary, so ShowNode binds it and the page border stays off.
    XeWindow *background = page.add(XeWindow::Background, QStringLiteral("sfondo.ply"));
    page.display.ShowNode(true);
    QVERIFY(!page.host.border);
    QVERIFY(page.display.Background() && !page.display.Background()->isHidden());

    // The next node starts with a text: the border shows, the background goes.
    auto text = std::make_unique<XeWindow>(XeWindow::Text);
    text->FileName = page.file(QStringLiteral("a.atx"));
    text->Width = text->Height = 1500;
    page.ctx.document.AddWindow(2, true, std::move(text));
    // Following the navigator lets the jump below hide node 1 and show node 2. Without it the
    // background would stay up.
    page.display.Follow(page.ctx.navigator);
    int next = 2;
    QVERIFY(page.ctx.navigator.JumpToNode(next, true, false));

    QVERIFY(page.host.border);
    QVERIFY(page.display.Background()->isHidden());
    // The freed background element is unbound as well as hidden, so it keeps no pointer into node
    // 1.
    QVERIFY(!page.display.Background()->Window().IsValid());
    Q_UNUSED(background);
}

void tst_NwNodeDisplay::backgroundFillsThePage()
{
    Page page;
    XeWindow *background = page.add(XeWindow::Background, QStringLiteral("foto.jpg"), true, 100, 100);
    page.display.ShowNode(true);
    // The page rectangle in twips is 640 and 480 pixels times XeTwips::PerPixel.
    const QRect pageTwips(0, 0, 640 * XeTwips::PerPixel, 480 * XeTwips::PerPixel);
    QCOMPARE(page.display.Background()->GeometryTwips(), pageTwips);
    auto *viewer = static_cast<RecordingViewer *>(page.display.Background());
    // Only the viewer's copy is stretched to the page. The document window keeps its 100x100
    // twips, as the next check shows.
    QCOMPARE(QSize(viewer->loaded->Width, viewer->loaded->Height), pageTwips.size());
    QCOMPARE(background->Width, 100);
    QCOMPARE(static_cast<RecordingViewer *>(page.display.Background())->calls.first(), QStringLiteral("Clear"));
}

void tst_NwNodeDisplay::emptyBackgroundFile()
{
    Page page;
    // A background with no file is reported once. The text after it is still shown.
    page.add(XeWindow::Background, QString());
    XeWindow *text = page.add(XeWindow::Text, QStringLiteral("a.atx"));
    page.display.ShowNode(true);
    QCOMPARE(page.messages(), QStringList{Page::warning(QStringLiteral("Nessun file inserito nella finestra."))});
    QVERIFY(page.display.IsShown(text));
}

void tst_NwNodeDisplay::missingFileReportedOnceOthersShown()
{
    Page page;
    XeWindow *image = page.add(XeWindow::Image, QStringLiteral("a.png"));
    XeWindow *missing = page.add(XeWindow::Text, QStringLiteral("b.atx"));
    XeWindow *browser = page.add(XeWindow::Browser, QStringLiteral("c.brw"));
    const QString path = missing->FileName;
    // The file is removed after the window was made, so the window points at a path that no longer
    // exists.
    QFile::remove(path);

    page.display.ShowNode(true);

    // The message is "File non trovato." followed by a blank line and then the full path. The
    // missing window gets no viewer at all.
    QCOMPARE(page.messages(), QStringList{Page::warning(QStringLiteral("File non trovato.\n\n") + path)});
    QVERIFY(page.display.IsShown(image));
    QVERIFY(page.display.IsShown(browser));
    QVERIFY(!page.display.IsShown(missing));
    QVERIFY(!page.display.ViewerOf(missing));
}

void tst_NwNodeDisplay::failedLoadReportedOnceOthersShown()
{
    Page page;
    XeWindow *first = page.add(XeWindow::Image, QStringLiteral("a.png"));
    XeWindow *broken = page.add(XeWindow::Text, QStringLiteral("b.atx"));
    // The window is added as non-primary and then marked Primary by hand. ShowNode shows it
    // because of the flag.
    XeWindow *last = page.add(XeWindow::Image, QStringLiteral("c.png"), false);
    last->Primary = true;
    const QString message = broken->FileName + QStringLiteral("\n\nErrore nel caricamento del file.");
    // Only the text viewer fails its load, and it supplies its own message. That message is passed
    // through unchanged.
    page.host.prepare = [message](RecordingViewer *viewer) {
        if (viewer->Kind() == XeWindow::Text) {
            viewer->loadResult = false;
            viewer->loadError = message;
        }
    };

    page.display.ShowNode(true);

    QCOMPARE(page.messages(), QStringList{Page::warning(message)});
    QVERIFY(page.display.IsShown(first));
    QVERIFY(page.display.IsShown(last));
    QVERIFY(!page.display.IsShown(broken));

    // A viewer that fails without saying why gets the window's own message.
    page.ui.clearTranscript();
    // This time the browser fails with no loadError. The display then words the message from the
    // window's kind.
    page.host.prepare = [](RecordingViewer *viewer) { viewer->loadResult = viewer->Kind() != XeWindow::Browser; };
    // All viewers are hidden and unbound before the broken window is removed, so no element still
    // points at it.
    page.display.HideAllViewers(true);
    page.node().RemoveWindow(broken);
    page.add(XeWindow::Browser, QStringLiteral("d.brw"));
    page.display.ShowNode(true);
    QCOMPARE(page.messages(), QStringList{Page::warning(QStringLiteral("Errore nella visualizzazione della finestra Browser."))});
}

void tst_NwNodeDisplay::shrinkingWindowListNeitherSkipsNorRepeats()
{
    Page page;
    QList<XeWindow *> windows;
    // Only t0 is added as primary. The loop below marks every window primary, so ShowNode shows
    // all five in order.
    for (int i = 0; i < 5; ++i)
        windows << page.add(XeWindow::Text, QStringLiteral("t%1.atx").arg(i), i == 0);
    for (XeWindow *window : windows)
        window->Primary = true;
    // The ids are kept instead of pointers because the windows are removed during the load. They
    // are looked up again with FindWinById.
    const qint16 thirdId = windows[2]->Id;
    const qint16 firstId = windows[0]->Id;
    // Showing the second window removes the first (already shown) and the
    // third (not yet shown): the fourth and fifth must each appear once.
    QHash<QString, int> loads;
    page.host.prepare = [&page, &loads, firstId, thirdId](RecordingViewer *viewer) {
        // onLoad fires inside the t1 load. At that point t0 is shown already and t2 is still ahead
        // in the list that ShowNode is walking.
        viewer->onLoad = [&page, &loads, firstId, thirdId](const XeWindow &window) {
            ++loads[window.FileName];
            if (window.FileName.endsWith(QLatin1String("t1.atx"))) {
                // The first window is hidden before it is removed, so no viewer stays bound to a
                // removed window.
                page.display.HideWindow(page.node().FindWinById(firstId), false);
                page.node().RemoveWindow(page.node().FindWinById(firstId));
                page.node().RemoveWindow(page.node().FindWinById(thirdId));
            }
        };
    };

    page.display.ShowNode(true);

    // t1, t3 and t4 remain. Each must be shown and loaded exactly once: t3 is not skipped when the
    // list shrinks under it, and t1 is not loaded again.
    QCOMPARE(page.node().WinCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        QVERIFY2(page.display.IsShown(page.node().Win(i)), qPrintable(page.node().Win(i)->FileName));
        QCOMPARE(loads.value(page.node().Win(i)->FileName), 1);
    }
    QVERIFY(page.messages().isEmpty());
}

void tst_NwNodeDisplay::visitedNodeEffectsAndSound_data()
{
    QTest::addColumn<bool>("noEffectsOnBack");
    QTest::addColumn<bool>("visited");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("effects");

    // Sound and the entrance effect are suppressed only for a node that was visited before and has
    // NoEffectsOnBack set.
    QTest::newRow("first visit") << true << false << true << true;
    QTest::newRow("back, no effects on back") << true << true << false << false;
    QTest::newRow("back, effects allowed") << false << true << true << true;
}

void tst_NwNodeDisplay::visitedNodeEffectsAndSound()
{
    QFETCH(bool, noEffectsOnBack);
    QFETCH(bool, visited);
    Page page;
    page.ctx.pageController.setMode(NwPageController::Mode::Reader);
    page.node().Prop.NoEffectsOnBack = noEffectsOnBack;
    page.node().Visited = visited;
    page.node().SndFile = page.file(QStringLiteral("nodo.wav"));
    XeWindow *text = page.add(XeWindow::Text, QStringLiteral("a.atx"));
    text->FxEffect.Mode = 7;

    // Passing false shows the node without reloading. Reader mode is needed for sound and effects
    // to play.
    page.display.ShowNode(false);

    QTEST(page.sound.calls.contains(QStringLiteral("Play ") + page.node().SndFile), "sound");
    QTEST(page.viewer(text)->calls.contains(QStringLiteral("Entrance 7")), "effects");
    // Showing the node marks it visited, whatever it held before.
    QVERIFY(page.node().Visited);
}

void tst_NwNodeDisplay::captureModePlaysNothing()
{
    Page page;
    page.ctx.pageController.setMode(NwPageController::Mode::Reader);
    // In capture mode the node sound is not played and there is no entrance. The sound object
    // records only StopCd, yet the text is still shown.
    page.ctx.captureMode = true;
    page.node().SndFile = page.file(QStringLiteral("nodo.wav"));
    XeWindow *text = page.add(XeWindow::Text, QStringLiteral("a.atx"));
    text->FxEffect.Mode = 7;
    page.display.ShowNode(false);
    QCOMPARE(page.sound.calls, QStringList{QStringLiteral("StopCd")});
    QVERIFY(!page.viewer(text)->calls.contains(QStringLiteral("Entrance 7")));
    QVERIFY(page.display.IsShown(text));
}

void tst_NwNodeDisplay::databaseWindowReportedOnce()
{
    Page page;
    // A database window always fails to show here. It produces one warning and does not stop the
    // text after it.
    page.add(XeWindow::Database, QStringLiteral("clienti.frt"));
    XeWindow *text = page.add(XeWindow::Text, QStringLiteral("a.atx"));
    page.display.ShowNode(true);
    QCOMPARE(page.messages(),
             QStringList{Page::warning(QStringLiteral("Errore nella visualizzazione della finestra Database."))});
    QVERIFY(page.display.IsShown(text));
}

void tst_NwNodeDisplay::internetWithoutEngine()
{
    Page page;
    // With no engine, the Internet window is refused with one warning. The OLE window after it is
    // still shown.
    page.host.engine = false;
    XeWindow *web = page.add(XeWindow::Internet, QString());
    // The address is set after add, so no file is created for it. The second half shows that such
    // a window needs no file on disk.
    web->FileName = QStringLiteral("https://www.example.org/");
    XeWindow *ole = page.add(XeWindow::Ole, QStringLiteral("listino.ods"));
    page.display.ShowNode(true);
    QCOMPARE(page.messages(),
             QStringList{Page::warning(QStringLiteral("La finestra Internet non può essere caricata poichè su questo "
                                                      "computer non è presente il motore di Internet Explorer."))});
    QVERIFY(!page.display.IsShown(web));
    QVERIFY(page.display.IsShown(ole));

    // With the engine a web address needs no file.
    page.ui.clearTranscript();
    page.host.engine = true;
    page.display.ShowWindow(web, true);
    QVERIFY(page.messages().isEmpty());
    QVERIFY(page.display.IsShown(web));
}

void tst_NwNodeDisplay::videoInReaderMode()
{
    Page page;
    page.ctx.pageController.setMode(NwPageController::Mode::Reader);
    XeWindow *video = page.add(XeWindow::Video, QStringLiteral("film.mp4"));
    // In reader mode, StopSound pauses the node sound and AutoPlay starts the video on show.
    video->StopSound = true;
    video->AutoPlay = true;
    page.display.ShowNode(true);
    QVERIFY(page.sound.calls.contains(QStringLiteral("Pause")));
    QVERIFY(page.viewer(video)->calls.contains(QStringLiteral("PlayMedia")));

    page.display.HideWindow(video, false);
    // Hiding the window stops the video and hides element 0, the element that primary windows use.
    QVERIFY(page.display.Element(XeWindow::Video, 0)->isHidden());
    QVERIFY(static_cast<RecordingViewer *>(page.display.Element(XeWindow::Video, 0))->calls.contains(QStringLiteral("StopMedia")));
}

void tst_NwNodeDisplay::nonPrimaryWindowsGetTheirOwnElements()
{
    Page page;
    XeWindow *primary = page.add(XeWindow::Image, QStringLiteral("a.png"));
    XeWindow *second = page.add(XeWindow::Image, QStringLiteral("b.png"), false);
    XeWindow *third = page.add(XeWindow::Image, QStringLiteral("c.png"), false);
    page.display.ShowNode(true);
    QVERIFY(page.display.IsShown(primary));
    QVERIFY(!page.display.IsShown(second));
    // The primary window takes element 0. Each non-primary window shown after it takes the next
    // index: 1, then 2.
    QCOMPARE(page.display.ViewerOf(primary), page.display.Element(XeWindow::Image, 0));

    page.display.ShowWindow(second, true);
    page.display.ShowWindow(third, true);
    QCOMPARE(page.display.ViewerOf(second), page.display.Element(XeWindow::Image, 1));
    QCOMPARE(page.display.ViewerOf(third), page.display.Element(XeWindow::Image, 2));

    // A freed index is the first one probed again: its element, hidden and
    // unbound, waits there and is handed out again rather than made anew.
    IXeViewer *freed = page.display.Element(XeWindow::Image, 1);
    page.display.HideWindow(second, false);
    QVERIFY(!page.display.ViewerOf(second));
    QVERIFY(freed->isHidden());
    QVERIFY(!freed->Window().IsValid());
    QCOMPARE(page.display.ElementCount(XeWindow::Image), 3);
    const int made = page.host.created;
    // LoadNewViewer probes indices from the lowest. It finds the freed element at index 1 and
    // hands it out without the host creating a new one.
    IXeViewer *again = page.display.LoadNewViewer(XeWindow::Image);
    QCOMPARE(again, freed);
    QCOMPARE(again->property("Index").toInt(), 1);
    QCOMPARE(page.host.created, made);
    // Handed out, it is no longer free: the next one is made at index 3.
    IXeViewer *next = page.display.LoadNewViewer(XeWindow::Image);
    // With indices 0 to 2 taken again, the next element is created at index 3 and the host's count
    // rises by one.
    QCOMPARE(next->property("Index").toInt(), 3);
    QCOMPARE(page.host.created, made + 1);

    // Only non-primary windows are hidden. The primary image stays on its element 0.
    page.display.HideNonPrimaryWindows();
    QVERIFY(page.display.IsShown(primary));
    QVERIFY(!page.display.IsShown(third));

    // Passing true hides and unbinds everything and cuts the image pool back to its single element
    // 0.
    page.display.HideAllViewers(true);
    QVERIFY(!page.display.IsShown(primary));
    QCOMPARE(page.display.ElementCount(XeWindow::Image), 1);
    QVERIFY(!page.display.ViewerOf(primary));
}

void tst_NwNodeDisplay::hideLinkedWindowsFollowsChainsAndCycles()
{
    Page page;
    XeWindow *text = page.add(XeWindow::Text, QStringLiteral("a.atx"));
    XeWindow *shown = page.add(XeWindow::Text, QStringLiteral("b.atx"), false);
    XeWindow *image = page.add(XeWindow::Image, QStringLiteral("c.png"), false);
    XeWindow *untouched = page.add(XeWindow::Image, QStringLiteral("d.png"), false);
    // Each link is of type 6, and the second field of its data string is the target window's Id.
    // This is the form hideLinkedWindows follows from window to window.
    auto showLink = [](const XeWindow *target) {
        return XeLink(6, QStringLiteral("3|%1|x.atx|||0|0").arg(target->Id), 1);
    };
    text->AddLink(showLink(shown), false);
    shown->AddLink(showLink(image), false);
    XeButton button;
    // The button on the image links back to the second text, which closes the chain into a cycle.
    // HideLinkedWindows must stop at a window it has already visited.
    button.Links.Add(showLink(shown));   // back to the text: a cycle
    image->AddButton(button);
    page.display.ShowNode(true);
    for (XeWindow *w : {shown, image, untouched})
        page.display.ShowWindow(w, true);

    // Every window reached from the text through links or button links is hidden. The text itself
    // and the unlinked image stay shown.
    page.display.HideLinkedWindows(text);

    QVERIFY(page.display.IsShown(text));
    QVERIFY(!page.display.IsShown(shown));
    QVERIFY(!page.display.IsShown(image));
    QVERIFY(page.display.IsShown(untouched));
}

void tst_NwNodeDisplay::pruneRemovesLinksWithoutHotWords()
{
    Page page;
    XeWindow *text = page.add(XeWindow::Text, QStringLiteral("a.atx"));
    XeWindow *note = page.add(XeWindow::Text, QStringLiteral("b.atx"), false);
    // The two links get Ids 4 and 5. The second one shows the note window.
    text->AddLink(XeLink(1, QStringLiteral("2"), 4), false);
    text->AddLink(XeLink(6, QStringLiteral("7|%1|b.atx|||0|0").arg(note->Id), 5), false);
    page.display.ShowNode(true);
    page.display.ShowWindow(note, true);
    QVERIFY(page.display.IsShown(note));
    QCOMPARE(text->Lnk().size(), 2);
    // The hot word of link 5 went from the text.
    page.viewer(text)->missingIds = {5};
    QVERIFY(!page.ctx.document.Modified());

    // Pruning drops link 5, hides the note that link showed and marks the document modified. Link
    // 4 stays.
    page.display.PruneWindowLinks(text, 0);

    QCOMPARE(text->Lnk().size(), 1);
    QCOMPARE(text->Lnk().first().Id, qint16(4));
    QVERIFY(!page.display.IsShown(note));
    QVERIFY(page.ctx.document.Modified());
}

void tst_NwNodeDisplay::reloadTextWindows()
{
    Page page;
    XeWindow *background = page.add(XeWindow::Background, QStringLiteral("sfondo.ply"));
    XeWindow *text = page.add(XeWindow::Text, QStringLiteral("a.atx"));
    page.add(XeWindow::Text, QStringLiteral("b.atx"), false);
    // Only the primary a.atx is shown, so reloadTextWindows counts 1. The non-primary b.atx is
    // left alone.
    page.display.ShowNode(false);
    const int loads = page.viewer(text)->loads;
    QCOMPARE(page.display.reloadTextWindows(), 1);
    QCOMPARE(page.viewer(text)->loads, loads + 1);
    // The reload clears the viewer once and loads it once more.
    QCOMPARE(page.viewer(text)->calls.count(QStringLiteral("Clear")), 1);
    QVERIFY(page.display.reloadBackground());
    QVERIFY(page.display.IsShown(background));
}

void tst_NwNodeDisplay::documentChangesReachThePage()
{
    Page page;
    XeWindow *text = page.add(XeWindow::Text, QStringLiteral("a.atx"));
    XeWindow *image = page.add(XeWindow::Image, QStringLiteral("b.png"));
    // The handle is node 1 plus the window Id. It stays usable after undo replaces the window
    // object.
    const XeWindowHandle textHandle{1, text->Id};
    page.display.ShowNode(true);
    IXeViewer *textViewer = page.display.ViewerOf(text);

    // A window removed goes from the page first; undo brings it back shown.
    page.ctx.document.SaveUndo(1);
    QVERIFY(page.ctx.document.RemoveWindow(textHandle));
    QVERIFY(textViewer->isHidden());
    QVERIFY(!textViewer->Window().IsValid());
    QVERIFY(page.ctx.document.UndoNode());
    // Undo rebuilds the window as a new object with the same handle, and shows it on the page
    // again.
    XeWindow *restored = page.ctx.document.Model().Window(textHandle);
    QVERIFY(restored && restored != text);
    QVERIFY(page.display.IsShown(restored));

    // A new document leaves nothing of the old one on the page.
    image = page.node().FindWinById(image->Id);
    // Reset with no builder trims the image pool back to one element. It leaves that element and
    // the text element hidden and unbound.
    page.ctx.document.Reset();
    QCOMPARE(page.display.ElementCount(XeWindow::Image), 1);
    QVERIFY(page.display.Element(XeWindow::Image, 0)->isHidden());
    QVERIFY(page.display.Element(XeWindow::Text, 0)->isHidden());
    QVERIFY(!page.display.Element(XeWindow::Text, 0)->Window().IsValid());
}

QTEST_MAIN(tst_NwNodeDisplay)
#include "tst_NwNodeDisplay.moc"
