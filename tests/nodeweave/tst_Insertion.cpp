// Inserting windows, the node sound and buttons, and the property commands
// of the selected window and objects, on the real main window with scripted
// answers; dialogs are answered by the test as an author would.

#include "NodeweaveRun.h"
#include "MainWindowRun.h"
#include "NwContext.h"
#include "NwInserter.h"
#include "NwNodeDisplay.h"
#include "NwPageEditor.h"
#include "NwPropertyCommands.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeFxEffectDialog.h"
#include "XeSizeDialog.h"
#include "XeTwips.h"
#include "classAppEnvirom.h"
#include "frmBuilder.h"
#include "frmMain.h"
#include "frmWinOrder.h"
#include "frmLink.h"
#include "LinkPage.h"
#include "NwWindowLinks.h"
#include "XeBrowserList.h"
#include "XeWinBrowser.h"
#include "XeWinText.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTextDocument>
#include "links/CondButtonLinks.h"
#include "links/LinkAction.h"
#include "links/LinkDescription.h"
#include "script/XeScriptRunner.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QFile>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A document with one node and, when asked, a background; files live in
// "Corso" (the document folder) and "Altrove" (somewhere else).
struct Page : MainWindowRun
{
    // Creates both folders before any helper writes into them, because picture() and text() only
    // write files and QImage::save or QFile::open cannot create a missing parent folder; "Corso"
    // is also where open() puts corso.dmt.
    Page()
    {
        QDir().mkpath(env.path(QStringLiteral("Corso")));
        QDir().mkpath(env.path(QStringLiteral("Altrove")));
    }

    // Fills a solid-colour RGB32 image of `size` (120×90 pixels unless given) and saves it at
    // `relative` inside the test environment, returning the absolute path; QImage picks the format
    // from the suffix, and the save result is not checked, so a failure shows up later in the test
    // that uses the path.
    QString picture(const QString &relative, const QColor &colour, const QSize &size = QSize(120, 90))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = env.path(relative);
        image.save(path);
        return path;
    }
    // Writes `bytes` verbatim and returns the absolute path; the file is closed when `f` leaves
    // scope, so the content is on disk before the caller uses the path. Empty `bytes` give an
    // empty file, which readOnlyFilesTakeNoLink uses.
    QString text(const QString &relative, const QByteArray &bytes)
    {
        const QString path = env.path(relative);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    // Replaces the context's document with a new one named "Corso/corso.dmt", a 640×480 page and
    // one node, lets `fill` add windows, links or extra nodes, then jumps to node 1 so the page
    // shows it; files the windows name must therefore be written before open() is called.
    void open(const std::function<void(XeDocument &, XeNode &)> &fill = {})
    {
        // `fill` is captured by reference, which only holds because Reset runs the lambda during
        // this call.
        ctx.document.Reset([&](XeDocument &d) {
            d.SetFileName(env.path(QStringLiteral("Corso/corso.dmt")));
            d.Prefs.Width = 640;
            d.Prefs.Height = 480;
            XeNode *node = d.AddNode();
            if (fill)
                fill(d, *node);
        });
        // A QVERIFY failure here returns from open() only, not from the calling test, which then
        // carries on with a node that is not shown.
        int first = 1;
        QVERIFY(ctx.navigator.JumpToNode(first, true, false));
    }

    // The next modal dialog gets `act` and closes (accepted when it returns true).
    void whenDialogOpens(std::function<bool(QDialog &)> act)
    {
        // The zero-delay timer fires on the next pass of an event loop, which is the modal
        // dialog's own loop once the command opens it, so the action must be queued before the
        // command that opens the dialog. A QVERIFY failure inside the lambda only leaves the
        // lambda, and nothing is closed.
        QTimer::singleShot(0, [act] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // accept or reject ends the dialog's exec loop and gives control back to the command
            // that opened it, which then acts on the result.
            if (act(*dialog))
                dialog->accept();
            else
                dialog->reject();
        });
    }

    // Node 1 is the node open() always creates; Nodes and Win are indexed from 1.
    const XeNode &node() const { return *ctx.document.Model().Nodes(1); }
    // `index` is a position in node 1 counted from 1; positions follow the node's window order,
    // which frmWinOrder can change.
    const XeWindow &window(int index) const { return *node().Win(index); }
    // Keeps only transcript lines for message boxes, questions, file choosers and folder choosers,
    // so tests read the last dialog shown with messages().last(); calling last() on an empty list
    // is undefined, so each test that uses it first runs something expected to show one.
    QStringList messages() const
    {
        return ui.transcript().filter(QRegularExpression(QStringLiteral("^(MESSAGE|QUESTION|FILE|FOLDER)")));
    }
    NwInserter &inserter() { return *main->inserter(); }
    NwPropertyCommands &properties() { return *main->properties(); }
    // The editor takes the pair {node number, window id}; InsertLink, InsertCondButton and the
    // property commands act on this selection.
    void select(int index) { main->editor()->SelectWindow({1, window(index).Id}); }
};

// Returns the whole file, or an empty array when it cannot be opened, so comparing with expected
// bytes fails instead of crashing on a missing file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The link editor opens: `fill` sets it up, then OK is pressed, or Cancel.
void whenLinkEditorOpens(Page &page, std::function<void(frmLink &)> fill, bool ok = true)
{
    // Returning false makes whenDialogOpens reject: that happens for a dialog that is not a
    // frmLink (nothing is filled), when `ok` is false, and when clicking cmdOk did not accept the
    // editor, so an editor that refuses its input is closed with Cancel.
    page.whenDialogOpens([fill, ok](QDialog &dialog) {
        auto *editor = qobject_cast<frmLink *>(&dialog);
        if (!editor)
            return false;
        fill(*editor);
        if (!ok)
            return false;
        editor->findChild<QPushButton *>(QStringLiteral("cmdOk"))->click();
        return editor->result() == QDialog::Accepted;
    });
}

// Chooses an entry of the action tree as the author's click does.
void chooseEntry(frmLink &editor, const QString &entry)
{
    // TrvType is the editor's action tree; the entry is found by its exact visible text at any
    // depth, and the first match wins when two entries share a label.
    auto *tree = editor.findChild<QTreeWidget *>(QStringLiteral("TrvType"));
    const QList<QTreeWidgetItem *> found = tree->findItems(entry, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY(!found.isEmpty());
    // Making the item current stands for the author's click; the editor is expected to show the
    // entry's page in response.
    tree->setCurrentItem(found.first());
}

// A link that jumps to node `node`, as the author makes it in the editor.
std::function<void(frmLink &)> jumpTo(int node)
{
    // The field is cleared first because it may already hold a number; keyClicks types each digit
    // as key events, so node 12 becomes "1" then "2" through the field's own input handling.
    return [node](frmLink &editor) {
        chooseEntry(editor, QStringLiteral("Nodo esistente"));
        auto *field = editor.CurrentPage()->findChild<QLineEdit *>(QStringLiteral("txtNode"));
        field->clear();
        QTest::keyClicks(field, QString::number(node));
    };
}

// A press and release at pixels `at` of the page.
QStringList pressOnPage(const QPoint &at)
{
    // Both lines name picContainer and pixel coordinates inside it, so presses land on the page as
    // the script runner delivers them.
    return {QStringLiteral("mouse press picContainer %1 %2").arg(at.x()).arg(at.y()),
            QStringLiteral("mouse release picContainer %1 %2").arg(at.x()).arg(at.y())};
}

// The start choice of a new document named `document`, then its background.
QStringList newDocumentSteps(const QString &document, const QString &background)
{
    // Picks a new document in the start dialog, names it and confirms, then queues `background` as
    // the answer for the file chooser before triggering the background insert; answers are always
    // queued before the step that asks.
    return {QStringLiteral("check optNew on"), QStringLiteral("click cmdOk"),
            QStringLiteral("type txtFileName ") + document, QStringLiteral("click cmdOk"),
            QStringLiteral("answer ") + background, QStringLiteral("trigger mnuInsertBackg")};
}

// Runs `script` (with `arguments`) to its end: "" when every step worked
// and no message came up, else the transcript.
QString runProblems(const QStringList &script, const QStringList &arguments = {})
{
    // Steps are joined one per line with a trailing newline, so the last step is terminated like
    // the others.
    NodeweaveRun run(script.join(QLatin1Char('\n')) + QLatin1Char('\n'), arguments);
    run.start();
    // Three outcomes count as a problem: the run not ending within 90 seconds, any transcript line
    // containing " failed", or any line containing MESSAGE; the transcript is returned for
    // QVERIFY2 to print, and an empty one becomes "(no transcript)" because an empty result means
    // success.
    if (!run.finish(90000) || !run.lines().filter(QStringLiteral(" failed")).isEmpty()
        || !run.lines().filter(QStringLiteral("MESSAGE")).isEmpty())
        return run.out.isEmpty() ? QStringLiteral("(no transcript)") : run.out;
    return {};
}

// Builds a window of `kind` on `file` and gives it to the node, returning the stored pointer.
// Geometry is in twips at 15 per pixel: ordinary windows sit at (3000, 1500) and are 3000×2000,
// the values tests compare against; a background covers the 640×480 page as 9600×7200. `primary`
// false adds a window beside the primary ones, the kind a link shows.
XeWindow *addWindow(XeDocument &d, XeNode &node, int kind, const QString &file, bool primary = true)
{
    auto w = std::make_unique<XeWindow>(kind, &d);
    w->FileName = file;
    if (kind != XeWindow::Background) {
        w->Left = 3000;
        w->top = 1500;
        w->Width = 3000;
        w->Height = 2000;
    } else {
        w->Width = 640 * 15;
        w->Height = 480 * 15;
    }
    return node.AddWindow(primary, std::move(w));
}

// "uno due tre", each word a hot word of the id given for it (0: none).
bool writeHotWords(const QString &path, const QList<qint32> &ids)
{
    QTextDocument text;
    text.setPlainText(QStringLiteral("uno due tre"));
    // Every word of "uno due tre" has three letters and a space, so word n spans characters 4n to
    // 4n+3: "due" is 4–7 and "tre" 8–11. A zero id, or a missing one (QList::value gives 0),
    // leaves the word plain.
    for (int word = 0; word < 3; ++word) {
        if (!ids.value(word))
            continue;
        QTextCursor cursor(&text);
        cursor.setPosition(word * 4);
        cursor.setPosition(word * 4 + 3, QTextCursor::KeepAnchor);
        // A failed tag returns before saving, so no partly tagged file is written and the caller's
        // QVERIFY sees false.
        if (!XeHotWords::setHotWord(cursor, ids.value(word)))
            return false;
    }
    // Saved in the Atx format, the rich form that keeps hot-word tags; the result tells whether
    // the file was written.
    return XeRichTextFile::save(&text, path, XeRichTextFile::Atx);
}

} // namespace

