/*
 * Drives the main window and its command machinery through a Program fixture, which builds an
 * NwContext over ScriptedUiServices so that every prompt, message, caption and opened address
 * lands in a transcript the tests compare line by line. Each test builds a fresh Program,
 * optionally opens a document of a few nodes, then triggers menu actions, tool buttons, status
 * panels or links and checks widget states, the current node and the transcript. NwMenuTable is
 * the shared source of truth: tests walk its items and button tables and require the built menus,
 * shortcuts, pictures, enabled states and handlers to agree with it. XeBusy and XeBusyGuard form
 * the single busy state that refuses a user command while another runs, and several tests hold a
 * guard to prove that routes are refused. CountingPage counts reload requests so link commands can
 * be checked without reloading anything.
 */
#include "XeBusy.h"
#include "NwCommands.h"
#include "NwContext.h"
#include "NwReaderMode.h"
#include "NwMenuTable.h"
#include "NwPage.h"
#include "TestEnvironment.h"
#include "XeHelp.h"
#include "XeIconTheme.h"
#include "frmBuilder.h"
#include "frmMain.h"
#include "frmToolbar.h"
#include "ui/ScriptedUiServices.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

// Overrides the two reload calls of NwPage so a test sees how many times a link command asked for
// each; the comma operator bumps the counter and then returns 0 or false.
struct CountingPage : NwPage
{
    int texts = 0;
    int backgrounds = 0;
    int reloadTextWindows() override { return ++texts, 0; }
    bool reloadBackground() override { return ++backgrounds, false; }
};

// A main window over its own context; ending the program only records it.
struct Program
{
    // Declared first so it is built before the context and the window and destroyed after them, as
    // members are destroyed in reverse order.
    TestEnvironment env;
    ScriptedUiServices ui;
    // Built after ui, which it is given, because members are initialised in declaration order.
    NwContext ctx{ui};
    std::unique_ptr<frmMain> main;
    // Counts calls to endProgram, so a test can check that quitting happened exactly once.
    int ends = 0;

    explicit Program(const QByteArray &ini = {})
    {
        // The ini is written before setUpSettings runs, so a test such as the help one can give
        // the program its InstallPath.
        if (!ini.isEmpty())
            env.writeIni(ini);
        // Ending the program only increments the counter, so closing the window or running the
        // exit command never stops the test process.
        ctx.endProgram = [this] { ++ends; };
        ctx.followInTranscript(ui);
        ctx.setUpSettings(QStringLiteral("Nodeweave"));
        main = std::make_unique<frmMain>(ctx);
        main->loadBuilder();
        // Starts with the reduced menu, as when no document is open.
        main->SetFullMenu(false);
        main->show();
        // Captions and messages produced while building the window are dropped, so each test's
        // transcript starts empty.
        ui.clearTranscript();
    }
    // A document the test builds, shown as an open document is, until
    // documents can be opened.
    void openDocument(int nodes)
    {
        // Reset builds the new document through the callback: the file name first, then the
        // requested number of nodes.
        ctx.document.Reset([&](XeDocument &d) {
            d.SetFileName(env.path(QStringLiteral("Corso/corso.dmt")));
            for (int i = 0; i < nodes; ++i)
                d.AddNode();
        });
        // The caption and the full menu are set by hand here, as opening a document would set
        // them.
        main->SetCaption(ctx.documentCaption());
        main->SetFullMenu(true);
        ui.clearTranscript();
    }
};

} // namespace

