// The document controller: every edit is counted and announced once,
// "modified" follows the clean state, undo brings a node back whole, and a
// listener holding handles survives a node being replaced under it.
#include "DocumentFixture.h"
#include "TestEnvironment.h"
#include "XeDocumentController.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QString kFolder = QStringLiteral("/doc");
const XeWindowHandle kBackground{1, 10};   // the fixture's background window on node 1

void fillFixture(XeDocumentController &controller)
{
    controller.Reset([](XeDocument &d) { DocumentFixture::fill(d, kFolder); });
}

// The fixture with a file name in the test's folder, so that it can be saved.
void fillSavable(XeDocumentController &controller, const TestEnvironment &env)
{
    controller.Reset([&](XeDocument &d) {
        DocumentFixture::fill(d, env.root());
        d.SetFileName(env.path(QStringLiteral("corso.dmt")));
    });
}

QByteArray json(const XeDocumentController &controller)
{
    return controller.Model().ToJson(kFolder);
}

// Each kind of edit and the one signal that announces it.
using Edit = std::function<bool(XeDocumentController &)>;

struct EditCase
{
    Edit edit;
    const char *signal;
};

QList<QPair<const char *, EditCase>> editCases()
{
    return {
        {"document", {[](XeDocumentController &c) {
             return c.EditDocument([](XeDocument &d) { d.Prefs.Width = 1024; return true; });
         }, SIGNAL(documentEdited())}},
        {"node", {[](XeDocumentController &c) {
             return c.EditNode(1, [](XeNode &n) { n.Description = QStringLiteral("Nuovo"); return true; });
         }, SIGNAL(nodeEdited(int))}},
        {"window", {[](XeDocumentController &c) {
             return c.EditWindow(kBackground, [](XeWindow &w) { w.Left += 15; return true; });
         }, SIGNAL(windowEdited(XeWindowHandle))}},
        {"append node", {[](XeDocumentController &c) { return c.AppendNode() == 3; }, SIGNAL(nodeAdded(int))}},
        {"clear node", {[](XeDocumentController &c) { return c.ClearNode(1); }, SIGNAL(nodeReplaced(int))}},
        {"add window", {[](XeDocumentController &c) {
             return c.AddWindow(1, false, std::make_unique<XeWindow>(XeWindow::Image)).IsValid();
         }, SIGNAL(windowAdded(XeWindowHandle))}},
        {"remove window", {[](XeDocumentController &c) { return c.RemoveWindow(kBackground); },
                           SIGNAL(windowRemoved(XeWindowHandle))}},
    };
}

const QList<const char *> kChangeSignals = {
    SIGNAL(documentEdited()), SIGNAL(nodeEdited(int)), SIGNAL(windowEdited(XeWindowHandle)),
    SIGNAL(nodeAdded(int)), SIGNAL(nodeReplaced(int)), SIGNAL(windowAdded(XeWindowHandle)),
    SIGNAL(windowRemoved(XeWindowHandle)), SIGNAL(documentReset())};

// A page-like listener: it keeps handles only, drops what it resolved when
// told a node is about to go, and looks its objects up again afterwards.
struct HandleKeeper : QObject
{
    const XeDocumentController &controller;
    XeObjectHandle button;
    const XeWindow *resolved = nullptr;   // valid only between announcements
    QStringList seen;

    HandleKeeper(XeDocumentController &c, const XeObjectHandle &h) : controller(c), button(h)
    {
        resolve();
        connect(&c, &XeDocumentController::nodeAboutToBeReplaced, this, [this](int node) {
            if (node == button.Win.Node)
                resolved = nullptr;
        });
        connect(&c, &XeDocumentController::nodeReplaced, this, [this](int node) {
            if (node == button.Win.Node)
                resolve();
        });
    }
    void resolve()
    {
        resolved = controller.Model().Window(button.Win);
        const auto b = resolved ? resolved->ButtonById(button.Id) : std::nullopt;
        seen << (b ? b->Caption : QStringLiteral("-"));
    }
};

} // namespace

class tst_XeDocumentController : public QObject
{
    Q_OBJECT
private slots:
    void editMarksModifiedAndAnnouncesOnce_data();
    void editMarksModifiedAndAnnouncesOnce();
    void editThatChangesNothingIsNotAnnounced();
    void undoBringsTheNodeBack_data();
    void undoBringsTheNodeBack();
    void undoAfterASaveLeavesTheDocumentModified();
    void undoAfterOtherNodesChangedStaysModified();
    void cancelledDialogKeepsThePreviousUndo();
    void listenerHoldingAHandleSurvivesUndo();
    void loadFailureLeavesTheDocument();
    void saveMarksClean();
};

void tst_XeDocumentController::editMarksModifiedAndAnnouncesOnce_data()
{
    QTest::addColumn<int>("index");
    const auto cases = editCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).first) << i;
}