// QTest runs the private slots in the order they are declared; each slot ending in _data supplies
// the rows for the slot of the same name without the suffix.
class tst_Insertion : public QObject
{
    Q_OBJECT
private slots:
    void windowFromFile_data();
    void windowFromFile();
    void cancelledDialogInsertsNothing();
    void secondPrimaryReusesTheWindow();
    void copyClash_data();
    void copyClash();
    void failedCopyInsertsNothing();
    void reusedTextWithLinksAsksFirst();
    void nodeSoundAndUndo();
    void droppedFiles_data();
    void droppedFiles();
    void linkCommandRefusals();
    void conditionalButton();
    void windowSizeDialogAndUndo();
    void scrollBarsAndImageMode();
    void zoomModeWithButtons_data();
    void zoomModeWithButtons();
    void transparencyRefusedWithAnEffect();
    void windowOrder();
    void effectDialogChangesOnlyTheEffect();
    void videoToolBarGrowsTheWindow();
    void nodeSettings();
    void buildSaveAndReopen();
    void scriptedNodeFromNothing();
    void hotWordLink();
    void editHotWordLink();
    void frameLinkOfAFolderBrowser();
    void readOnlyFilesTakeNoLink_data();
    void readOnlyFilesTakeNoLink();
    void newTextWindowTakesTheFileLinks();
    void formLinkStaysOnTheWindow();
    void editedShowWindowLinkMovesItsWindow();
    void anchorReachesTheTextOnlyOnOk();
    void scriptedLinkSetsOfEveryCategory();
};

// Each row gives the menu command, the window kind it must insert, the title the file chooser must
// show in the transcript, and whether the scripted answer asks for a copy into the document
// folder.
void tst_Insertion::windowFromFile_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("copy");
    QTest::newRow("image copied") << "mnuInsertImage" << int(XeWindow::Image) << "Scegli l'immagine da visualizzare" << true;
    QTest::newRow("image linked") << "mnuInsertImage" << int(XeWindow::Image) << "Scegli l'immagine da visualizzare" << false;
    QTest::newRow("text copied") << "mnuInsertText" << int(XeWindow::Text) << "Scegli il testo da inserire nel nodo" << true;
    QTest::newRow("video linked") << "mnuInsertMovie" << int(XeWindow::Video) << "Scegli il video da inserire nel nodo" << false;
    QTest::newRow("OLE copied") << "mnuInsertOle" << int(XeWindow::Ole) << "Scegli un file da inserire come oggetto OLE" << true;
    QTest::newRow("background") << "mnuInsertBackg" << int(XeWindow::Background) << "Scegli l'immagine da inserire" << false;
}

// Text, video and OLE rows get a small plain file while image and background rows get a real red
// PNG; all sources lie in "Altrove", outside the document folder, so a copy into "Corso" can be
// seen.
void tst_Insertion::windowFromFile()
{
    QFETCH(QString, command);
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(bool, copy);
    Page page;
    page.open();
    QString source;
    if (kind == XeWindow::Text)
        source = page.text(QStringLiteral("Altrove/lezione.txt"), "Una lezione.\n");
    else if (kind == XeWindow::Video || kind == XeWindow::Ole)
        source = page.text(QStringLiteral("Altrove/filmato.avi"), "not really a video");
    else
        source = page.picture(QStringLiteral("Altrove/foto.png"), Qt::red);
    // The insert point is in twips; every inserted window except the background must land exactly
    // there.
    page.ctx.insertPoint.Place(QPoint(1500, 750));
    // The "copy:" or "nocopy:" prefix tells the scripted chooser whether the copy option is taken;
    // the answer is queued before the trigger that opens the chooser.
    page.ui.queueAnswer((copy ? QStringLiteral("copy:") : QStringLiteral("nocopy:")) + source);
    page.run({QStringLiteral("trigger ") + command});

    QCOMPARE(page.node().WinCount(), 1);
    const XeWindow &w = page.window(1);
    QCOMPARE(int(w.WinType), kind);
    QVERIFY(w.Primary);
    // A copy keeps its file name and goes to "Corso", the folder of corso.dmt.
    const QString copied = page.env.path(QStringLiteral("Corso/") + QFileInfo(source).fileName());
    // The background offers no copy: it is always used where it lies.
    const bool copyOffered = kind != XeWindow::Background;
    // The background row already has copy false, so for it both checks expect the source path and
    // no file in "Corso".
    QCOMPARE(w.FileName, copy && copyOffered ? copied : source);
    QCOMPARE(QFileInfo::exists(copied), copy && copyOffered);
    // The chooser's transcript line reads "FILE <title> -> <answer>"; only the first FILE line is
    // checked, and on failure every message is printed joined by '|'.
    QVERIFY2(page.messages().filter(QStringLiteral("FILE ")).value(0).startsWith(QStringLiteral("FILE ") + title + QStringLiteral(" -> ")),
             qPrintable(page.messages().join(QLatin1Char('|'))));
    // A background always fills the page at (0, 0), whatever the insert point, and leaves undo
    // state; the other kinds must leave none, and every row marks the document modified.
    if (kind == XeWindow::Background) {
        QCOMPARE(QRect(w.Left, w.top, w.Width, w.Height), QRect(0, 0, 640 * 15, 480 * 15));
        QVERIFY(page.ctx.document.CanUndo());
    } else {
        QCOMPARE(QPoint(w.Left, w.top), QPoint(1500, 750));
        QVERIFY(!page.ctx.document.CanUndo());
    }
    QVERIFY(page.ctx.document.Modified());
}

void tst_Insertion::cancelledDialogInsertsNothing()
{
    // A cancelled image chooser must insert nothing and leave the document unmodified; the browser
    // command asks for a folder instead of a file, as its FOLDER line shows, and cancelling it
    // inserts nothing either.
    Page page;
    page.open();
    page.ui.queueAnswer(QStringLiteral("Cancel"));
    page.run({QStringLiteral("trigger mnuInsertImage")});
    QCOMPARE(page.node().WinCount(), 0);
    QVERIFY(!page.ctx.document.Modified());
    page.ui.queueAnswer(QStringLiteral("Cancel"));
    page.run({QStringLiteral("trigger mnuInsertBrowser")});
    QVERIFY(page.messages().last().startsWith(QStringLiteral("FOLDER Scegli la cartella dove sono contenute le immagini:")));
    QCOMPARE(page.node().WinCount(), 0);
}

void tst_Insertion::secondPrimaryReusesTheWindow()
{
    Page page;
    page.open();
    const QString first = page.picture(QStringLiteral("Corso/uno.png"), Qt::red);
    const QString second = page.picture(QStringLiteral("Corso/due.png"), Qt::blue);
    // InsertWindow returns a positive value on success; the second primary image replaces the file
    // of the existing window instead of adding one, so the count stays 1 and the file becomes
    // due.png.
    QVERIFY(page.inserter().InsertWindow(XeWindow::Image, first) > 0);
    QVERIFY(page.inserter().InsertWindow(XeWindow::Image, second) > 0);
    QCOMPARE(page.node().WinCount(), 1);
    QCOMPARE(page.window(1).FileName, second);
    // A window a link shows is another window beside the primary one.
    QVERIFY(page.inserter().InsertWindow(XeWindow::Image, first, false) > 0);
    QCOMPARE(page.node().WinCount(), 2);
    QVERIFY(!page.window(2).Primary);
}

void tst_Insertion::copyClash_data()
{
    // Identical bytes in "Corso" reuse the file without a question; different bytes ask, and Yes
    // overwrites foto.png while No copies to "foto (2).png" and keeps the old one.
    QTest::addColumn<bool>("sameBytes");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("asked");
    QTest::newRow("same file kept") << true << "" << "foto.png" << false;
    QTest::newRow("replace") << false << "Yes" << "foto.png" << true;
    QTest::newRow("keep both") << false << "No" << "foto (2).png" << true;
}

