// Scribewell's main window in the test's own process: the menu state with
// and without a text, the format bar following the caret, the status bar,
// find, and commands from Nodeweave whatever the window's state.

#include "SwContext.h"
#include "SwDocument.h"
#include "SwMenuTable.h"
#include "SwTextEdit.h"
#include "TestEnvironment.h"
#include "XeIconTheme.h"
#include "XeRuler.h"
#include "frmPrint.h"
#include "richtext/XeRichFormat.h"
#include "frmMain.h"
#include "ui/ScriptedUiServices.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QApplication>
#include <QFile>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTextBlock>

namespace {

struct Program
{
    TestEnvironment env;
    ScriptedUiServices ui;
    SwContext context{ui};
    std::unique_ptr<frmMain> main;

    Program()
    {
        context.settings.setIniFile(env.iniFile());
        context.settings.setIniSection(QStringLiteral("Scribewell"));
        context.endProgram = [this] { context.ended = true; };
        main = std::make_unique<frmMain>(context);
        main->show();
        ui.clearTranscript();
    }
    SwTextEdit *editor() const { return main->editor(); }
    // Inserts at the caret, then moves the position back to the start of the word just typed while
    // the anchor stays at the end, so "Ciao mondo" leaves "mondo" selected with the caret before
    // it.
    void typeAndSelectLastWord(const QString &text)
    {
        editor()->insertPlainText(text);
        QTextCursor c = editor()->textCursor();
        c.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        editor()->setTextCursor(c);
    }
    // Looks the name up as an action first and otherwise takes the menu's own action, so one call
    // covers both menu items and whole menus listed in the menu table.
    bool visible(const QString &name) const
    {
        if (QAction *a = main->action(name))
            return a->isVisible();
        return main->menu(name)->menuAction()->isVisible();
    }
};

} // namespace

class tst_SwMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void everyPictureKeyIsInTheTheme();
    void menusFollowAnOpenText();
    void formattingAndPrintingItemsWithAText_data();
    void formattingAndPrintingItemsWithAText();
    void shadowButtonSetsAndRemovesTheShadow();
    void rulerFollowsItsItem();
    void printingWantsAPrinterOrAPdfFile();
    void formatBarFollowsTheCaret();
    void statusBarAndEditCommandsFollowTheSelection();
    void caseItemNeedsASelection();
    void findAsksToStartAgain();
    void nodeweaveCommandsWhateverTheWindowState_data();
    void nodeweaveCommandsWhateverTheWindowState();
    void closeIsStoppedByCancel();
};

// Items with no image key are skipped, but every button on the three bars must have a key in the
// theme and a command that is either an "fmt" command or an item of the menu table.
void tst_SwMainWindow::everyPictureKeyIsInTheTheme()
{
    const QStringList keys = XeIconTheme::keys();
    for (const XeMenuItem &item : SwMenuTable::items())
        if (!item.imageKey.isEmpty())
            QVERIFY2(keys.contains(item.imageKey), qPrintable(item.imageKey));
    // The bars are of one type, so a list of pointers to them lets one loop walk all three.
    for (const auto *bar : {&SwMenuTable::toolBar(), &SwMenuTable::formatBar(), &SwMenuTable::bottomBar()})
        for (const XeToolButton &button : *bar) {
            QVERIFY2(keys.contains(button.imageKey), qPrintable(button.imageKey));
            QVERIFY2(button.command.startsWith(QLatin1String("fmt")) || SwMenuTable::find(button.command),
                     qPrintable(button.command));
        }
}