void tst_XeDocumentController::editMarksModifiedAndAnnouncesOnce()
{
    QFETCH(int, index);
    TestEnvironment env;
    XeDocumentController controller;
    fillFixture(controller);
    QVERIFY(!controller.Modified());
    const EditCase edit = editCases().at(index).second;

    QList<std::shared_ptr<QSignalSpy>> spies;
    for (const char *signal : kChangeSignals)
        spies << std::make_shared<QSignalSpy>(&controller, signal);
    QSignalSpy modified(&controller, &XeDocumentController::modifiedChanged);

    QVERIFY(edit.edit(controller));
    QVERIFY(controller.Modified());
    for (int i = 0; i < kChangeSignals.size(); ++i)
        QCOMPARE(spies.at(i)->size(), qstrcmp(kChangeSignals.at(i), edit.signal) == 0 ? 1 : 0);
    QCOMPARE(modified.size(), 1);
    QCOMPARE(modified.first().first().toBool(), true);

    // A second edit keeps the document modified without saying so again.
    QVERIFY(controller.EditNode(1, [](XeNode &n) { n.CanBeFound = !n.CanBeFound; return true; }));
    QCOMPARE(modified.size(), 1);
}

void tst_XeDocumentController::editThatChangesNothingIsNotAnnounced()
{
    TestEnvironment env;
    XeDocumentController controller;
    fillFixture(controller);
    QSignalSpy edited(&controller, &XeDocumentController::windowEdited);
    QSignalSpy nodeEdited(&controller, &XeDocumentController::nodeEdited);
    // The edit refuses, the handle names nothing, the node does not exist.
    QVERIFY(!controller.EditWindow(kBackground, [](XeWindow &) { return false; }));
    QVERIFY(!controller.EditWindow({1, 99}, [](XeWindow &) { return true; }));
    QVERIFY(!controller.EditNode(7, [](XeNode &) { return true; }));
    QVERIFY(!controller.RemoveWindow({3, 10}));
    QVERIFY(!controller.ClearNode(0));
    QCOMPARE(edited.size() + nodeEdited.size(), 0);
    QVERIFY(!controller.Modified());
}

void tst_XeDocumentController::undoBringsTheNodeBack_data()
{
    QTest::addColumn<bool>("throughDialog");   // BeginChange/CommitChange rather than SaveUndo
    QTest::newRow("direct change") << false;
    QTest::newRow("dialog") << true;
}

void tst_XeDocumentController::undoBringsTheNodeBack()
{
    QFETCH(bool, throughDialog);
    TestEnvironment env;
    XeDocumentController controller;
    fillFixture(controller);
    const QByteArray before = json(controller);
    QSignalSpy available(&controller, &XeDocumentController::undoAvailableChanged);
    QSignalSpy modified(&controller, &XeDocumentController::modifiedChanged);

    if (throughDialog)
        controller.BeginChange(1);
    else
        controller.SaveUndo(1);
    // Changes at every depth: a button, a window gone, a setting of the node.
    QVERIFY(controller.EditWindow(kBackground, [](XeWindow &w) {
        XeButton b = *w.ButtonById(1);
        b.Caption = QStringLiteral("cambiato");
        return w.SetButton(b);
    }));
    QVERIFY(controller.RemoveWindow({1, 13}));
    QVERIFY(controller.EditNode(1, [](XeNode &n) { n.Prop.StartLink.Clear(); return true; }));
    if (throughDialog) {
        QVERIFY(!controller.CanUndo());
        controller.CommitChange();
    }
    QVERIFY(controller.CanUndo());
    QCOMPARE(controller.UndoNodeNumber(), 1);
    QVERIFY(json(controller) != before);

    QVERIFY(controller.UndoNode());
    QCOMPARE(json(controller), before);
    QVERIFY(!controller.Modified());
    QCOMPARE(modified.size(), 2);   // on with the first change, off with the undo
    QVERIFY(!controller.CanUndo());
    QCOMPARE(available.size(), 2);
    // One level: an undo cannot be undone.
    QVERIFY(!controller.UndoNode());
}

void tst_XeDocumentController::undoAfterASaveLeavesTheDocumentModified()
{
    TestEnvironment env;
    XeDocumentController controller;
    fillSavable(controller, env);
    controller.SaveUndo(1);
    QVERIFY(controller.EditNode(1, [](XeNode &n) { n.Description = QStringLiteral("x"); return true; }));
    QVERIFY(controller.Save());
    QVERIFY(!controller.Modified());
    // The file holds the change: taking it back is a change again.
    QVERIFY(controller.UndoNode());
    QVERIFY(controller.Modified());
    // Making the same change again must not count as the saved state either:
    // it is a new edit after the undo.
    QVERIFY(controller.EditNode(1, [](XeNode &n) { n.Description = QStringLiteral("y"); return true; }));
    QVERIFY(controller.Modified());
}