class tst_frmMain : public QObject
{
    Q_OBJECT
private slots:
    void busyGuardNests();
    void everyTableItemIsBuiltAsTabled();
    void laterCommandsStayDisabled();
    void toolBarsFollowTheirTables();
    void everyPictureKeyHasAPicture();
    void setFullMenuShowsAndHides_data();
    void setFullMenuShowsAndHides();
    void setFullMenuTwiceChangesNothing();
    void caption_data();
    void caption();
    void captionNamesTheDocumentFolderAndFile_data();
    void captionNamesTheDocumentFolderAndFile();
    void jumpToNode_data();
    void jumpToNode();
    void jumpToNodeIsGuarded();
    void jumpToNodeCountsTheDocumentsNodes();
    void jumpByAnyRouteIsAnnouncedOnce_data();
    void jumpByAnyRouteIsAnnouncedOnce();
    void leavingANodeForgetsItsUndo();
    void linkExecute_data();
    void linkExecute();
    void busyProgramIgnoresLinkCommands();
    void positionModeFollowsPaletteAndMenu();
    void moveAreaTop_data();
    void moveAreaTop();
    void statusMessageWidth_data();
    void statusMessageWidth();
    void everyEnabledCommandRunsInBothMenuStates_data();
    void everyEnabledCommandRunsInBothMenuStates();
    void notepadComesFromTheSearchPathOnly();
    void helpOpensTheInstalledPages();
    void helpTopicsFallBackToTheContents();
    void webAndMailFailuresAreShown();
    void quitWritesTheWindowPosition();
    void openingATopMenuLeavesPositionMode();
    void menuItemAndButtonsShareTheirState_data();
    void menuItemAndButtonsShareTheirState();
    void disabledCommandDoesNotRun();
    void everyCommandIsTabledAndCarriedOut();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_frmMain::busyGuardNests()
{
    // listener is told of every change of state; the nested guard below must add none.
    XeBusy busy;
    QStringList changes;
    busy.setListener([&](bool on) { changes << (on ? QStringLiteral("on") : QStringLiteral("off")); });
    {
        // enter yields something that tests true while it holds the program; a second enter from
        // outside tests false.
        auto outer = busy.enter();
        QVERIFY(outer);
        QVERIFY(!busy.enter()); // a second command from the user is refused
        bool innerRan = false;
        {
            // A guard taken by a command called from inside succeeds even though the program is
            // already busy.
            XeBusyGuard inner(busy); // a command called from inside runs
            innerRan = true;
        }
        QVERIFY(innerRan);
        QVERIFY(busy.isBusy()); // and does not free the outer command
    }
    QVERIFY(!busy.isBusy());
    // Only one on and one off: the inner guard neither reported a change nor released the outer
    // hold.
    QCOMPARE(changes, (QStringList{"on", "off"}));
    // An exception unwinding through a command frees the program too.
    try {
        // The guard object is destroyed as the throw unwinds the block, which releases the busy
        // state.
        auto guard = busy.enter();
        throw 1;
    } catch (int) {
    }
    QVERIFY(!busy.isBusy());
}

void tst_frmMain::everyTableItemIsBuiltAsTabled()
{
    Program p;
    for (const XeMenuItem &item : NwMenuTable::items()) {
        // Command items belong to buttons only and have no menu entry to find.
        if (item.kind == XeMenuItem::Command)
            continue; // a button's own command, in no menu
        if (item.kind == XeMenuItem::TopMenu || item.kind == XeMenuItem::SubMenu) {
            // Menus and submenus are found by object name and must carry the table's caption as
            // their title.
            QMenu *menu = p.main->findChild<QMenu *>(item.name);
            QVERIFY2(menu, qPrintable(item.name));
            QCOMPARE(menu->title(), item.caption);
            continue;
        }
        QAction *action = p.main->findChild<QAction *>(item.name);
        QVERIFY2(action, qPrintable(item.name));
        if (item.kind == XeMenuItem::Separator) {
            QVERIFY(action->isSeparator());
            continue;
        }
        QCOMPARE(action->text(), item.caption);
        // Shortcuts are compared in PortableText form, so the table must write them that way.
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), item.shortcut);
        QCOMPARE(action->isCheckable(), item.checkable);
        if (!item.imageKey.isEmpty()) {
            // Pictures are looked up by caption, which is why pictured captions must be unique
            // further down.
            QCOMPARE(p.main->wndPrc().imageKeyFor(item.caption), item.imageKey);
            QVERIFY2(!action->icon().isNull(), qPrintable(item.name));
        }
    }
    // Shortcuts are unique: two commands on one key would be ambiguous.
    QStringList shortcuts;
    for (const XeMenuItem &item : NwMenuTable::items())
        if (!item.shortcut.isEmpty()) {
            QVERIFY2(!shortcuts.contains(item.shortcut), qPrintable(item.shortcut));
            shortcuts << item.shortcut;
        }
    // Captions that carry a picture are unique too: the menu library refuses twins.
    QStringList pictured;
    for (const XeMenuItem &item : NwMenuTable::items())
        if (!item.imageKey.isEmpty()) {
            QVERIFY2(!pictured.contains(item.caption), qPrintable(item.caption));
            pictured << item.caption;
        }
    // Objects other tests and code reach by name, including status panels, tool bars and the page
    // container.
    const QStringList named = {"mnuFileOpen", "mnuEditPastenodeLinks", "mnuFormatAlignRigth", "mnuInsertImageFiled",
                               "mnuWinOptBackgcolor", "mnuButtonStyle", "mnuOptJumptonode", "mnuHelpMailTo",
                               "pnlStatusNode", "pnlStatusWin", "pnlStatusMsg", "pnlStatusPosition",
                               "pnlStatusDimension", "imgStBar", "PicPuls", "tlbToolBar", "tlbNavigationBar",
                               "tlbBottomBar", "frmBuilder", "picContainer"};
    for (const QString &name : named)
        QVERIFY2(p.main->findChild<QObject *>(name), qPrintable(name));
    QCOMPARE(p.main->findChild<QObject *>("frmToolbar")->property("windowTitle").toString(), QStringLiteral("Tool"));
}

void tst_frmMain::laterCommandsStayDisabled()
{
    Program p;
    p.openDocument(3);
    for (const XeMenuItem &item : NwMenuTable::items()) {
        if (item.kind != XeMenuItem::Item)
            continue;
        QAction *action = p.main->action(item.name);
        // An item the table marks as not available stays disabled even with a document open.
        if (!item.available)
            QVERIFY2(!action->isEnabled(), qPrintable(item.name + QStringLiteral(" is enabled but not carried out")));
        // Enabling every item by name proves that setCommandEnabled cannot override the table:
        // only available items end up enabled.
        p.main->setCommandEnabled(item.name, true);
        QCOMPARE(action->isEnabled(), item.available);
    }
}

