// Reader mode on the real main window, driven as a scripted run drives it:
// entering and leaving, buttons and hot words that jump, the reader's tool
// bar and the trail, conditional buttons, a timed pause with its countdown,
// the end of the document with its end screen, and the reader's pointer.

#include "MainWindowRun.h"
#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "NwReaderMode.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeTwips.h"
#include "classAppEnvirom.h"
#include "frmBuilder.h"
#include "frmMain.h"
#include "frmPlayer.h"
#include "frmTimer.h"
#include "XeWinText.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"
#include "script/XeScriptRunner.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QLabel>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

#include "links/LinkAction.h"
#include "links/LinkDescription.h"

namespace {

QRect px(int x, int y, int w, int h)
{
    // Page pixels become the twips that window and button geometry is stored in.
    return XeTwips::FromPixels(QRect(x, y, w, h));
}

// Makes a 100 by 40 pixel button whose top is at 20 and whose left is at x, running the given
// links in order. A click at y 40 with x between x and x plus 100 hits it, so click(50) hits a
// button placed at 20 and click(200) one placed at 160.
XeButton button(const QString &caption, int x, const QList<XeLink> &links)
{
    XeButton b;
    const QRect r = px(x, 20, 100, 40);
    b.Left = r.x(), b.top = r.y(), b.Width = r.width(), b.Height = r.height();
    b.Caption = caption;
    for (const XeLink &link : links)
        b.Links.Add(link);
    return b;
}

// Four nodes: the home node's background has "Avanti" (to 2), "Scelta"
// (to 3 or 4 by the variable "scelta"), "Fine" (the end of the document)
// and "Pausa" (a one-second pause with the digital countdown, then to 2);
// its text window's hot word "Vai" jumps to 3. Node 2 starts a section.
struct Reader : MainWindowRun
{
    // A plain picture of one colour at the page's 640 by 480, used as a node background.
    QString picture(const QString &name, const QColor &colour) { return MainWindowRun::picture(name, QSize(640, 480), colour); }

    // Marks the first three characters, Vai, as hot word 1, appends the rest of the sentence and
    // saves the text as testo.atx in the format chosen for that name. Any save error lands in
    // error and is not checked.
    QString hotWordText()
    {
        QTextDocument text;
        QTextCursor cursor(&text);
        cursor.insertText(QStringLiteral("Vai"));
        cursor.setPosition(0);
        cursor.setPosition(3, QTextCursor::KeepAnchor);
        XeHotWords::setHotWord(cursor, 1);
        cursor.clearSelection();
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral(" al terzo nodo."));
        const QString path = env.path(QStringLiteral("Corso/testo.atx"));
        QString error;
        XeRichTextFile::save(&text, path, XeRichTextFile::formatForSave(path), &error);
        return path;
    }

