// Selecting, moving, sizing, aligning and deleting on the page, run end to
// end through the scripted mouse, keys and menus of the real main window.

#include "PageFixture.h"
#include "NodeweaveRun.h"
#include "NwPageDeleter.h"
#include "TestPaths.h"
#include "links/LinkAction.h"
#include "XeSlide.h"
#include "XeWinImage.h"

// QtTest runs these private slots in the order declared; every slot but scriptedRunOfTheProgram
// builds its own Page, so none starts from another's edits.
class tst_PageEditing : public QObject
{
    Q_OBJECT
private slots:
    void selectShiftAddRemoveDragDelete();
    void sizeWithHandleAndKeys();
    void windowsInPositionMode();
    void ctrlLocksTheSize();
    void centreAWindowOnThePage();
    void rightClickOpensThePropertyMenu();
    // Each _data slot supplies the rows that QFETCH reads in the slot of the same name.
    void pageTallerThanTheFrame_data();
    void pageTallerThanTheFrame();
    void refusals_data();
    void refusals();
    void deleteAllAsksFirst();
    void alignThroughTheMenu_data();
    void alignThroughTheMenu();
    void alignmentThatMovesNothingLeavesTheDocument();
    void snapToTheGrid_data();
    void snapToTheGrid();
    void doubleClickRunsTheButtonLinks();
    void imageButtonsInsideTheBorder();
    void buttonShowsItselfInItsPreviewField_data();
    void buttonShowsItselfInItsPreviewField();
    void previewFollowsTheSelection();
    void scriptedRunOfTheProgram();
    void sampleDocumentPage();
};

void tst_PageEditing::selectShiftAddRemoveDragDelete()
{
    Page page;
    // As the checks below show, the filled page has buttons 1 to 3 at (20,20), (160,20) and
    // (300,20), each 100x40, an image window at (400,200) sized 200x150, and a 640x480 background.
    page.fill();
    // The point (30,30) lies inside button 1, which spans x 20–120 and y 20–60, so button 1 alone
    // is selected.
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30")});
    QCOMPARE(page.selected(), 1);
    QCOMPARE(page.panel("pnlStatusPosition"), QStringLiteral("20,20"));
    QCOMPARE(page.panel("pnlStatusDimension"), QStringLiteral("100x40"));
    QCOMPARE(page.panel("pnlStatusWin"), QStringLiteral("Sfondo"));
    QVERIFY(page.main->menu(QStringLiteral("mnuButton"))->menuAction()->isVisible());
    QVERIFY(!page.ctx.document.Modified());   // a click moves nothing

    // The point (170,30) falls in button 2 (x 160–260), which Shift adds to the selection.
    page.run({QStringLiteral("mouse press picContainer 170 30 shift"), QStringLiteral("mouse release picContainer 170 30 shift")});
    QCOMPARE(page.selected(), 2);
    // There is one mover per selected object, so the mover count tracks the selection.
    QCOMPARE(page.ctx.movers().Count(), 2);
    // A second Shift-click on a selected object removes it, and the controller's own selection
    // shrinks with the editor's.
    page.run({QStringLiteral("mouse press picContainer 170 30 shift"), QStringLiteral("mouse release picContainer 170 30 shift")});
    QCOMPARE(page.selected(), 1);
    QCOMPARE(page.ctx.pageController.selection().size(), 1);
    page.run({QStringLiteral("mouse press picContainer 170 30 shift"), QStringLiteral("mouse release picContainer 170 30 shift")});
    QCOMPARE(page.selected(), 2);
    // Shift on the first selected object drops it; the other stays selected.
    page.run({QStringLiteral("mouse press picContainer 30 30 shift"), QStringLiteral("mouse release picContainer 30 30 shift")});
    // This is the handle of node 1's background window and button id 2, which is the only object
    // still selected.
    const XeObjectHandle second{{1, page.window(1).Id}, XeObjectHandle::Button, 2};
    QCOMPARE(page.main->editor()->SelectedObjects(), QList<XeObjectHandle>{second});
    QCOMPARE(page.panel("pnlStatusPosition"), QStringLiteral("160,20"));
    // Shift-adding button 1 again puts it after button 2, so the selection order is now button 2,
    // then button 1.
    page.run({QStringLiteral("mouse press picContainer 30 30 shift"), QStringLiteral("mouse release picContainer 30 30 shift")});
    QCOMPARE(page.selected(), 2);

    // Dragging one of them drags both.
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse move picContainer 45 40"),
              QStringLiteral("mouse move picContainer 60 50"), QStringLiteral("mouse release picContainer 60 50")});
    // The drag from (30,30) to (60,50) shifts every selected object by (30,20). Button 1 goes to
    // (50,40) and button 2 to (190,40); button 3 was not selected and stays.
    QCOMPARE(page.button(1), px(50, 40, 100, 40));
    QCOMPARE(page.button(2), px(190, 40, 100, 40));
    QCOMPARE(page.button(3), px(300, 20, 100, 40));
    // The panels show item 1: button 2 since button 1 was dropped and added again.
    QCOMPARE(page.panel("pnlStatusPosition"), QStringLiteral("190,40"));
    // The drag marks the document modified and leaves an undo state.
    QVERIFY(page.ctx.document.Modified());
    QVERIFY(page.ctx.document.CanUndo());

    // The command deletes every selected object at once, clears the selection and shows no
    // message.
    page.run({QStringLiteral("trigger mnuEditDeleteObject")});
    QCOMPARE(page.window(1).Btn().size(), 1);
    QCOMPARE(page.window(1).Btn().first().Caption, QStringLiteral("Tasto 3"));
    QCOMPARE(page.selected(), 0);
    QVERIFY(page.messages().isEmpty());
    // The undo state taken before the delete brings both back.
    QVERIFY(page.ctx.document.UndoNode());
    QCOMPARE(page.window(1).Btn().size(), 3);
}