void tst_Insertion::copyClash()
{
    QFETCH(bool, sameBytes);
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    QFETCH(bool, asked);
    Page page;
    page.open();
    const QString source = page.picture(QStringLiteral("Altrove/foto.png"), Qt::red);
    // The existing copy is red for the same-bytes row and green otherwise, so only its content
    // decides whether the question comes up.
    const QString existing = page.picture(QStringLiteral("Corso/foto.png"), sameBytes ? QColor(Qt::red) : QColor(Qt::green));
    QFile old(existing);
    old.open(QIODevice::ReadOnly);
    // The old bytes are read before the insert so the No row can prove the existing file was not
    // touched.
    const QByteArray oldBytes = old.readAll();
    old.close();
    page.ui.queueAnswer(QStringLiteral("copy:") + source);
    // The same-bytes row queues no answer; a question there would still show up in the QUESTION
    // count below and fail it.
    if (!answer.isEmpty())
        page.ui.queueAnswer(answer);
    page.run({QStringLiteral("trigger mnuInsertImage")});
    QCOMPARE(page.window(1).FileName, page.env.path(QStringLiteral("Corso/") + stored));
    // The transcript writes line breaks as a backslash and "n", hence the escaped "\\n"; only the
    // start of the line is compared, so the recorded answer after it does not matter.
    const QString question = QStringLiteral("QUESTION question Arvendo Nodeweave | ") + existing
        + QStringLiteral("\\nFile già esistente.\\n\\nSostituire il file?");
    QCOMPARE(page.messages().filter(QStringLiteral("QUESTION")).size(), asked ? 1 : 0);
    if (asked)
        QVERIFY2(page.messages().last().startsWith(question), qPrintable(page.messages().last()));
    // Keeping both leaves the old file whole.
    if (answer == QLatin1String("No")) {
        QFile again(existing);
        again.open(QIODevice::ReadOnly);
        QCOMPARE(again.readAll(), oldBytes);
    }
}

void tst_Insertion::failedCopyInsertsNothing()
{
    // A 20000-byte source against a 1000-byte file size limit makes the copy fail part way; the
    // insert must then add no window, leave the document unmodified and leave no truncated
    // foto.png in "Corso".
    Page page;
    page.open();
    // The disk fills up halfway through the copy.
    const QString source = page.text(QStringLiteral("Altrove/foto.png"), QByteArray(20000, 'x'));
    page.ui.queueAnswer(QStringLiteral("copy:") + source);
    // The limit holds only while the lambda runs, so the file writes in the setup above are not
    // affected.
    TestEnvironment::withFileSizeLimit(1000, [&] {
        page.run({QStringLiteral("trigger mnuInsertImage")});
        return 0;
    });
    QCOMPARE(page.node().WinCount(), 0);
    QVERIFY(!page.ctx.document.Modified());
    QVERIFY(!QFileInfo::exists(page.env.path(QStringLiteral("Corso/foto.png"))));
    // The warning names the source path after two escaped line breaks.
    const QString last = page.messages().last();
    QVERIFY2(last.startsWith(QStringLiteral("MESSAGE warning Arvendo Nodeweave | Impossibile copiare il file\\n\\n") + source),
             qPrintable(last));
}

void tst_Insertion::reusedTextWithLinksAsksFirst()
{
    // The form window holds one show-window link naming the secondary image by its id; replacing
    // the form's file warns that all links go, and No makes InsertWindow return 0 and keeps the
    // file, the link and the shown window.
    Page page;
    // A database form keeps the links its records name.
    const QString lesson = page.text(QStringLiteral("Corso/elenco.frt"), "form");
    const QString other = page.text(QStringLiteral("Corso/altro.frt"), "form");
    const QString photo = page.picture(QStringLiteral("Corso/foto.png"), Qt::red);
    page.open([&](XeDocument &d, XeNode &node) {
        XeWindow *text = addWindow(d, node, XeWindow::Database, lesson);
        XeWindow *shown = addWindow(d, node, XeWindow::Image, photo, false);
        // Link data is a '|'-separated record whose second field is the shown window's id and
        // third its file name.
        text->AddLink(XeLink(ActShowWindow, QStringLiteral("3|%1|foto.png|||||").arg(shown->Id)), true);
    });
    const auto question = QStringLiteral("QUESTION question Arvendo Nodeweave | Sostituendo il file di questa finestra verranno "
                                         "eliminati tutti i collegamenti. Vuoi procedere ugualmente? -> %1");
    // The answer is queued before InsertWindow because the question is asked inside that call.
    page.ui.queueAnswer(QStringLiteral("No"));
    QVERIFY2(page.window(1).Lnk().size() == 1, "links kept on showing");
    QCOMPARE(page.inserter().InsertWindow(XeWindow::Database, other), 0);
    QCOMPARE(page.messages().last(), question.arg(QStringLiteral("No")));
    QCOMPARE(page.node().WinCount(), 2);
    QCOMPARE(page.window(1).FileName, lesson);
    QCOMPARE(page.window(1).Lnk().size(), 1);

    page.ui.queueAnswer(QStringLiteral("Yes"));
    // On Yes the link goes and so does the image window it showed, leaving one window on the new
    // form.
    QVERIFY(page.inserter().InsertWindow(XeWindow::Database, other) > 0);
    QCOMPARE(page.node().WinCount(), 1);
    QCOMPARE(page.window(1).FileName, other);
    QVERIFY(page.window(1).Lnk().isEmpty());
}

void tst_Insertion::nodeSoundAndUndo()
{
    // A sound becomes the node's SndFile rather than a window; UndoNode bringing back the empty
    // value shows the command saved undo state before setting it.
    Page page;
    page.open();
    const QString sound = page.text(QStringLiteral("Altrove/musica.wav"), "RIFF");
    page.ui.queueAnswer(QStringLiteral("nocopy:") + sound);
    page.run({QStringLiteral("trigger mnuInsertSound")});
    QVERIFY(page.messages().last().startsWith(QStringLiteral("FILE Scegli il suono da inserire nel nodo -> ") + sound));
    QCOMPARE(page.node().SndFile, sound);
    QVERIFY(page.ctx.document.UndoNode());
    QVERIFY(page.node().SndFile.isEmpty());
}

void tst_Insertion::droppedFiles_data()
{
    // KindForFile maps a file's extension to a window kind, with -1 for files it does not support.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::newRow("picture") << "foto.png" << int(XeWindow::Image);
    QTest::newRow("text") << "lezione.rtf" << int(XeWindow::Text);
    QTest::newRow("video") << "film.avi" << int(XeWindow::Video);
    QTest::newRow("web page") << "pagina.htm" << int(XeWindow::Internet);
    QTest::newRow("unknown") << "archivio.zip" << -1;
}

void tst_Insertion::droppedFiles()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    // KindForFile works on the path alone: "/x/" need not exist. Only the unsupported row goes on
    // to a real drop, which must add nothing and warn with the file's path.
    QCOMPARE(NwInserter::KindForFile(QStringLiteral("/x/") + name), kind);
    if (kind != -1)
        return;
    Page page;
    page.open();
    const QString file = page.text(QStringLiteral("Altrove/") + name, "PK");
    page.inserter().InsertDroppedFile(file);
    QCOMPARE(page.node().WinCount(), 0);
    QCOMPARE(page.messages().last(),
             QStringLiteral("MESSAGE warning Arvendo Nodeweave | ") + file + QStringLiteral("\\n\\nTipo di file non supportato."));
}

void tst_Insertion::linkCommandRefusals()
{
    // Three refusals, none of which may modify the document: no selection, an image in mode 0
    // rather than 'Pulsanti', and an OLE window.
    Page page;
    const QString photo = page.picture(QStringLiteral("Corso/foto.png"), Qt::red);
    const QString lesson = page.text(QStringLiteral("Corso/lezione.txt"), "Una lezione.\n");
    page.open([&](XeDocument &d, XeNode &node) {
        addWindow(d, node, XeWindow::Image, photo)->ImageMode = 0;
        addWindow(d, node, XeWindow::Text, lesson);
        addWindow(d, node, XeWindow::Ole, page.text(QStringLiteral("Corso/oggetto.ole"), "oggetto"));
    });
    page.inserter().InsertLink();
    QCOMPARE(page.messages().last(), QStringLiteral("MESSAGE information Arvendo Nodeweave | Nessuna finestra selezionata."));
    page.select(1);
    page.inserter().InsertLink();
    QCOMPARE(page.messages().last(),
             QStringLiteral("MESSAGE information Arvendo Nodeweave | Per inserire i collegamenti all'interno della finestra "
                            "Immagine è necessario prima impostare la modalità 'Pulsanti'"));
    // InsertCondButton refuses the same image window with its own message and returns false.
    QVERIFY(page.inserter().InsertCondButton() == false);
    QCOMPARE(page.messages().last(),
             QStringLiteral("MESSAGE information Arvendo Nodeweave | In questa finestra non è possibile inserire tasti condizione."));
    QVERIFY(page.window(1).Btn().isEmpty());
    // An OLE window keeps no links.
    page.select(3);
    page.inserter().InsertLink();
    QCOMPARE(page.messages().last(), QStringLiteral("MESSAGE information Arvendo Nodeweave | In questa finestra non è "
                                                    "possibile inserire i collegamenti."));
    QVERIFY(!page.ctx.document.Modified());
}

