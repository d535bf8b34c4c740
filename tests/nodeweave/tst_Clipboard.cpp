// Copy, cut, paste and undo on the page through the real main window, and
// one scripted run of the program that carries a window into a document in
// another folder and undoes the paste.

#include "PageFixture.h"
#include "NodeweaveRun.h"
#include "NwClipboardCommands.h"
#include "NwPageDeleter.h"
#include "links/LinkAction.h"
#include "NwNodeDisplay.h"
#include "XeBrowserList.h"
#include "XeWinBrowser.h"

namespace {

// Serializes one node by cloning it into a fresh XeDocument and writing that document's JSON
// against folder. Two snapshots of a node can then be compared byte for byte, and the node's own
// document is not touched.
QByteArray stored(const XeNode &node, const QString &folder)
{
    XeDocument doc;
    doc.AddNode(node.Clone(&doc));
    return doc.ToJson(folder);
}

// Builds the line the scripted UI records for a message box: the icon kind, the title kTitle, then
// the text after a bar. For example, message("warning", "x") gives "MESSAGE warning <kTitle> | x".
QString message(const char *icon, const QString &text)
{
    return QStringLiteral("MESSAGE %1 %2 | %3").arg(QLatin1String(icon), kTitle, text);
}

// A second node with a background holding one button.
void addSecondNode(Page &page)
{
    // The callers jump to node 2 right after this, so they rely on the appended node being the
    // second one of the filled page.
    const int node = page.ctx.document.AppendNode();
    auto background = std::make_unique<XeWindow>(XeWindow::Background);
    // The background takes the file of window 1 of the first node, so both nodes show the same
    // picture.
    background->FileName = page.window(1).FileName;
    // A single button captioned "Vecchio" lets later checks tell this node's own button apart from
    // anything pasted into it.
    XeButton old;
    old.Caption = QStringLiteral("Vecchio");
    old.Left = 3000;
    old.top = 3000;
    background->AddButton(old);
    page.ctx.document.AddWindow(node, true, std::move(background));
}

// Reads a menu action's enabled state by its object name from the page controller. This is how the
// tests see what the Edit menu offers after each step.
bool enabled(Page &page, const char *name)
{
    return page.ctx.pageController.isEnabled(QLatin1String(name));
}

} // namespace

// Each slot builds and fills its own Page, then drives the main window with the same script steps
// the program accepts. It checks the model, the menu states and the messages recorded in the UI
// transcript.
class tst_Clipboard : public QObject
{
    Q_OBJECT
private slots:
    void objectsPastedInTheirNodeLandAtThePress();
    void objectsPastedInAnotherNodeKeepTheirPlace();
    void refusals_data();
    void refusals();
    void pastedWindowReplacesThePrimaryOfItsKind();
    void cutDeletesOnlyWhatWasCopied();
    void nodeCopyStopsTheObjectPaste();
    void pasteNodeWindowsKeepsTheObjectsThenAllReplaces();
    void pasteNodeLinksAddsLinkedButtons();
    void secondSpeakFieldIsRefusedTheRestPasted();
    void frameLinksCopyPasteAndCut();
    void windowFromAnotherFolderBringsItsFile();
    void scriptedCopyIntoAnotherDocumentAndUndo();
};