    void fill(const std::function<void(XeDocument &)> &more = {})
    {
        const QString text = hotWordText();
        QStringList backgrounds;
        // One background per node; the number in the file name comes from the list size before the
        // append, giving sfondo1 to sfondo4.
        for (const QColor &c : {QColor(40, 70, 120), QColor(120, 40, 40), QColor(40, 120, 40), QColor(90, 90, 90)})
            backgrounds << picture(QStringLiteral("sfondo%1.png").arg(backgrounds.size() + 1), c);
        ctx.document.Reset([&](XeDocument &d) {
            d.SetFileName(env.path(QStringLiteral("Corso/corso.dmt")));
            d.Prefs.Width = 640;
            d.Prefs.Height = 480;
            // AskOnQuit makes the end of the document ask a question first, which endOfDocument
            // answers.
            d.Prefs.AskOnQuit = true;
            // scelta starts at 2, so by default Scelta runs its second condition set, to node 4.
            d.SetVariable(QStringLiteral("scelta"), QStringLiteral("2"));
            for (int n = 1; n <= 4; ++n) {
                XeNode *node = d.AddNode();
                // Only node 2 starts a section, which the previous-section button and the author's
                // blue node panel depend on.
                node->Prop.Section = n == 2;
                auto background = std::make_unique<XeWindow>(XeWindow::Background, &d);
                background->FileName = backgrounds.at(n - 1);
                if (n == 1) {
                    background->AddButton(button(QStringLiteral("Avanti"), 20, {XeLink(ActJumpToNode, QStringLiteral("2"))}));
                    XeButton choice = button(QStringLiteral("Scelta"), 160, {});
                    // Conditions are separated by a bar, with one link set per condition in the
                    // same order.
                    choice.Conditions = QStringLiteral("[scelta] = 1|[scelta] = 2");
                    choice.CondLinks = {XeLinkSet(), XeLinkSet()};
                    choice.CondLinks[0].Add(XeLink(ActJumpToNode, QStringLiteral("3")));
                    choice.CondLinks[1].Add(XeLink(ActJumpToNode, QStringLiteral("4")));
                    choice.CondLinks[1].Add(XeLink(1000, QString()));
                    background->AddButton(choice);
                    background->AddButton(button(QStringLiteral("Fine"), 300, {XeLink(ActQuitProgram, QString())}));
                    background->AddButton(button(QStringLiteral("Pausa"), 440, {XeLink(ActDelay, QStringLiteral("0|1|1|2")),
                                                                               XeLink(ActJumpToNode, QStringLiteral("2"))}));
                } else {
                    // Indietro sits where node 1 has Avanti, so click(50) goes forward from the
                    // home node and back from node 2.
                    background->AddButton(button(QStringLiteral("Indietro"), 20, {XeLink(ActJumpToNode, QStringLiteral("-1"))}));
                    // Avanti on node n goes to n modulo 4 plus 1: from 2 to 3, from 3 to 4, and
                    // from 4 back to 1.
                    background->AddButton(button(QStringLiteral("Avanti"), 160,
                                                 {XeLink(ActJumpToNode, QString::number(n % 4 + 1))}));
                }
                node->AddWindow(true, std::move(background));
                if (n == 1) {
                    auto window = std::make_unique<XeWindow>(XeWindow::Text, &d);
                    window->FileName = text;
                    const QRect r = px(20, 200, 300, 100);
                    window->Left = r.x(), window->top = r.y(), window->Width = r.width(), window->Height = r.height();
                    XeWindow *added = node->AddWindow(true, std::move(window));
                    // The window's link is tied to hot word 1, the one hotWordText set on Vai.
                    added->AddLink(XeLink(ActJumpToNode, QStringLiteral("3"), 1), false);
                }
            }
            // Callers change the document here, after the four nodes exist and before the first
            // jump.
            if (more)
                more(d);
        });
        int first = 1;
        QVERIFY(ctx.navigator.JumpToNode(first, true, false));
        // Dialogs recorded while filling are skipped, because since() only reads the transcript
        // past this mark.
        mark = ui.transcript().size();
    }

    // A click on the background at a button (pixels of the page).
    void click(int x, int y = 40)
    {
        // Press and release at the same point on the background's widget, in page pixels.
        run({QStringLiteral("mouse press xewBackg %1 %2").arg(x).arg(y),
             QStringLiteral("mouse release xewBackg %1 %2").arg(x).arg(y)});
    }
    // Triggering the player menu item enters reader mode.
    void enter() { run({QStringLiteral("trigger mnuFilePlayer")}); }
    frmPlayer *player() const { return main->reader()->player(); }
    QWidget *page() const { return main->builder()->pageContainer(); }
    int node() const { return ctx.navigator.CurrNode(); }
    // Only message, question and input dialogs count; other transcript lines are dropped.
    QStringList since() const { return ui.transcript().mid(mark).filter(QRegularExpression(QStringLiteral("^(MESSAGE|QUESTION|INPUT)"))); }
    bool menusShown() const { return main->menu(QStringLiteral("mnuFile"))->menuAction()->isVisible(); }