void tst_Insertion::conditionalButton()
{
    Page page;
    const QString back = page.picture(QStringLiteral("Corso/sfondo.png"), Qt::gray, QSize(640, 480));
    // The document variable "punti|0" must reach the condition dialog as the bare name "punti".
    page.open([&](XeDocument &d, XeNode &node) {
        addWindow(d, node, XeWindow::Background, back);
        d.Variables = {QStringLiteral("punti|0")};
    });
    page.select(1);
    page.ctx.insertPoint.Place(QPoint(1500, 3000));
    QStringList offered;
    bool cancel = true;
    // The lambda replaces the condition dialog: it gets the button's current conditions and the
    // variable names and returns nullopt for cancel. With conditions already present it appends
    // "[punti] > 9", the editing path; otherwise it builds "[punti] > 5" with one jump to node 2
    // on condition 1.
    page.inserter().SetConditionDialog([&](const CondButtonLinks &start, const QStringList &variables)
                                           -> std::optional<CondButtonLinks> {
        if (start.Count() > 0) {
            // Editing again: one more condition.
            CondButtonLinks more = start;
            more.Append(QStringLiteral("[punti] > 9"));
            return more;
        }
        offered = variables;
        if (cancel)
            return std::nullopt;
        CondButtonLinks links;
        links.Append(QStringLiteral("[punti] > 5"));
        XeLinkSet jump;
        jump.Add(XeLink(ActJumpToNode, QStringLiteral("2")));
        links.SetLinks(1, jump);
        return links;
    });
    // `cancel` is still true, so the first call adds no button and returns false.
    QVERIFY(!page.inserter().InsertCondButton());
    QVERIFY(page.window(1).Btn().isEmpty());
    cancel = false;
    QVERIFY(page.inserter().InsertCondButton());
    QCOMPARE(offered, QStringList{QStringLiteral("punti")});
    QCOMPARE(page.window(1).Btn().size(), 1);
    const XeButton &b = page.window(1).Btn().first();
    QCOMPARE(b.Conditions, QStringLiteral("[punti] > 5"));
    QCOMPARE(b.ConditionLinks(1).Count(), 1);
    // The button sits at the insert point with the default size of 1000×500 twips.
    QCOMPARE(QRect(b.Left, b.top, b.Width, b.Height), QRect(1500, 3000, 1000, 500));
    // "&Impostazione..." edits the conditions again, links and all.
    page.main->editor()->SelectObject({{1, page.window(1).Id}, XeObjectHandle::Button, b.Id});
    QVERIFY(page.ctx.pageController.isEnabled(QStringLiteral("mnuButtonObject")));
    page.run({QStringLiteral("trigger mnuButtonObject")});
    const XeButton &again = page.window(1).Btn().first();
    // Conditions are stored joined by '|', CondLinks holds one entry per condition, and condition
    // 1 keeps its link through the edit; undo then brings back the single condition.
    QCOMPARE(again.Conditions, QStringLiteral("[punti] > 5|[punti] > 9"));
    QCOMPARE(again.ConditionLinks(1).Count(), 1);
    QCOMPARE(again.CondLinks.size(), 2);
    QVERIFY(page.ctx.document.UndoNode());
    QCOMPARE(page.window(1).Btn().first().Conditions, QStringLiteral("[punti] > 5"));
}

void tst_Insertion::windowSizeDialogAndUndo()
{
    Page page;
    const QString photo = page.picture(QStringLiteral("Corso/foto.png"), Qt::red, QSize(200, 150));
    page.open([&](XeDocument &d, XeNode &node) { addWindow(d, node, XeWindow::Image, photo); });
    // The dialog works in pixels and the window in twips at 15 per pixel: width 5 is raised to the
    // 18-pixel minimum, 270 twips; height 100 gives 1500; left 10 gives 150; top stays at 1500.
    page.select(1);
    page.whenDialogOpens([](QDialog &dialog) {
        // Below the minimum: 18 pixels (270 twips) is the least the dialog keeps.
        dialog.findChild<QSpinBox *>(QStringLiteral("txtWidth"))->setValue(5);
        dialog.findChild<QSpinBox *>(QStringLiteral("txtHeight"))->setValue(100);
        dialog.findChild<QSpinBox *>(QStringLiteral("txtLeft"))->setValue(10);
        return true;
    });
    page.run({QStringLiteral("trigger mnuWinSize")});
    const XeWindow &w = page.window(1);
    QCOMPARE(QRect(w.Left, w.top, w.Width, w.Height), QRect(150, 1500, 270, 1500));
    // UndoNode brings back the geometry addWindow gave: (3000, 1500), 3000×2000.
    QVERIFY(page.ctx.document.UndoNode());
    QCOMPARE(QRect(page.window(1).Left, page.window(1).top, page.window(1).Width, page.window(1).Height),
             QRect(3000, 1500, 3000, 2000));
    // Annulla changes nothing and keeps no undo state.
    page.select(1);
    // The rejected dialog must save no undo state, so CanUndo stays false.
    page.whenDialogOpens([](QDialog &) { return false; });
    page.run({QStringLiteral("trigger mnuWinSize")});
    QVERIFY(!page.ctx.document.CanUndo());
}

void tst_Insertion::scrollBarsAndImageMode()
{
    // Window 1 is in mode 0 with ZoomProp.ActionMode 2: there scroll bars 3 are refused with the
    // moving-mode warning and leave 0, while 2 is accepted, ticks the vertical scroll bar entry
    // and is undone back to 0.
    Page page;
    const QString photo = page.picture(QStringLiteral("Corso/foto.png"), Qt::red);
    const QString meta = page.text(QStringLiteral("Corso/disegno.wmf"), "wmf");
    page.open([&](XeDocument &d, XeNode &node) {
        XeWindow *w = addWindow(d, node, XeWindow::Image, photo);
        w->ImageMode = 0;
        w->ZoomProp.ActionMode = 2;
        addWindow(d, node, XeWindow::Image, meta, false)->ImageMode = 0;
    });
    page.select(1);
    page.properties().WindowScrollBars(3);
    QCOMPARE(page.messages().last(),
             QStringLiteral("MESSAGE warning Arvendo Nodeweave | Non è possibile inserire le barre di scroll nella modalità spostamento."));
    QCOMPARE(page.window(1).ScrollBars, 0);
    page.properties().WindowScrollBars(2);
    QCOMPARE(page.window(1).ScrollBars, 2);
    QVERIFY(page.ctx.pageController.state(QStringLiteral("mnuWinOptScrollbarsVert")).checked);
    QVERIFY(page.ctx.document.UndoNode());
    QCOMPARE(page.window(1).ScrollBars, 0);

    page.select(1);
    // The menu command sets ImageMode 1, ticks its own entry and hides the zoom entry.
    page.run({QStringLiteral("trigger mnuWinImageModeButtons")});
    QCOMPARE(page.window(1).ImageMode, 1);
    QVERIFY(page.ctx.pageController.state(QStringLiteral("mnuWinImageModeButtons")).checked);
    QVERIFY(!page.ctx.pageController.state(QStringLiteral("mnuWinZoom")).visible);
    // A metafile cannot carry buttons.
    page.select(2);
    // The wmf window is refused with the list of formats and stays in mode 0.
    page.properties().ImageModeButtons();
    QCOMPARE(page.messages().last(),
             QStringLiteral("MESSAGE warning Arvendo Nodeweave | Nella modalità 'Pulsanti' non sono ammessi i seguenti formati "
                            "grafici: dcx, dxf, eps, img, pcd, wmf."));
    QCOMPARE(page.window(2).ImageMode, 0);
}

void tst_Insertion::zoomModeWithButtons_data()
{
    // The answer to the question about losing links: No keeps everything, Yes removes the buttons.
    QTest::addColumn<QString>("answer");
    QTest::newRow("No keeps everything") << "No";
    QTest::newRow("Yes removes the buttons") << "Yes";
}

// The image has one button whose link shows the second, secondary window. Switching to zoom asks
// first; No leaves mode 1, the button, both windows and the modified flag alone, while Yes drops
// the button and the window its link showed, and one undo brings both back.
void tst_Insertion::zoomModeWithButtons()
{
    QFETCH(QString, answer);
    Page page;
    const QString photo = page.picture(QStringLiteral("Corso/foto.png"), Qt::red);
    page.open([&](XeDocument &d, XeNode &node) {
        XeWindow *w = addWindow(d, node, XeWindow::Image, photo);
        XeWindow *shown = addWindow(d, node, XeWindow::Image, photo, false);
        XeButton b;
        b.Links.Add(XeLink(ActShowWindow, QStringLiteral("3|%1|foto.png|||||").arg(shown->Id)));
        w->AddButton(b);
    });
    page.select(1);
    page.ui.queueAnswer(answer);
    page.properties().ImageModeZoom();
    QCOMPARE(page.messages().last(),
             QStringLiteral("QUESTION question Arvendo Nodeweave | Passando alla modalità 'Zoom' verranno persi tutti i "
                            "collegamenti. Vuoi procedere ugualmente? -> ") + answer);
    const bool yes = answer == QLatin1String("Yes");
    QCOMPARE(page.window(1).ImageMode, yes ? 0 : 1);
    QCOMPARE(page.window(1).Btn().size(), yes ? 0 : 1);
    QCOMPARE(page.node().WinCount(), yes ? 1 : 2);
    QCOMPARE(page.ctx.document.Modified(), yes);
    if (yes) {
        QVERIFY(page.ctx.document.UndoNode());
        QCOMPARE(page.window(1).Btn().size(), 1);
        QCOMPARE(page.node().WinCount(), 2);
    }
}

void tst_Insertion::transparencyRefusedWithAnEffect()
{
    // Both windows use the same lesson file; only the second carries effect Mode 5.
    Page page;
    const QString lesson = page.text(QStringLiteral("Corso/lezione.txt"), "Una lezione.\n");
    page.open([&](XeDocument &d, XeNode &node) {
        addWindow(d, node, XeWindow::Text, lesson);
        addWindow(d, node, XeWindow::Ole, lesson)->FxEffect.Mode = 5;
    });
    page.select(1);
    // Transparency on the text window is accepted and then disables the effects entry; undo clears
    // it again, while the OLE window with an effect refuses it with a warning.
    page.run({QStringLiteral("trigger mnuWinOptTransparent")});
    QVERIFY(page.window(1).TranspBackg);
    QVERIFY(!page.ctx.pageController.state(QStringLiteral("mnuWinEffects")).enabled);
    QVERIFY(page.ctx.document.UndoNode());
    QVERIFY(!page.window(1).TranspBackg);
    page.select(2);
    page.properties().WindowTransparent();
    QCOMPARE(page.messages().last(),
             QStringLiteral("MESSAGE warning Arvendo Nodeweave | Non è possibile impostare lo sfondo trasparente se è presente un effetto."));
    QVERIFY(!page.window(2).TranspBackg);
}

