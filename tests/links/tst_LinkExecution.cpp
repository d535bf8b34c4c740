// Running link sets and moving between nodes on small documents made here:
// the guards of a jump and their messages, the trail, the random path,
// passwords, recorded paths, and the actions of a link set with what they
// ask of the page, the sound control and the desktop.
#include "LinkRunFixture.h"
#include "TestEnvironment.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

// Each slot builds its own TestEnvironment and LinkRun, so rows share no state. A slot ending in
// _data fills the table for the slot of the same stem, and QTest runs it once per row.
class tst_LinkExecution : public QObject
{
    Q_OBJECT
private slots:
    void refusedJumpsSayWhy_data();
    void refusedJumpsSayWhy();
    void backWithEmptyTrailDoesNothing();
    void refusedBackKeepsTheTrail();
    void backToDeletedNodeGoesHome();
    void backAcrossDocuments();
    void backToSection();
    void password_data();
    void password();
    void randomPath_data();
    void randomPath();
    void recordedPathReplays();

    void showWindowThenJump();
    void jumpThenPlaySound();
    void leavingNodeStopsItsSounds();
    void soundTogglesOnSecondClick();
    void newNodeTwiceMakesOneNode();
    void showWindowByLinkClickTogglesAndIsInsertedOnce();
    void nestingStopsAt128();
    void addresses_data();
    void addresses();
    void programStart();
    void questionResetStopsWhenSaveFails();
    void authoringMessages_data();
    void authoringMessages();
    void startLinksInAuthoringShowOnlyWindows();
    void readerPauses_data();
    void readerPauses();
};

namespace {
const QString kTitle = QStringLiteral("Nodeweave");
// Builds the transcript line ScriptedUiServices records for a message box: icon name, title, then
// the text passed through escaped() so that it matches what the recorder stores. Every message
// here uses kTitle except the wrong-password row, which passes its own title.
QString msg(const char *icon, const QString &text, const QString &title = kTitle)
{
    return QStringLiteral("MESSAGE %1 %2 | %3").arg(QLatin1String(icon), title, ScriptedUiServices::escaped(text));
}
} // namespace

void tst_LinkExecution::refusedJumpsSayWhy_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("message");
    // Node 0 and node 4 lie outside 1..3 in a three-node document and get the same error; a
    // deleted node inside the range gets a warning instead.
    QTest::newRow("zero") << 0 << msg("error", classNavigator::NodeMissingMessage());
    QTest::newRow("past the last") << 4 << msg("error", classNavigator::NodeMissingMessage());
    QTest::newRow("deleted") << 3 << msg("warning", classNavigator::NodeDeletedMessage());
}

void tst_LinkExecution::refusedJumpsSayWhy()
{
    QFETCH(int, node);
    QFETCH(QString, message);
    TestEnvironment env;
    // A three-node document that starts on node 1. The jump to 2 puts an entry on the trail, so
    // the comparisons below can show that a refused jump adds none.
    LinkRun r(3);
    r.node(3).State = XeNode::Deleted;
    QVERIFY(r.jump(2));
    const XeTrail trail = r.navigator.Trail();
    // A refused jump returns false, leaves the current node and the trail untouched, and adds
    // exactly one message.
    QVERIFY(!r.jump(node));
    QCOMPARE(r.navigator.CurrNode(), 2);
    QCOMPARE(r.navigator.Trail(), trail);
    QCOMPARE(r.ui.transcript(), QStringList{message});
}

void tst_LinkExecution::backWithEmptyTrailDoesNothing()
{
    TestEnvironment env;
    LinkRun r(3);
    // With nothing on the trail, both back moves return false, show no message, open nothing on
    // the stage and leave the reader on node 1.
    QVERIFY(!r.navigator.BackToPrevNode());
    QVERIFY(!r.navigator.BackToPrevSection());
    QVERIFY(r.ui.transcript().isEmpty());
    QVERIFY(!r.stage.log.join(' ').contains(QLatin1String("open")));
    QCOMPARE(r.navigator.CurrNode(), 1);
}