void tst_Clipboard::objectsPastedInTheirNodeLandAtThePress()
{
    Page page;
    page.fill();
    // A press and release at 30,30 selects the first button, "Tasto 1", which the copy then takes.
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30")});
    // Paste stays disabled until something has been copied.
    QVERIFY(!enabled(page, "mnuEditPaste"));
    page.run({QStringLiteral("trigger mnuEditCopy")});
    QVERIFY(enabled(page, "mnuEditPaste"));
    // Copying alone leaves the document unmodified.
    QVERIFY(!page.ctx.document.Modified());
    // A press on the empty background: the objects land there.
    page.run({QStringLiteral("mouse press picContainer 300 200"), QStringLiteral("mouse release picContainer 300 200"),
              QStringLiteral("trigger mnuEditPaste")});
    // The three buttons of the filled page plus the pasted one give 4.
    QCOMPARE(page.window(1).Btn().size(), 4);
    const XeButton &pasted = page.window(1).Btn().last();
    QCOMPARE(pasted.Caption, QStringLiteral("Tasto 1"));
    // Pasted into its own node, the button moves its top-left corner to the press point 300,200
    // and keeps its 100x40 size.
    QCOMPARE(QRect(pasted.Left, pasted.top, pasted.Width, pasted.Height), px(300, 200, 100, 40));
    // The paste does not reuse the copied button's id; it takes the next free one, 4.
    QCOMPARE(pasted.Id, qint16(4));   // a fresh id
    QVERIFY(page.ctx.document.Modified());
    QVERIFY(enabled(page, "mnuEditUndo"));
    // Undo removes the pasted button and restores the unmodified state. With nothing left to undo,
    // the Undo entry is disabled again.
    page.run({QStringLiteral("trigger mnuEditUndo")});
    QCOMPARE(page.window(1).Btn().size(), 3);
    QVERIFY(!page.ctx.document.Modified());
    QVERIFY(!enabled(page, "mnuEditUndo"));
    QVERIFY(page.messages().isEmpty());
}

void tst_Clipboard::objectsPastedInAnotherNodeKeepTheirPlace()
{
    Page page;
    page.fill();
    addSecondNode(page);
    // The click at 170,30 selects a button and the shift-click at 30,310 adds a text field, so the
    // copy holds both objects.
    page.run({QStringLiteral("mouse press picContainer 170 30"), QStringLiteral("mouse release picContainer 170 30"),
              QStringLiteral("mouse press picContainer 30 310 shift"), QStringLiteral("mouse release picContainer 30 310 shift"),
              QStringLiteral("trigger mnuEditCopy")});
    int second = 2;
    QVERIFY(page.ctx.navigator.JumpToNode(second, true, false));
    // In the same node the objects would land at the press point 500,400. Pasted into another
    // node, they keep the places they had in node 1.
    page.run({QStringLiteral("mouse press picContainer 500 400"), QStringLiteral("mouse release picContainer 500 400"),
              QStringLiteral("trigger mnuEditPaste")});
    const XeWindow &background = *page.ctx.document.Model().Nodes(2)->Win(1);
    // The second node's own "Vecchio" button plus the pasted one give 2.
    QCOMPARE(background.Btn().size(), 2);
    const XeButton &pasted = background.Btn().last();
    QCOMPARE(QRect(pasted.Left, pasted.top, pasted.Width, pasted.Height), px(160, 20, 100, 40));
    QCOMPARE(background.Txf().size(), 1);
    QCOMPARE(QPoint(background.Txf().first().Left, background.Txf().first().top), px(20, 300, 1, 1).topLeft());
}