    // The state after leaving reader mode: no player, the main window shown with its menus, the
    // page back in the builder, and the expected node current.
    void checkAuthoring(int expectedNode)
    {
        QVERIFY(!ctx.readerMode());
        QVERIFY(!player());
        QVERIFY(main->isVisible());
        QCOMPARE(page()->parentWidget(), main->builder());
        QVERIFY(page()->isVisible());
        QVERIFY(menusShown());
        QCOMPARE(node(), expectedNode);
    }
};

} // namespace

class tst_ReaderMode : public QObject
{
    Q_OBJECT
private slots:
    void enterAndLeaveWithEscape();
    void buttonsToolBarAndTrail();
    void conditionalButtonChoosesByVariable_data();
    void conditionalButtonChoosesByVariable();
    void hotWordJumps();
    void timedPauseShowsTheCountdown();
    void leavingDuringAPauseEndsIt();
    void endOfDocument_data();
    void endOfDocument();
    void readerPointer();
    void authoringDoubleClickAsksForTheCondition();
    void textKeepsItsScrollPositionBetweenVisits();
    void imageDoubleClickTogglesThePage();
    void readerTimerTags_data();
    void readerTimerTags();
    void remoteDocumentHasATitleBar();
    void anotherDocumentOpensInTheReaderWindow();
    void authorsDoubleClickOnAHotWordOnlyTestsItsLink();
    void newNodeButtonMakesItsNodeOnce_data();
    void newNodeButtonMakesItsNodeOnce();
};

void tst_ReaderMode::enterAndLeaveWithEscape()
{
    Reader r;
    r.fill();
    r.enter();
    QVERIFY(r.ctx.readerMode());
    QVERIFY(r.player());
    QVERIFY(r.player()->isVisible());
    QCOMPARE(r.player()->windowTitle(), QStringLiteral("Arvendo Player 6.0"));
    QVERIFY(!r.main->isVisible());
    QVERIFY(!r.menusShown());
    // The page itself moved, at the document's size; its windows show.
    QCOMPARE(r.page()->parentWidget(), static_cast<QWidget *>(r.player()));
    QCOMPARE(r.page()->size(), QSize(640, 480));
    QVERIFY(r.main->display()->IsShown(r.ctx.document.Model().Nodes(1)->Win(2)));
    // The tool bar, with its tool tips, at the top right.
    QVERIFY(r.player()->navigatorPanel()->isVisible());
    const QStringList tips{QStringLiteral("Modalità Autore"), QString(), QStringLiteral("Vai al primo nodo"),
                           QStringLiteral("Vai al capoverso precedente"), QStringLiteral("Vai al nodo precedente")};
    // Tool bar actions are numbered from 1; the second has no tip to check, so its empty entry is
    // skipped.
    for (int i = 1; i <= 5; ++i)
        if (!tips.at(i - 1).isEmpty())
            QCOMPARE(r.player()->findChild<QAction *>(QStringLiteral("tlbNavigatorButton%1").arg(i))->toolTip(), tips.at(i - 1));
    QVERIFY(!r.player()->titleBarVisible());

    r.click(50);
    QCOMPARE(r.node(), 2);
    // Escape is sent only once the player is active, so that the key reaches it.
    QTRY_VERIFY(r.player()->isActiveWindow());
    r.run({QStringLiteral("key Escape")});
    r.checkAuthoring(2);
    QVERIFY(r.main->display()->IsShown(r.ctx.document.Model().Nodes(2)->Win(1)));
    // The node panel: node 2 starts a section, blue for the author.
    QCOMPARE(r.main->findChild<QLabel *>(QStringLiteral("pnlStatusNode"))->styleSheet(),
             QStringLiteral("background-color: #0000ff; color: white"));
    // Going in, jumping and leaving asked nothing of the user.
    QVERIFY(r.since().isEmpty());
    // In again and out with the author button.
    r.enter();
    // Action 1 is the author button, whose tip is Modalità Autore.
    r.run({QStringLiteral("trigger tlbNavigatorButton1")});
    r.checkAuthoring(2);
}