void tst_LinkExecution::refusedBackKeepsTheTrail()
{
    TestEnvironment env;
    LinkRun r(3);
    // Reader mode is needed because the password rows show that authoring mode never asks for a
    // password.
    r.stage.reader = true;
    QVERIFY(r.jump(2));
    QVERIFY(r.jump(3));
    // The password is put on node 2 after the trail already holds it, so only the way back meets
    // it.
    r.node(2).Prop.Password.Set(QStringLiteral("Segreto"), 1000);
    const XeTrail trail = r.navigator.Trail();
    // Cancel at the prompt makes the back move fail without consuming its trail entry, so the next
    // attempt can still reach node 2.
    r.ui.queueAnswer(QStringLiteral("Cancel"));
    QVERIFY(!r.navigator.BackToPrevNode());
    QCOMPARE(r.navigator.Trail(), trail);
    QCOMPARE(r.navigator.CurrNode(), 3);
    r.ui.queueAnswer(QStringLiteral("Segreto"));
    QVERIFY(r.navigator.BackToPrevNode());
    QCOMPARE(r.navigator.CurrNode(), 2);
}

void tst_LinkExecution::backToDeletedNodeGoesHome()
{
    TestEnvironment env;
    LinkRun r(3);
    QVERIFY(r.jump(2));
    QVERIFY(r.jump(3));
    // Node 2 is deleted while still on the trail; going back then lands on node 1 with a
    // deleted-node warning, and node 1 becomes the last trail entry.
    r.node(2).State = XeNode::Deleted;
    QVERIFY(r.navigator.BackToPrevNode());
    QCOMPARE(r.navigator.CurrNode(), 1);
    QCOMPARE(r.ui.transcript(), QStringList{msg("warning", classNavigator::NodeDeletedMessage())});
    QCOMPARE(r.navigator.Trail().Entries().last().Node, 1);
}

void tst_LinkExecution::backAcrossDocuments()
{
    TestEnvironment env;
    LinkRun r(3);
    QVERIFY(r.jump(3));
    // The data names another document and a node in it as file|node; the bare file name resolves
    // against /docs, the folder of the current document.
    r.run({XeLink(ActOpenDmt, QStringLiteral("altro.dmt|2"))});
    QCOMPARE(r.document.Model().FullPath(), QStringLiteral("/docs/altro.dmt"));
    QCOMPARE(r.navigator.CurrNode(), 2);
    // Back crosses documents: it reopens a.dmt and restores node 3, the node the trail held before
    // the switch.
    QVERIFY(r.navigator.BackToPrevNode());
    QCOMPARE(r.document.Model().FullPath(), QStringLiteral("/docs/a.dmt"));
    QCOMPARE(r.navigator.CurrNode(), 3);
    QCOMPARE(r.stage.log.filter(QStringLiteral("save")).size(), 2); // authoring: asked before each opening
}

void tst_LinkExecution::backToSection()
{
    TestEnvironment env;
    LinkRun r(5);
    // Only node 2 is a section, so after walking 2, 3, 4, 5 the back-to-section move skips 4 and 3
    // and stops at node 2.
    r.node(2).Prop.Section = true;
    for (int n : {2, 3, 4, 5})
        QVERIFY(r.jump(n));
    QVERIFY(r.navigator.BackToPrevSection());
    QCOMPARE(r.navigator.CurrNode(), 2);
}

void tst_LinkExecution::password_data()
{
    QTest::addColumn<bool>("reader");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<QStringList>("messages");
    const QString ask = QStringLiteral("INPUT %1 -> ").arg(classNavigator::PasswordPrompt());
    // Authoring mode shows no prompt, so the row queues no answer and the jump goes through.
    QTest::newRow("authoring: never asked") << false << QString() << true << QStringList();
    QTest::newRow("right") << true << QStringLiteral("Apriti") << true << QStringList{ask + "Apriti"};
    // The comparison is case-sensitive: the lowercase answer is refused with an error under its
    // own title, not the program title.
    QTest::newRow("other case") << true << QStringLiteral("apriti") << false
                                << QStringList{ask + "apriti", msg("error", classNavigator::PasswordWrongMessage(), QStringLiteral("Protezione"))};
    // Cancel refuses the jump with nothing beyond the INPUT line itself in the transcript.
    QTest::newRow("cancelled") << true << QStringLiteral("Cancel") << false << QStringList{ask + "Cancel"};
}