void tst_frmMain::toolBarsFollowTheirTables()
{
    Program p;
    p.openDocument(3);
    auto check = [&](const QString &bar, const QList<XeToolButton> &buttons) {
        for (const XeToolButton &b : buttons) {
            // Buttons are fetched by bar name and table index; the index is the button's own, not
            // its position among separators.
            QAction *button = p.main->toolButton(bar, b.index);
            QVERIFY2(button, qPrintable(QStringLiteral("%1 %2").arg(bar).arg(b.index)));
            QCOMPARE(button->toolTip(), b.toolTip);
            const XeMenuItem *item = NwMenuTable::find(b.command);
            // find returns null for a command missing from the table, in which case only the
            // tooltip is checked.
            if (item && !item->available)
                QVERIFY2(!button->isEnabled(), qPrintable(b.command));
        }
    };
    check(QStringLiteral("tlbToolBar"), NwMenuTable::mainToolBar());
    check(QStringLiteral("tlbNavigationBar"), NwMenuTable::navigationBar());
    check(QStringLiteral("tlbBottomBar"), NwMenuTable::bottomBar());
    // The main tool bar's gaps are separators: 4, 8, 11 and 16.
    QCOMPARE(p.main->findChild<QToolBar *>("tlbToolBar")->actions().size(), NwMenuTable::mainToolBarLength());
    const QStringList tips = {"Modalità Lavoro", "Modalità Spostamento", "Inserisci Sfondo", "Inserisci Immagine",
                              "Inserisci Testo", "Inserisci Video", "Inserisci Oggetto OLE", "Inserisci Database",
                              "Inserisci Internet", "Inserisci Browser immagini", "Inserisci Campo",
                              "Inserisci Tasto Scelta", "Inserisci Suono", "Inserisci Collegamento"};
    QStringList got;
    // Indices run from 1 to 17 but only 14 tips are expected, so exactly three indices must return
    // no button for the lists to match.
    for (int i = 1; i <= 17; ++i)
        if (QAction *b = p.main->palette()->button(i))
            got << b->toolTip();
    QCOMPARE(got, tips);
}

void tst_frmMain::everyPictureKeyHasAPicture()
{
    QStringList used;
    // Keys come from pictured menu items and from all four button tables; duplicates are kept and
    // counted again.
    for (const XeMenuItem &item : NwMenuTable::items())
        if (!item.imageKey.isEmpty())
            used << item.imageKey;
    for (const auto *table : {&NwMenuTable::mainToolBar(), &NwMenuTable::navigationBar(), &NwMenuTable::bottomBar(),
                              &NwMenuTable::insertPalette()})
        for (const XeToolButton &b : *table)
            used << b.imageKey;
    const QStringList keys = XeIconTheme::keys();
    int fromTheme = 0;
    for (const QString &key : used) {
        QVERIFY2(keys.contains(key), qPrintable(key));
        // Every key must render at 16 x 16, whether the picture comes from the theme or is drawn.
        QVERIFY2(!XeIconTheme::icon(key).pixmap(16, 16).isNull(), qPrintable(key));
        fromTheme += XeIconTheme::themeFile(key).isEmpty() ? 0 : 1;
    }
    // The installed theme gives most pictures; a key it lacks is drawn.
    QVERIFY(fromTheme > used.size() / 2);
    // An unknown key still gives a drawn picture rather than a null icon.
    QVERIFY(!XeIconTheme::drawnIcon(QStringLiteral("Sconosciuto")).pixmap(16, 16).isNull());
}

void tst_frmMain::setFullMenuShowsAndHides_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("reduced") << false;
    QTest::newRow("full") << true;
}

void tst_frmMain::setFullMenuShowsAndHides()
{
    QFETCH(bool, full);
    Program p;
    // Setting the opposite state first makes the call under test a real change.
    p.main->SetFullMenu(!full);
    p.main->SetFullMenu(full);
    for (const QString &name : NwMenuTable::fullMenuItems()) {
        QAction *a = p.main->action(name);
        // Names that are menus rather than items are checked through the menu's own action.
        if (!a)
            a = p.main->menu(name)->menuAction();
        QCOMPARE(a->isVisible(), full);
    }
    // The button menu stays hidden in both states; exit, its separator and help stay visible in
    // both.
    QVERIFY(!p.main->menu(QStringLiteral("mnuButton"))->menuAction()->isVisible());
    QVERIFY(p.main->action(QStringLiteral("mnuFileExit"))->isVisible());
    QVERIFY(p.main->action(QStringLiteral("mnuFileSep3"))->isVisible());
    QVERIFY(p.main->menu(QStringLiteral("mnuHelp"))->menuAction()->isVisible());
    QCOMPARE(p.main->findChild<QToolBar *>("tlbNavigationBar")->isVisibleTo(p.main.get()), full);
    // Button 12 runs the jump to node, which needs a document and so follows the menu state.
    QCOMPARE(p.main->toolButton(QStringLiteral("tlbToolBar"), 12)->isEnabled(), full);
    // "Nuovo" and "Apri" work without a document; "Salva" needs one.
    QVERIFY(p.main->toolButton(QStringLiteral("tlbToolBar"), 1)->isEnabled());
    QVERIFY(p.main->toolButton(QStringLiteral("tlbToolBar"), 2)->isEnabled());
    QCOMPARE(p.main->toolButton(QStringLiteral("tlbToolBar"), 3)->isEnabled(), full);
    // Undo starts disabled in both states.
    QVERIFY(!p.main->action(QStringLiteral("mnuEditUndo"))->isEnabled());
}

