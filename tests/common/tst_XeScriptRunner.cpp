/*
 * Drives XeScriptRunner against a real main window built by Fixture and checks the transcript that
 * ScriptedUiServices keeps. XeScript::parse turns script text into numbered steps. runScript hands
 * those steps to a runner with a 1 ms interval and pumps the event loop until finished is emitted
 * or ten seconds pass. Each step adds a "STEP n ok" or "STEP n failed" line, and questions asked
 * through the UI services add their own lines in between. The cases cover parsing, which items a
 * trigger may reach, steps run during a modal dialog's exec(), queued answers, shortcuts, failing
 * steps and quit.
 */
#include "TestEnvironment.h"
#include "script/XeScript.h"
#include "script/XeScriptRunner.h"
#include "ui/ScriptedUiServices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A small main window: a visible menu with an enabled, a disabled and a
// hidden item, a hidden menu with an enabled item, and an item that opens
// a modal dialog with a few controls.
struct Fixture
{
    // Owns the rest through Qt parenting: menus, actions and the line edit go when the window
    // does.
    QMainWindow window;
    QMenu *file = nullptr;
    QMenu *secret = nullptr;
    QAction *enabled = nullptr;
    QAction *disabled = nullptr;
    QAction *hidden = nullptr;
    QAction *inHiddenMenu = nullptr;
    QAction *openDialog = nullptr;
    QLineEdit *edit = nullptr;
    // Counts only the triggers of the enabled item.
    int enabledRuns = 0;
    QString dialogText;
    // Stays -1 until the dialog has been run.
    int dialogResult = -1;

    Fixture()
    {
        window.setObjectName(QStringLiteral("frmTest"));
        file = window.menuBar()->addMenu(QStringLiteral("&File"));
        file->setObjectName(QStringLiteral("mnuFile"));
        enabled = file->addAction(QStringLiteral("&Apri"));
        enabled->setObjectName(QStringLiteral("mnuFileOpen"));
        // The shortcut lets the key step reach this action without going through the menu.
        enabled->setShortcut(QKeySequence(QStringLiteral("Ctrl+F12")));
        QObject::connect(enabled, &QAction::triggered, [this] { ++enabledRuns; });
        disabled = file->addAction(QStringLiteral("&Salva"));
        disabled->setObjectName(QStringLiteral("mnuFileSave"));
        disabled->setEnabled(false);
        hidden = file->addAction(QStringLiteral("&Stampa"));
        hidden->setObjectName(QStringLiteral("mnuFilePrint"));
        hidden->setVisible(false);
        openDialog = file->addAction(QStringLiteral("&Dialogo"));
        openDialog->setObjectName(QStringLiteral("mnuFileDialog"));
        QObject::connect(openDialog, &QAction::triggered, [this] { runDialog(); });
        secret = window.menuBar()->addMenu(QStringLiteral("&Segreto"));
        secret->setObjectName(QStringLiteral("mnuSecret"));
        inHiddenMenu = secret->addAction(QStringLiteral("&Voce"));
        inHiddenMenu->setObjectName(QStringLiteral("mnuSecretItem"));
        // Hides the menu's own entry in the menu bar, so neither the menu nor its item can be
        // reached, although the item itself is enabled and visible.
        secret->menuAction()->setVisible(false);
        edit = new QLineEdit(&window);
        edit->setObjectName(QStringLiteral("txtMain"));
        window.setCentralWidget(edit);
        // The window is shown and activated before any script runs against it.
        window.show();
        window.activateWindow();
    }

    void runDialog()
    {
        // Created on the stack and run with exec(), so the trigger step that opened it does not
        // return until it closes; the steps after it run inside this nested loop.
        QDialog dialog(&window);
        dialog.setObjectName(QStringLiteral("frmDialog"));
        auto *layout = new QVBoxLayout(&dialog);
        auto *text = new QLineEdit(&dialog);
        text->setObjectName(QStringLiteral("txtName"));
        auto *spin = new QSpinBox(&dialog);
        spin->setObjectName(QStringLiteral("spnValue"));
        auto *check = new QCheckBox(QStringLiteral("Opzione"), &dialog);
        check->setObjectName(QStringLiteral("chkOption"));
        auto *combo = new QComboBox(&dialog);
        combo->setObjectName(QStringLiteral("cboKind"));
        combo->addItems({QStringLiteral("Uno"), QStringLiteral("Due"), QStringLiteral("Tre")});
        auto *list = new QListWidget(&dialog);
        list->setObjectName(QStringLiteral("lstItems"));
        list->addItems({QStringLiteral("Alfa"), QStringLiteral("Beta")});
        auto *ok = new QPushButton(QStringLiteral("&OK"), &dialog);
        ok->setObjectName(QStringLiteral("cmdOk"));
        auto *off = new QPushButton(QStringLiteral("Spento"), &dialog);
        off->setObjectName(QStringLiteral("cmdOff"));
        off->setEnabled(false);
        for (QWidget *w : std::initializer_list<QWidget *>{text, spin, check, combo, list, ok, off})
            layout->addWidget(w);
        // Only OK closes the dialog, and it closes it with Accepted.
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        dialogResult = dialog.exec();
        // Read after exec() returns and before the dialog is destroyed at the end of the scope,
        // joined with bars, for example "Nuova cartella|42|on|Tre|Beta".
        dialogText = QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(text->text())
                         .arg(spin->value())
                         .arg(check->isChecked() ? QStringLiteral("on") : QStringLiteral("off"))
                         .arg(combo->currentText())
                         .arg(list->currentItem() ? list->currentItem()->text() : QString());
    }
};