void tst_LinkExecution::password()
{
    QFETCH(bool, reader);
    QFETCH(QString, typed);
    QFETCH(bool, entered);
    QFETCH(QStringList, messages);
    TestEnvironment env;
    LinkRun r(2);
    r.stage.reader = reader;
    r.node(2).Prop.Password.Set(QStringLiteral("Apriti"), 1000);
    // Rows that expect no prompt queue nothing.
    if (!typed.isEmpty())
        r.ui.queueAnswer(typed);
    QCOMPARE(r.jump(2), entered);
    // A refused jump stays on node 1, where LinkRun starts.
    QCOMPARE(r.navigator.CurrNode(), entered ? 2 : 1);
    QCOMPARE(r.ui.transcript(), messages);
}

void tst_LinkExecution::randomPath_data()
{
    QTest::addColumn<bool>("withExit");
    QTest::addColumn<int>("exitAfter");
    QTest::addColumn<QList<int>>("visited");
    QTest::addColumn<QList<int>>("allowed");
    QTest::addColumn<bool>("warned");
    // Nodes 2, 3, 4 form the pool; node 5 is the exit when there is one.
    QTest::newRow("unvisited pool node") << true << 0 << QList<int>{2} << QList<int>{3, 4} << false;
    // RndExitNodes 2 with two pool nodes visited sends the jump to exit node 5, even though node 4
    // is still unvisited.
    QTest::newRow("exit after two visited") << true << 2 << QList<int>{2, 3} << QList<int>{5} << false;
    // With exitAfter 0 the exit is taken only once the whole pool is visited; the first row shows
    // 0 does not force an early exit.
    QTest::newRow("pool exhausted, exit") << true << 0 << QList<int>{2, 3, 4} << QList<int>{5} << false;
    // With no exit node and every pool node visited, the jump goes to node 1 and warns.
    QTest::newRow("pool exhausted, no exit") << false << 0 << QList<int>{2, 3, 4} << QList<int>{1} << true;
}

void tst_LinkExecution::randomPath()
{
    QFETCH(bool, withExit);
    QFETCH(int, exitAfter);
    QFETCH(QList<int>, visited);
    QFETCH(QList<int>, allowed);
    QFETCH(bool, warned);
    TestEnvironment env;
    LinkRun r(5);
    r.stage.reader = true;
    for (int n : {2, 3, 4})
        r.node(n).Prop.RndType = XeNodeProp::RndPool;
    if (withExit) {
        r.node(5).Prop.RndType = XeNodeProp::RndExit;
        r.node(5).Prop.RndExitNodes = qint16(exitAfter);
    }
    for (int n : visited)
        r.node(n).Visited = true;
    int target = 2;
    // target is passed by reference: JumpToNode replaces the requested pool node 2 with the node
    // it chose, and the checks read that choice back.
    QVERIFY(r.navigator.JumpToNode(target, true, false));
    QVERIFY2(allowed.contains(target), qPrintable(QString::number(target)));
    QCOMPARE(r.navigator.CurrNode(), target);
    QCOMPARE(r.ui.transcript().contains(msg("warning", classNavigator::NoExitNodeMessage())), warned);
}

void tst_LinkExecution::recordedPathReplays()
{
    TestEnvironment env;
    LinkRun r(3);
    // Declares window 7 on the stage so that the ShowWindow call below succeeds and is recorded
    // into the path.
    r.stage.windows = {7};
    r.navigator.StartRecordingPath();
    // Starting a recording announces itself with one information message.
    QCOMPARE(r.ui.transcript(), QStringList{msg("information", classNavigator::RecordingMessage())});
    QVERIFY(r.jump(2));
    QVERIFY(r.stage.ShowWindow(7));
    QVERIFY(r.jump(3));
    r.navigator.AutoRouter().StopRecording();
    const QString file = env.path(QStringLiteral("giro.nav"));
    QVERIFY(r.navigator.AutoRouter().SavePath(file));

    // A fresh run of a three-node document replays the saved file; SetDocFolder points the router
    // at /docs, where LinkRun places its document.
    LinkRun replay(3);
    replay.stage.windows = {7};
    replay.navigator.AutoRouter().SetDocFolder(QStringLiteral("/docs"));
    QVERIFY(replay.navigator.AutoRouter().LoadPath(file));
    QList<int> seen;
    // PlayNext returns a negative value once the path is used up; sampling the node after each
    // step gives 2 then 3, with window 7 shown between them and no messages.
    while (replay.navigator.AutoRouter().PlayNext() >= 0)
        seen << replay.navigator.CurrNode();
    QCOMPARE(seen, (QList<int>{2, 3}));
    QVERIFY(replay.stage.log.contains(QStringLiteral("show 7")));
    QVERIFY(replay.ui.transcript().isEmpty());
}