void tst_ReaderMode::buttonsToolBarAndTrail()
{
    Reader r;
    r.fill();
    r.enter();
    r.click(50);                                        // Avanti: 2, a section
    QCOMPARE(r.node(), 2);
    r.click(50);                                        // Indietro: back to 1
    QCOMPARE(r.node(), 1);
    // From node 1 again: Avanti to 2, then Avanti at x 200 on node 2 and on node 3.
    r.click(50);
    r.click(200);
    r.click(200);                                       // 2, 3, 4
    QCOMPARE(r.node(), 4);
    r.run({QStringLiteral("trigger tlbNavigatorButton5")});  // previous node
    QCOMPARE(r.node(), 3);
    r.run({QStringLiteral("trigger tlbNavigatorButton4")});  // previous section
    QCOMPARE(r.node(), 2);
    // Home adds no entry to the trail.
    const int before = r.ctx.navigator.Trail().Count();
    r.run({QStringLiteral("trigger tlbNavigatorButton3")});
    QCOMPARE(r.node(), 1);
    QCOMPARE(r.ctx.navigator.Trail().Count(), before);
    QVERIFY(r.since().isEmpty());
}

void tst_ReaderMode::conditionalButtonChoosesByVariable_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("node");
    QTest::newRow("first") << "1" << 3;
    QTest::newRow("second") << "2" << 4;
    // 7 meets neither condition, so the click runs nothing and node 1 stays current.
    QTest::newRow("none") << "7" << 1;
}

void tst_ReaderMode::conditionalButtonChoosesByVariable()
{
    QFETCH(QString, value);
    QFETCH(int, node);
    Reader r;
    r.fill([&](XeDocument &d) { d.SetVariable(QStringLiteral("scelta"), value); });
    r.enter();
    r.click(200);
    QCOMPARE(r.node(), node);
    // The player stays open whether the click jumped or ran nothing.
    QCOMPARE(r.main->reader()->player() != nullptr, true);
}

void tst_ReaderMode::hotWordJumps()
{
    Reader r;
    r.fill();
    r.enter();
    // Point 8,8 of the text window falls on Vai, the first characters of the text.
    r.run({QStringLiteral("mouse press xewText 8 8"), QStringLiteral("mouse release xewText 8 8")});
    QCOMPARE(r.node(), 3);
    // The author is told where it leads, and stays.
    QTRY_VERIFY(r.player()->isActiveWindow());
    r.run({QStringLiteral("key Escape")});
    r.checkAuthoring(3);
    // Node 1 is made current directly, so the next click on the hot word is the author's.
    int home = 1;
    QVERIFY(r.ctx.navigator.JumpToNode(home, true, false));
    r.run({QStringLiteral("mouse press xewText 8 8"), QStringLiteral("mouse release xewText 8 8")});
    QCOMPARE(r.node(), 1);
    // The status text must match the describer's own wording for the hot word's link, and must not
    // be empty.
    QCOMPARE(r.main->statusMessage(), LinkDescription::Describe(XeLink(ActJumpToNode, QStringLiteral("3"), 1)));
    QVERIFY(!r.main->statusMessage().isEmpty());
}

void tst_ReaderMode::timedPauseShowsTheCountdown()
{
    Reader r;
    r.fill();
    r.enter();
    int style = 0;
    QRect place;
    bool pageUsable = false;
    // The click returns only after the pause, since node 2 is checked right after it. This timer
    // fires 400 ms in, inside the one-second pause, and copies what the countdown shows so it can
    // be checked afterwards.
    QTimer::singleShot(400, [&] {
        if (frmTimer *countdown = r.player()->countdown()) {
            style = countdown->Style();
            place = countdown->frameGeometry();
            // The reader may click during a pause with the mouse enabled.
            pageUsable = !r.ctx.linker.LinkInAction();
        }
    });
    r.click(480);
    // The countdown ran with style 2 and sat flush with the page's top right corner, compared in
    // global coordinates.
    QCOMPARE(style, 2);
    QVERIFY(pageUsable);
    const QRect page(r.page()->mapToGlobal(QPoint(0, 0)), r.page()->size());
    QCOMPARE(place.right(), page.right());
    QCOMPARE(place.top(), page.top());
    // Over: the countdown closed and the set went on to node 2.
    QCOMPARE(r.node(), 2);
    QVERIFY(!r.player()->countdown());
}