// Before any text, every open-text item and menu is hidden and the text-dependent buttons and font
// box are disabled, while tool bar button 2 stays usable; New reverses all of this and fills the
// font boxes with the defaults.
void tst_SwMainWindow::menusFollowAnOpenText()
{
    Program p;
    for (const QString &name : SwMenuTable::openTextItems())
        QVERIFY2(!p.visible(name), qPrintable(name));
    QVERIFY(!p.main->toolButton(QStringLiteral("tlbToolBar"), 3)->isEnabled());
    QVERIFY(p.main->toolButton(QStringLiteral("tlbToolBar"), 2)->isEnabled());
    QVERIFY(!p.main->fontNames()->isEnabled());
    QVERIFY(!p.main->toolButton(QStringLiteral("tlbFormatBar"), 2)->isEnabled());
    QCOMPARE(p.main->windowTitle(), QStringLiteral("Arvendo Scribewell 3.0"));

    p.main->runCommand(QStringLiteral("mnuFileNew"));
    for (const QString &name : SwMenuTable::openTextItems())
        QVERIFY2(p.visible(name), qPrintable(name));
    QVERIFY(p.main->toolButton(QStringLiteral("tlbToolBar"), 3)->isEnabled());
    QVERIFY(p.main->fontNames()->isEnabled());
    QVERIFY(p.main->toolButton(QStringLiteral("tlbFormatBar"), 2)->isEnabled());
    QCOMPARE(p.main->windowTitle(), QStringLiteral("Arvendo Scribewell 3.0 - NuovoTesto.atx"));
    QCOMPARE(p.main->fontNames()->currentText(), QStringLiteral("Arial"));
    QCOMPARE(p.main->fontSizes()->currentText(), QStringLiteral("10"));
    // A text made with New was not opened from Nodeweave, so the return item stays hidden; the
    // Nodeweave test checks the opposite case.
    QVERIFY(!p.visible(QStringLiteral("mnuFileReturn")));
}

// An empty bar means the item has no button, so only the item itself is checked after New.
void tst_SwMainWindow::formattingAndPrintingItemsWithAText_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("item");
    QTest::newRow("print") << "tlbToolBar" << 5 << "mnuFilePrint";
    QTest::newRow("shadow") << "tlbFormatBar" << 5 << "mnuFormatShadow";
    QTest::newRow("paragraph") << "" << 0 << "mnuFormatParagraph";
    QTest::newRow("underline dialog") << "" << 0 << "mnuFormatUnderline";
    QTest::newRow("ruler") << "" << 0 << "mnuViewRuler";
    QTest::newRow("printer") << "" << 0 << "mnuFilePrinter";
}

void tst_SwMainWindow::formattingAndPrintingItemsWithAText()
{
    QFETCH(QString, bar);
    QFETCH(int, button);
    QFETCH(QString, item);
    Program p;
    if (!bar.isEmpty())
        QVERIFY(!p.main->toolButton(bar, button)->isEnabled());
    p.main->runCommand(QStringLiteral("mnuFileNew"));
    QVERIFY(p.main->action(item)->isEnabled());
    QVERIFY(p.main->action(item)->isVisible());
    if (!bar.isEmpty())
        QVERIFY(p.main->toolButton(bar, button)->isEnabled());
}

void tst_SwMainWindow::shadowButtonSetsAndRemovesTheShadow()
{
    Program p;
    p.main->runCommand(QStringLiteral("mnuFileNew"));
    p.typeAndSelectLastWord(QStringLiteral("Ciao mondo"));
    QAction *shadow = p.main->toolButton(QStringLiteral("tlbFormatBar"), 5);
    // Pressing the button over the selected "mondo" applies the default shadow value checked next.
    shadow->trigger();
    QVERIFY(shadow->isChecked());
    const auto value = [&p] { return SwCharFormat::value(p.editor()->textCursor(), SwCharFormat::Attribute::Shadow); };
    QCOMPARE(value(), XeRichFormat::makeShadow(1, 1, 15, 8));
    // A shadow of the dialog's goes too when the button is released.
    QTextCursor c = p.editor()->textCursor();
    // Writes a different shadow straight into the selection, so the release below must remove any
    // shadow value, not only the default one.
    SwCharFormat::setValue(c, SwCharFormat::Attribute::Shadow, XeRichFormat::makeShadow(5, 2, 12, 1));
    // Forces the pressed state so the trigger below is a release, whatever the format change did
    // to the button.
    shadow->setChecked(true);
    shadow->trigger();
    QVERIFY(!shadow->isChecked());
    QCOMPARE(value(), 0);
}