// Runs the script to its end through the event loop, as a program does.
QStringList runScript(const QString &source, ScriptedUiServices &ui, std::function<void()> quit = {})
{
    XeScriptRunner runner(ui);
    runner.setSteps(XeScript::parse(source));
    // Steps run 1 ms apart, which keeps each test fast.
    runner.setStepInterval(1);
    // The quit handler is installed only when one is passed.
    if (quit)
        runner.setQuitHandler(quit);
    bool finished = false;
    QObject::connect(&runner, &XeScriptRunner::finished, [&] { finished = true; });
    runner.start();
    // After ten seconds the transcript is returned anyway, so an unfinished run shows up as a
    // transcript mismatch.
    QDeadlineTimer deadline(10000);
    while (!finished && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return ui.transcript();
}

} // namespace

class tst_XeScriptRunner : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void triggerRefusesWhatAUserCannotReach_data();
    void triggerRefusesWhatAUserCannotReach();
    void stepsRunInsideAModalDialog();
    void answersFeedTheNextQuestion();
    void keySequenceReachesShortcuts();
    void badStepsFailAndTheScriptGoesOn_data();
    void badStepsFailAndTheScriptGoesOn();
    void quitCallsTheProgram();

private:
    // One environment for the whole test object; each slot builds its own Fixture.
    TestEnvironment mEnv;
};

void tst_XeScriptRunner::parse_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected"); // line:verb:name:text
    // Comments and blank lines give no steps but still count, so the trigger keeps its source line
    // number, 4.
    QTest::newRow("comments and blanks") << "# comment\n\n  # indented comment\ntrigger mnuFileOpen\n"
                                         << QStringList{"4:trigger:mnuFileOpen:"};
    // Only the verb and the name are split off; the rest, double blanks included, is the text.
    QTest::newRow("text keeps inner blanks") << "type txtName Nuova cartella  due\n"
                                             << QStringList{"1:type:txtName:Nuova cartella  due"};
    // answer takes no name, so everything after the verb is its text, blanks included.
    QTest::newRow("answer is the rest") << "answer /tmp/a b.dmt" << QStringList{"1:answer::/tmp/a b.dmt"};
    QTest::newRow("select by index") << "select lstRecent #0" << QStringList{"1:select:lstRecent:#0"};
    QTest::newRow("crlf and upper-case verb") << "WAIT 20\r\nquit\r\n" << QStringList{"1:wait::20", "2:quit::"};
    QTest::newRow("key") << "key Ctrl+N" << QStringList{"1:key::Ctrl+N"};
}

void tst_XeScriptRunner::parse()
{
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    QStringList got;
    for (const XeScriptStep &s : XeScript::parse(source))
        got << QStringLiteral("%1:%2:%3:%4").arg(s.line).arg(s.verb, s.name, s.text);
    QCOMPARE(got, expected);
}

void tst_XeScriptRunner::triggerRefusesWhatAUserCannotReach_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("runs");
    // Only this row runs the enabled item; triggering a visible top-level menu succeeds but runs
    // no item.
    QTest::newRow("enabled") << "mnuFileOpen" << "STEP 1 ok" << 1;
    QTest::newRow("disabled") << "mnuFileSave" << "STEP 1 failed mnuFileSave disattivato" << 0;
    QTest::newRow("hidden") << "mnuFilePrint" << "STEP 1 failed mnuFilePrint nascosto" << 0;
    // The item is enabled and visible, but its menu is hidden, so the step fails.
    QTest::newRow("in a hidden menu") << "mnuSecretItem" << "STEP 1 failed mnuSecretItem non raggiungibile" << 0;
    QTest::newRow("hidden top menu") << "mnuSecret" << "STEP 1 failed mnuSecret nascosto o disattivato" << 0;
    QTest::newRow("visible top menu") << "mnuFile" << "STEP 1 ok" << 0;
    QTest::newRow("missing") << "mnuNothing" << "STEP 1 failed nessun oggetto mnuNothing" << 0;
}

void tst_XeScriptRunner::triggerRefusesWhatAUserCannotReach()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    QFETCH(int, runs);
    Fixture f;
    ScriptedUiServices ui;
    // The Fixture must exist while the script runs, because the runner looks up its objects by
    // name.
    const QStringList transcript = runScript(QStringLiteral("trigger ") + name, ui);
    QCOMPARE(transcript, QStringList{line});
    QCOMPARE(f.enabledRuns, runs);
}