void tst_Insertion::windowOrder()
{
    Page page;
    const QString back = page.picture(QStringLiteral("Corso/sfondo.png"), Qt::gray, QSize(640, 480));
    const QString photo = page.picture(QStringLiteral("Corso/foto.png"), Qt::red);
    const QString lesson = page.text(QStringLiteral("Corso/lezione.txt"), "Una lezione.\n");
    page.open([&](XeDocument &d, XeNode &node) {
        addWindow(d, node, XeWindow::Background, back);
        addWindow(d, node, XeWindow::Image, photo);
        addWindow(d, node, XeWindow::Image, photo, false);
        addWindow(d, node, XeWindow::Text, lesson);
    });
    {
        // The dialog is built directly on node 1 without exec, so its lines and Shift can be
        // checked at once; PrimaryLines lists primary windows and LinkedLines secondary ones, each
        // as "file (kind)".
        frmWinOrder dialog(page.ui, page.ctx.title(), page.ctx.document, 1);
        QCOMPARE(dialog.PrimaryLines(), (QStringList{QStringLiteral("sfondo.png (Sfondo)"), QStringLiteral("foto.png (Immagine...)"),
                                                     QStringLiteral("lezione.txt (Testo...)")}));
        QCOMPARE(dialog.LinkedLines(), QStringList{QStringLiteral("foto.png (Immagine...)")});
        // Shift positions count from 0, as Shift(2, 1) putting the third line second shows; moving
        // a line to 0 would put it before the background, so it is refused, with a message, and
        // the dialog stays unmodified.
        QVERIFY(!dialog.Shift(2, 0));
        QCOMPARE(page.messages().last(),
                 QStringLiteral("MESSAGE information Arvendo Nodeweave | Non è possibile inserire degli oggetti prima dello sfondo."));
        QVERIFY(!dialog.Modified());
        QVERIFY(dialog.Shift(2, 1));
        QCOMPARE(dialog.PrimaryLines().at(1), QStringLiteral("lezione.txt (Testo...)"));
        // The shift reaches the document at once: window(2) is already the text, with no dialog
        // accepted.
        QCOMPARE(int(page.window(2).WinType), int(XeWindow::Text));
    }
    // Through the menu: a cancelled dialog puts the old order back.
    page.ctx.document.DiscardUndo();
    // PrimaryPresent gives the text window's position among the primary windows; the rejected
    // dialog must put it back, although Shift already changed the document.
    const int textBefore = page.node().PrimaryPresent(XeWindow::Text);
    page.whenDialogOpens([&](QDialog &dialog) {
        static_cast<frmWinOrder &>(dialog).Shift(2, 1);
        return false;
    });
    page.select(1);
    page.run({QStringLiteral("trigger mnuWinOrder")});
    QCOMPARE(page.node().PrimaryPresent(XeWindow::Text), textBefore);
    page.whenDialogOpens([&](QDialog &dialog) {
        static_cast<frmWinOrder &>(dialog).Shift(2, 1);
        return true;
    });
    page.select(1);
    page.run({QStringLiteral("trigger mnuWinOrder")});
    QVERIFY(page.node().PrimaryPresent(XeWindow::Text) != textBefore);
    QVERIFY(page.ctx.document.CanUndo());
}

// Index 5 of cboEffect becomes FxEffect.Mode 5 while DMode and the file stay as they were; undo
// restores Mode 0, and confirming with nothing changed must save no undo state.
void tst_Insertion::effectDialogChangesOnlyTheEffect()
{
    Page page;
    const QString photo = page.picture(QStringLiteral("Corso/foto.png"), Qt::red);
    page.open([&](XeDocument &d, XeNode &node) { addWindow(d, node, XeWindow::Image, photo); });
    page.select(1);
    page.whenDialogOpens([](QDialog &dialog) {
        dialog.findChild<QComboBox *>(QStringLiteral("cboEffect"))->setCurrentIndex(5);
        return true;
    });
    page.run({QStringLiteral("trigger mnuWinEffects")});
    QCOMPARE(page.window(1).FxEffect.Mode, 5);
    QCOMPARE(page.window(1).FxEffect.DMode, 0);
    QCOMPARE(page.window(1).FileName, photo);
    QVERIFY(page.ctx.document.UndoNode());
    QCOMPARE(page.window(1).FxEffect.Mode, 0);
    // Confirming without a change keeps no undo state.
    page.select(1);
    page.whenDialogOpens([](QDialog &) { return true; });
    page.run({QStringLiteral("trigger mnuWinEffects")});
    QVERIFY(!page.ctx.document.CanUndo());
}

// Turning the tool bar on also sets speed 150 and adds 375 twips to the height; turning it off
// removes them, and one undo goes back to the grown height.
void tst_Insertion::videoToolBarGrowsTheWindow()
{
    Page page;
    const QString video = page.text(QStringLiteral("Corso/filmato.avi"), "video");
    page.open([&](XeDocument &d, XeNode &node) { addWindow(d, node, XeWindow::Video, video); });
    page.select(1);
    page.whenDialogOpens([](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("chkToolBar"))->setChecked(true);
        dialog.findChild<QSpinBox *>(QStringLiteral("txtSpeed"))->setValue(150);
        return true;
    });
    page.run({QStringLiteral("trigger mnuWinVideo")});
    QVERIFY(page.window(1).OptToolBar);
    QCOMPARE(page.window(1).Speed, 150);
    QCOMPARE(page.window(1).Height, 2000 + 375);
    page.select(1);
    page.whenDialogOpens([](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("chkToolBar"))->setChecked(false);
        return true;
    });
    page.run({QStringLiteral("trigger mnuWinVideo")});
    QCOMPARE(page.window(1).Height, 2000);
    QVERIFY(page.ctx.document.UndoNode());
    QCOMPARE(page.window(1).Height, 2000 + 375);
}

void tst_Insertion::nodeSettings()
{
    Page page;
    // Node 1 comes from open(); the lambda adds nodes 2 and 3, and node 3 starts as the random
    // exit.
    page.open([&](XeDocument &d, XeNode &) {
        // Node 2 is the random path's exit until node 1 takes that part.
        d.AddNode();
        d.AddNode()->Prop.RndType = XeNodeProp::RndExit;
    });
    page.whenDialogOpens([](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("chkSection"))->setChecked(true);
        dialog.findChild<QRadioButton *>(QStringLiteral("optRndExit"))->setChecked(true);
        return true;
    });
    // Marking node 1 as the random exit clears that part from node 3, so only one node holds it;
    // the status panel then carries #0000ff in its style sheet.
    page.run({QStringLiteral("trigger mnuOptNodePref")});
    QVERIFY(page.node().Prop.Section);
    QCOMPARE(page.node().Prop.RndType, int(XeNodeProp::RndExit));
    QCOMPARE(page.ctx.document.Model().Nodes(3)->Prop.RndType, int(XeNodeProp::RndNone));
    auto *panel = page.main->findChild<QLabel *>(QStringLiteral("pnlStatusNode"));
    QVERIFY(panel->styleSheet().contains(QStringLiteral("#0000ff")));

    page.whenDialogOpens([](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("chkPassword"))->setChecked(true);
        dialog.findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(QStringLiteral("segreto"));
        return true;
    });
    page.run({QStringLiteral("trigger mnuOptNodePref")});
    // The password is checked through Matches, and the status panel turns to #ff0000 once it is
    // set.
    QVERIFY(page.node().Prop.Password.Matches(QStringLiteral("segreto")));
    QVERIFY(panel->styleSheet().contains(QStringLiteral("#ff0000")));
    // Annulla keeps everything.
    page.whenDialogOpens([](QDialog &dialog) {
        dialog.findChild<QCheckBox *>(QStringLiteral("chkSection"))->setChecked(false);
        return false;
    });
    page.run({QStringLiteral("trigger mnuOptNodePref")});
    QVERIFY(page.node().Prop.Section);
}

void tst_Insertion::buildSaveAndReopen()
{
    Page page;
    // The four answers are queued in the order the four triggers ask; the background answer has no
    // prefix because no copy is offered for it.
    page.open();
    const QString back = page.picture(QStringLiteral("Altrove/sfondo.png"), Qt::gray, QSize(640, 480));
    const QString photo = page.picture(QStringLiteral("Altrove/foto.png"), Qt::red);
    const QString lesson = page.text(QStringLiteral("Altrove/lezione.txt"), "Una lezione.\n");
    const QString video = page.text(QStringLiteral("Altrove/filmato.avi"), "video");
    page.ui.queueAnswer(back);
    page.ui.queueAnswer(QStringLiteral("copy:") + photo);
    page.ui.queueAnswer(QStringLiteral("copy:") + lesson);
    page.ui.queueAnswer(QStringLiteral("copy:") + video);
    page.run({QStringLiteral("trigger mnuInsertBackg"), QStringLiteral("trigger mnuInsertImage"),
              QStringLiteral("trigger mnuInsertText"), QStringLiteral("trigger mnuInsertMovie")});
    QCOMPARE(page.node().WinCount(), 4);
    QVERIFY(page.ctx.document.Save());

    // A separate controller loads the saved file from disk, so the checks see what Save wrote
    // rather than the document in memory.
    XeDocumentController reread;
    QVERIFY(reread.Load(page.env.path(QStringLiteral("Corso/corso.dmt"))));
    const XeNode *node = reread.Model().Nodes(1);
    QCOMPARE(node->WinCount(), 4);
    for (int i = 1; i <= 4; ++i) {
        QCOMPARE(node->Win(i)->WinType, page.window(i).WinType);
        QCOMPARE(node->Win(i)->FileName, page.window(i).FileName);
    }
    // The image was copied, so the saved document names its copy in "Corso".
    QCOMPARE(node->Win(2)->FileName, page.env.path(QStringLiteral("Corso/foto.png")));
}