void tst_ReaderMode::leavingDuringAPauseEndsIt()
{
    Reader r;
    r.fill([](XeDocument &d) {
        // Btn().at(3) is a copy of the fourth button, Pausa. Its first link's data is changed,
        // then the button is removed and added again so that the window holds the changed copy.
        XeButton b = d.Nodes(1)->Win(1)->Btn().at(3);
        b.Links.Item(1).Data = QStringLiteral("0|30|1|2");
        d.Nodes(1)->Win(1)->RemoveButton(b.Id);
        d.Nodes(1)->Win(1)->AddButton(b);
    });
    r.enter();
    // Escape is queued 300 ms after the click starts, while the pause is running.
    QTimer::singleShot(300, [&] { r.run({QStringLiteral("key Escape")}); });
    // The player must be the active window for the key to reach it.
    QVERIFY(r.player()->isActiveWindow() || QTest::qWaitForWindowActive(r.player()));
    QElapsedTimer clock;
    clock.start();
    r.click(480);
    // Escape has to end the pause, so the click must come back within 10 seconds.
    QVERIFY(clock.elapsed() < 10000);
    // The rest of the set did not run; the author has the page and the menus back.
    r.checkAuthoring(1);
}

void tst_ReaderMode::endOfDocument_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("no") << "no" << false;
}

void tst_ReaderMode::endOfDocument()
{
    QFETCH(QString, answer);
    QFETCH(bool, ends);
    Reader r;
    r.fill();
    r.enter();
    // The answer is queued before the click on Fine, whose quit link asks because AskOnQuit is
    // set.
    r.run({QStringLiteral("answer ") + answer});
    r.click(350);
    QCOMPARE(r.since(), QStringList{QStringLiteral("QUESTION question Arvendo Nodeweave | Sei sicuro di voler uscire? -> %1")
                                        .arg(ends ? QStringLiteral("Yes") : QStringLiteral("No"))});
    QCOMPARE(r.player()->endScreenVisible(), ends);
    if (!ends) {
        QVERIFY(r.ctx.readerMode());
        return;
    }
    // The logo alone, 30 twips from the bottom right corner; the windows hidden.
    QWidget *screen = r.player()->endScreen();
    QCOMPARE(screen->size(), frmPlayer::Logo().size());
    // The logo's bottom right corner sits two pixels inside the player's.
    QCOMPARE(screen->geometry().bottomRight(), r.player()->rect().bottomRight() - QPoint(2, 2));
    QVERIFY(!r.main->display()->IsShown(r.ctx.document.Model().Nodes(1)->Win(2)));
    // A duration of 0 keeps it one second; then authoring mode.
    QCOMPARE(r.player()->timerTag(), NwReaderMode::QuitTag());
    QCOMPARE(r.player()->readerTimer().interval(), 1000);
    QVERIFY(r.player()->readerTimer().isActive());
    // A second end while the screen shows does nothing.
    r.main->reader()->EndDocument();
    // The transcript still holds one question: the second end asked nothing.
    QCOMPARE(r.since().size(), 1);
    // The one-second quit timer ends reading; up to three seconds are allowed for it.
    QTRY_VERIFY_WITH_TIMEOUT(!r.player(), 3000);
    r.checkAuthoring(1);
}

