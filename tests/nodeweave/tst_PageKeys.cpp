// What the page hands the selected window's viewer: Enter on a database
// window showing a list form, and the author's double click on a video.
// Recording viewers stand in for the form and video viewers.

#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "NwPageEditor.h"
#include "NwPageEvents.h"
#include "RecordingViewer.h"
#include "TestEnvironment.h"
#include "XeNode.h"
#include "ui/ScriptedUiServices.h"

#include <QFile>
#include <QTest>

namespace {

// A one-node document shown on recording viewers, with the page's editor.
struct KeyPage
{
    TestEnvironment env;
    ScriptedUiServices ui;
    NwContext ctx{ui};
    RecordingHost host;
    RecordingSound sound;
    // The display draws through the recording host and sound, so the viewers it makes for shown
    // windows are the recording ones; the editor is given the host's page.
    NwNodeDisplay display{ctx, host, sound};
    NwPageEvents events{ctx};
    NwPageEditor editor{ctx, display, &host.page};

    KeyPage()
    {
        host.noViewer.clear();
        // The editor gets the events object before any key or click can reach it.
        editor.SetEvents(&events);
        // Reset builds the document inside the callback: one node, a 640 by 480 page, named
        // corso.dmt under Corso in the test's folder.
        ctx.document.Reset([this](XeDocument &document) {
            document.SetFileName(env.path(QStringLiteral("Corso/corso.dmt")));
            document.AddNode();
            document.Prefs.Width = 640;
            document.Prefs.Height = 480;
        });
        int first = 1;
        // Node 1 is made current so that show() can add windows to it and ShowNode draws them.
        ctx.navigator.JumpToNode(first, true, false);
    }
    // Writes a one-byte file under Corso so the window names a file that exists. It then adds a
    // window of the given kind to node 1, redraws the node and selects the new window, returning
    // that window's viewer.
    RecordingViewer *show(int kind, const QString &name)
    {
        const QString path = env.path(QStringLiteral("Corso/") + name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write("x");
        auto window = std::make_unique<XeWindow>(kind);
        window->FileName = path;
        window->Width = window->Height = 1500;
        ctx.document.AddWindow(1, true, std::move(window));
        display.ShowNode(true);
        const XeNode &node = *ctx.document.Model().Nodes(1);
        // Win counts from 1, so Win(WinCount()) is the window just added, the last one in node 1.
        const XeWindow *shown = node.Win(node.WinCount());
        editor.SelectWindow({1, shown->Id});
        // The cast holds because the display was built on the recording host.
        return static_cast<RecordingViewer *>(display.ViewerOf(shown));
    }
};

} // namespace

class tst_PageKeys : public QObject
{
    Q_OBJECT
private slots:
    void enterReachesListForms_data();
    void enterReachesListForms();
    void enterWithoutSelectionIsNotThePages();
    void doubleClickPlaysAndPausesAVideo();
};

void tst_PageKeys::enterReachesListForms_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("taken");
    // Only a database window whose file ends in .frl takes Enter, whatever the case of the
    // extension; a .frt form, or a text window with a .frl file, leaves the key to the page.
    QTest::newRow("list form") << int(XeWindow::Database) << "clienti.frl" << true;
    QTest::newRow("list form, upper case") << int(XeWindow::Database) << "CLIENTI.FRL" << true;
    QTest::newRow("table form") << int(XeWindow::Database) << "clienti.frt" << false;
    QTest::newRow("text window") << int(XeWindow::Text) << "lezione.frl" << false;
}

void tst_PageKeys::enterReachesListForms()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(bool, taken);
    KeyPage page;
    RecordingViewer *viewer = page.show(kind, file);
    QVERIFY(viewer);
    // Return and keypad Enter are both tried, so a taken row records two EnterPressed calls and an
    // untaken row none.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)})
        QCOMPARE(page.editor.KeyDown(key, Qt::NoModifier), taken);
    QCOMPARE(viewer->calls.count(QStringLiteral("EnterPressed")), taken ? 2 : 0);
}

void tst_PageKeys::enterWithoutSelectionIsNotThePages()
{
    KeyPage page;
    RecordingViewer *viewer = page.show(XeWindow::Database, QStringLiteral("clienti.frl"));
    // Clearing the selection after show() leaves the editor no viewer to hand Enter to, although
    // the list form is still shown.
    page.editor.SelectWindow({});
    QVERIFY(!page.editor.KeyDown(Qt::Key_Return, Qt::NoModifier));
    QVERIFY(!viewer->calls.contains(QStringLiteral("EnterPressed")));
}

void tst_PageKeys::doubleClickPlaysAndPausesAVideo()
{
    KeyPage page;
    RecordingViewer *viewer = page.show(XeWindow::Video, QStringLiteral("filmato.avi"));
    // Showing the window may already have recorded calls; clearing them leaves only what the
    // double clicks cause.
    viewer->calls.clear();
    // The point is the centre of the viewer's own rectangle, in twips; each double click toggles
    // the media once, so play then pause gives two ToggleMedia calls.
    page.editor.DoubleClick(viewer, viewer->GeometryTwips().center());
    page.editor.DoubleClick(viewer, viewer->GeometryTwips().center());
    QCOMPARE(viewer->calls, (QStringList{QStringLiteral("ToggleMedia"), QStringLiteral("ToggleMedia")}));
}

QTEST_MAIN(tst_PageKeys)
#include "tst_PageKeys.moc"