void tst_frmMain::setFullMenuTwiceChangesNothing()
{
    Program p;
    p.main->SetFullMenu(true);
    // Something enabled in between must survive a repeated call.
    p.main->action(QStringLiteral("mnuEditUndo"))->setEnabled(true);
    // A repeated call with the same state must not reset what was enabled since.
    p.main->SetFullMenu(true);
    QVERIFY(p.main->action(QStringLiteral("mnuEditUndo"))->isEnabled());
}

void tst_frmMain::caption_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    // An empty caption gives the bare program title; any other is appended after a dash.
    QTest::newRow("none") << "" << "Arvendo Nodeweave 6.0";
    QTest::newRow("document") << "/home/a/Corso/corso.dmt" << "Arvendo Nodeweave 6.0 - /home/a/Corso/corso.dmt";
}

void tst_frmMain::caption()
{
    QFETCH(QString, caption);
    QFETCH(QString, title);
    Program p;
    // A different caption first, then the transcript cleared, so the caption under test yields
    // exactly one CAPTION line.
    p.main->SetCaption(QStringLiteral("x"));
    p.ui.clearTranscript();
    p.main->SetCaption(caption);
    QCOMPARE(p.main->windowTitle(), title);
    QCOMPARE(p.ui.transcript(), QStringList{QStringLiteral("CAPTION ") + title});
}

void tst_frmMain::captionNamesTheDocumentFolderAndFile_data()
{
    QTest::addColumn<QString>("file");   // "" for a document without a file; relative to the test root
    QTest::addColumn<QString>("shown");  // after "Arvendo Nodeweave 6.0 - ", relative to the root
    QTest::newRow("no file") << "" << "";
    QTest::newRow("folder and name") << "Corso/corso.dmt" << "Corso/corso.dmt";
    QTest::newRow("blanks and accents") << "Il mio corso/Lezione è 1.dmt" << "Il mio corso/Lezione è 1.dmt";
    // The shown path is cleaned: "./" and "sub/.." vanish from "Corso/./sub/../corso.dmt".
    QTest::newRow("dots cleaned") << "Corso/./sub/../corso.dmt" << "Corso/corso.dmt";
}

void tst_frmMain::captionNamesTheDocumentFolderAndFile()
{
    QFETCH(QString, file);
    QFETCH(QString, shown);
    Program p;
    if (!file.isEmpty())
        p.ctx.document.Reset([&](XeDocument &d) { d.SetFileName(p.env.root() + QLatin1Char('/') + file); });
    p.main->SetCaption(p.ctx.documentCaption());
    const QString title = shown.isEmpty() ? QStringLiteral("Arvendo Nodeweave 6.0")
                                          : QStringLiteral("Arvendo Nodeweave 6.0 - ") + p.env.root() + QLatin1Char('/') + shown;
    QCOMPARE(p.main->windowTitle(), title);
    // The transcript is checked only for rows that set a file.
    if (!file.isEmpty())
        QCOMPARE(p.ui.transcript(), QStringList{QStringLiteral("CAPTION ") + title});
}

void tst_frmMain::jumpToNode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("node");
    const QString error = QStringLiteral("MESSAGE warning Arvendo Nodeweave | Il valore immesso non è corretto o il nodo "
                                         "indicato non è presente all'interno del documento.");
    const QString input = QStringLiteral("INPUT Inserisci il numero del nodo al quale saltare: -> ");
    // Each failing row shows the echoed input and then the warning, leaving the program on node 1.
    QTest::newRow("zero") << "0" << QStringList{input + "0", error} << 1;
    QTest::newRow("text") << "abc" << QStringList{input + "abc", error} << 1;
    // The document opened below has 5 nodes, so 6 is out of range while 5 is accepted.
    QTest::newRow("above the count") << "6" << QStringList{input + "6", error} << 1;
    QTest::newRow("negative") << "-2" << QStringList{input + "-2", error} << 1;
    QTest::newRow("decimal") << "2.5" << QStringList{input + "2.5", error} << 1;
    QTest::newRow("last node") << "5" << QStringList{input + "5", "NODE 5"} << 5;
    // Blanks around the number are ignored: " 3 " jumps to node 3.
    QTest::newRow("blanks around") << " 3 " << QStringList{input + " 3 ", "NODE 3"} << 3;
    // Cancel ends the prompt without any message and without a jump.
    QTest::newRow("cancelled") << "Cancel" << QStringList{input + "Cancel"} << 1;
}

void tst_frmMain::jumpToNode()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    QFETCH(int, node);
    Program p;
    p.openDocument(5);
    p.ui.queueAnswer(typed);
    p.main->action(QStringLiteral("mnuOptJumptonode"))->trigger();
    QCOMPARE(p.ui.transcript(), expected);
    QCOMPARE(p.ctx.navigator.CurrNode(), node);
    // The node panel stays empty while on node 1 and shows the number after a jump.
    QCOMPARE(p.main->findChild<QLabel *>("pnlStatusNode")->text(), node == 1 ? QString() : QString::number(node));
}