void tst_Clipboard::refusals_data()
{
    // Each row lists script steps and the exact messages they must produce. "select N" selects
    // window N, with 0 meaning none. "zoom" sets window 2's ImageMode to 0, and "forget" takes a
    // new baseline. Any other step goes to the page script.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    const QString pulsanti = message("warning", QStringLiteral("Non è possibile inserire i pulsanti nella finestra Immagine se "
                                                               "questa non è nella modalità 'Pulsanti'."));
    // Window 3 is the one a link shows, and copying it is refused with a warning.
    QTest::newRow("copy a window a link shows")
        << QStringList{QStringLiteral("select 3"), QStringLiteral("trigger mnuEditCopy")}
        << QStringList{message("warning", QStringLiteral("Non è possibile copiare una finestra richiamata da un collegamento."))};
    // Selecting window 0 clears the selection, so the copied objects have no window to go into.
    QTest::newRow("paste objects without a window")
        << QStringList{QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30"),
                       QStringLiteral("trigger mnuEditCopy"), QStringLiteral("select 0"), QStringLiteral("trigger mnuEditPaste")}
        << QStringList{message("information", QStringLiteral("Nessuna finestra selezionata."))};
    // After ImageMode is set to 0, the image window refuses buttons with the warning held in
    // pulsanti.
    QTest::newRow("paste buttons onto a zooming image")
        << QStringList{QStringLiteral("zoom"), QStringLiteral("mouse press picContainer 30 30"),
                       QStringLiteral("mouse release picContainer 30 30"), QStringLiteral("trigger mnuEditCopy"),
                       QStringLiteral("select 2"), QStringLiteral("trigger mnuEditPaste")}
        << QStringList{pulsanti};
    // "answer yes" is queued for the confirmation that Delete All asks. "forget" then
    // re-baselines, so only the refused node copy is checked against an unchanged node.
    QTest::newRow("copy an empty node")
        << QStringList{QStringLiteral("answer yes"), QStringLiteral("trigger mnuEditDeleteAll"),
                       QStringLiteral("forget"), QStringLiteral("trigger mnuEditCopyNode")}
        << QStringList{message("information", QStringLiteral("Il nodo che si vuole copiare è vuoto."))};
    // Node 1 copies fine, but none of its buttons has a link, so there is nothing for Paste Links
    // to add.
    QTest::newRow("paste links when no button has one")
        << QStringList{QStringLiteral("trigger mnuEditCopyNode"), QStringLiteral("select 1"),
                       QStringLiteral("trigger mnuEditPastenodeLinks")}
        << QStringList{message("warning", QStringLiteral("Nessun collegamento da incollare."))};
    QTest::newRow("paste links onto a zooming image")
        << QStringList{QStringLiteral("zoom"), QStringLiteral("trigger mnuEditCopyNode"), QStringLiteral("select 2"),
                       QStringLiteral("trigger mnuEditPastenodeLinks")}
        << QStringList{pulsanti};
}

void tst_Clipboard::refusals()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    Page page;
    page.fill();
    QByteArray before;
    const QString folder = page.env.path(QStringLiteral("Corso"));
    // Resets the baseline: it drops the undo history, snapshots node 1 and moves page.mark to the
    // current end of the transcript. Dropping the undo matters because the "zoom" edit and the
    // Delete All step would otherwise leave something that the final CanUndo check would see.
    const auto remember = [&] {
        page.ctx.document.DiscardUndo();
        before = stored(*page.ctx.document.Model().Nodes(1), folder);
        page.mark = page.ui.transcript().size();
    };
    remember();
    for (const QString &step : steps) {
        if (step.startsWith(QLatin1String("select "))) {
            // For "select 3", mid(7) is "3", so window 3 of node 1 is selected; for 0 an empty
            // handle clears the selection.
            const int index = step.mid(7).toInt();
            page.main->editor()->SelectWindow(index ? XeWindowHandle{1, page.window(index).Id} : XeWindowHandle{});
        } else if (step == QLatin1String("zoom")) {
            // The ImageMode change goes through EditWindow and counts as an edit, so remember()
            // follows to drop its undo and fold it into the baseline.
            page.ctx.document.EditWindow({1, page.window(2).Id}, [](XeWindow &w) {
                w.ImageMode = 0;
                return true;
            });
            remember();
        } else if (step == QLatin1String("forget")) {
            remember();
        } else {
            page.run({step});
        }
    }
    QCOMPARE(page.messages(), expected);
    // A refusal changes nothing, not even the undo state.
    QCOMPARE(stored(*page.ctx.document.Model().Nodes(1), folder), before);
    QVERIFY(!page.ctx.document.CanUndo());
}