void tst_PageEditing::sizeWithHandleAndKeys()
{
    Page page;
    page.fill();
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30")});
    // The bottom-right handle sits on the corner (120, 60).
    page.run({QStringLiteral("mouse press picContainer 120 60"), QStringLiteral("mouse move picContainer 140 70"),
              QStringLiteral("mouse release picContainer 140 70")});
    // Pulling the corner by (20,10) grows the button from 100x40 to 120x50, and its top-left stays
    // at (20,20).
    QCOMPARE(page.button(1), px(20, 20, 120, 50));
    QCOMPARE(page.panel("pnlStatusDimension"), QStringLiteral("120x50"));
    // Ctrl with an arrow moves by a pixel, Shift sizes; an arrow alone does nothing.
    page.main->builder()->pageContainer()->setFocus();
    page.run({QStringLiteral("key Ctrl+Right"), QStringLiteral("key Shift+Down"), QStringLiteral("key Down")});
    // Ctrl+Right adds 1 to x (20 to 21) and Shift+Down adds 1 to the height (50 to 51). The plain
    // Down leaves the rectangle unchanged.
    QCOMPARE(page.button(1), px(21, 20, 120, 51));
    QCOMPARE(page.panel("pnlStatusPosition"), QStringLiteral("21,20"));
}

void tst_PageEditing::windowsInPositionMode()
{
    Page page;
    page.fill();
    // A click on the background selects it, which opens "&Finestra".
    page.run({QStringLiteral("mouse press picContainer 300 420"), QStringLiteral("mouse release picContainer 300 420"),
              QStringLiteral("trigger mnuWinPosition")});
    QVERIFY(page.ctx.pageController.positionMode());
    // The point (450,250) lies in the image window, which spans 400–600 by 200–350, so in position
    // mode the press takes the window itself.
    page.run({QStringLiteral("mouse press picContainer 450 250"), QStringLiteral("mouse move picContainer 460 260"),
              QStringLiteral("mouse release picContainer 470 255")});
    const XeWindow &image = page.window(2);
    // The window moves by the release point minus the press point: (470,255) − (450,250) = (20,5),
    // taking it from (400,200) to (420,205). The intermediate move to (460,260) does not count.
    QCOMPARE(QRect(image.Left, image.top, image.Width, image.Height), px(420, 205, 200, 150));
    QCOMPARE(page.panel("pnlStatusPosition"), QStringLiteral("420,205"));
    QCOMPARE(page.panel("pnlStatusWin"), QStringLiteral("Immagine"));
    QVERIFY(page.ctx.document.Modified());

    // The background stays: the panels show the page.
    page.run({QStringLiteral("mouse press picContainer 100 400"), QStringLiteral("mouse move picContainer 120 420"),
              QStringLiteral("mouse release picContainer 120 420")});
    // In position mode, dragging on the background moves nothing. The panels show the page's own
    // 640x480 at the origin, and button 1 is still at (20,20).
    QCOMPARE(page.panel("pnlStatusPosition"), QStringLiteral("0,0"));
    QCOMPARE(page.panel("pnlStatusDimension"), QStringLiteral("640x480"));
    QCOMPARE(page.button(1), px(20, 20, 100, 40));
}

void tst_PageEditing::ctrlLocksTheSize()
{
    Page page;
    page.fill();
    // These steps select the background, turn on position mode and select the image window, whose
    // bottom-right handle is then at (600,350).
    page.run({QStringLiteral("mouse press picContainer 300 420"), QStringLiteral("mouse release picContainer 300 420"),
              QStringLiteral("trigger mnuWinPosition"), QStringLiteral("mouse press picContainer 450 250"),
              QStringLiteral("mouse release picContainer 450 250")});
    // Pulling the bottom-right handle with Ctrl held moves the window instead.
    page.run({QStringLiteral("mouse press picContainer 600 350 ctrl"), QStringLiteral("mouse move picContainer 630 360 ctrl"),
              QStringLiteral("mouse release picContainer 630 360 ctrl")});
    const XeWindow &image = page.window(2);
    // With Ctrl held, the pull of (30,10) shifts the window to (430,210) and leaves its 200x150
    // size unchanged.
    QCOMPARE(QRect(image.Left, image.top, image.Width, image.Height), px(430, 210, 200, 150));
    // Without Ctrl the handle sizes it, keeping the picture's aspect.
    page.run({QStringLiteral("mouse press picContainer 630 360"), QStringLiteral("mouse move picContainer 670 390"),
              QStringLiteral("mouse release picContainer 670 390")});
    // The handle is now at (630,360). Pulling it 40 to the right gives a width of 240, and the
    // height follows the 200:150 ratio to 180.
    QCOMPARE(QRect(image.Left, image.top, image.Width, image.Height), px(430, 210, 240, 180));
}