void tst_frmMain::jumpToNodeIsGuarded()
{
    Program p;
    p.openDocument(5);
    p.ui.queueAnswer(QStringLiteral("3"));
    {
        // Held while the menu action is triggered, so the jump must be refused before it even asks
        // for input.
        XeBusyGuard busy(p.ctx.busy); // e.g. a save letting events through
        p.main->action(QStringLiteral("mnuOptJumptonode"))->trigger();
        // No prompt at all, so the queued answer "3" is still waiting.
        QVERIFY(p.ui.transcript().isEmpty());
    }
    // With the guard gone the tool button runs the jump and consumes the queued "3".
    p.main->toolButton(QStringLiteral("tlbToolBar"), 12)->trigger();
    QCOMPARE(p.ctx.navigator.CurrNode(), 3);
}

void tst_frmMain::jumpToNodeCountsTheDocumentsNodes()
{
    // The count comes from the document itself, so it follows nodes added
    // after the document was shown, and an empty document refuses every node.
    Program p;
    p.openDocument(2);
    // The document grows from 2 to 3 nodes after it was shown, and node 3 is still accepted.
    p.ctx.document.AppendNode();
    p.ui.queueAnswer(QStringLiteral("3"));
    p.main->action(QStringLiteral("mnuOptJumptonode"))->trigger();
    QCOMPARE(p.ctx.navigator.CurrNode(), 3);

    // Reset without a callback leaves a document with no nodes.
    p.ctx.document.Reset();
    p.ui.clearTranscript();
    p.ui.queueAnswer(QStringLiteral("1"));
    p.main->action(QStringLiteral("mnuOptJumptonode"))->trigger();
    QCOMPARE(p.ui.transcript().value(1), QStringLiteral("MESSAGE warning Arvendo Nodeweave | Il valore immesso non è "
                                                        "corretto o il nodo indicato non è presente all'interno del documento."));
    // The refused jump leaves the program on the node it was on.
    QCOMPARE(p.ctx.navigator.CurrNode(), 3);
}

void tst_frmMain::jumpByAnyRouteIsAnnouncedOnce_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("menu") << "menu";
    QTest::newRow("tool bar") << "toolbar";
    QTest::newRow("node panel") << "panel";
    QTest::newRow("link") << "link";   // a running link calls the navigator itself
}

void tst_frmMain::jumpByAnyRouteIsAnnouncedOnce()
{
    QFETCH(QString, route);
    Program p;
    p.openDocument(5);
    auto *panel = p.main->findChild<QLabel *>("pnlStatusNode");
    // A value no jump produces, so the test sees the panel rewritten to "4".
    panel->setText(QStringLiteral("-"));
    // Spies on both navigator signals, to prove each route emits each exactly once.
    QSignalSpy about(&p.ctx.navigator, &classNavigator::nodeAboutToChange);
    QSignalSpy changed(&p.ctx.navigator, &classNavigator::nodeChanged);
    p.ui.queueAnswer(QStringLiteral("4"));
    if (route == QLatin1String("menu"))
        p.main->action(QStringLiteral("mnuOptJumptonode"))->trigger();
    else if (route == QLatin1String("toolbar"))
        p.main->toolButton(QStringLiteral("tlbToolBar"), 12)->trigger();
    else if (route == QLatin1String("panel"))
        QTest::mouseDClick(panel, Qt::LeftButton);
    else {
        int node = 4;
        QVERIFY(p.ctx.navigator.JumpToNode(node, true, false));
    }
    // Exactly one NODE line: no route announces the jump a second time.
    QCOMPARE(p.ui.transcript().count(QStringLiteral("NODE 4")), 1);
    QCOMPARE(p.ui.transcript().filter(QStringLiteral("NODE")).size(), 1);
    QCOMPARE(about.size(), 1);
    // The about-to-change signal carries the node left and the node reached: from 1 to 4.
    QCOMPARE(about.first(), (QVariantList{1, 4}));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(panel->text(), QStringLiteral("4"));
    QCOMPARE(p.ctx.navigator.CurrNode(), 4);
}

void tst_frmMain::leavingANodeForgetsItsUndo()
{
    Program p;
    p.openDocument(3);
    // An undo state is saved for node 1 before leaving it.
    p.ctx.document.SaveUndo(1);
    QVERIFY(p.ctx.document.CanUndo());
    int node = 2;
    QVERIFY(p.ctx.navigator.JumpToNode(node, true, false));
    // An undo state applied to another node would overwrite it.
    QVERIFY(!p.ctx.document.CanUndo());
}

void tst_frmMain::linkExecute_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("backgrounds");
    QTest::newRow("reload text") << "dmtReloadText" << true << 1 << 0;
    // Blanks around the command are ignored, text after it is ignored, other words are refused,
    // and case must match exactly.
    QTest::newRow("reload text, blanks") << "  dmtReloadText  " << true << 1 << 0;
    QTest::newRow("reload slide") << "dmtReloadPly" << true << 0 << 1;
    QTest::newRow("with argument") << "dmtReloadPly /tmp/a.ply" << true << 0 << 1;
    QTest::newRow("other") << "VedrovaOpenFile /tmp/a.ply" << false << 0 << 0;
    QTest::newRow("case matters") << "DMTRELOADTEXT" << false << 0 << 0;
}

void tst_frmMain::linkExecute()
{
    QFETCH(QString, command);
    QFETCH(bool, accepted);
    QFETCH(int, texts);
    QFETCH(int, backgrounds);
    Program p;
    CountingPage page;
    p.ctx.page = &page;
    // LinkExecute reports whether the command was one of its own, and the counters show which
    // reload it asked for.
    QCOMPARE(p.main->LinkExecute(command), accepted);
    QCOMPARE(page.texts, texts);
    QCOMPARE(page.backgrounds, backgrounds);
    // The program is free again once the command has run.
    QVERIFY(!p.ctx.busy.isBusy());
}