void tst_SwMainWindow::rulerFollowsItsItem()
{
    Program p;
    p.main->runCommand(QStringLiteral("mnuFileNew"));
    QAction *item = p.main->action(QStringLiteral("mnuViewRuler"));
    // The ruler's starting state comes from the preferences, so the test reads it from the item
    // and then checks that one trigger flips the item, the ruler's visibility, its link to the
    // editor and the saved preference together.
    const bool was = item->isChecked();
    QCOMPARE(p.main->ruler()->editor() != nullptr, was);
    item->trigger();
    QCOMPARE(item->isChecked(), !was);
    QCOMPARE(p.main->ruler()->isVisible(), !was);
    QCOMPARE(p.main->ruler()->editor() != nullptr, !was);
    QCOMPARE(p.context.prefs.ruler, !was);
    QVERIFY(p.context.prefs.changed);
    // If the flip left the ruler detached, a second trigger brings it back so the alignment below
    // is measured on a working ruler.
    if (!p.main->ruler()->editor())
        item->trigger();
    // The ruler's left edge of the text is the editor's.
    const int textLeft = p.editor()->viewport()->mapToGlobal(QPoint(int(p.editor()->document()->documentMargin()), 0)).x();
    QCOMPARE(p.main->ruler()->mapToGlobal(QPoint(p.main->ruler()->origin(), 0)).x(), textLeft);
}

void tst_SwMainWindow::printingWantsAPrinterOrAPdfFile()
{
    // The first half expects the no-printer warning, which cannot happen where a printer exists.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        QSKIP("a printer is installed on this machine");
    Program p;
    p.main->runCommand(QStringLiteral("mnuFileNew"));
    p.typeAndSelectLastWord(QStringLiteral("Una pagina"));
    p.ui.clearTranscript();
    p.main->runCommand(QStringLiteral("mnuFilePrint"));
    QCOMPARE(p.ui.transcript(), QStringList{QStringLiteral("MESSAGE warning Arvendo Scribewell | Non è possibile avviare la "
                                                           "stampa poichè non è stata rilevata nessuna stampante installata.")});
    // The refused print must release the busy state, or later commands would be turned away.
    QVERIFY(!p.context.busy.isBusy());
    // A PDF file chosen in the set-up needs no printer.
    const QString pdf = p.env.path(QStringLiteral("stampa.pdf"));
    p.ui.clearTranscript();
    // The queued answer stands for the file the printer set-up returns; the transcript records it
    // as "PRINTER -> path".
    p.ui.queueAnswer(pdf);
    p.main->runCommand(QStringLiteral("mnuFilePrinter"));
    QCOMPARE(p.ui.transcript(), QStringList{QStringLiteral("PRINTER -> ") + pdf});
    // The print command shows its dialog and does not return until it closes, so this timer polls
    // every 20 ms inside that wait, stops itself and then presses Print once.
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&p, &press] {
        if (auto *dialog = p.main->findChild<frmPrint *>(); dialog && dialog->isVisible()) {
            press.stop();
            dialog->findChild<QPushButton *>(QStringLiteral("btnPrint"))->click();
            if (dialog->isVisible()) // refused: the reason is in the transcript
                dialog->reject();
        }
    });
    press.start(20);
    p.main->runCommand(QStringLiteral("mnuFilePrint"));
    // No message is added by printing to the PDF file, and the file must hold something.
    QCOMPARE(p.ui.transcript(), QStringList{QStringLiteral("PRINTER -> ") + pdf});
    QVERIFY(QFile(pdf).size() > 0);
}