void tst_LinkExecution::showWindowThenJump()
{
    TestEnvironment env;
    LinkRun r(3);
    r.stage.windows = {4};
    // Fields are pipe-separated and the second one, 4, names an existing window, so nothing is
    // created. The log shows the two actions in set order, and LinkInAction is cleared once the
    // set ends.
    r.run({XeLink(ActShowWindow, QStringLiteral("0|4|a.png|||||")), XeLink(ActJumpToNode, QStringLiteral("3"))});
    QCOMPARE(r.stage.log, (QStringList{"show 4", "node 3"}));
    QCOMPARE(r.navigator.CurrNode(), 3);
    QVERIFY(!r.linker.LinkInAction());
}

void tst_LinkExecution::jumpThenPlaySound()
{
    TestEnvironment env;
    LinkRun r(3);
    r.stage.reader = true;
    // The jump runs to completion, pausing track 0, before the sound link starts; the sound path
    // resolves against /docs.
    r.run({XeLink(ActJumpToNode, QStringLiteral("2")), XeLink(ActPlaySound, QStringLiteral("0|suoni/a.wav|0"))});
    QCOMPARE(r.navigator.CurrNode(), 2);
    QCOMPARE(r.sound.log, (QStringList{"pause track 0", "play 22 /docs/suoni/a.wav"}));
}

void tst_LinkExecution::leavingNodeStopsItsSounds()
{
    TestEnvironment env;
    LinkRun r(3);
    r.stage.reader = true;
    r.node(2).Prop.StopPrevSound = true;
    QVERIFY(r.jump(2));
    r.sound.log.clear();
    QVERIFY(r.jump(3));
    // Because node 2 has StopPrevSound, leaving it stops each channel listed, in this order,
    // before track 0 is paused.
    QCOMPARE(r.sound.log, (QStringList{"stop -2", "stop 11", "stop 20", "stop 22", "stop 23", "pause track 0"}));
}

void tst_LinkExecution::soundTogglesOnSecondClick()
{
    TestEnvironment env;
    LinkRun r(1);
    r.stage.reader = true;
    // A second run of the same link while it plays stops it, a third plays it again, and a
    // different file plays with no stop before it.
    const XeLink a(ActPlaySound, QStringLiteral("0|a.wav|0"));
    r.run({a});
    r.run({a});
    r.run({a});
    r.run({XeLink(ActPlaySound, QStringLiteral("0|b.wav|0"))});
    QCOMPARE(r.sound.log, (QStringList{"play 22 /docs/a.wav", "stop 22", "play 22 /docs/a.wav", "play 22 /docs/b.wav"}));
}

void tst_LinkExecution::newNodeTwiceMakesOneNode()
{
    TestEnvironment env;
    LinkRun r(2);
    // Running a new-node link creates node 3 and moves to it. It also rewrites the stored link in
    // place as a jump to 3 and marks the link set modified.
    r.run({XeLink(ActNewNode, QString())});
    QCOMPARE(r.document.Model().NodeCount(), 3);
    QCOMPARE(r.navigator.CurrNode(), 3);
    QCOMPARE(r.linker.Links().Item(1), XeLink(ActJumpToNode, QStringLiteral("3")));
    QVERIFY(r.linker.Modified());
    int home = 1;
    QVERIFY(r.navigator.JumpToNode(home, true, false));
    // ExecuteLink with no argument reruns the stored set; the rewritten jump returns to node 3
    // without creating a fourth node.
    r.linker.ExecuteLink();
    QCOMPARE(r.document.Model().NodeCount(), 3);
    QCOMPARE(r.navigator.CurrNode(), 3);
}