void tst_Clipboard::pastedWindowReplacesThePrimaryOfItsKind()
{
    Page page;
    page.fill();
    // The press at 450,250 selects window 2, the image window. It is copied and pasted straight
    // back into the same node.
    page.run({QStringLiteral("mouse press picContainer 450 250"), QStringLiteral("mouse release picContainer 450 250"),
              QStringLiteral("trigger mnuEditCopy"), QStringLiteral("trigger mnuEditPaste")});
    const XeNode &node = *page.ctx.document.Model().Nodes(1);
    // The old one went; the pasted one is drawn on top.
    QCOMPARE(node.WinCount(), 3);
    // PrimaryPresent gives the index of the primary window of a kind: 3 after the paste, and 2
    // again after the undo.
    QCOMPARE(node.PrimaryPresent(XeWindow::Image), 3);
    const XeWindow &pasted = *node.Win(3);
    QCOMPARE(pasted.WinType, int(XeWindow::Image));
    QVERIFY(pasted.Primary);
    // A pasted window keeps its place and size, 400,200 and 200x150; no press point moves it.
    QCOMPARE(QRect(pasted.Left, pasted.top, pasted.Width, pasted.Height), px(400, 200, 200, 150));
    QVERIFY(page.messages().isEmpty());   // replaced without a question
    page.run({QStringLiteral("trigger mnuEditUndo")});
    QCOMPARE(page.ctx.document.Model().Nodes(1)->PrimaryPresent(XeWindow::Image), 2);
    QCOMPARE(page.ctx.document.Model().Nodes(1)->WinCount(), 3);
}

void tst_Clipboard::cutDeletesOnlyWhatWasCopied()
{
    Page page;
    page.fill();
    // Cut copies the first button and deletes it, leaving 2 of the 3 buttons, and enables Paste.
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30"),
              QStringLiteral("trigger mnuEditCut")});
    QCOMPARE(page.window(1).Btn().size(), 2);
    QVERIFY(enabled(page, "mnuEditPaste"));
    // A window a link shows is not copied, so not deleted either.
    page.main->editor()->SelectWindow({1, page.window(3).Id});
    page.mark = page.ui.transcript().size();
    page.run({QStringLiteral("trigger mnuEditCut")});
    QCOMPARE(page.messages(),
             QStringList{message("warning", QStringLiteral("Non è possibile copiare una finestra richiamata da un collegamento."))});
    // The refused cut deletes nothing, so all three windows stay.
    QCOMPARE(page.ctx.document.Model().Nodes(1)->WinCount(), 3);
    // What was cut first is still there to paste.
    page.run({QStringLiteral("mouse press picContainer 300 200"), QStringLiteral("mouse release picContainer 300 200"),
              QStringLiteral("trigger mnuEditPaste")});
    // The clipboard still holds the button from the first cut, since the refused cut did not put
    // anything in its place.
    QCOMPARE(page.window(1).Btn().last().Caption, QStringLiteral("Tasto 1"));
}

void tst_Clipboard::nodeCopyStopsTheObjectPaste()
{
    Page page;
    page.fill();
    QVERIFY(!enabled(page, "mnuEditPastenode"));
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30"),
              QStringLiteral("trigger mnuEditCopy"), QStringLiteral("trigger mnuEditCopyNode")});
    // Copying the node after the objects disables the object paste and enables the four Paste Node
    // entries.
    QVERIFY(!enabled(page, "mnuEditPaste"));
    for (const char *name : {"mnuEditPastenode", "mnuEditPastenodeAll", "mnuEditPastenodeWindows", "mnuEditPastenodeLinks"})
        QVERIFY2(enabled(page, name), name);
    // Another document keeps "&Tutto" only.
    page.main->prepareForLoading();
    QVERIFY(enabled(page, "mnuEditPastenodeAll"));
    QVERIFY(!enabled(page, "mnuEditPastenodeWindows"));
    QVERIFY(!enabled(page, "mnuEditPastenodeLinks"));
}