void tst_Insertion::scriptedNodeFromNothing()
{
    // A new document, then a background, an image with two buttons that
    // jump to node 1 and a text, all from the menus; saved.
    TestEnvironment where;
    const QString back = where.path(QStringLiteral("file/sfondo.png"));
    const QString photo = where.path(QStringLiteral("file/foto.png"));
    const QString lesson = where.path(QStringLiteral("file/lezione.txt"));
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(40, 70, 120));
    QVERIFY(image.save(back));
    QVERIFY(image.scaled(200, 150).save(photo));
    QFile text(lesson);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Una lezione di prova.\n");
    text.close();
    // The document goes in "corso" and the sources in "file", so the inserted image and text are
    // copied beside the document.
    const QString document = where.path(QStringLiteral("corso/corso.dmt"));
    // One button: the link command on the selected window, the "Nodo esistente" entry, node 1, OK;
    // the press before each use places it.
    const QStringList button = {QStringLiteral("trigger mnuInsertLink"), QStringLiteral("select TrvType Nodo esistente"),
                                QStringLiteral("type txtNode 1"), QStringLiteral("click cmdOk")};
    const auto press = [](int x, int y) { return pressOnPage(QPoint(x, y)); };
    QStringList steps = newDocumentSteps(document, back);
    // Each press on the page sets the place of the next insert, and each chooser answer is queued
    // just before its trigger.
    steps << press(300, 200) << QStringLiteral("answer copy:") + photo << QStringLiteral("trigger mnuInsertImage");
    steps << press(310, 210) << button << press(310, 300) << button;
    steps << press(40, 300) << QStringLiteral("answer copy:") + lesson << QStringLiteral("trigger mnuInsertText");
    steps << QStringLiteral("trigger mnuFileSave") << QStringLiteral("quit");
    // Any failed step, message box or timeout makes `built` non-empty and prints the transcript.
    const QString built = runProblems(steps);
    QVERIFY2(built.isEmpty(), qPrintable(built));

    XeDocumentController reread;
    QVERIFY(reread.Load(document));
    const XeNode *node = reread.Model().Nodes(1);
    QVERIFY(node);
    QCOMPARE(node->WinCount(), 3);
    const QList<int> kinds = {XeWindow::Background, XeWindow::Image, XeWindow::Text};
    const QStringList files = {back, where.path(QStringLiteral("corso/foto.png")), where.path(QStringLiteral("corso/lezione.txt"))};
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(int(node->Win(i)->WinType), kinds.at(i - 1));
        // Paths are compared in canonical form, so differences such as symbolic links in the
        // temporary folder do not matter.
        QCOMPARE(QFileInfo(node->Win(i)->FileName).canonicalFilePath(), QFileInfo(files.at(i - 1)).canonicalFilePath());
    }
    const XeWindow &picture = *node->Win(2);
    // The press at pixel (300, 200) became the image's position in twips, 15 per pixel: (4500,
    // 3000).
    QCOMPARE(QPoint(picture.Left, picture.top), QPoint(300 * 15, 200 * 15));
    QCOMPARE(picture.Btn().size(), 2);
    for (const XeButton &b : picture.Btn()) {
        QCOMPARE(b.Links.Count(), 1);
        QCOMPARE(b.Links.Item(1).Action, int(ActJumpToNode));
        QCOMPARE(QSize(b.Width, b.Height), QSize(1000, 500));
    }

    // Opened again, the node shows without a complaint.
    NodeweaveRun again(QStringLiteral("wait 200\nquit\n"), {document});
    again.start();
    QVERIFY2(again.finish(60000), qPrintable(again.out));
    QVERIFY2(again.lines().contains(QStringLiteral("NODE 1")), qPrintable(again.out));
    QVERIFY2(again.lines().filter(QStringLiteral("MESSAGE")).isEmpty(), qPrintable(again.out));
}

// "&Collegamento..." on a text: the selected words become a hot word of the
// new link set. Cancelling changes nothing; OK tags, colours and saves the
// text as ".atx" beside the plain text, which stays as it was.
void tst_Insertion::hotWordLink()
{
    Page page;
    const QByteArray original = "Una lezione di prova.\n";
    const QString lesson = page.text(QStringLiteral("Corso/lezione.txt"), original);
    // The second node exists so jumpTo(2) names a real node.
    page.open([&](XeDocument &d, XeNode &node) {
        addWindow(d, node, XeWindow::Text, lesson);
        d.AddNode();
    });
    page.select(1);
    // ViewerOf gives the widget that shows a window; the dynamic_cast assumes ctx.page is the node
    // display.
    auto *display = dynamic_cast<NwNodeDisplay *>(page.ctx.page);
    auto *viewer = qobject_cast<XeWinText *>(display->ViewerOf(&page.window(1)));
    QVERIFY(viewer);
    // With no words selected, InsertLink only reports NoTextSelectedMessage.
    page.inserter().InsertLink();
    QCOMPARE(page.messages().last(), QStringLiteral("MESSAGE information Arvendo Nodeweave | ")
                                         + NwWindowLinks::NoTextSelectedMessage());

    // The author drags over words of the text on the page.
    {
        auto *view = viewer->findChild<QTextEdit *>();
        QWidget *container = page.main->findChild<QWidget *>(QStringLiteral("picContainer"));
        // Maps a character position to the centre of its cursor rectangle in picContainer
        // coordinates, so the scripted drag goes through the page; positions 4 to 11 cover
        // "lezione" in "Una lezione di prova.".
        const auto at = [&](int position) {
            QTextCursor cursor(view->document());
            cursor.setPosition(position);
            return view->viewport()->mapTo(container, view->cursorRect(cursor).center());
        };
        const QPoint from = at(4), to = at(11);
        page.run({QStringLiteral("mouse press picContainer %1 %2").arg(from.x()).arg(from.y()),
                  QStringLiteral("mouse move picContainer %1 %2").arg(to.x()).arg(to.y()),
                  QStringLiteral("mouse release picContainer %1 %2").arg(to.x()).arg(to.y())});
        QCOMPARE(viewer->Selection(), qMakePair(4, 11));
        QCOMPARE(QPoint(page.window(1).Left, page.window(1).top), QPoint(3000, 1500));   // selecting moves nothing
    }
    // Cancelled editor: no link, same file name, original bytes and no .atx written.
    whenLinkEditorOpens(page, jumpTo(2), false);
    page.inserter().InsertLink();
    QVERIFY(page.window(1).Lnk().isEmpty());
    QCOMPARE(page.window(1).FileName, lesson);
    QCOMPARE(bytesOf(lesson), original);
    QVERIFY(!QFile::exists(page.env.path(QStringLiteral("Corso/lezione.atx"))));

    // SaveUndo(1) stores undo state for node 1 so that the later CanUndo check shows the confirmed
    // link dropped it.
    page.ctx.document.SaveUndo(1);
    whenLinkEditorOpens(page, jumpTo(2));
    page.inserter().InsertLink();
    const XeWindow &w = page.window(1);
    QCOMPARE(w.Lnk().size(), 1);
    const qint16 id = w.Lnk().first().Id;
    QVERIFY(id > 0);
    // The new link gets a positive id, and the same id tags the hot word in the saved .atx.
    QCOMPARE(w.Lnk().first(), XeLink(ActJumpToNode, QStringLiteral("2"), id));
    const QString atx = page.env.path(QStringLiteral("Corso/lezione.atx"));
    QCOMPARE(w.FileName, atx);
    QCOMPARE(bytesOf(lesson), original);
    QTextDocument saved;
    QVERIFY(XeRichTextFile::load(&saved, atx, XeRichTextFile::Atx));
    const XeHotWords::Range word = XeHotWords::findHotWord(&saved, id);
    QCOMPARE(word.text, QStringLiteral("lezione"));
    QTextCursor inside(&saved);
    inside.setPosition(word.start + 1);
    QCOMPARE(inside.charFormat().foreground().color(), QColor(0, 128, 0));   // the hot-word colour
    // The link lives in the text file, which undo cannot take back.
    QVERIFY(!page.ctx.document.CanUndo());
    QVERIFY(page.ctx.document.Modified());

    // A second hot word in the ".atx" keeps its name; a different file never takes it.
    viewer->SetSelection(15, 20);   // "prova"
    whenLinkEditorOpens(page, jumpTo(1));
    page.inserter().InsertLink();
    QCOMPARE(page.window(1).FileName, atx);
    QCOMPARE(page.window(1).Lnk().size(), 2);
}

// "Modifica &collegamento..." edits the set of the hot word last clicked.
void tst_Insertion::editHotWordLink()
{
    Page page;
    const QString atx = page.env.path(QStringLiteral("Corso/testo.atx"));
    // Hot word 5 is "due" and 7 is "tre"; the window only holds a link set for id 5.
    QVERIFY(writeHotWords(atx, {0, 5, 7}));
    page.open([&](XeDocument &d, XeNode &node) {
        addWindow(d, node, XeWindow::Text, atx)->AddLink(XeLink(ActJumpToNode, QStringLiteral("1"), 5), false);
        d.AddNode();
    });
    page.select(1);
    QVERIFY(page.ctx.pageController.isEnabled(QStringLiteral("mnuWinEditLink")));
    auto *display = dynamic_cast<NwNodeDisplay *>(page.ctx.page);
    auto *viewer = qobject_cast<XeWinText *>(display->ViewerOf(&page.window(1)));
    auto *view = viewer->findChild<QTextEdit *>();
    // Releases the mouse just to the right of a character's cursor, which records the hot word
    // under it as htag: position 5 lies in "due" (4–7), position 9 in "tre" (8–11).
    const auto clickOn = [&](int position) {
        QTextCursor at(view->document());
        at.setPosition(position);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->cursorRect(at).center() + QPoint(2, 0));
    };
    clickOn(5);
    QCOMPARE(viewer->htag(), 5);
    page.ctx.document.SaveUndo(1);
    whenLinkEditorOpens(page, jumpTo(2));
    // Editing replaces the set of id 5 with a jump to node 2 under the same id, and the undo state
    // saved just before is dropped, as for a new hot-word link.
    page.run({QStringLiteral("trigger mnuWinEditLink")});
    QCOMPARE(page.window(1).FindLnkById(5).Count(), 1);
    QCOMPARE(page.window(1).FindLnkById(5).Item(1), XeLink(ActJumpToNode, QStringLiteral("2"), 5));
    QVERIFY(!page.ctx.document.CanUndo());   // "&Annulla" is disabled

    // A hot word whose links this node lacks.
    clickOn(9);
    QCOMPARE(viewer->htag(), 7);
    // Id 7 has no set in this node, so the command only warns.
    page.run({QStringLiteral("trigger mnuWinEditLink")});
    QCOMPARE(page.messages().last(), QStringLiteral("MESSAGE warning Arvendo Nodeweave | Il collegamento non è stato "
                                                    "definito in questo nodo."));
}

