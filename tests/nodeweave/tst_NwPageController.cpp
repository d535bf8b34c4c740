// The page controller without a window: the mode and the commands it
// checks, and a selection of handles that follows the document.
#include "NwMenuTable.h"
#include "NwPageController.h"
#include "TestEnvironment.h"
#include "XeDocumentController.h"
#include "classNavigator.h"

#include <QSignalSpy>
#include <QTest>

class tst_NwPageController : public QObject
{
    Q_OBJECT
private slots:
    void positionModeIsData();
    void unavailableCommandNeverEnables();
    void fullMenuIsAppliedOnce();
    void selectionFollowsTheDocument();
};

void tst_NwPageController::positionModeIsData()
{
    NwPageController page;
    QSignalSpy modes(&page, &NwPageController::modeChanged);
    QSignalSpy states(&page, &NwPageController::commandStateChanged);
    page.setPositionMode(true);
    QVERIFY(page.positionMode());
    QCOMPARE(modes.size(), 1);
    // The menu's check and the palette's two mode buttons are one state.
    QVERIFY(page.state(QStringLiteral("mnuWinPosition")).checked);
    QVERIFY(page.state(QStringLiteral("paletteMove")).checked);
    QVERIFY(!page.state(QStringLiteral("paletteWork")).checked);
    QCOMPARE(states.size(), 3);
    page.setPositionMode(true);
    QCOMPARE(modes.size(), 1);
    page.setPositionMode(false);
    QCOMPARE(page.mode(), NwPageController::Mode::Work);
    QVERIFY(page.state(QStringLiteral("paletteWork")).checked);
    // Reader mode has no position mode.
    page.setMode(NwPageController::Mode::Reader);
    page.setPositionMode(true);
    page.setPositionMode(false);
    QCOMPARE(page.mode(), NwPageController::Mode::Reader);
}

void tst_NwPageController::unavailableCommandNeverEnables()
{
    NwPageController page;
    for (const XeMenuItem &item : NwMenuTable::items()) {
        page.setEnabled(item.name, true);
        QCOMPARE(page.isEnabled(item.name), item.available);
    }
    // A name the table does not hold has no state to change.
    QSignalSpy states(&page, &NwPageController::commandStateChanged);
    page.setEnabled(QStringLiteral("mnuNothing"), true);
    QVERIFY(!page.isEnabled(QStringLiteral("mnuNothing")));
    QCOMPARE(states.size(), 0);
}

void tst_NwPageController::fullMenuIsAppliedOnce()
{
    NwPageController page;
    QSignalSpy full(&page, &NwPageController::fullMenuChanged);
    page.setFullMenu(false);   // the first call always applies
    QCOMPARE(full.size(), 1);
    QVERIFY(!page.state(QStringLiteral("mnuEdit")).visible);
    QVERIFY(!page.isEnabled(QStringLiteral("mnuOptJumptonode")));
    page.setFullMenu(true);
    QVERIFY(page.state(QStringLiteral("mnuEdit")).visible);
    QVERIFY(!page.state(QStringLiteral("mnuButton")).visible);
    QVERIFY(page.isEnabled(QStringLiteral("mnuOptJumptonode")));
    page.setFullMenu(true);
    QCOMPARE(full.size(), 2);
}

void tst_NwPageController::selectionFollowsTheDocument()
{
    TestEnvironment env;
    XeDocumentController document;
    document.Reset([](XeDocument &d) {
        d.AddNode();
        d.AddNode();
    });
    const XeWindowHandle background = document.AddWindow(1, true, std::make_unique<XeWindow>(XeWindow::Background));
    const XeWindowHandle image = document.AddWindow(1, false, std::make_unique<XeWindow>(XeWindow::Image));
    qint16 id = 0;
    QVERIFY(document.EditWindow(background, [&id](XeWindow &w) { return (id = w.AddButton(XeButton())) > 0; }));
    const XeObjectHandle button{background, XeObjectHandle::Button, id};
    classNavigator navigator(document);
    NwPageController page;
    page.follow(document, navigator);
    QSignalSpy changed(&page, &NwPageController::selectionChanged);

    page.select(button);
    page.select(XeObjectHandle::ForWindow(image), true);
    QCOMPARE(page.selection().size(), 2);
    // The button goes: only the window stays selected.
    QVERIFY(document.EditWindow(background, [id](XeWindow &w) { return w.RemoveButton(id); }));
    QCOMPARE(page.selection(), QList<XeObjectHandle>{XeObjectHandle::ForWindow(image)});
    // An undo that brings a node back keeps what is still there.
    document.SaveUndo(1);
    QVERIFY(document.EditNode(1, [](XeNode &n) { n.Description = QStringLiteral("x"); return true; }));
    QVERIFY(document.UndoNode());
    QCOMPARE(page.selection().size(), 1);
    // Leaving the node clears the selection.
    int node = 2;
    QVERIFY(navigator.JumpToNode(node, true, false));
    QVERIFY(page.selection().isEmpty());
    QCOMPARE(changed.size(), 4);   // two selections, the button dropped, the jump
}

QTEST_MAIN(tst_NwPageController)
#include "tst_NwPageController.moc"