void tst_frmMain::busyProgramIgnoresLinkCommands()
{
    Program p;
    CountingPage page;
    p.ctx.page = &page;
    {
        XeBusyGuard busy(p.ctx.busy);
        // While busy the command is refused and no reload is asked for.
        QVERIFY(!p.main->LinkExecute(QStringLiteral("dmtReloadText")));
    }
    QCOMPARE(page.texts, 0);
    QVERIFY(p.main->LinkExecute(QStringLiteral("dmtReloadText")));
    QCOMPARE(page.texts, 1);
}

void tst_frmMain::positionModeFollowsPaletteAndMenu()
{
    Program p;
    p.openDocument(2);
    QAction *menuItem = p.main->action(QStringLiteral("mnuWinPosition"));
    // The tool-palette menu item shows the palette.
    p.main->action(QStringLiteral("mnuViewToolbar"))->trigger();
    QVERIFY(p.main->palette()->isVisible());
    // Position mode checks the menu item and palette button 2 and disables the page container.
    menuItem->trigger();
    QVERIFY(p.main->positionMode());
    QVERIFY(menuItem->isChecked());
    QVERIFY(p.main->palette()->button(2)->isChecked());
    QVERIFY(!p.main->builder()->pageContainer()->isEnabled());
    // Palette button 1 leaves position mode and enables the page again.
    p.main->palette()->button(1)->trigger();
    QVERIFY(!p.main->positionMode());
    QVERIFY(!menuItem->isChecked());
    QVERIFY(p.main->builder()->pageContainer()->isEnabled());
    // Closing the palette by its close box only hides it and unchecks the item.
    p.main->palette()->close();
    QVERIFY(!p.main->palette()->isVisible());
    QVERIFY(!p.main->action(QStringLiteral("mnuViewToolbar"))->isChecked());
}

void tst_frmMain::moveAreaTop_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("down");
    QTest::addColumn<int>("top");
    // Down gives frame minus page: 9000 - 7200 = 1800, and 6000 - 7200 = -1200; up gives half the
    // gap, 900, or 0 when the page is taller.
    QTest::newRow("down") << 9000 << 7200 << true << 1800;
    QTest::newRow("up") << 9000 << 7200 << false << 900;
    QTest::newRow("page taller, up") << 6000 << 7200 << false << 0;
    QTest::newRow("page taller, down") << 6000 << 7200 << true << -1200;
}

void tst_frmMain::moveAreaTop()
{
    QFETCH(int, frame);
    QFETCH(int, page);
    QFETCH(bool, down);
    QFETCH(int, top);
    QCOMPARE(frmMain::moveAreaTop(frame, page, down), top);
}

void tst_frmMain::statusMessageWidth_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("width");
    // Width is frame minus left minus group minus 180: 12000 - 2000 - 3000 - 180 = 6820; 5180
    // leaves exactly 0, while a negative result such as -1180 becomes 100.
    QTest::newRow("room") << 12000 << 2000 << 3000 << 6820;
    QTest::newRow("exactly none") << 5180 << 2000 << 3000 << 0;
    QTest::newRow("negative") << 4000 << 2000 << 3000 << 100;
}

void tst_frmMain::statusMessageWidth()
{
    QFETCH(int, frame);
    QFETCH(int, left);
    QFETCH(int, group);
    QFETCH(int, width);
    QCOMPARE(frmMain::statusMessageWidth(frame, left, group), width);
}

void tst_frmMain::everyEnabledCommandRunsInBothMenuStates_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("reduced") << false;
    QTest::newRow("full") << true;
}

void tst_frmMain::everyEnabledCommandRunsInBothMenuStates()
{
    QFETCH(bool, full);
    Program p;
    if (full)
        p.openDocument(4);
    int ran = 0;
    // A command's own dialog is closed as a user would cancel it.
    QTimer closer;
    // Every 50 ms the modal dialog in front is rejected, as a user cancelling it would.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start(50);
    for (const XeMenuItem &item : NwMenuTable::items()) {
        // Exit would end the program, and about and preferences are skipped too; exit is run
        // separately at the end.
        if (item.kind != XeMenuItem::Item || item.name == QLatin1String("mnuFileExit")
            || item.name == QLatin1String("mnuHelpAbout") || item.name == QLatin1String("mnuOptPreferencies"))
            continue;
        QAction *action = p.main->action(item.name);
        // Only what a user could reach: enabled and visible actions.
        if (!action->isEnabled() || !action->isVisible())
            continue;
        // Any input prompt a command raises is answered with Cancel.
        p.ui.queueAnswer(QStringLiteral("Cancel"));
        action->trigger();
        ++ran;
        // Each command, even a cancelled one, must release the busy state.
        QVERIFY2(!p.ctx.busy.isBusy(), qPrintable(item.name));
        // "&Lettore" hands the page to the reader: the author takes it back.
        if (p.ctx.readerMode())
            p.main->reader()->StopReader();
    }
    // At least 10 commands run with a document open and at least 6 without one.
    QVERIFY(ran >= (full ? 10 : 6));
    // No command fell through to "nothing to run".
    QVERIFY2(!p.env.readLog().contains(QStringLiteral("senza esecuzione")), qPrintable(p.env.readLog()));
    QCOMPARE(p.ends, 0);
    // Exit is run last, and it ends the program exactly once.
    p.main->action(QStringLiteral("mnuFileExit"))->trigger();
    QCOMPARE(p.ends, 1);
}