void tst_PageEditing::centreAWindowOnThePage()
{
    Page page;
    page.fill();
    page.run({QStringLiteral("mouse press picContainer 300 420"), QStringLiteral("mouse release picContainer 300 420"),
              QStringLiteral("trigger mnuWinPosition"), QStringLiteral("mouse press picContainer 450 250"),
              QStringLiteral("mouse release picContainer 450 250"),
              QStringLiteral("trigger mnuFormatAlignCenterInFormHoriz")});
    const XeWindow &image = page.window(2);
    // On the 640-pixel page the 200-pixel window is centred at (640 − 200) / 2 = 220, and its
    // vertical position of 200 is not touched.
    QCOMPARE(QRect(image.Left, image.top, image.Width, image.Height), px(220, 200, 200, 150));
    // The viewer on the page moves too, not only the window stored in the document.
    QCOMPARE(page.main->editor()->ViewerOf({1, image.Id})->GeometryTwips(), px(220, 200, 200, 150));
    QCOMPARE(page.panel("pnlStatusPosition"), QStringLiteral("220,200"));
    QVERIFY(page.ctx.document.Modified());
    // A single undo returns the window to (400,200).
    QVERIFY(page.ctx.document.UndoNode());
    const XeWindow &back = page.window(2);
    QCOMPARE(QRect(back.Left, back.top, back.Width, back.Height), px(400, 200, 200, 150));
}

// A right-click release pops up the button menu over an object and the
// window menu elsewhere; with Shift held it pops up nothing.
void tst_PageEditing::rightClickOpensThePropertyMenu()
{
    Page page;
    page.fill();
    QMenu *buttonMenu = page.main->menu(QStringLiteral("mnuButton"));
    QMenu *windowMenu = page.main->menu(QStringLiteral("mnuWin"));
    page.run({QStringLiteral("mouse press picContainer 30 30 right"), QStringLiteral("mouse release picContainer 30 30 right")});
    // QTRY_VERIFY polls, because the popup shows only after the event loop has run.
    QTRY_VERIFY(buttonMenu->isVisible());
    QVERIFY(!windowMenu->isVisible());
    buttonMenu->hide();
    page.run({QStringLiteral("mouse press picContainer 300 420 right"), QStringLiteral("mouse release picContainer 300 420 right")});
    QTRY_VERIFY(windowMenu->isVisible());
    QVERIFY(!buttonMenu->isVisible());
    windowMenu->hide();
    page.run({QStringLiteral("mouse press picContainer 30 30 right shift"),
              QStringLiteral("mouse release picContainer 30 30 right shift")});
    // Here there is no state to poll for, so a fixed wait gives any popup time to appear before
    // the check that neither menu did.
    QTest::qWait(50);
    QVERIFY(!buttonMenu->isVisible() && !windowMenu->isVisible());
}

void tst_PageEditing::pageTallerThanTheFrame_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("taller");
    QTest::newRow("fits") << 480 << false;
    QTest::newRow("taller") << 3000 << true;
}

// A page taller than the frame starts at the top, and "Spostamento area"
// can then be pressed; a page that fits is centred and the button is off.
void tst_PageEditing::pageTallerThanTheFrame()
{
    QFETCH(int, height);
    QFETCH(bool, taller);
    Page page;
    // The height is set before fill() so the page is built at this height.
    page.pageHeight = height;
    page.fill();
    const QWidget *container = page.main->builder()->pageContainer();
    QCOMPARE(container->height(), height);
    // The moveArea command is enabled only when the page does not fit the frame.
    QCOMPARE(page.ctx.pageController.isEnabled(QStringLiteral("moveArea")), taller);
    if (taller)
        QCOMPARE(container->y(), 0);
    else
        QCOMPARE(container->y(), (page.main->builder()->height() - height) / 2);
}

void tst_PageEditing::refusals_data()
{
    QTest::addColumn<int>("window");   // 0: nothing selected
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing selected") << 0 << QStringLiteral("Non è stato selezionato nessun oggetto.");
    // Window 3 of the filled page is one that a link makes appear.
    QTest::newRow("window a link shows")
        << 3 << QStringLiteral("Per eliminare questa finestra è necessario eliminare il collegamento che la fa comparire.");
}

void tst_PageEditing::refusals()
{
    QFETCH(int, window);
    QFETCH(QString, message);
    Page page;
    page.fill();
    if (window) {
        page.main->editor()->SelectWindow({1, page.window(window).Id});
        page.run({QStringLiteral("trigger mnuEditDeleteObject")});
    } else {
        // Without a selection the item is off; the command still refuses.
        QVERIFY(!page.main->action(QStringLiteral("mnuEditDeleteObject"))->isEnabled());
        // The disabled menu item cannot be triggered, so the deleter's command is called directly.
        page.main->deleter()->DeleteObject();
    }
    // Each refusal produces exactly one information message titled kTitle. Node 1 keeps its three
    // windows and the document stays unmodified.
    QCOMPARE(page.messages(), QStringList{QStringLiteral("MESSAGE information %1 | %2").arg(kTitle, message)});
    QCOMPARE(page.ctx.document.Model().Nodes(1)->WinCount(), 3);
    QVERIFY(!page.ctx.document.Modified());
}