void tst_ReaderMode::readerPointer()
{
    Reader r;
    // The pointer file the document names does not exist under Corso.
    r.fill([](XeDocument &d) { d.Prefs.DocPointer = QStringLiteral("puntatori/manca.png"); });
    r.enter();
    const QString path = QDir::toNativeSeparators(r.env.path(QStringLiteral("Corso/puntatori/manca.png")));
    // The warning gives the native path and two newlines, which the transcript writes as backslash
    // n. Reading goes on anyway, with the arrow pointer.
    QCOMPARE(r.since(), QStringList{QStringLiteral("MESSAGE warning Arvendo Nodeweave | %1\\n\\nFile non trovato.").arg(path)});
    QVERIFY(r.ctx.readerMode());
    QCOMPARE(r.player()->cursor().shape(), Qt::ArrowCursor);
}

void tst_ReaderMode::authoringDoubleClickAsksForTheCondition()
{
    Reader r;
    r.fill();
    // Without entering reader mode, a double click on Scelta asks which condition to run; the
    // queued answer 1 picks the first set, which goes to node 3.
    r.run({QStringLiteral("answer 1"), QStringLiteral("mouse dblclick xewBackg 200 40")});
    QCOMPARE(r.node(), 3);
    QCOMPARE(r.since(), QStringList{QStringLiteral("INPUT Indica il numero relativo alla condizione da eseguire scegliendola "
                                                   "dalla lista sottostante:\\n1 - [scelta] = 1\\n2 - [scelta] = 2 -> 1")});
    int home = 1;
    r.ctx.navigator.JumpToNode(home, true, false);
    // The mark moves past the first prompt, so later dialogs are counted afresh.
    r.mark = r.ui.transcript().size();
    // One more than the number of conditions runs nothing.
    r.run({QStringLiteral("answer 3"), QStringLiteral("mouse dblclick xewBackg 200 40")});
    QCOMPARE(r.node(), 1);
}

void tst_ReaderMode::textKeepsItsScrollPositionBetweenVisits()
{
    Reader r;
    const QString path = r.env.path(QStringLiteral("Corso/lungo.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 200 lines make the text long enough for a vertical scroll value of 60.
        for (int i = 1; i <= 200; ++i)
            file.write(QStringLiteral("Riga %1 di un testo lungo.\n").arg(i).toUtf8());
    }
    r.fill([&](XeDocument &d) {
        XeWindow *text = d.Nodes(1)->Win(2);
        text->FileName = path;
        text->ScrollBars = 2;
    });
    // Taken after fill, so any difference later comes from reading alone.
    const auto state = r.ctx.document.Modified();
    r.enter();
    const XeWindow *window = r.ctx.document.Model().Nodes(1)->Win(2);
    // The viewer is looked up on each use rather than kept, because the window is shown again
    // after the return to node 1.
    auto viewer = [&] { return qobject_cast<XeWinText *>(r.main->display()->ViewerOf(window)); };
    QVERIFY(viewer());
    viewer()->SetScrollValues(0, 60);
    QCOMPARE(viewer()->VScrollValue(), 60);
    // Going to node 2 and back with the home button hides the text window and then shows it again.
    r.click(50);
    QCOMPARE(r.node(), 2);
    r.run({QStringLiteral("trigger tlbNavigatorButton3")});
    QVERIFY(viewer());
    // The restored value is waited for rather than read once.
    QTRY_COMPARE(viewer()->VScrollValue(), 60);
    // Kept for reading only: the document is as it was.
    QCOMPARE(window->ScrollVValue, 0);
    QCOMPARE(r.ctx.document.Modified(), state);
}

void tst_ReaderMode::imageDoubleClickTogglesThePage()
{
    Reader r;
    const QString photo = r.picture(QStringLiteral("foto.png"), Qt::yellow);
    r.fill([&](XeDocument &d) {
        auto image = std::make_unique<XeWindow>(XeWindow::Image, &d);
        image->FileName = photo;
        image->ImageMode = 0;
        image->ZoomProp.ActionMode = 1;
        // Window 3 of node 1: an image at 400,200, 160 by 120 pixels.
        const QRect place = px(400, 200, 160, 120);
        image->Left = place.x(), image->top = place.y(), image->Width = place.width(), image->Height = place.height();
        d.Nodes(1)->AddWindow(true, std::move(image));
    });
    r.enter();
    const XeWindow *window = r.ctx.document.Model().Nodes(1)->Win(3);
    IXeViewer *viewer = r.main->display()->ViewerOf(window);
    QVERIFY(viewer);
    // Each double click on the image toggles it between the whole 640 by 480 page and its own
    // place.
    r.run({QStringLiteral("mouse dblclick xewImage 10 10")});
    QCOMPARE(viewer->GeometryTwips(), px(0, 0, 640, 480));
    r.run({QStringLiteral("mouse dblclick xewImage 10 10")});
    QCOMPARE(viewer->GeometryTwips(), px(400, 200, 160, 120));
    // The document keeps the window's own place.
    QCOMPARE(QRect(window->Left, window->top, window->Width, window->Height), px(400, 200, 160, 120));
}

void tst_ReaderMode::readerTimerTags_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("running");
    // A numeric tag is counted down by one on each tick while the timer keeps running; an empty or
    // non-numeric tag stops the timer and leaves the tag empty.
    QTest::newRow("counts down") << "3" << "2" << true;
    QTest::newRow("nothing") << "" << "" << false;
    QTest::newRow("not a number") << "x" << "" << false;
    // 1 with no path playing: the router has no step, the timer stops.
    QTest::newRow("replay step") << "1" << "" << false;
}