void tst_Clipboard::pasteNodeWindowsKeepsTheObjectsThenAllReplaces()
{
    Page page;
    page.fill();
    addSecondNode(page);
    const QString folder = page.env.path(QStringLiteral("Corso"));
    // Node 1 is copied, then node 2 becomes current and is snapshotted before any paste.
    page.run({QStringLiteral("trigger mnuEditCopyNode")});
    int second = 2;
    QVERIFY(page.ctx.navigator.JumpToNode(second, true, false));
    const QByteArray before = stored(*page.ctx.document.Model().Nodes(2), folder);
    page.mark = page.ui.transcript().size();
    // The queued "No" answers the confirmation, so node 2 is left as it was and no undo is
    // recorded.
    page.run({QStringLiteral("answer no"), QStringLiteral("trigger mnuEditPastenodeWindows")});
    QCOMPARE(stored(*page.ctx.document.Model().Nodes(2), folder), before);
    QVERIFY(!page.ctx.document.CanUndo());
    page.run({QStringLiteral("answer yes"), QStringLiteral("trigger mnuEditPastenodeWindows")});
    const XeNode &node = *page.ctx.document.Model().Nodes(2);
    // With "Yes", the node's windows are replaced by the copied primary ones, the background and
    // the image, giving 2.
    QCOMPARE(node.WinCount(), 2);   // the primary windows only
    const XeWindow &background = *node.Win(1);
    // The background keeps its own "Vecchio" button and gets no text field: pasting windows brings
    // none of node 1's objects.
    QCOMPARE(background.Btn().size(), 1);
    QCOMPARE(background.Btn().first().Caption, QStringLiteral("Vecchio"));
    QVERIFY(background.Txf().isEmpty());
    QCOMPARE(node.Win(2)->WinType, int(XeWindow::Image));
    QVERIFY(page.ctx.document.Modified());
    const QString asked = QStringLiteral("QUESTION question %1 | L'impostazione delle finestre di questo nodo verrà "
                                         "alterata. Confermi? -> %2");
    // Both confirmations appear in the transcript, each followed by the answer it got.
    QCOMPARE(page.messages(), (QStringList{asked.arg(kTitle, QStringLiteral("No")), asked.arg(kTitle, QStringLiteral("Yes"))}));
    page.run({QStringLiteral("trigger mnuEditUndo")});
    QCOMPARE(stored(*page.ctx.document.Model().Nodes(2), folder), before);

    // After the undo, Paste All makes node 2 store the same JSON as node 1, and a second undo
    // brings back the snapshot.
    page.run({QStringLiteral("answer yes"), QStringLiteral("trigger mnuEditPastenodeAll")});
    QCOMPARE(stored(*page.ctx.document.Model().Nodes(2), folder), stored(*page.ctx.document.Model().Nodes(1), folder));
    page.run({QStringLiteral("trigger mnuEditUndo")});
    QCOMPARE(stored(*page.ctx.document.Model().Nodes(2), folder), before);
}