void tst_PageEditing::deleteAllAsksFirst()
{
    Page page;
    page.fill();
    const QString question = QStringLiteral("QUESTION question %1 | Sei sicuro di voler cancellare l'intero contenuto di "
                                            "questo nodo? -> %2");
    // An "answer" step supplies the reply to the question that the next trigger asks; answering no
    // keeps all three windows.
    page.run({QStringLiteral("answer no"), QStringLiteral("trigger mnuEditDeleteAll")});
    QCOMPARE(page.ctx.document.Model().Nodes(1)->WinCount(), 3);
    page.run({QStringLiteral("answer yes"), QStringLiteral("trigger mnuEditDeleteAll")});
    QCOMPARE(page.ctx.document.Model().Nodes(1)->WinCount(), 0);
    // With no windows left, the command informs instead of asking. The transcript therefore holds
    // two questions, each with its reply after the arrow, and one message.
    page.run({QStringLiteral("trigger mnuEditDeleteAll")});
    QCOMPARE(page.messages(),
             (QStringList{question.arg(kTitle, QStringLiteral("No")), question.arg(kTitle, QStringLiteral("Yes")),
                          QStringLiteral("MESSAGE information %1 | Nesuna finestra è presente nel nodo.").arg(kTitle)}));
    // One undo reverts the deletion that the "yes" allowed, and the node has three windows again.
    QVERIFY(page.ctx.document.UndoNode());
    QCOMPARE(page.ctx.document.Model().Nodes(1)->WinCount(), 3);
}

void tst_PageEditing::alignThroughTheMenu_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<QRect>("second");
    // Button 1 at (20,20 100x40), button 3 at (300,20 100x40) moved to (300,100) and sized 60x30 first.
    QTest::newRow("left edges") << "mnuFormatAlignLeft" << px(20, 20, 100, 40) << px(20, 100, 60, 30);
    // The right edges meet at button 3's right edge, 300 + 60 = 360, so button 1 moves to x 260
    // and button 3 stays.
    QTest::newRow("right edges") << "mnuFormatAlignRigth" << px(260, 20, 100, 40) << px(300, 100, 60, 30);
    QTest::newRow("top edges") << "mnuFormatAlignTop" << px(20, 20, 100, 40) << px(300, 20, 60, 30);
    // Both buttons take button 3's size of 60x30 and keep their positions.
    QTest::newRow("same size") << "mnuFormatDimensionBoth" << px(20, 20, 60, 30) << px(300, 100, 60, 30);
    // The centres, 20 + 50 = 70 and 300 + 30 = 330, meet at their mean of 200, so button 1 goes to
    // x 150 and button 3 to x 170.
    QTest::newRow("centres on one line") << "mnuFormatAlignVertical" << px(150, 20, 100, 40) << px(170, 100, 60, 30);
}

void tst_PageEditing::alignThroughTheMenu()
{
    QFETCH(QString, command);
    QFETCH(QRect, first);
    QFETCH(QRect, second);
    Page page;
    page.fill();
    // Before any click, button 3 is moved to (300,100) and sized 60x30 through the document; the
    // document is then saved.
    page.ctx.document.EditWindow({1, page.window(1).Id}, [](XeWindow &w) {
        XeButton b = *w.ButtonById(3);
        const QRect r = px(300, 100, 60, 30);
        b.Left = r.x(), b.top = r.y(), b.Width = r.width(), b.Height = r.height();
        return w.SetButton(b);
    });
    page.ctx.document.Save();
    // The point (310,110) lies in the moved button 3, which spans 300–360 by 100–130, and Shift
    // adds it to button 1.
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30"),
              QStringLiteral("mouse press picContainer 310 110 shift"), QStringLiteral("mouse release picContainer 310 110 shift"),
              QStringLiteral("trigger ") + command});
    QCOMPARE(page.button(1), first);
    QCOMPARE(page.button(3), second);
    QVERIFY(page.ctx.document.Modified());
    // The alignment keeps both objects selected.
    QCOMPARE(page.selected(), 2);
    // One undo state puts both back.
    QVERIFY(page.ctx.document.UndoNode());
    QCOMPARE(page.button(1), px(20, 20, 100, 40));
    QCOMPARE(page.button(3), px(300, 100, 60, 30));
}

void tst_PageEditing::alignmentThatMovesNothingLeavesTheDocument()
{
    Page page;
    page.fill(1, false);
    // One object spread, or lined up with itself, stays where it is.
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30"),
              QStringLiteral("trigger mnuFormatAlignHorizDistribute"), QStringLiteral("trigger mnuFormatAlignLeft")});
    // With a single object selected, neither the distribute command nor the left-edge command
    // moves button 1.
    QCOMPARE(page.button(1), px(20, 20, 100, 40));
    QVERIFY(!page.ctx.document.Modified());
    // No undo state is taken when nothing changes.
    QVERIFY(!page.ctx.document.CanUndo());
}

void tst_PageEditing::snapToTheGrid_data()
{
    QTest::addColumn<int>("step");   // pixels, from the preferences
    QTest::addColumn<QString>("command");
    QTest::addColumn<QRect>("expected");
    // Button 1 is at (20,20) and 100 x 40 pixels.
    QTest::newRow("step 0 moves nothing") << 0 << "mnuFormatAlignGrid" << px(20, 20, 100, 40);
    QTest::newRow("step 0 sizes nothing") << 0 << "mnuFormatDimToGrid" << px(20, 20, 100, 40);
    // A step of 15 takes the position of 20 down to the grid line at 15 on both axes, and the size
    // stays 100x40.
    QTest::newRow("position down to the line") << 15 << "mnuFormatAlignGrid" << px(15, 15, 100, 40);
    // With a step of 50, the 100-pixel width is already on a line and stays at 1500. The 40-pixel
    // height has no line between 0 and itself, so it is held at NwPageEditor::kMinButton.
    QTest::newRow("size never below the minimum") << 50 << "mnuFormatDimToGrid"
                                                  << QRect(px(20, 20, 100, 40).topLeft(), QSize(1500, NwPageEditor::kMinButton));
}