void tst_XeScriptRunner::stepsRunInsideAModalDialog()
{
    Fixture f;
    ScriptedUiServices ui;
    // Step 1 opens the modal dialog; steps 2 to 9 run inside its exec() loop, and the click in
    // step 9 closes it.
    const QStringList transcript = runScript(QStringLiteral("trigger mnuFileDialog\n"
                                                            "type txtName Nuova cartella\n"
                                                            "type spnValue 42\n"
                                                            "check chkOption on\n"
                                                            "select cboKind Tre\n"
                                                            "select lstItems #1\n"
                                                            "click cmdOff\n"
                                                            "type spnValue tanti\n"
                                                            "click cmdOk\n"),
                                             ui);
    // Steps 7 and 8 fail on a disabled button and a non-numeric value, but the script goes on.
    QCOMPARE(transcript, (QStringList{"STEP 1 ok", "STEP 2 ok", "STEP 3 ok", "STEP 4 ok", "STEP 5 ok", "STEP 6 ok",
                                      "STEP 7 failed cmdOff nascosto o disattivato", "STEP 8 failed numero non valido tanti",
                                      "STEP 9 ok"}));
    QCOMPARE(f.dialogResult, int(QDialog::Accepted));
    // The failed step 8 leaves the spin box at 42, and row 1 of the list is Beta.
    QCOMPARE(f.dialogText, QStringLiteral("Nuova cartella|42|on|Tre|Beta"));
}

void tst_XeScriptRunner::answersFeedTheNextQuestion()
{
    Fixture f;
    ScriptedUiServices ui;
    // Connected after the Fixture's own slot, so enabledRuns also goes up; each trigger asks one
    // text question and then one yes/no/cancel question.
    QObject::connect(f.enabled, &QAction::triggered, [&] {
        ui.inputText(QStringLiteral("T"), QStringLiteral("Numero:"), QStringLiteral("1"));
        ui.ask(MessageIcon::Question, QStringLiteral("T"), QStringLiteral("Salvare?"), MessageButtons::YesNoCancel, Answer::Yes);
    });
    const QStringList transcript = runScript(QStringLiteral("answer 7\ntrigger mnuFileOpen\n"), ui);
    // The single queued answer, 7, serves the first question; the second finds none, is logged as
    // NOANSWER and ends as Cancel even though Yes was passed.
    QCOMPARE(transcript, (QStringList{"STEP 1 ok", "STEP 2 ok", "INPUT Numero: -> 7", "NOANSWER question",
                                      "QUESTION question T | Salvare? -> Cancel"}));
}

void tst_XeScriptRunner::keySequenceReachesShortcuts()
{
    Fixture f;
    // The window must be active, with focus inside it, for the shortcut to be delivered.
    QApplication::setActiveWindow(&f.window);
    f.edit->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    ScriptedUiServices ui;
    // The second sequence cannot be parsed as keys.
    const QStringList transcript = runScript(QStringLiteral("key Ctrl+F12\nkey nonsense+key\n"), ui);
    QCOMPARE(transcript.first(), QStringLiteral("STEP 1 ok"));
    // Only the start of the second line is checked; the whole transcript is printed if the check
    // fails.
    QVERIFY2(transcript.size() == 2 && transcript.at(1).startsWith(QStringLiteral("STEP 2 failed tasti non validi")), qPrintable(transcript.join(" / ")));
    // Ctrl+F12 ran the enabled item exactly once.
    QCOMPARE(f.enabledRuns, 1);
}

void tst_XeScriptRunner::badStepsFailAndTheScriptGoesOn_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("line");
    QTest::newRow("unknown verb") << "dance mnuFile" << "STEP 1 failed passo sconosciuto dance";
    QTest::newRow("bad wait") << "wait soon" << "STEP 1 failed tempo non valido";
    QTest::newRow("check bad state") << "check txtMain maybe" << "STEP 1 failed stato non valido maybe";
    QTest::newRow("check a text box") << "check txtMain on" << "STEP 1 failed txtMain non si può spuntare";
    QTest::newRow("select on a text box") << "select txtMain Alfa" << "STEP 1 failed txtMain non è un elenco";
}

void tst_XeScriptRunner::badStepsFailAndTheScriptGoesOn()
{
    QFETCH(QString, step);
    QFETCH(QString, line);
    Fixture f;
    ScriptedUiServices ui;
    // A good trigger follows each bad step to show the run goes on.
    const QStringList transcript = runScript(step + QStringLiteral("\ntrigger mnuFileOpen\n"), ui);
    QCOMPARE(transcript, (QStringList{line, "STEP 2 ok"}));
    QCOMPARE(f.enabledRuns, 1);
}

void tst_XeScriptRunner::quitCallsTheProgram()
{
    Fixture f;
    ScriptedUiServices ui;
    int quits = 0;
    // The quit step calls the given handler, and only once.
    runScript(QStringLiteral("quit\n"), ui, [&] { ++quits; });
    QCOMPARE(quits, 1);
}

QTEST_MAIN(tst_XeScriptRunner)
#include "tst_XeScriptRunner.moc"