// A browser showing a folder: its frame link needs a browser file, which the
// document gets ("foto.brw"); the show-window page hides on the link's click.
void tst_Insertion::frameLinkOfAFolderBrowser()
{
    Page page;
    QDir().mkpath(page.env.path(QStringLiteral("Corso/foto")));
    page.picture(QStringLiteral("Corso/foto/a.png"), Qt::red);
    page.picture(QStringLiteral("Corso/foto/b.png"), Qt::blue);
    const QString folder = page.env.path(QStringLiteral("Corso/foto"));
    page.open([&](XeDocument &d, XeNode &node) { addWindow(d, node, XeWindow::Browser, folder); });
    // With the folder browser selected but no frame chosen, the link command reports
    // NoFrameSelectedMessage.
    page.select(1);
    auto *display = dynamic_cast<NwNodeDisplay *>(page.ctx.page);
    auto *viewer = qobject_cast<XeWinBrowser *>(display->ViewerOf(&page.window(1)));
    QVERIFY(viewer);
    QVERIFY(page.ctx.pageController.isEnabled(QStringLiteral("mnuInsertLink")));
    page.run({QStringLiteral("trigger mnuInsertLink")});
    QCOMPARE(page.messages().last(), QStringLiteral("MESSAGE information Arvendo Nodeweave | ")
                                         + NwWindowLinks::NoFrameSelectedMessage());

    // Frame numbers count from 0, so frame 1 is the second picture, and only that frame must carry
    // the id in the stored list.
    viewer->SetSelectedFrame(1);
    int hideOption = -1;
    whenLinkEditorOpens(page, [&](frmLink &editor) {
        // The show-window page is chosen first so its default hide option can be read; jumpTo then
        // makes the stored link a jump to node 1.
        QVERIFY(editor.ChooseAction(ActShowWindow));
        hideOption = editor.CurrentPage()->findChild<QComboBox *>(QStringLiteral("optHide"))->currentIndex();
        jumpTo(1)(editor);
    });
    page.run({QStringLiteral("trigger mnuInsertLink")});
    QCOMPARE(hideOption, 3);   // "Sul click del collegamento"
    const QString own = page.env.path(QStringLiteral("Corso/foto.brw"));
    // The window now names "Corso/foto.brw" in place of the folder, the browser file that keeps
    // each frame's link id.
    QCOMPARE(page.window(1).FileName, own);
    const qint16 id = page.window(1).Lnk().first().Id;
    QCOMPARE(page.window(1).FindLnkById(id).Item(1).Action, int(ActJumpToNode));
    XeBrowserList stored;
    QVERIFY(stored.Read(own));
    QCOMPARE(stored.Frames.size(), 2);
    QCOMPARE(stored.Frames.at(0).LinkId, qint16(0));
    QCOMPARE(stored.Frames.at(1).LinkId, id);
    QCOMPARE(viewer->FindSelectedLink(), int(id));

    // Choosing the frame on the page enables "Modifica &collegamento...";
    // editing the frame's set keeps its id.
    viewer->SetSelectedFrame(-1);
    page.main->editor()->SelectWindow({});
    QWidget *container = page.main->findChild<QWidget *>(QStringLiteral("picContainer"));
    // The second frame starts at the foot of the window: pressed just inside it.
    const QRect frame = viewer->FrameRect(1).intersected(viewer->rect());
    QVERIFY(!frame.isEmpty());
    const QPoint frameAt = viewer->mapTo(container, frame.center());
    page.run(pressOnPage(frameAt));
    QCOMPARE(viewer->SelectedFrame(), 1);
    QVERIFY(page.ctx.pageController.isEnabled(QStringLiteral("mnuWinEditLink")));
    // Choosing "Memorizza nodo" replaces the set's action with ActMemNode under the same id.
    whenLinkEditorOpens(page, [](frmLink &editor) { chooseEntry(editor, QStringLiteral("Memorizza nodo")); });
    page.run({QStringLiteral("trigger mnuWinEditLink")});
    QCOMPARE(page.window(1).FindLnkById(id).Count(), 1);
    QCOMPARE(page.window(1).FindLnkById(id).Item(1).Action, int(ActMemNode));

    // Saved and read again, the frame still runs it.
    QVERIFY(page.ctx.document.Save());
    XeDocumentController reread;
    QVERIFY(reread.Load(page.env.path(QStringLiteral("Corso/corso.dmt"))));
    const XeWindow &again = *reread.Model().Nodes(1)->Win(1);
    QCOMPARE(again.FileName, own);
    QCOMPARE(again.FindLnkById(id).Item(1).Action, int(ActMemNode));
}

void tst_Insertion::readOnlyFilesTakeNoLink_data()
{
    // Form files and browser files are the kinds a link is written into, so a read-only one must
    // refuse the link.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::newRow("database form") << int(XeWindow::Database) << "clienti.frt";
    QTest::newRow("browser file") << int(XeWindow::Browser) << "galleria.brw";
}

void tst_Insertion::readOnlyFilesTakeNoLink()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    Page page;
    const QString path = page.text(QStringLiteral("Corso/") + file, "");
    // Write permission is removed so InsertLink must refuse with ReadOnlyMessage, adding no link
    // and leaving the document unmodified.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup));
    page.open([&](XeDocument &d, XeNode &node) { addWindow(d, node, kind, path); });
    page.select(1);
    page.inserter().InsertLink();
    QCOMPARE(page.messages().last(),
             QStringLiteral("MESSAGE information Arvendo Nodeweave | ") + NwWindowLinks::ReadOnlyMessage());
    QVERIFY(page.window(1).Lnk().isEmpty());
    QVERIFY(!page.ctx.document.Modified());
}

// A form's link is kept by its window (a record takes it in the form's own
// viewer); a window showing the same file takes the link too.
// A text's hot words name links by id: a new window of that text takes the
// links other windows of it hold, in this document and in those beside it.
void tst_Insertion::newTextWindowTakesTheFileLinks()
{
    Page page;
    const QString lesson = page.env.path(QStringLiteral("Corso/lezione.atx"));
    // In the .atx, "uno" carries id 9, "due" 5 and "tre" 7.
    QVERIFY(writeHotWords(lesson, {9, 5, 7}));
    // The document beside holds links 5 and 7 on a text window of the same file and 9 on a
    // database window of it; rotto.dmt is not a document at all, and looking through the folder
    // must get past it.
    XeDocument beside;
    beside.SetFileName(page.env.path(QStringLiteral("Corso/altro.dmt")));
    XeNode *node = beside.AddNode();
    XeWindow *text = addWindow(beside, *node, XeWindow::Text, lesson);
    text->AddLink(XeLink(ActJumpToNode, QStringLiteral("2"), 5), false);
    text->AddLink(XeLink(ActShowWindow, QStringLiteral("0|4|foto.png|||||"), 7), false);
    addWindow(beside, *node, XeWindow::Database, lesson)->AddLink(XeLink(ActJumpToNode, QStringLiteral("3"), 9), false);
    QVERIFY(beside.Save());
    QVERIFY(TestEnvironment::writeFile(page.env.path(QStringLiteral("Corso/rotto.dmt")), "non un documento"));
    // The lambda puts a text window with its own link 5 on a new node 2, leaving node 1, where
    // InsertWindow acts, empty.
    page.open([&](XeDocument &d, XeNode &) {
        addWindow(d, *d.AddNode(), XeWindow::Text, lesson)->AddLink(XeLink(ActJumpToNode, QStringLiteral("1"), 5), false);
    });

    QVERIFY(page.inserter().InsertWindow(XeWindow::Text, lesson) > 0);
    // Node 1 was empty, so its last window is the inserted one.
    const XeWindow &inserted = page.window(page.node().WinCount());
    QCOMPARE(inserted.FileName, lesson);
    // Links 5 and 7 are taken; 9 is only held by a database window, so it is not.
    QCOMPARE(inserted.Lnk().size(), 2);
    // This document's own link wins over the one beside it.
    QCOMPARE(inserted.FindLnkById(5).Item(1).Data, QStringLiteral("1"));
    // The copied show-window link makes its own window on its first run.
    const XeLink shown = inserted.FindLnkById(7).Item(1);
    QCOMPARE(shown.Action, ActShowWindow);
    // The copied show-window link has its window id field cleared and keeps the file name.
    QVERIFY(shown.Data.section(QLatin1Char('|'), 1, 1).isEmpty());
    QCOMPARE(shown.Data.section(QLatin1Char('|'), 2, 2), QStringLiteral("foto.png"));
    QVERIFY(inserted.FindLnkById(9).isEmpty());
}