void tst_ReaderMode::readerTimerTags()
{
    QFETCH(QString, tag);
    QFETCH(QString, after);
    QFETCH(bool, running);
    Reader r;
    r.fill();
    r.enter();
    // The tag is set and the timer started by hand, then one tick is run directly rather than
    // waited for.
    r.player()->setTimerTag(tag);
    r.player()->readerTimer().start();
    r.main->reader()->TimerTick();
    QCOMPARE(r.player()->timerTag(), after);
    QCOMPARE(r.player()->readerTimer().isActive(), running);
    QVERIFY(r.ctx.readerMode());
}

void tst_ReaderMode::remoteDocumentHasATitleBar()
{
    Reader r;
    // A remote source shows the player's title bar, with the document's file name before the
    // player's title.
    r.fill([](XeDocument &d) { d.Source.Mode = XeDocSource::Remote; });
    r.enter();
    QVERIFY(r.player()->titleBarVisible());
    QCOMPARE(r.player()->titleText(), QStringLiteral("corso.dmt - Arvendo Player 6.0"));
    // Its close button ends the document.
    r.run({QStringLiteral("answer no"), QStringLiteral("click imgClose")});
    QCOMPARE(r.since().size(), 1);
    QVERIFY(r.since().first().contains(QStringLiteral("Sei sicuro di voler uscire?")));
}

void tst_ReaderMode::anotherDocumentOpensInTheReaderWindow()
{
    Reader r;
    // The second document is saved to disk first, in another folder and at 320 by 240, so that the
    // link can open it.
    const QString other = r.env.path(QStringLiteral("Altro/altro.dmt"));
    {
        XeDocument d;
        d.SetFileName(other);
        d.Prefs.Width = 320;
        d.Prefs.Height = 240;
        XeNode *node = d.AddNode();
        auto background = std::make_unique<XeWindow>(XeWindow::Background, &d);
        background->FileName = r.picture(QStringLiteral("altro.png"), Qt::darkCyan);
        node->AddWindow(true, std::move(background));
        QVERIFY2(d.Save(), qPrintable(d.LastError()));
    }
    r.fill([&](XeDocument &d) {
        XeButton open = button(QStringLiteral("Altro"), 20, {XeLink(ActOpenDmt, other + QStringLiteral("|1"))});
        const QRect place = px(20, 100, 100, 40);
        // Only the top changes, to 100 pixels, so the button spans 100 to 140 and click(50, 120)
        // hits it.
        open.top = place.y();
        d.Nodes(1)->Win(1)->AddButton(open);
    });
    r.enter();
    r.click(50, 120);
    // The model now holds the other document.
    QCOMPARE(r.ctx.document.Model().FullPath(), other);
    // Still reading, in the reader window, at the new document's size.
    QVERIFY(r.ctx.readerMode());
    QCOMPARE(r.page()->parentWidget(), static_cast<QWidget *>(r.player()));
    QCOMPARE(r.page()->size(), QSize(320, 240));
    QVERIFY(!r.main->isVisible());
    QTRY_VERIFY(r.player()->isActiveWindow());
    r.run({QStringLiteral("key Escape")});
    r.checkAuthoring(1);
}