void tst_PageEditing::snapToTheGrid()
{
    QFETCH(int, step);
    QFETCH(QString, command);
    QFETCH(QRect, expected);
    Page page;
    PreferenceValues grid;
    grid.gridStepX = grid.gridStepY = step;
    grid.gridOn = true;
    // The grid is applied before fill(), so the page is built with it.
    page.ctx.applyGrid(grid);
    page.fill();
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30"),
              QStringLiteral("trigger ") + command});
    QCOMPARE(page.button(1), expected);
    // The document counts as modified exactly when the rectangle changed, so the two step-0 rows
    // must leave it unmodified.
    QCOMPARE(page.ctx.document.Modified(), expected != px(20, 20, 100, 40));
}

// The sample document's first node: two of its buttons selected with Shift,
// nudged with Ctrl+Right, sized with Shift+Down.
// The author tests a button's links: a plain one runs them, a conditional
// one first asks which condition to run.
void tst_PageEditing::doubleClickRunsTheButtonLinks()
{
    Page page;
    page.fill();
    const XeWindowHandle background{1, page.window(1).Id};
    // Nodes 2 and 3 are appended so that the links have somewhere to jump.
    for (int i = 0; i < 2; ++i)
        page.ctx.document.AppendNode();
    page.ctx.document.EditWindow(background, [](XeWindow &w) {
        // Index 0 is the plain button and index 1 the conditional one.
        XeButton plain = w.Btn().at(0), conditional = w.Btn().at(1);
        plain.Links.Add(XeLink(ActJumpToNode, QStringLiteral("2")));
        conditional.Conditions = QStringLiteral("Punti>5|Punti<=5");
        XeLinkSet first, second;
        first.Add(XeLink(ActJumpToNode, QStringLiteral("2")));
        second.Add(XeLink(ActJumpToNode, QStringLiteral("3")));
        // CondLinks holds one link set per condition, in order: the first for Punti>5, the second
        // for Punti<=5.
        conditional.CondLinks = {first, second};
        // The edit succeeds only if both buttons are written back.
        return w.SetButton(plain) && w.SetButton(conditional);
    });
    // A double-click on the plain button 1 runs its link at once and lands on node 2.
    page.run({QStringLiteral("mouse dblclick picContainer 30 30")});
    QCOMPARE(page.ctx.navigator.CurrNode(), 2);

    int back = 1;
    QVERIFY(page.ctx.navigator.JumpToNode(back, true, false));
    // The transcript length is noted so that only the prompts that follow are checked.
    page.mark = page.ui.transcript().size();
    // The answer 7 is out of range for two conditions, so no link set runs and node 1 remains
    // current.
    page.run({QStringLiteral("answer 7"), QStringLiteral("mouse dblclick picContainer 170 30")});
    QCOMPARE(page.ctx.navigator.CurrNode(), 1);   // no such condition: nothing runs
    page.run({QStringLiteral("answer 2"), QStringLiteral("mouse dblclick picContainer 170 30")});
    // The answer 2 chooses Punti<=5, whose link set jumps to node 3.
    QCOMPARE(page.ctx.navigator.CurrNode(), 3);
    // The prompt numbers the conditions from 1 in their given order. The transcript writes each
    // line break as a backslash followed by n, and the reply after the arrow.
    const QString prompt = QStringLiteral("INPUT Indica il numero relativo alla condizione da eseguire scegliendola dalla "
                                          "lista sottostante:\\n1 - Punti>5\\n2 - Punti<=5 -> %1");
    QCOMPARE(page.ui.transcript().mid(page.mark).filter(QStringLiteral("INPUT")),
             (QStringList{prompt.arg(QStringLiteral("7")), prompt.arg(QStringLiteral("2"))}));
}

// A framed image window draws its buttons inside the frame: the page hits,
// outlines and moves them where they are drawn.
void tst_PageEditing::imageButtonsInsideTheBorder()
{
    Page page;
    page.imageBorder = 8;
    page.fill();
    const XeWindowHandle image{1, page.window(2).Id};
    // qobject_cast gives null unless the viewer is an XeWinImage, and QVERIFY then stops the test.
    auto *viewer = qobject_cast<XeWinImage *>(page.main->editor()->ViewerOf(image));
    QVERIFY(viewer);
    // The window stands at (400,200); its button at (10,10) inside the frame.
    const qint16 id = page.window(2).Btn().first().Id;
    // In the viewer's own coordinates, the button stored at (10,10) is drawn 8 pixels further in,
    // starting at (18,18), so the point (20,20) hits it.
    QCOMPARE(viewer->ButtonAt(QPoint(8 + 12, 8 + 12)), int(id));
    // The point (413,213) is (13,13) inside the window. It would be inside the button without the
    // frame, but it falls short of where the button is drawn.
    page.run({QStringLiteral("mouse press picContainer 413 213"), QStringLiteral("mouse release picContainer 413 213")});
    QCOMPARE(page.selected(), 0);   // where the button would be without the frame
    page.run({QStringLiteral("mouse press picContainer 420 220"), QStringLiteral("mouse release picContainer 420 220")});
    QCOMPARE(page.main->editor()->SelectedObjects(), (QList<XeObjectHandle>{{image, XeObjectHandle::Button, id}}));
    // The panel shows where the button is drawn on the page: 400 + 8 + 10 = 418 on both axes.
    QCOMPARE(page.panel("pnlStatusPosition"), QStringLiteral("418,218"));
    const XeMover &mover = page.ctx.movers().First();
    // The mover's outline on the surface matches the drawn button: (418,218) and 60x30.
    QCOMPARE(mover.SurfacePixels(mover.Rect()), QRect(418, 218, 60, 30));
    page.run({QStringLiteral("mouse press picContainer 430 230"), QStringLiteral("mouse move picContainer 440 235"),
              QStringLiteral("mouse release picContainer 440 235")});
    const XeButton &moved = page.window(2).Btn().first();
    // The drag of (10,5) moves the stored button from (10,10) to (20,15).
    QCOMPARE(QRect(moved.Left, moved.top, moved.Width, moved.Height), px(20, 15, 60, 30));
    // The hit test follows the move: (30,25) in the viewer lies inside the button, which is now
    // drawn from (28,23).
    QCOMPARE(viewer->ButtonAt(QPoint(8 + 22, 8 + 17)), int(id));
}