void tst_frmMain::notepadComesFromTheSearchPathOnly()
{
    Program p;
    // A program named like an editor in the document folder is never run.
    const QString docFolder = p.env.path(QStringLiteral("doc/gedit"));
    QFile planted(docFolder);
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.close();
    QFile::setPermissions(docFolder, QFileDevice::ExeOwner | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldCwd = QDir::currentPath().toLocal8Bit();
    QDir::setCurrent(QFileInfo(docFolder).absolutePath());

    // PATH becomes the parent folder of "empty/x", which holds no editor, so opening the notepad
    // must fail even though the working directory holds an executable "gedit".
    qputenv("PATH", p.env.path(QStringLiteral("empty/x")).section(QLatin1Char('/'), 0, -2).toLocal8Bit());
    NwCommands commands(p.ctx);
    QVERIFY(!commands.OpenNotepad());
    QCOMPARE(p.ui.transcript(), QStringList{QStringLiteral("MESSAGE error Arvendo Nodeweave | Non è possible avviare il Blocco Note di Windows.")});

    // An executable mousepad in its own folder, which PATH then names, is found and started by its
    // full path.
    const QString bin = p.env.path(QStringLiteral("bin/mousepad"));
    QFile editor(bin);
    QVERIFY(editor.open(QIODevice::WriteOnly));
    editor.close();
    QFile::setPermissions(bin, QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    qputenv("PATH", QFileInfo(bin).absolutePath().toLocal8Bit());
    p.ui.clearTranscript();
    QVERIFY(commands.OpenNotepad());
    QCOMPARE(p.ui.transcript(), QStringList{QStringLiteral("START ") + bin});
    // PATH and the working directory are put back for the tests that follow.
    qputenv("PATH", oldPath);
    QDir::setCurrent(QString::fromLocal8Bit(oldCwd));
}

void tst_frmMain::helpOpensTheInstalledPages()
{
    // An installation of the test's own: nothing is written into the build tree.
    const QString page = mEnv.path(QStringLiteral("install/Help/nodeweave/index.html"));
    QFile f(page);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The page is written under mEnv before Program exists, and the ini points InstallPath at it.
    Program p("[Arvendo]\nInstallPath=" + QFile::encodeName(mEnv.root() + QStringLiteral("/install")) + "\n");
    p.main->action(QStringLiteral("mnuHelpIndex"))->trigger();
    // The first transcript line opens the cleaned local path of the installed index page.
    QCOMPARE(p.ui.transcript().value(0), QStringLiteral("OPEN file://") + QDir::cleanPath(page));
}

void tst_frmMain::helpTopicsFallBackToTheContents()
{
    // The folder of the help pages, with a trailing slash, so file names can be appended.
    const QString folder = QFileInfo(mEnv.path(QStringLiteral("topics/Help/nodeweave/index.html"))).path() + '/';
    QVERIFY(TestEnvironment::writeFile(folder + QStringLiteral("index.html"), "<html></html>"));
    QVERIFY(TestEnvironment::writeFile(folder + QStringLiteral("argomento-999.html"), "<html></html>"));
    const QString install = mEnv.root() + QStringLiteral("/topics");
    ScriptedUiServices ui;
    // Topic 999 has its own page; topic 5 has none and opens the contents page instead.
    QVERIFY(XeHelp::ShowTopic(ui, QStringLiteral("Nodeweave"), install, QStringLiteral("Nodeweave"), 999));
    QVERIFY(XeHelp::ShowTopic(ui, QStringLiteral("Nodeweave"), install, QStringLiteral("Nodeweave"), 5));
    QCOMPARE(ui.transcript(), (QStringList{QStringLiteral("OPEN file://") + QDir::cleanPath(folder + "argomento-999.html"),
                                           QStringLiteral("OPEN file://") + QDir::cleanPath(folder + "index.html")}));
}

void tst_frmMain::webAndMailFailuresAreShown()
{
    // Records each address like its base class but reports that opening failed.
    struct FailingUi : ScriptedUiServices
    {
        bool openUrl(const QUrl &url) override
        {
            ScriptedUiServices::openUrl(url);
            return false;
        }
    } ui;
    TestEnvironment env;
    NwContext ctx(ui);
    NwCommands commands(ctx);
    QVERIFY(!commands.OpenWeb());
    QVERIFY(!commands.OpenMail());
    // Each failed open is followed by its own error message.
    QCOMPARE(ui.transcript(), (QStringList{"OPEN https://www.arvendo.it/",
                                           "MESSAGE error Arvendo Nodeweave | Impossibile avviare il browser Internet.",
                                           "OPEN mailto:supporto@arvendo.it",
                                           "MESSAGE error Arvendo Nodeweave | Impossibile avviare il programma per "
                                           "scrivere messaggi di posta elettronica."}));
}

void tst_frmMain::quitWritesTheWindowPosition()
{
    Program p;
    // A normal, non-maximised window, which the ini records as state 0.
    p.main->showNormal();
    p.main->setGeometry(120, 45, 700, 500);
    // Closing the window quits once, through endProgram.
    p.main->close();
    QCOMPARE(p.ends, 1);
    const QString ini = QString::fromUtf8(p.env.readIni());
    QVERIFY2(ini.contains(QStringLiteral("MainWindowState= 0")), qPrintable(ini));
    QVERIFY2(ini.contains(QStringLiteral("MainWindow= ")), qPrintable(ini));
    // Quitting also writes this line to the log.
    QVERIFY(p.env.readLog().contains(QStringLiteral("CheckImageManVersion: False")));
    // Closing again does not quit twice.
    p.main->close();
    QCOMPARE(p.ends, 1);
}

void tst_frmMain::openingATopMenuLeavesPositionMode()
{
    Program p;
    p.openDocument(2);
    p.main->SetPositionMode(true);
    QMenu *help = p.main->menu(QStringLiteral("mnuHelp"));
    // Opening the top menu leaves position mode; hiding it afterwards does not bring the mode
    // back.
    help->popup(QPoint(0, 0));
    help->hide();
    QVERIFY(!p.main->positionMode());
}

void tst_frmMain::menuItemAndButtonsShareTheirState_data()
{
    QTest::addColumn<QString>("command");
    // A command shared by several tables gets a single data row, so row names stay unique.
    QStringList seen;
    for (const auto *table : {&NwMenuTable::mainToolBar(), &NwMenuTable::navigationBar(), &NwMenuTable::bottomBar(),
                              &NwMenuTable::insertPalette()})
        for (const XeToolButton &b : *table)
            if (!seen.contains(b.command)) {
                seen << b.command;
                QTest::newRow(qPrintable(b.command)) << b.command;
            }
}

void tst_frmMain::menuItemAndButtonsShareTheirState()
{
    QFETCH(QString, command);
    Program p;
    p.openDocument(2);
    // The menu item (when the command has one) and every button that stands for it.
    QList<QAction *> actions;
    // A command may have no menu item, only buttons.
    if (QAction *item = p.main->action(command))
        actions << item;
    // Buttons carry their command's name in the "command" property.
    for (QAction *a : p.main->findChildren<QAction *>())
        if (a->property("command").toString() == command)
            actions << a;
    // A command with a menu item must have at least one button besides it.
    QVERIFY(actions.size() >= 2 || !p.main->action(command));
    // The names of the actions that disagree with the command's state.
    auto disagreeing = [&] {
        // The page controller's state is the reference every action must match.
        const bool enabled = p.ctx.pageController.isEnabled(command);
        QStringList names;
        for (QAction *a : actions)
            if (a->isEnabled() != enabled)
                names << a->objectName();
        return names;
    };
    const bool available = NwMenuTable::isAvailable(command);
    // Disabling turns everything off; enabling then yields the table's available flag, and menu
    // changes keep the two in agreement.
    p.main->setCommandEnabled(command, false);
    QCOMPARE(disagreeing(), QStringList());
    QVERIFY(!actions.first()->isEnabled());
    p.main->setCommandEnabled(command, true);
    QCOMPARE(disagreeing(), QStringList());
    QCOMPARE(actions.first()->isEnabled(), available);
    p.main->SetFullMenu(false);
    QCOMPARE(disagreeing(), QStringList());
    p.main->SetFullMenu(true);
    QCOMPARE(disagreeing(), QStringList());
}

void tst_frmMain::disabledCommandDoesNotRun()
{
    Program p;
    p.openDocument(3);
    // Disabled by name, so every route below must be refused.
    p.main->setCommandEnabled(QStringLiteral("mnuOptJumptonode"), false);
    p.ui.queueAnswer(QStringLiteral("2"));
    // Every route asks the same state: the name, the node panel.
    p.main->runCommand(QStringLiteral("mnuOptJumptonode"));
    QTest::mouseDClick(p.main->findChild<QLabel *>("pnlStatusNode"), Qt::LeftButton);
    // Neither the command name nor the node panel ran: no prompt, and the queued "2" is unused.
    QVERIFY(p.ui.transcript().isEmpty());
    p.main->setCommandEnabled(QStringLiteral("mnuOptJumptonode"), true);
    // Once enabled, the same call consumes the queued "2".
    p.main->runCommand(QStringLiteral("mnuOptJumptonode"));
    QCOMPARE(p.ctx.navigator.CurrNode(), 2);
}

void tst_frmMain::everyCommandIsTabledAndCarriedOut()
{
    Program p;
    // Every button names a command of the one table...
    for (const auto *table : {&NwMenuTable::mainToolBar(), &NwMenuTable::navigationBar(), &NwMenuTable::bottomBar(),
                              &NwMenuTable::insertPalette()})
        for (const XeToolButton &b : *table)
            QVERIFY2(NwMenuTable::find(b.command), qPrintable(b.command));
    // ...and what the table calls available has code behind it, and only that.
    for (const XeMenuItem &item : NwMenuTable::items()) {
        if (item.kind != XeMenuItem::Item && item.kind != XeMenuItem::Command)
            continue;
        // A handler exists for exactly the items and commands the table marks as available, no
        // more and no fewer.
        QVERIFY2(p.main->hasHandler(item.name) == item.available, qPrintable(item.name));
    }
}

QTEST_MAIN(tst_frmMain)
#include "tst_frmMain.moc"