void tst_Clipboard::pasteNodeLinksAddsLinkedButtons()
{
    Page page;
    page.fill();
    addSecondNode(page);
    const XeWindowHandle background{1, page.window(1).Id};
    // Button 1 jumps to node 2, button 2 shows window 3, button 3 is a choice button (50).
    page.ctx.document.EditWindow(background, [](XeWindow &w) {
        XeButton b1 = w.Btn().at(0), b2 = w.Btn().at(1), b3 = w.Btn().at(2);
        b1.Links.Add(XeLink(ActJumpToNode, QStringLiteral("2")));
        b2.Links.Add(XeLink(ActShowWindow, QStringLiteral("3|3|foto.png||0|0|0|")));
        b3.Links.Add(XeLink(ActChkQuestion, QStringLiteral("1")));
        return w.SetButton(b1) && w.SetButton(b2) && w.SetButton(b3);
    });
    page.run({QStringLiteral("trigger mnuEditCopyNode")});
    int second = 2;
    QVERIFY(page.ctx.navigator.JumpToNode(second, true, false));
    page.main->editor()->SelectWindow({2, page.ctx.document.Model().Nodes(2)->Win(1)->Id});
    // Node 2's background is selected first, so the pasted linked buttons have a window to go
    // into.
    page.run({QStringLiteral("trigger mnuEditPastenodeLinks")});
    const XeWindow &target = *page.ctx.document.Model().Nodes(2)->Win(1);
    // The jump and show-window buttons are added next to "Vecchio", making 3; the choice button is
    // not pasted.
    QCOMPARE(target.Btn().size(), 3);
    // The jump to this very node is emptied; the window target is forgotten.
    QCOMPARE(target.Btn().at(1).Links.Item(1), XeLink());
    // This is the show-window data given above with its second field emptied.
    QCOMPARE(target.Btn().at(2).Links.Item(1).Data, QStringLiteral("3||foto.png||0|0|0|"));
    // The pasted button keeps the place that button 1 has on the first node.
    QCOMPARE(QPoint(target.Btn().at(1).Left, target.Btn().at(1).top), page.button(1).topLeft());
}

void tst_Clipboard::secondSpeakFieldIsRefusedTheRestPasted()
{
    Page page;
    page.fill();
    const XeWindowHandle background{1, page.window(1).Id};
    // Gives the first text field of node 1 a speak link before the copy.
    page.ctx.document.EditWindow(background, [](XeWindow &w) {
        XeTextField f = w.Txf().first();
        f.HasLink = true;
        f.Link = XeLink(ActTxfSpeak, QString());
        return w.SetTextField(f);
    });
    page.run({QStringLiteral("mouse press picContainer 30 30"), QStringLiteral("mouse release picContainer 30 30"),
              QStringLiteral("mouse press picContainer 30 310 shift"), QStringLiteral("mouse release picContainer 30 310 shift"),
              QStringLiteral("trigger mnuEditCopy"), QStringLiteral("trigger mnuEditPaste")});
    // The button is pasted, but the second speak field is refused, so the single text field
    // remains.
    QCOMPARE(page.window(1).Btn().size(), 4);
    QCOMPARE(page.window(1).Txf().size(), 1);
    QCOMPARE(page.messages(), QStringList{message("warning", QStringLiteral("Non è possibile incollare l'oggetto Campo Speak "
                                                                            "poichè è già presente in questo nodo."))});
}