namespace {

// The page with two image fields on the background (numbers 1 and 2, each
// with its own picture); the background's first button and the image
// window's button name field `target` and carry a green preview picture.
struct PreviewPage : Page
{
    // The pictures and the dress function are set up first, and the page is filled last.
    explicit PreviewPage(qint16 target)
    {
        // The own picture is off-white and the preview is green; these colours are later read back
        // from the drawn image.
        own = picture(QStringLiteral("campo.png"), QSize(120, 90), QColor(250, 250, 240));
        preview = picture(QStringLiteral("anteprima.png"), QSize(120, 90), QColor(30, 160, 60));
        dress = [this, target](XeWindow &w) {
            if (w.WinType == XeWindow::Background) {
                for (int i = 0; i < 2; ++i) {
                    XeImageField field;
                    // The two fields sit at x 20 and x 220, both at y 120, each 120x90.
                    const QRect r = px(20 + i * 200, 120, 120, 90);
                    field.Left = r.x(), field.top = r.y(), field.Width = r.width(), field.Height = r.height();
                    field.FileName = own;
                    w.AddImageField(field);
                }
                XeButton b = *w.ButtonById(1);
                // With country 1 the field shows "Avanti", and with country 2 it shows "Next".
                b.Caption = QStringLiteral("[ITA]Avanti[ENG]Next");
                b.ImageFieldId = target;
                b.ImageFieldFile = preview;
                w.SetButton(b);
            } else {
                // The image window gets a new 60x30 button at (10,10), with the same target and
                // preview.
                XeButton b;
                const QRect r = px(10, 10, 60, 30);
                b.Left = r.x(), b.top = r.y(), b.Width = r.width(), b.Height = r.height();
                b.ImageFieldId = target;
                b.ImageFieldFile = preview;
                w.AddButton(b);
            }
        };
        fill();
    }

    XeSlide *slide() const
    {
        // The viewer is looked up on each call, so the result reflects the current page; it is
        // null if the viewer is not an XeSlide.
        return qobject_cast<XeSlide *>(main->editor()->ViewerOf({1, window(1).Id}));
    }
    // The image fields as the background draws them now.
    QList<XeSlideOverlay> fields() const
    {
        QList<XeSlideOverlay> list;
        // Overlays() holds other kinds as well, and only the image fields are kept.
        for (const XeSlideOverlay &o : slide()->Overlays())
            if (o.Kind == XeSlideOverlay::ImageField)
                list.append(o);
        return list;
    }
    // The number of the highlighted field after checking that every field
    // shows either the preview (`text`) or its own picture; 0 when none is.
    int highlighted(const QString &text = QStringLiteral("Avanti")) const
    {
        // For example, if field 2 is highlighted with "Avanti" and the preview, and field 1 has no
        // caption and its own picture, the result is 2. Any other mix gives −1, which no row
        // expects.
        int found = 0;
        for (const XeSlideOverlay &f : fields()) {
            if (f.Highlighted) {
                found = f.Id;
                if (f.Caption != text || f.PictureFile != preview)
                    return -1;
            } else if (!f.Caption.isEmpty() || f.PictureFile != own) {
                return -1;
            }
        }
        return found;
    }
    XeObjectHandle buttonOf(int windowIndex) const
    {
        const XeWindow &w = window(windowIndex);
        // This is the handle of the window's first button, in node 1.
        return {{1, w.Id}, XeObjectHandle::Button, w.Btn().first().Id};
    }

    QString own, preview;
};

} // namespace

void tst_PageEditing::buttonShowsItselfInItsPreviewField_data()
{
    // The mode is stored as an int and cast back in the test.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("windowIndex");   // 1 the background, 2 the image window
    QTest::addColumn<qint16>("target");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("expected");      // the highlighted field, 0 none
    QTest::addColumn<QString>("text");
    const int work = int(NwPageController::Mode::Work);
    // With target 2, the background's button highlights field 2 with the Italian caption.
    QTest::newRow("target matches") << work << 1 << qint16(2) << 1 << 2 << "Avanti";
    // With target 1 and country 2, field 1 shows the English part of the caption.
    QTest::newRow("target matches, in English") << work << 1 << qint16(1) << 2 << 1 << "Next";
    QTest::newRow("target matches no field") << work << 1 << qint16(7) << 1 << 0 << "";
    QTest::newRow("no target") << work << 1 << qint16(0) << 1 << 0 << "";
    // The image window's button names field 2 of the background, yet it highlights nothing.
    QTest::newRow("button of an image window") << work << 2 << qint16(2) << 1 << 0 << "";
    // Only work mode shows the preview; position and reader modes do not.
    QTest::newRow("position mode") << int(NwPageController::Mode::Position) << 1 << qint16(2) << 1 << 0 << "";
    QTest::newRow("reader mode") << int(NwPageController::Mode::Reader) << 1 << qint16(2) << 1 << 0 << "";
}