void tst_Insertion::formLinkStaysOnTheWindow()
{
    Page page;
    const QString form = page.text(QStringLiteral("Corso/clienti.frt"), "modulo");
    page.open([&](XeDocument &d, XeNode &node) {
        addWindow(d, node, XeWindow::Database, form);
        // The second window names "CLIENTI.frt", differing only in case from clienti.frt, and the
        // test expects it to count as the same file.
        addWindow(d, node, XeWindow::Database, page.env.path(QStringLiteral("Corso/CLIENTI.frt")), false);
    });
    page.select(1);
    // Before any link exists the edit-link entry is disabled.
    QVERIFY(!page.ctx.pageController.isEnabled(QStringLiteral("mnuWinEditLink")));
    whenLinkEditorOpens(page, jumpTo(1));
    page.run({QStringLiteral("trigger mnuInsertLink")});
    QCOMPARE(page.window(1).Lnk().size(), 1);
    const qint16 id = page.window(1).Lnk().first().Id;
    // Window 2 must hold the same set under the same id as window 1.
    QCOMPARE(page.window(2).FindLnkById(id), page.window(1).FindLnkById(id));
    QVERIFY(page.ctx.document.Modified());
}

// A button's show-window link now names another file: its window takes it.
void tst_Insertion::editedShowWindowLinkMovesItsWindow()
{
    Page page;
    const QString back = page.picture(QStringLiteral("Corso/sfondo.png"), Qt::gray, QSize(640, 480));
    const QString photo = page.picture(QStringLiteral("Corso/foto.png"), Qt::red);
    page.picture(QStringLiteral("Corso/altra.png"), Qt::blue);
    qint16 shown = 0;
    page.open([&](XeDocument &d, XeNode &node) {
        XeWindow *background = addWindow(d, node, XeWindow::Background, back);
        shown = addWindow(d, node, XeWindow::Image, photo, false)->Id;
        XeButton button;
        // The button's show-window link names the secondary image by id and its file as foto.png.
        button.Links.Add(XeLink(ActShowWindow, QStringLiteral("0|%1|foto.png||0|3|0|").arg(shown)));
        background->AddButton(button);
    });
    // Selecting the button as an object makes mnuButtonLink open the editor on that button's
    // links.
    page.main->editor()->SelectObject({{1, page.window(1).Id}, XeObjectHandle::Button, page.window(1).Btn().first().Id});
    whenLinkEditorOpens(page, [](frmLink &editor) {
        editor.CurrentPage()->findChild<QLineEdit *>(QStringLiteral("txtWinFile"))->setText(QStringLiteral("altra.png"));
    });
    page.run({QStringLiteral("trigger mnuButtonLink")});
    // The link's file field now reads altra.png, and the shown window's file becomes that name in
    // "Corso".
    QCOMPARE(LinkData(page.window(1).Btn().first().Links.Item(1)).text(LinkField::ShowWindow::File), QStringLiteral("altra.png"));
    QCOMPARE(page.node().FindWinById(shown)->FileName, page.env.path(QStringLiteral("Corso/altra.png")));
}

// An anchor chosen in the node's text reaches the file only when the editor
// is confirmed; then the text window shows the file again.
void tst_Insertion::anchorReachesTheTextOnlyOnOk()
{
    Page page;
    const QString back = page.picture(QStringLiteral("Corso/sfondo.png"), Qt::gray, QSize(640, 480));
    const QString atx = page.env.path(QStringLiteral("Corso/testo.atx"));
    {
        QTextDocument text;
        // In "uno due tre quattro", "tre" spans characters 8 to 11.
        text.setPlainText(QStringLiteral("uno due tre quattro"));
        QVERIFY(XeRichTextFile::save(&text, atx, XeRichTextFile::Atx));
    }
    const QByteArray before = bytesOf(atx);
    page.open([&](XeDocument &d, XeNode &node) {
        addWindow(d, node, XeWindow::Background, back);
        addWindow(d, node, XeWindow::Text, atx);
    });
    // The background is selected, so the confirmed link becomes a button on it.
    page.select(1);
    const auto chooseTre = [](frmLink &editor) {
        QVERIFY(editor.ChooseAction(ActAnchorText));
        // IsLoaded shows the editor read the node's text, which the anchor choice needs.
        QVERIFY(editor.Anchors().IsLoaded());
        editor.SelectAnchorText(8, 11);
    };
    // Cancelled editor: no button and the .atx bytes stay the same.
    whenLinkEditorOpens(page, chooseTre, false);
    page.inserter().InsertLink();
    QVERIFY(page.window(1).Btn().isEmpty());
    QCOMPARE(bytesOf(atx), before);

    whenLinkEditorOpens(page, chooseTre);
    page.inserter().InsertLink();
    QCOMPARE(page.window(1).Btn().size(), 1);
    // The button's link is ActAnchorText with data "1", and anchor 1 on "tre" is written to the
    // file and shown in the text window's document.
    QCOMPARE(page.window(1).Btn().first().Links.Item(1), XeLink(ActAnchorText, QStringLiteral("1")));
    QTextDocument saved;
    QVERIFY(XeRichTextFile::load(&saved, atx, XeRichTextFile::Atx));
    QCOMPARE(XeHotWords::findAnchor(&saved, 1).text, QStringLiteral("tre"));
    auto *display = dynamic_cast<NwNodeDisplay *>(page.ctx.page);
    auto *viewer = qobject_cast<XeWinText *>(display->ViewerOf(&page.window(2)));
    QCOMPARE(XeHotWords::findAnchor(viewer->Document(), 1).text, QStringLiteral("tre"));
}

// The author builds, through the link editor of a --script run, the node's
// start links and a button's link set of every category; saved and opened
// again, the status panel and the node settings describe the same links.
void tst_Insertion::scriptedLinkSetsOfEveryCategory()
{
    TestEnvironment where;
    // The images are written into "corso" itself, the document's folder.
    const QString back = where.path(QStringLiteral("corso/sfondo.png"));
    const QString photo = where.path(QStringLiteral("corso/foto.png"));
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor(40, 70, 120));
    QVERIFY(image.save(back));
    QVERIFY(image.scaled(200, 150).save(photo));
    const QString document = where.path(QStringLiteral("corso/corso.dmt"));
    // One entry of each category, with what its page needs.
    const QList<std::pair<int, QStringList>> categories = {
        {ActJumpToNode, {QStringLiteral("select TrvType Nodo esistente"), QStringLiteral("type txtNode 1")}},
        {ActShowWindow, {QStringLiteral("select TrvType Finestra"), QStringLiteral("answer ") + photo,
                         QStringLiteral("click txtWinFileChoose")}},
        {ActDelay, {QStringLiteral("select TrvType Attesa")}},
        {ActZoomImage, {QStringLiteral("select TrvType Zoom")}},
        {ActSearchText, {QStringLiteral("select TrvType Ricerca testo")}},
        {ActPlayVideo, {QStringLiteral("select TrvType Video")}},
        {ActLinkURL, {QStringLiteral("select TrvType Browser")}},
        {ActRecSound, {QStringLiteral("select TrvType Registrazione")}},
        {ActQuestion, {QStringLiteral("select TrvType Questionario")}},
        {ActListOrder, {QStringLiteral("select TrvType Visualizza ordine")}},
    };
    // Ten spots in two rows of five, 120 pixels apart across and 100 down from (20, 40): i = 7
    // gives (260, 140).
    const auto spot = [](int i) { return QPoint(20 + (i % 5) * 120, 40 + (i / 5) * 100); };
    QStringList steps = newDocumentSteps(document, back);
    // Each round presses the background at its spot, opens the link editor, fills the category's
    // page and confirms, so button i belongs to category i.
    for (int i = 0; i < categories.size(); ++i)
        steps << pressOnPage(spot(i)) << QStringLiteral("trigger mnuInsertLink") << categories.at(i).second
              << QStringLiteral("click cmdOk");
    // The node settings open the start-link editor, which is filled with the show-window steps of
    // categories.at(1) and confirmed before the settings are confirmed too.
    steps << QStringLiteral("trigger mnuOptNodePref") << QStringLiteral("click cmdStartLinks")
          << categories.at(1).second << QStringLiteral("click cmdOk") << QStringLiteral("click cmdOk");
    steps << QStringLiteral("trigger mnuFileSave") << QStringLiteral("quit");
    const QString built = runProblems(steps);
    QVERIFY2(built.isEmpty(), qPrintable(built));

    XeDocumentController reread;
    QVERIFY(reread.Load(document));
    const XeNode *node = reread.Model().Nodes(1);
    QVERIFY(node);
    const XeWindow &background = *node->Win(1);
    // One button per category, read back in the order they were made.
    QCOMPARE(background.Btn().size(), categories.size());
    QCOMPARE(node->Prop.StartLink.Count(), 1);
    QCOMPARE(node->Prop.StartLink.Item(1).Action, int(ActShowWindow));
    // Opened again: each button, pressed, shows its description; the node
    // settings list the start links'.
    QStringList check;
    for (int i = 0; i < categories.size(); ++i) {
        const XeButton &b = background.Btn().at(i);
        QCOMPARE(b.Links.Count(), 1);
        QCOMPARE(b.Links.Item(1).Action, categories.at(i).first);
        const QString description = LinkDescription::Describe(b.Links.Item(1));
        QVERIFY(!description.isEmpty());
        // Pressing 10 pixels inside each spot must show in pnlStatusMsg the description made here
        // from the reloaded link.
        check << pressOnPage(spot(i) + QPoint(10, 10)) << QStringLiteral("expect pnlStatusMsg ") + description;
    }
    // The node settings must list the start link's description in lblStartLinks; Cancel leaves the
    // reopened document unchanged.
    check << QStringLiteral("trigger mnuOptNodePref")
          << QStringLiteral("expect lblStartLinks ") + LinkDescription::Describe(node->Prop.StartLink.Item(1))
          << QStringLiteral("click cmdCancel") << QStringLiteral("quit");
    // The document is passed as an argument, so the run opens it directly instead of the start
    // choice.
    const QString reopened = runProblems(check, {document});
    QVERIFY2(reopened.isEmpty(), qPrintable(reopened));
}

// QTEST_MAIN creates the QApplication the main window needs, and the moc include supplies the
// meta-object code for the Q_OBJECT class in this file.
QTEST_MAIN(tst_Insertion)
#include "tst_Insertion.moc"