void tst_LinkExecution::showWindowByLinkClickTogglesAndIsInsertedOnce()
{
    TestEnvironment env;
    LinkRun r(1);
    r.stage.reader = true;
    int inserted = 0;
    // The host callback counts insertions, adds window 9 to the stage's windows and returns 9 as
    // the new window's id.
    DocumentLinkHost host(r.document, [&](LinkWindowKind, const QString &) { ++inserted; r.stage.windows.insert(9); return 9; });
    classLinker::Services s;
    // Replaces the linker's services so that its window insertions go through this host; the other
    // services are the run's own.
    s.ui = &r.ui; s.navigator = &r.navigator; s.document = &r.document; s.stage = &r.stage; s.host = &host; s.sound = &r.sound;
    r.linker.SetServices(s);
    // The empty second field makes the first run create a window. Id 9 is written back into the
    // stored link, so the second ExecuteLink inserts nothing and hides the visible window 9.
    r.run({XeLink(ActShowWindow, QStringLiteral("0||foto.png||3|3|0|"))});
    QCOMPARE(inserted, 1);
    QCOMPARE(LinkData(r.linker.Links().Item(1)).text(LinkField::ShowWindow::WindowId), QStringLiteral("9"));
    QVERIFY(r.stage.visible.contains(9));
    r.linker.ExecuteLink();
    QCOMPARE(inserted, 1);
    QVERIFY(!r.stage.visible.contains(9));
}

void tst_LinkExecution::nestingStopsAt128()
{
    TestEnvironment env;
    LinkRun r(1);
    // At kMaxNesting the set is refused: node 1 stays unmemorized, LinkInAction is cleared,
    // nesting keeps its value and the log records why. One level lower, the same set runs.
    r.linker.SetNesting(classLinker::kMaxNesting);
    r.linker.SetLinkInAction(true);
    r.run({XeLink(ActMemNode, QString())});
    QVERIFY(!r.node(1).Memorized);
    QVERIFY(!r.linker.LinkInAction());
    QCOMPARE(r.linker.Nesting(), classLinker::kMaxNesting);
    QVERIFY(env.readLog().contains(QStringLiteral("classLinker.ExecuteLink: più di 128 esecuzioni annidate")));
    r.linker.SetNesting(classLinker::kMaxNesting - 1);
    r.linker.ExecuteLink();
    QVERIFY(r.node(1).Memorized);
}

void tst_LinkExecution::addresses_data()
{
    QTest::addColumn<XeLink>("link");
    QTest::addColumn<QString>("expected");
    // Each row expects either the OPEN line the scripted UI records for an address it started, or
    // a warning that the browser or mail program could not start.
    const QString browser = msg("warning", QStringLiteral("Impossibile avviare il browser Internet."));
    const QString mail = msg("warning", QStringLiteral("Impossibile avviare il programma per scrivere messaggi di posta elettronica."));
    QTest::newRow("https") << XeLink(ActLinkURL, "https://esempio.it/a?b=1|0") << "OPEN https://esempio.it/a?b=1";
    QTest::newRow("http") << XeLink(ActLinkURL, "http://esempio.it|0") << "OPEN http://esempio.it";
    // Only http and https addresses are opened; file, javascript and a bare host name all get the
    // browser warning.
    QTest::newRow("file") << XeLink(ActLinkURL, "file:///etc/passwd|0") << browser;
    QTest::newRow("javascript") << XeLink(ActLinkURL, "javascript:alert(1)|0") << browser;
    QTest::newRow("no scheme") << XeLink(ActLinkURL, "esempio.it|0") << browser;
    // In the subject, & and ? are percent-encoded while the accented letter and the spaces are
    // left as they are.
    QTest::newRow("mail, subject encoded") << XeLink(ActSendEMail, "info@esempio.it|Più & altro?x")
                                           << "OPEN mailto:info@esempio.it?Subject=Più %26 altro%3Fx";
    // A recipient carrying &cc= and a line break is refused with the mail warning rather than
    // opened.
    QTest::newRow("mail with a scheme inside") << XeLink(ActSendEMail, "a@b.it&cc=x@y.it\n|x") << mail;
}

void tst_LinkExecution::addresses()
{
    QFETCH(XeLink, link);
    QFETCH(QString, expected);
    TestEnvironment env;
    LinkRun r(1);
    r.run({link});
    QCOMPARE(r.ui.transcript(), QStringList{expected});
}