void tst_PageEditing::buttonShowsItselfInItsPreviewField()
{
    QFETCH(int, mode);
    QFETCH(int, windowIndex);
    QFETCH(qint16, target);
    QFETCH(int, country);
    QFETCH(int, expected);
    QFETCH(QString, text);
    PreviewPage page(target);
    QVERIFY(page.slide());
    page.ctx.language.SetCountry(country);
    page.ctx.pageController.setMode(NwPageController::Mode(mode));
    // The slide is checked again because slide() looks the viewer up after the mode change.
    QVERIFY(page.slide());
    QCOMPARE(page.highlighted(), 0);
    // The button is selected through the editor, without the mouse.
    page.main->editor()->SelectObject(page.buttonOf(windowIndex));
    QCOMPARE(page.highlighted(text), expected);
    if (expected) {
        // A frame in the highlight colour inside the field; the picture is the preview's.
        const QImage shown = page.slide()->Image();
        // The highlighted field starts at x 20 + (expected − 1) × 200, which is 20 for field 1 and
        // 220 for field 2.
        const QPoint corner(20 + (expected - 1) * 200, 120);
        // One pixel in from the corner lies on the highlight frame.
        QCOMPARE(shown.pixelColor(corner + QPoint(1, 1)), XeSlideOverlay::HighlightColor());
        // The point 60 right and 20 down inside the field shows the green preview picture.
        QCOMPARE(shown.pixelColor(corner + QPoint(60, 20)), QColor(30, 160, 60));
        // The other field starts at 20 + (2 − expected) × 200 and keeps its off-white picture.
        const QPoint other(20 + (2 - expected) * 200, 120);
        QCOMPARE(shown.pixelColor(other + QPoint(60, 20)), QColor(250, 250, 240));
    }
    // A cleared selection puts every field back.
    page.main->editor()->SelectObject({});
    QCOMPARE(page.highlighted(), 0);
}

// In work mode with the mouse: the preview follows the last selected object
// and goes when the selection does.
void tst_PageEditing::previewFollowsTheSelection()
{
    PreviewPage page(2);
    // The click helper produces a press and a release at one point, appending any keys after a
    // space, for example "picContainer 170 30 shift".
    const auto click = [&page](int x, int y, const QString &keys = QString()) {
        const QString at = QStringLiteral("picContainer %1 %2%3").arg(x).arg(y).arg(keys.isEmpty() ? QString() : QLatin1Char(' ') + keys);
        page.run({QStringLiteral("mouse press ") + at, QStringLiteral("mouse release ") + at});
    };
    click(30, 30);
    QCOMPARE(page.highlighted(), 2);
    // Shift-adding a button without a preview field: that one is now the selected button.
    click(170, 30, QStringLiteral("shift"));
    QCOMPARE(page.selected(), 2);
    QCOMPARE(page.highlighted(), 0);
    // Shift-clicking button 2 again drops it, which makes button 1 the last selected again.
    click(170, 30, QStringLiteral("shift"));
    QCOMPARE(page.highlighted(), 2);
    // Dragged, the button keeps showing itself.
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse move picContainer 40 40"),
              QStringLiteral("mouse release picContainer 40 40")});
    // The drag of (10,10) moves button 1 to (30,30).
    QCOMPARE(page.button(1), px(30, 30, 100, 40));
    QCOMPARE(page.highlighted(), 2);
    // An image field selected, the page clicked, the image window's button: all normal.
    click(60, 150);
    QCOMPARE(page.main->editor()->SelectedObject().ObjectKind, XeObjectHandle::ImageField);
    QCOMPARE(page.highlighted(), 0);
    // The point (40,40) now hits the moved button 1.
    click(40, 40);
    QCOMPARE(page.highlighted(), 2);
    // The point (300,420) hits only the background, and the selection becomes empty.
    click(300, 420);
    QCOMPARE(page.selected(), 0);
    QCOMPARE(page.highlighted(), 0);
    click(40, 40);
    // The plain click at (420,220) selects the image window's button and replaces the selection.
    click(420, 220);
    QCOMPARE(page.main->editor()->SelectedObjects(), QList<XeObjectHandle>{page.buttonOf(2)});
    QCOMPARE(page.highlighted(), 0);
    // Position mode ends the selection, and the preview with it.
    click(40, 40);
    QCOMPARE(page.highlighted(), 2);
    // Turning on position mode clears the selection, and the highlight goes with it.
    page.ctx.pageController.setPositionMode(true);
    QCOMPARE(page.highlighted(), 0);
}