void tst_Clipboard::frameLinksCopyPasteAndCut()
{
    Page page;
    page.fill();
    // A browser whose first frame shows window 3 and jumps to node 1.
    const QString list = page.env.path(QStringLiteral("Corso/riquadri.txt"));
    // Writes a two-frame list. The last field of the first line is 1, the same id given to both
    // links below.
    QVERIFY(TestEnvironment::writeFile(list, "foto.png|Uno|1\nsfondo.png|Due|0\n"));
    const qint16 shownId = page.window(3).Id;
    auto browser = std::make_unique<XeWindow>(XeWindow::Browser);
    browser->FileName = list;
    const QRect r = px(20, 100, 300, 150);
    browser->Left = r.x(), browser->top = r.y(), browser->Width = r.width(), browser->Height = r.height();
    // Both links carry id 1, so together they form the link set of the first frame.
    browser->AddLink(XeLink(ActShowWindow, QStringLiteral("0|%1|foto.png||0|0|0|").arg(shownId), 1), false);
    browser->AddLink(XeLink(ActJumpToNode, QStringLiteral("1"), 1), false);
    const XeWindowHandle handle = page.ctx.document.AddWindow(1, true, std::move(browser));
    int first = 1;
    QVERIFY(page.ctx.navigator.JumpToNode(first, true, false));
    // Finds the browser viewer drawn for the new window, so frames can be chosen as a click would
    // choose them.
    auto *display = dynamic_cast<NwNodeDisplay *>(page.ctx.page);
    auto *viewer = qobject_cast<XeWinBrowser *>(display->ViewerOf(page.ctx.document.Model().Window(handle)));
    QVERIFY(viewer);
    page.main->editor()->SelectWindow(handle);
    // Frame 0 is selected for the copy and frame 1 for the paste, so the first frame's two links
    // go onto the second frame.
    viewer->SetSelectedFrame(0);
    page.run({QStringLiteral("trigger mnuEditCopy")});
    viewer->SetSelectedFrame(1);
    page.run({QStringLiteral("trigger mnuEditPaste")});

    const XeNode &node = *page.ctx.document.Model().Nodes(1);
    const XeWindow &w = *page.ctx.document.Model().Window(handle);
    // The two original links plus the two pasted under the new id 2 give 4.
    QCOMPARE(w.Lnk().size(), 4);
    const XeLinkSet pasted = w.FindLnkById(2);
    QCOMPARE(pasted.Count(), 2);
    // The window the link shows was copied as a window of its own.
    QCOMPARE(node.WinCount(), 5);
    const XeWindow &copy = *node.Win(5);
    QVERIFY(!copy.Primary);
    QCOMPARE(copy.FileName, page.window(3).FileName);
    QCOMPARE(pasted.Item(1).Data, QStringLiteral("0|%1|foto.png||0|0|0|").arg(copy.Id));
    QCOMPARE(pasted.Item(2), XeLink(ActJumpToNode, QStringLiteral("1"), 2));
    QCOMPARE(viewer->FindSelectedLink(), 2);
    XeBrowserList stored;
    // Reading the list file back shows that the paste also rewrote the second frame's link id on
    // disk.
    QVERIFY(stored.Read(list));
    QCOMPARE(stored.Frames.at(1).LinkId, qint16(2));
    QVERIFY(page.ctx.document.Modified());
    // The document is modified, yet this paste leaves nothing to undo.
    QVERIFY(!enabled(page, "mnuEditUndo"));
    QVERIFY(page.messages().isEmpty());

    // Cutting the first frame's links takes the window they show along.
    viewer->SetSelectedFrame(0);
    // Cutting frame 0 removes its id 1 links together with window 3 that they showed. Frame 1's
    // links stay, and this cut can be undone.
    page.run({QStringLiteral("trigger mnuEditCut")});
    QVERIFY(w.FindLnkById(1).isEmpty());
    QVERIFY(!node.FindWinById(shownId));
    QCOMPARE(w.FindLnkById(2).Count(), 2);
    QVERIFY(enabled(page, "mnuEditUndo"));
}

void tst_Clipboard::windowFromAnotherFolderBringsItsFile()
{
    Page page;
    page.fill();
    const QString photo = page.window(2).FileName;   // Corso/foto.png
    page.run({QStringLiteral("mouse press picContainer 450 250"), QStringLiteral("mouse release picContainer 450 250"),
              QStringLiteral("trigger mnuEditCopy")});
    // Another document in another folder with a different "foto.png".
    const QString other = page.env.path(QStringLiteral("Altro/foto.png"));
    // A blue 50x50 "foto.png" is written into another folder, so a file of that name already sits
    // where the paste goes.
    QImage blue(50, 50, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(other));
    const QByteArray theirs = TestEnvironment::readFile(other);
    // Reset swaps in a one-node document named Altro/altro.dmt, standing for another document
    // opened in another folder.
    page.ctx.document.Reset([&](XeDocument &d) {
        d.SetFileName(page.env.path(QStringLiteral("Altro/altro.dmt")));
        d.AddNode();
    });
    int first = 1;
    QVERIFY(page.ctx.navigator.JumpToNode(first, true, false));
    page.run({QStringLiteral("trigger mnuEditPaste")});
    const XeWindow &pasted = *page.ctx.document.Model().Nodes(1)->Win(1);
    // The copied picture comes into Altro under "foto (2).png" because "foto.png" is taken. Its
    // bytes match the original photo, and the existing file keeps its own bytes.
    QCOMPARE(pasted.FileName, page.env.path(QStringLiteral("Altro/foto (2).png")));
    QCOMPARE(TestEnvironment::readFile(pasted.FileName), TestEnvironment::readFile(photo));
    QCOMPARE(TestEnvironment::readFile(other), theirs);
}