void tst_XeDocumentController::undoAfterOtherNodesChangedStaysModified()
{
    TestEnvironment env;
    XeDocumentController controller;
    fillFixture(controller);
    controller.SaveUndo(1);
    QVERIFY(controller.EditNode(1, [](XeNode &n) { n.Description = QStringLiteral("x"); return true; }));
    QVERIFY(controller.AppendNode() > 0);   // e.g. a new-node link run meanwhile
    QVERIFY(controller.UndoNode());
    QVERIFY(controller.Modified());
    QCOMPARE(controller.Model().NodeCount(), 3);
}

void tst_XeDocumentController::cancelledDialogKeepsThePreviousUndo()
{
    TestEnvironment env;
    XeDocumentController controller;
    fillFixture(controller);
    controller.SaveUndo(1);
    QVERIFY(controller.EditNode(1, [](XeNode &n) { n.Description = QStringLiteral("prima"); return true; }));
    const QByteArray afterFirst = json(controller);
    controller.BeginChange(1);   // a dialog opens and is cancelled: no CommitChange
    QVERIFY(controller.UndoNode());
    QVERIFY(json(controller) != afterFirst);
    QCOMPARE(controller.Model().Nodes(1)->Description, QStringLiteral("Inizio|Start"));
}

void tst_XeDocumentController::listenerHoldingAHandleSurvivesUndo()
{
    TestEnvironment env;
    XeDocumentController controller;
    fillFixture(controller);
    const XeObjectHandle button{kBackground, XeObjectHandle::Button, 2};
    HandleKeeper keeper(controller, button);
    const QString caption = keeper.seen.first();
    QVERIFY(caption != QStringLiteral("-"));

    controller.SaveUndo(1);
    // The whole background goes; the listener's handle now names nothing.
    QVERIFY(controller.RemoveWindow(kBackground));
    QVERIFY(!controller.Model().Contains(button));
    // The undo replaces the node: the listener lets go, then finds its button again.
    QVERIFY(controller.UndoNode());
    QCOMPARE(keeper.seen.last(), caption);
    QVERIFY(keeper.resolved);
    QCOMPARE(keeper.resolved, controller.Model().Window(kBackground));
    QVERIFY(controller.Model().Contains(button));

    // Clearing the node is a replacement too: the handle then finds nothing.
    QVERIFY(controller.ClearNode(1));
    QCOMPARE(keeper.seen.last(), QStringLiteral("-"));
    QVERIFY(!keeper.resolved);
}

void tst_XeDocumentController::loadFailureLeavesTheDocument()
{
    TestEnvironment env;
    XeDocumentController controller;
    fillSavable(controller, env);
    QVERIFY(controller.EditNode(1, [](XeNode &n) { n.Description = QStringLiteral("x"); return true; }));
    const QByteArray before = json(controller);
    QFile broken(env.path(QStringLiteral("rotto.dmt")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("{\"format\":");
    broken.close();
    QSignalSpy reset(&controller, &XeDocumentController::documentAboutToBeReset);

    QVERIFY(!controller.Load(broken.fileName()));
    QVERIFY(controller.LastError().startsWith(QStringLiteral("Formato del file non valido")));
    QVERIFY(!controller.Load(env.path(QStringLiteral("manca.dmt"))));
    QCOMPARE(controller.LastError(), QStringLiteral("File non trovato."));
    QCOMPARE(reset.size(), 0);
    QCOMPARE(json(controller), before);
    QCOMPARE(controller.Model().FileName(), QStringLiteral("corso.dmt"));
    QVERIFY(controller.Modified());
}

void tst_XeDocumentController::saveMarksClean()
{
    TestEnvironment env;
    XeDocumentController controller;
    controller.Reset([&](XeDocument &d) { DocumentFixture::fill(d, env.root()); });
    QVERIFY(controller.EditNode(1, [](XeNode &n) { n.Description = QStringLiteral("x"); return true; }));
    QSignalSpy modified(&controller, &XeDocumentController::modifiedChanged);
    // No file yet: the save fails and the document stays modified.
    QVERIFY(!controller.Save());
    QVERIFY(controller.Modified());
    QVERIFY(controller.Save(env.path(QStringLiteral("nuovo.dmt"))));
    QVERIFY(!controller.Modified());
    QCOMPARE(modified.size(), 1);
    // What was saved loads clean.
    XeDocumentController other;
    QVERIFY(other.Load(env.path(QStringLiteral("nuovo.dmt"))));
    QVERIFY(!other.Modified());
    QCOMPARE(other.Model().Nodes(1)->Description, QStringLiteral("x"));
}

QTEST_GUILESS_MAIN(tst_XeDocumentController)
#include "tst_XeDocumentController.moc"