void tst_SwMainWindow::formatBarFollowsTheCaret()
{
    Program p;
    p.main->runCommand(QStringLiteral("mnuFileNew"));
    p.typeAndSelectLastWord(QStringLiteral("Ciao mondo"));
    QAction *bold = p.main->toolButton(QStringLiteral("tlbFormatBar"), 2);
    QVERIFY(!bold->isChecked());
    // Bold goes on "mondo" only, so the whole text is left partly bold.
    bold->trigger();
    QVERIFY(bold->isChecked());
    // Partly bold: released and mixed.
    p.editor()->selectAll();
    QVERIFY(!bold->isChecked());
    QVERIFY(bold->property("mixed").toBool());
    // Alignment items are exclusive: centre is checked and left is cleared, and format bar button
    // 12 follows the same state.
    p.main->runCommand(QStringLiteral("mnuFormatAlignCenter"));
    QVERIFY(p.main->action(QStringLiteral("mnuFormatAlignCenter"))->isChecked());
    QVERIFY(!p.main->action(QStringLiteral("mnuFormatAlignLeft"))->isChecked());
    QVERIFY(p.main->toolButton(QStringLiteral("tlbFormatBar"), 12)->isChecked());
    // A size typed in the box goes to the selection; a refused one shows the size again.
    p.main->fontSizes()->setEditText(QStringLiteral("14"));
    // Emitting textActivated stands for Enter in the size box; "molto" is no size, so the box goes
    // back to 14, the selection's size.
    emit p.main->fontSizes()->textActivated(QStringLiteral("14"));
    QCOMPARE(p.main->fontSizes()->currentText(), QStringLiteral("14"));
    emit p.main->fontSizes()->textActivated(QStringLiteral("molto"));
    QCOMPARE(p.main->fontSizes()->currentText(), QStringLiteral("14"));
    // Ctrl+G in the editor, once more over the whole text: bold everywhere.
    QTest::keyClick(p.editor(), Qt::Key_G, Qt::ControlModifier);
    QVERIFY(bold->isChecked());
    QCOMPARE(p.editor()->toPlainText(), QStringLiteral("Ciao mondo"));
}

void tst_SwMainWindow::statusBarAndEditCommandsFollowTheSelection()
{
    Program p;
    p.main->runCommand(QStringLiteral("mnuFileNew"));
    p.editor()->insertPlainText(QStringLiteral("uno\ndue tre"));
    // The caret ends after "due tre" in the second paragraph; the column is counted from 1, so
    // seven characters give column 8.
    QCOMPARE(p.main->statusText(QStringLiteral("lblParagraph")), QStringLiteral("Par 2"));
    QCOMPARE(p.main->statusText(QStringLiteral("lblColumn")), QStringLiteral("Cc 8"));
    QCOMPARE(p.main->statusText(QStringLiteral("lblSelection")), QStringLiteral("Sel"));
    // Without a selection Copy and tool bar button 8 are disabled, while Undo is enabled by the
    // typing.
    QVERIFY(!p.main->action(QStringLiteral("mnuEditCopy"))->isEnabled());
    QVERIFY(!p.main->toolButton(QStringLiteral("tlbToolBar"), 8)->isEnabled());
    QVERIFY(p.main->action(QStringLiteral("mnuEditUndo"))->isEnabled());
    p.main->runCommand(QStringLiteral("mnuEditSelectAll"));
    // The selection runs from 0 over the 11 characters of "uno", the paragraph break and "due
    // tre".
    QCOMPARE(p.main->statusText(QStringLiteral("lblSelection")), QStringLiteral("Sel 0 :11"));
    QVERIFY(p.main->action(QStringLiteral("mnuEditCopy"))->isEnabled());
    QVERIFY(p.main->toolButton(QStringLiteral("tlbToolBar"), 8)->isEnabled());
    p.main->runCommand(QStringLiteral("mnuInsertPageBreak"));
    QCOMPARE(p.main->statusText(QStringLiteral("lblPage")), QStringLiteral("Pg 2"));
}

void tst_SwMainWindow::caseItemNeedsASelection()
{
    Program p;
    p.main->runCommand(QStringLiteral("mnuFileNew"));
    p.editor()->insertPlainText(QStringLiteral("abc"));
    QMenu *format = p.main->menu(QStringLiteral("mnuFormat"));
    // The case item is refreshed only when the Format menu is about to show, so the signal is
    // emitted by hand after each change of selection.
    emit format->aboutToShow();
    QVERIFY(!p.main->action(QStringLiteral("mnuFormatCase"))->isEnabled());
    p.editor()->selectAll();
    emit format->aboutToShow();
    QVERIFY(p.main->action(QStringLiteral("mnuFormatCase"))->isEnabled());
    p.main->runCommand(QStringLiteral("mnuFormatCase"));
    QCOMPARE(p.editor()->toPlainText(), QStringLiteral("ABC"));
}