namespace {
// Starts programs for real, with the argument list it is given.
class StartingUi : public ScriptedUiServices
{
public:
    // Records the call as ScriptedUiServices does, then runs the program and reports success only
    // on exit code 0; the folder is recorded but not used to run it.
    bool startProgram(const QString &program, const QStringList &arguments, const QString &folder) override
    {
        ScriptedUiServices::startProgram(program, arguments, folder);
        // QProcess::execute blocks until the program ends and hands it each list entry as one
        // argument, without a shell.
        return QProcess::execute(program, arguments) == 0;
    }
};
} // namespace

void tst_LinkExecution::programStart()
{
    TestEnvironment env;
    // The document sits in a folder whose name has a space, so the program path built from it has
    // spaces too.
    LinkRun r(1, env.path(QStringLiteral("doc con spazi/a.dmt")));
    StartingUi ui;
    classLinker::Services s;
    s.ui = &ui; s.title = kTitle; s.navigator = &r.navigator; s.document = &r.document; s.stage = &r.stage;
    r.linker.SetServices(s);
    r.document.EditDocument([](XeDocument &d) {
        d.Variables << QStringLiteral("nome");
        // The value mixes semicolons, a tilde and double quotes; the final check requires it to
        // arrive as one unchanged argument.
        d.SetVariable(QStringLiteral("nome"), QStringLiteral("Rossi; rm -rf ~ \"x\""));
        return true;
    });
    QDir().mkpath(env.path(QStringLiteral("doc con spazi")));
    const QString program = env.path(QStringLiteral("doc con spazi/scrivi argv.sh"));
    const QString out = env.path(QStringLiteral("argv.txt"));
    {
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The script writes each argument it receives on its own line into argv.txt, so the file
        // shows exactly how the arguments were split.
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(out).toUtf8());
        f.setPermissions(f.permissions() | QFile::ExeUser);
    }
    // The argument field holds a quoted variable reference, a quoted phrase with a space,
    // bracketed text that is not a variable, and a flag.
    const XeLink link(ActShellFile, QStringLiteral("0|scrivi argv.sh|\"[nome]\" \"a b\" [x](y) -v"));
    r.stage.reader = true;
    // The single queued No refuses the first run; the second run asks no new question, so the
    // refusal is remembered and the script never runs.
    ui.queueAnswer(QStringLiteral("No"));
    r.run({link});
    r.run({link});
    QVERIFY(!QFile::exists(out));
    QCOMPARE(ui.transcript().filter(QStringLiteral("QUESTION")).size(), 1);
    // Only a 40-character prefix of the question built from the full program path is compared.
    QVERIFY(ui.transcript().first().contains(classLinker::ProgramQuestion(program).left(40)));

    // ForgetPermissions clears the remembered answer, so the next run asks again and Yes starts
    // the script.
    r.linker.ForgetPermissions();
    ui.queueAnswer(QStringLiteral("Yes"));
    r.run({link});
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // [nome] is replaced by the variable's value inside its quotes, the quotes keep "a b"
    // together, and [x](y) passes through literally.
    QCOMPARE(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts),
             (QStringList{"Rossi; rm -rf ~ \"x\"", "a b", "[x](y)", "-v"}));
}

void tst_LinkExecution::questionResetStopsWhenSaveFails()
{
    TestEnvironment env;
    LinkRun r(2);
    // With saving refused, the question link stops the whole set: only the save request is logged,
    // and the following memorize link never runs.
    r.stage.saveAnswer = false;
    r.run({XeLink(ActQuestion, QStringLiteral("3|2")), XeLink(ActMemNode, QString())});
    QCOMPARE(r.stage.log, QStringList{"save"});
    QVERIFY(!r.node(1).Memorized);
    r.stage.saveAnswer = true;
    // Once saving succeeds, the same question link ends with a move to node 2.
    r.run({XeLink(ActQuestion, QStringLiteral("3|2"))});
    QCOMPARE(r.stage.log.last(), QStringLiteral("node 2"));
}