// The author's double click on a hot word runs its link and selects no
// word, also in the text the jump put under the mouse.
void tst_ReaderMode::authorsDoubleClickOnAHotWordOnlyTestsItsLink()
{
    Reader r;
    r.fill([&](XeDocument &d) {
        // Node 3 gets a copy of node 1's text window, so after the jump the same hot word lies
        // under the mouse on the new node.
        d.Nodes(3)->AddWindow(true, d.Nodes(1)->Win(2)->Clone(&d));
    });
    // Not in reader mode: the author's double click follows the hot word's link to node 3.
    r.run({QStringLiteral("mouse dblclick xewText 8 8")});
    QCOMPARE(r.node(), 3);
    const XeNode *third = r.ctx.document.Model().Nodes(3);
    auto *text = qobject_cast<XeWinText *>(r.main->display()->ViewerOf(third->Win(third->WinCount())));
    QVERIFY(text && text->isVisible());
    // An empty selection has equal start and end.
    QCOMPARE(text->Selection().first, text->Selection().second);
}

void tst_ReaderMode::newNodeButtonMakesItsNodeOnce_data()
{
    QTest::addColumn<bool>("conditional");
    QTest::newRow("plain set") << false;
    QTest::newRow("condition set") << true;
}

// The node a link makes is made on the first click only: the button keeps
// the rewritten link, also in a condition set with empty places.
void tst_ReaderMode::newNodeButtonMakesItsNodeOnce()
{
    QFETCH(bool, conditional);
    Reader r;
    r.fill([&](XeDocument &d) {
        XeButton make = button(QStringLiteral("Nuovo"), 20, {});
        if (conditional) {
            // scelta is 2, so the second set runs: its empty-condition link first, then the new
            // node link.
            make.Conditions = QStringLiteral("[scelta] = 1|[scelta] = 2");
            make.CondLinks = {XeLinkSet(), XeLinkSet()};
            make.CondLinks[0].Add(XeLink(ActJumpToNode, QStringLiteral("3")));
            make.CondLinks[1].Add(XeLink(ActEmptyCondition, QString()));
            make.CondLinks[1].Add(XeLink(ActNewNode, QString()));
        } else {
            make.Links.Add(XeLink(ActNewNode, QString()));
        }
        // Placed at 100 pixels, below the other buttons, where click(50, 120) hits it.
        make.top = px(20, 100, 100, 40).y();
        d.Nodes(1)->Win(1)->AddButton(make);
    });
    r.enter();
    // Two rounds from node 1: the first click makes node 5, and the second must jump to it and
    // leave the count at 5.
    for (int click = 1; click <= 2; ++click) {
        int home = 1;
        QVERIFY(r.ctx.navigator.JumpToNode(home, false, false));
        r.click(50, 120);
        QCOMPARE(r.node(), 5);
        QCOMPARE(r.ctx.document.Model().NodeCount(), 5);
    }
    // Nuovo was added last, so it is the last button of node 1's background.
    const XeButton kept = r.ctx.document.Model().Nodes(1)->Win(1)->Btn().last();
    const XeLinkSet set = conditional ? kept.CondLinks.at(1) : kept.Links;
    // Items count from 1. The set's last link is now a jump to node 5, and in the condition set
    // the empty-condition link stays first.
    QCOMPARE(set.Item(set.Count()), XeLink(ActJumpToNode, QStringLiteral("5")));
    if (conditional)
        QCOMPARE(set.Item(1).Action, int(ActEmptyCondition));
}

QTEST_MAIN(tst_ReaderMode)
#include "tst_ReaderMode.moc"