void tst_SwMainWindow::findAsksToStartAgain()
{
    Program p;
    p.main->runCommand(QStringLiteral("mnuFileNew"));
    p.editor()->insertPlainText(QStringLiteral("casa e casa"));
    p.context.find.text = QStringLiteral("casa"); // remembered: "Trova successivo" skips the dialog
    // After typing, the caret is at the end, so this first search runs off the text with no queued
    // answer; the second is answered Yes and restarts from the top.
    p.main->runCommand(QStringLiteral("mnuEditFindNext"));
    p.ui.queueAnswer(QStringLiteral("Yes"));
    p.main->runCommand(QStringLiteral("mnuEditFindNext"));
    QCOMPARE(p.ui.transcript().last(),
             QStringLiteral("QUESTION question Arvendo Scribewell | Ricerca nel documento completata. L'elemento "
                            "ricercato non è stato trovato.\\nVuoi ricominciare la ricerca dall'inizio? -> Yes"));
    QCOMPARE(p.editor()->textCursor().selectionStart(), 0);
    QCOMPARE(p.editor()->textCursor().selectedText(), QStringLiteral("casa"));
    QVERIFY(!p.context.find.fromStart); // "Trova successivo" leaves the option as it was
    // The next search continues after the first "casa" to the second one, which starts after the 7
    // characters of "casa e ".
    p.main->runCommand(QStringLiteral("mnuEditFindNext"));
    QCOMPARE(p.editor()->textCursor().selectionStart(), 7);
}

void tst_SwMainWindow::nodeweaveCommandsWhateverTheWindowState_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("minimised") << "minimised";
    QTest::newRow("hidden behind") << "inactive";
}

void tst_SwMainWindow::nodeweaveCommandsWhateverTheWindowState()
{
    QFETCH(QString, state);
    Program p;
    if (state == QLatin1String("minimised"))
        p.main->showMinimized();
    else
        p.main->clearFocus();
    const QString path = p.env.path(QStringLiteral("nodo.atx"));
    // The blanks round the command and the path are accepted, and the window is restored from
    // minimised to show the new text.
    QVERIFY(p.main->LinkExecute(QStringLiteral("  ScribewellNewFile ") + path + QStringLiteral(" ")));
    QVERIFY(!p.main->isMinimized());
    QCOMPARE(p.main->document().caption(), path);
    QVERIFY(p.visible(QStringLiteral("mnuFileReturn")));
    QVERIFY(p.context.calledByNodeweave);
    // An open command with no file and a command the window does not know are both refused.
    QVERIFY(!p.main->LinkExecute(QStringLiteral("ScribewellOpenFile")));
    QVERIFY(!p.main->LinkExecute(QStringLiteral("dmtReloadText")));
    {
        // While the guard holds the busy state even a valid command is refused; it is released at
        // the closing brace.
        XeBusyGuard busy(p.context.busy);
        QVERIFY(!p.main->LinkExecute(QStringLiteral("ScribewellNewFile ") + path));
    }
    // Only the caption of the accepted command reaches the transcript, so none of the refused
    // calls showed a message.
    QCOMPARE(p.ui.transcript(), QStringList({QStringLiteral("CAPTION Arvendo Scribewell 3.0 - ") + path}));
}

void tst_SwMainWindow::closeIsStoppedByCancel()
{
    Program p;
    p.main->runCommand(QStringLiteral("mnuFileNew"));
    p.editor()->insertPlainText(QStringLiteral("da salvare"));
    // The text is changed, so closing asks about saving; Cancel must leave the window open and the
    // program running.
    p.ui.queueAnswer(QStringLiteral("Cancel"));
    QVERIFY(!p.main->close());
    QVERIFY(!p.context.ended);
    QVERIFY(p.main->isVisible());
    // No discards the text on exit, but the changed preferences must still be written to the ini
    // file, with backup level 2 among them.
    p.ui.queueAnswer(QStringLiteral("No"));
    p.context.prefs.changed = true;
    p.context.prefs.backupLevel = 2;
    p.main->runCommand(QStringLiteral("mnuFileExit"));
    QVERIFY(p.context.ended);
    QVERIFY(QString::fromUtf8(p.env.readIni()).contains(QStringLiteral("BackUpLevel= 2")));
}

QTEST_MAIN(tst_SwMainWindow)
#include "tst_SwMainWindow.moc"