void tst_Clipboard::scriptedCopyIntoAnotherDocumentAndUndo()
{
    TestEnvironment where;
    // Saves a document named after its folder with one node, whose primary image window shows a
    // 200x150 picture in one colour under folder/immagini.
    const auto writeDoc = [&](const QString &folder, const QColor &colour) {
        QImage image(200, 150, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(image.save(where.path(folder + QStringLiteral("/immagini/foto.png"))));
        XeDocument doc;
        doc.SetFileName(where.path(folder + QStringLiteral("/") + folder + QStringLiteral(".dmt")));
        auto window = std::make_unique<XeWindow>(XeWindow::Image);
        window->FileName = where.path(folder + QStringLiteral("/immagini/foto.png"));
        window->Left = 1500;
        window->top = 1500;
        window->Width = 3000;
        window->Height = 2250;
        doc.AddNode()->AddWindow(true, std::move(window));
        QVERIFY(doc.Save());
    };
    writeDoc(QStringLiteral("Primo"), Qt::red);
    writeDoc(QStringLiteral("Secondo"), Qt::green);
    const QString first = where.path(QStringLiteral("Primo/Primo.dmt"));
    const QString second = where.path(QStringLiteral("Secondo/Secondo.dmt"));
    // Snapshots of the second document and its picture, taken before the program runs, so the run
    // can be checked for leaving both unchanged.
    const QByteArray secondBefore = TestEnvironment::readFile(second);
    const QByteArray greenBefore = TestEnvironment::readFile(where.path(QStringLiteral("Secondo/immagini/foto.png")));
    // Open the first, copy its image window, open the second, paste, undo.
    NodeweaveRun run(QStringLiteral("answer %1\ncheck optOpen on\nclick cmdOk\n"
                                    "mouse press picContainer 150 150\nmouse release picContainer 150 150\n"
                                    "trigger mnuEditCopy\nanswer %2\ntrigger mnuFileOpen\ntrigger mnuEditPaste\n"
                                    "trigger mnuEditUndo\nquit\n")
                         .arg(first, second));
    run.start();
    // On failure the program's whole output is shown.
    QVERIFY2(run.finish(), qPrintable(run.out));
    const QStringList lines = run.lines();
    QVERIFY2(lines.filter(QStringLiteral(" failed")).isEmpty(), qPrintable(run.out));
    QVERIFY2(lines.filter(QStringLiteral("MESSAGE")).isEmpty(), qPrintable(run.out));
    // "STEP 10 ok" is the tenth script line, the undo.
    QVERIFY2(lines.contains(QStringLiteral("STEP 10 ok")), qPrintable(run.out));
    // The pasted window's file came along under a free name; the undo left
    // the second document unmodified, so the program quit without asking.
    QCOMPARE(TestEnvironment::readFile(where.path(QStringLiteral("Secondo/immagini/foto (2).png"))),
             TestEnvironment::readFile(where.path(QStringLiteral("Primo/immagini/foto.png"))));
    QCOMPARE(TestEnvironment::readFile(where.path(QStringLiteral("Secondo/immagini/foto.png"))), greenBefore);
    QCOMPARE(TestEnvironment::readFile(second), secondBefore);
    QVERIFY(lines.filter(QStringLiteral("QUESTION")).isEmpty());
}

QTEST_MAIN(tst_Clipboard)
#include "tst_Clipboard.moc"