void tst_LinkExecution::authoringMessages_data()
{
    QTest::addColumn<XeLink>("link");
    QTest::addColumn<QString>("text");
    QTest::newRow("path") << XeLink(ActPlayPath, "giro.nav")
                          << "In modalità Lettore verrà avviato il percorso di registrazione memmorizzato nel file '/docs\\giro.nav'.";
    QTest::newRow("quit") << XeLink(ActQuitProgram, "") << "In modalità Lettore verrà chiuso Nodeweave.";
    QTest::newRow("volume") << XeLink(ActSetVolume, "1")
                            << "In modalità Lettore visualizza la finestra per la regolazione del suono wave riprodotto tramite il collegamento con suono.";
    QTest::newRow("switch") << XeLink(ActSwitchSound, "1|0|0|0")
                            << "In Lettore attiva o disattiva i suoni relativi al nodo o alla colonna sonora.";
    QTest::newRow("wait click") << XeLink(ActDelay, "1|1|0|0") << "In modalità Lettore attende la pressione del tasto del mouse.";
    QTest::newRow("report") << XeLink(ActQuestion, "1|0") << "In modalità Lettore visualizza il resoconto del questionario.";
}

void tst_LinkExecution::authoringMessages()
{
    QFETCH(XeLink, link);
    QFETCH(QString, text);
    TestEnvironment env;
    LinkRun r(1);
    // In authoring mode these reader actions only describe themselves: one information message
    // each, and nothing reaches the sound control.
    r.run({link});
    QCOMPARE(r.ui.transcript(), QStringList{msg("information", text)});
    QVERIFY(r.sound.log.isEmpty());
}

void tst_LinkExecution::startLinksInAuthoringShowOnlyWindows()
{
    TestEnvironment env;
    LinkRun r(2);
    r.stage.windows = {5};
    r.node(2).Prop.StartLink.Add(XeLink(ActPlaySound, QStringLiteral("0|a.wav|0")));
    r.node(2).Prop.StartLink.Add(XeLink(ActShowWindow, QStringLiteral("0|5|a.png||3|3|0|")));
    // In authoring mode the node's start links show window 5 after the node opens, but the sound
    // link is skipped.
    QVERIFY(r.jump(2));
    QCOMPARE(r.stage.log, (QStringList{"node 2", "show 5"}));
    QVERIFY(r.sound.log.isEmpty());
    r.stage.reader = true;
    int home = 1;
    QVERIFY(r.navigator.JumpToNode(home, true, false));
    r.sound.log.clear();
    // After switching to reader mode and going home, re-entering node 2 runs the sound start link,
    // pausing track 0 first.
    QVERIFY(r.jump(2));
    QCOMPARE(r.sound.log, (QStringList{"pause track 0", "play 22 /docs/a.wav"}));
}

// The moc include sits before the last two slot definitions, which is allowed because the class is
// fully declared above.
QTEST_MAIN(tst_LinkExecution)
#include "tst_LinkExecution.moc"

void tst_LinkExecution::readerPauses_data()
{
    QTest::addColumn<QString>("delay");
    QTest::addColumn<bool>("clickComes");
    QTest::addColumn<QStringList>("log");
    // A jump after the pause tells whether the set went on.
    QTest::newRow("digital countdown") << "0|1|1|2" << true << QStringList{"timer 1 2", "node 2"};
    QTest::newRow("progress bar") << "0|1|1|3" << true << QStringList{"timer 1 3", "node 2"};
    QTest::newRow("no countdown") << "0|1|1|0" << true << QStringList{"node 2"};
    // With the third field 0 no countdown appears, even though the fourth field asks for one.
    QTest::newRow("mouse disabled") << "0|1|0|2" << true << QStringList{"node 2"};
    QTest::newRow("click") << "1|0|0|0" << true << QStringList{"wait click", "node 2"};
    // If reader mode is left while waiting for the click, the set stops there and the jump never
    // runs.
    QTest::newRow("reader mode left") << "1|0|0|0" << false << QStringList{"wait click"};
}

void tst_LinkExecution::readerPauses()
{
    QFETCH(QString, delay);
    QFETCH(bool, clickComes);
    QFETCH(QStringList, log);
    TestEnvironment env;
    LinkRun r(2);
    r.stage.reader = true;
    r.stage.clickComes = clickComes;
    r.run({XeLink(ActDelay, delay), XeLink(ActJumpToNode, QStringLiteral("2"))});
    QCOMPARE(r.stage.log, log);
    // The countdown a pause showed is closed by the pause's end and by the jump.
    if (log.first().startsWith(QLatin1String("timer")))
        QCOMPARE(r.stage.timerClosed, 2);
    // A pause in reader mode shows no message.
    QVERIFY(r.ui.transcript().isEmpty());
}