// The program itself, run by a script: select, Shift-add, Shift-remove and
// add again, drag both, delete them, select the third, save.
void tst_PageEditing::scriptedRunOfTheProgram()
{
    TestEnvironment where;
    const QString file = where.path(QStringLiteral("Corso/corso.dmt"));
    {
        // The background picture is written to disk before the document that refers to it is
        // saved.
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor(40, 70, 120));
        QVERIFY(image.save(where.path(QStringLiteral("Corso/sfondo.png"))));
        XeDocument doc;
        doc.SetFileName(file);
        doc.Prefs.Width = 640;
        doc.Prefs.Height = 480;
        auto background = std::make_unique<XeWindow>(XeWindow::Background);
        background->FileName = where.path(QStringLiteral("Corso/sfondo.png"));
        // Three buttons go at x 20, 160 and 300, matching the layout of the filled Page in the
        // other tests.
        for (int i = 0; i < 3; ++i) {
            XeButton b;
            const QRect r = px(20 + i * 140, 20, 100, 40);
            b.Left = r.x(), b.top = r.y(), b.Width = r.width(), b.Height = r.height();
            b.Caption = QStringLiteral("Tasto %1").arg(i + 1);
            background->AddButton(b);
        }
        // The document holds a single node with this background window, and it is saved before the
        // program starts.
        doc.AddNode()->AddWindow(true, std::move(background));
        QVERIFY(doc.Save());
    }
    // Each %1 takes the coordinates plus any keys, giving a press line and a release line.
    const QString click = QStringLiteral("mouse press picContainer %1\nmouse release picContainer %1\n");
    // The script answers the open dialog with the file's path and repeats the steps of the first
    // test. Its "expect" lines make the program check its own panels. After the delete, (310,30)
    // selects button 3, and then the file is saved.
    NodeweaveRun run(QStringLiteral("answer %1\ncheck optOpen on\nclick cmdOk\n").arg(file)
                     + click.arg(QStringLiteral("30 30")) + QStringLiteral("expect pnlStatusPosition 20,20\n")
                     + click.arg(QStringLiteral("170 30 shift")) + click.arg(QStringLiteral("170 30 shift"))
                     + click.arg(QStringLiteral("170 30 shift"))
                     + QStringLiteral("mouse press picContainer 30 30\nmouse move picContainer 45 40\n"
                                      "mouse move picContainer 60 50\nmouse release picContainer 60 50\n"
                                      "expect pnlStatusPosition 50,40\ntrigger mnuEditDeleteObject\n")
                     + click.arg(QStringLiteral("310 30"))
                     + QStringLiteral("expect pnlStatusPosition 300,20\nexpect pnlStatusDimension 100x40\n"
                                      "trigger mnuFileSave\nquit\n"));
    run.start();
    // finish() waits up to 60000 ms, and the program's output is shown if the run does not finish.
    QVERIFY2(run.finish(60000), qPrintable(run.out));
    const QStringList lines = run.lines();
    // A failed expect step shows up as a line containing " failed".
    QVERIFY2(lines.filter(QStringLiteral(" failed")).isEmpty(), qPrintable(run.out));
    // Any line starting with MESSAGE or QUESTION means a dialog came up that the script did not
    // expect.
    QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^(MESSAGE|QUESTION)"))).isEmpty(), qPrintable(run.out));
    XeDocument saved;
    saved.SetFileName(file);
    // The saved file is reloaded from disk, so the checks see what the save wrote.
    QVERIFY(saved.Load());
    const XeWindow &background = *saved.Nodes(1)->Win(1);
    QCOMPARE(background.Btn().size(), 1);
    QCOMPARE(background.Btn().first().Caption, QStringLiteral("Tasto 3"));
    const XeButton &left = background.Btn().first();
    // Button 3 was not selected during the drag, so it keeps (300,20).
    QCOMPARE(QRect(left.Left, left.top, left.Width, left.Height), px(300, 20, 100, 40));
}

void tst_PageEditing::sampleDocumentPage()
{
    const QString sample = TestPaths::stagedData() + QStringLiteral("/Esempi/Benvenuto/Benvenuto.dmt");
    Page page;
    QVERIFY2(page.ctx.document.Load(sample), qPrintable(page.ctx.document.LastError()));
    page.main->SetFullMenu(true);
    int first = 1;
    QVERIFY(page.ctx.navigator.JumpToNode(first, true, false));
    const XeNode &node = *page.ctx.document.Model().Nodes(1);
    const XeWindow *background = nullptr;
    // The loop keeps the last background window it finds in the node.
    for (int i = 1; i <= node.WinCount(); ++i)
        if (node.Win(i)->WinType == XeWindow::Background)
            background = node.Win(i);
    QVERIFY(background && background->Btn().size() >= 2);
    QList<QRect> before;
    QStringList steps;
    for (int i = 0; i < 2; ++i) {
        const XeButton &b = background->Btn().at(i);
        before << QRect(b.Left, b.top, b.Width, b.Height);
        // The button's stored rectangle is converted to pixels, and each click lands on its
        // centre.
        const QPoint centre = XeTwips::ToPixels(before.last()).center();
        // The first button is clicked alone and the second with Shift, so both end up selected.
        const QString keys = i ? QStringLiteral(" shift") : QString();
        steps << QStringLiteral("mouse press picContainer %1 %2%3").arg(centre.x()).arg(centre.y()).arg(keys)
              << QStringLiteral("mouse release picContainer %1 %2%3").arg(centre.x()).arg(centre.y()).arg(keys);
    }
    page.run(steps);
    QCOMPARE(page.selected(), 2);
    // Ctrl+Right and Shift+Down act on both selected buttons.
    page.run({QStringLiteral("key Ctrl+Right"), QStringLiteral("key Shift+Down")});
    for (int i = 0; i < 2; ++i) {
        const XeButton &b = background->Btn().at(i);
        // Each button moved 15 right and grew 15 taller, the amounts added by one Ctrl+Right and
        // one Shift+Down.
        QCOMPARE(QRect(b.Left, b.top, b.Width, b.Height), before.at(i).adjusted(15, 0, 15, 15));
    }
    QVERIFY(page.ctx.document.Modified());
    // A person looking at it: ARVENDO_HOLD_MS keeps the window up for a screenshot.
    if (const int hold = qEnvironmentVariableIntValue("ARVENDO_HOLD_MS"); hold > 0)
        QTest::qWait(hold);
}

QTEST_MAIN(tst_PageEditing)
#include "tst_PageEditing.moc"
