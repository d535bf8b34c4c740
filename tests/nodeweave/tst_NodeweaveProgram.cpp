// The nodeweave program as a user and its sibling programs see it: scripted
// runs of the real binary, and arvendo-send against it.

#include "NodeweaveRun.h"
#include "TestEnvironment.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// These are the step names every start logs, in order, before any start choice. Tests append what
// follows.
const QStringList kStartUpSteps = {"AppName", "CheckImageManVersion: False", "GlobalObject", "Application",
                                   "AppEnvirom", "StartUp", "Main.Load", "Builder.Load", "RestoreMainWinPosition",
                                   "BtnSupply.LoadFromFile", "Movers", "Main.Show"};

} // namespace

class tst_NodeweaveProgram : public QObject
{
    Q_OBJECT
private slots:
    void startsAndLogsItsSteps_data();
    void startsAndLogsItsSteps();
    void documentOnTheCommandLineSkipsTheStartChoice();
    void documentForReadingOpensInReaderMode();
    void missingInstallPathIsShown();
    void everyTopMenuOpensAndEnabledCommandsRun();
    void siblingCommandsAnsweredAndRefusedWhileBusy();
    void quitWritesTheWindowPosition();
    void favouritesReadAtStartWrittenAtQuit();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

// The same start is run on the offscreen platform and on xcb under a virtual X server.
void tst_NodeweaveProgram::startsAndLogsItsSteps_data()
{
    QTest::addColumn<QString>("platform");
    QTest::newRow("offscreen") << "offscreen";
    QTest::newRow("xvfb") << "xcb";
}

void tst_NodeweaveProgram::startsAndLogsItsSteps()
{
    QFETCH(QString, platform);
    // The script cancels the start choice and quits. Each script line gives one STEP line in the
    // output.
    NodeweaveRun run(QStringLiteral("click cmdCancel\nquit\n"), {}, platform);
    // The xcb row is skipped when the run cannot start Xvfb.
    if (platform == QLatin1String("xcb") && !run.useXvfb())
        QSKIP("Xvfb is not installed");
    run.start();
    // The wait is up to 60 seconds. On failure, both standard output and standard error are shown.
    QVERIFY2(run.finish(60000), qPrintable(run.out + run.process.readAllStandardError()));
    QCOMPARE(run.lines(), (QStringList{"CAPTION Arvendo Nodeweave 6.0", "STEP 1 ok", "STEP 2 ok"}));
    // After the common steps, the start choice is shown and the image-manager check is logged a
    // second time.
    QCOMPARE(run.steps(), kStartUpSteps + QStringList({"StartUp.ShowStartUp", "CheckImageManVersion: False"}));
}

void tst_NodeweaveProgram::documentOnTheCommandLineSkipsTheStartChoice()
{
    // The path does not exist, and the script only quits.
    NodeweaveRun run(QStringLiteral("quit\n"), {QStringLiteral("/tmp/nessuno/Corso.dmt")});
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    // A document on the command line means the start choice is never shown, even when the document
    // cannot be found.
    QVERIFY(!run.steps().contains(QStringLiteral("StartUp.ShowStartUp")));
    // A missing document is said so and leaves reduced menus.
    QCOMPARE(run.lines(), (QStringList{"CAPTION Arvendo Nodeweave 6.0",
                                       "MESSAGE error Arvendo Nodeweave | /tmp/nessuno/Corso.dmt\\n\\nFile non trovato.",
                                       "STEP 1 ok"}));
}

// The sample opened for reading: a click on "Inizia il giro" jumps, the
// menus stay hidden until Esc gives the author the page back.
void tst_NodeweaveProgram::documentForReadingOpensInReaderMode()
{
    const QString sample = TestPaths::stagedData() + QStringLiteral("/Esempi/Benvenuto/Benvenuto.dmt");
    // A press and release on the background at 380,440 makes the jump. mnuFile is then refused
    // while reading. Escape gives the page back, and the same trigger succeeds.
    NodeweaveRun run(QStringLiteral("mouse press xewBackg 380 440\nmouse release xewBackg 380 440\ntrigger mnuFile\n"
                                    "key Escape\ntrigger mnuFile\nquit\n"),
                     {QStringLiteral("--reader"), sample});
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    // The two leading lines are dropped with mid(2). NODE 2 appears between the press (step 1) and
    // the release (step 2), so the jump happens on release.
    QCOMPARE(run.lines().mid(2), (QStringList{"NODE 1", "STEP 1 ok", "NODE 2", "STEP 2 ok",
                                              "STEP 3 failed mnuFile nascosto o disattivato", "STEP 4 ok", "STEP 5 ok", "STEP 6 ok"}));
}

void tst_NodeweaveProgram::missingInstallPathIsShown()
{
    NodeweaveRun run(QStringLiteral("click cmdCancel\nquit\n"));
    // The ini is written before start, so the program reads an InstallPath that does not exist.
    // Only the first output line, the error, is compared.
    run.env.writeIni("[Arvendo]\nInstallPath=/tmp/non/esiste\n");
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    QCOMPARE(run.lines().value(0), QStringLiteral("MESSAGE error Arvendo Nodeweave | Errore nelle informazioni contenute nel file "
                                                  "'ARVENDO60.INI'\\nLa cartella specificata come InstallPath non esiste "
                                                  "(/tmp/non/esiste)."));
}

void tst_NodeweaveProgram::everyTopMenuOpensAndEnabledCommandsRun()
{
    // The reduced menus of a program without a document. "Vai al nodo" is
    // disabled there, as its tool-bar button is: one state for both.
    NodeweaveRun run(QStringLiteral("click cmdCancel\n"
                           "trigger mnuFile\ntrigger mnuEdit\ntrigger mnuFormat\ntrigger mnuInsert\n"
                           "trigger mnuView\ntrigger mnuWin\ntrigger mnuButton\ntrigger mnuOpt\ntrigger mnuHelp\n"
                           "trigger mnuFileNew\nclick cmdCancel\ntrigger mnuHelpIndex\ntrigger mnuHelpSearch\ntrigger mnuHelpWeb\n"
                           "trigger mnuHelpMailTo\nanswer Cancel\ntrigger mnuOptJumptonode\nquit\n"));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    // Without a document, only the File and Help top menus open, so steps 3 to 9 fail. File-new
    // opens a dialog that step 11 cancels. Each help command logs an OPEN line before its STEP
    // line. The mail command is answered with Cancel. Jump-to-node is disabled.
    const QStringList expected = {
        "CAPTION Arvendo Nodeweave 6.0", "STEP 1 ok", "STEP 2 ok",
        "STEP 3 failed mnuEdit nascosto o disattivato", "STEP 4 failed mnuFormat nascosto o disattivato",
        "STEP 5 failed mnuInsert nascosto o disattivato", "STEP 6 failed mnuView nascosto o disattivato",
        "STEP 7 failed mnuWin nascosto o disattivato", "STEP 8 failed mnuButton nascosto o disattivato",
        "STEP 9 failed mnuOpt nascosto o disattivato", "STEP 10 ok", "STEP 11 ok", "STEP 12 ok",
        "STEP 13 ok", "OPEN file://" + TestPaths::stagedData() + QStringLiteral("/Help/nodeweave/index.html"),
        "STEP 14 ok", "OPEN file://" + TestPaths::stagedData() + QStringLiteral("/Help/nodeweave/argomenti.html"),
        "STEP 15 ok", "OPEN https://www.arvendo.it/", "STEP 16 ok", "OPEN mailto:supporto@arvendo.it",
        "STEP 17 ok", "STEP 18 failed mnuOptJumptonode disattivato", "STEP 19 ok"};
    QCOMPARE(run.lines(), expected);
}

void tst_NodeweaveProgram::siblingCommandsAnsweredAndRefusedWhileBusy()
{
    // While the start choice is open the program is busy starting up.
    NodeweaveRun run(QStringLiteral("wait 4000\nclick cmdCancel\nwait 6000\nquit\n"));
    run.start();
    QVERIFY(run.waitFor(QStringLiteral("STEP 1 ok")));
    // During the start choice the program is busy, and the reload command is refused with code 1.
    QCOMPARE(run.send(QStringLiteral("dmtReloadText")), QStringLiteral("refused 1"));
    QVERIFY(run.waitFor(QStringLiteral("STEP 3 ok")));
    // After the cancel, both reload commands are accepted with code 0. The open-file command in
    // the next line is refused even while idle.
    QCOMPARE(run.send(QStringLiteral("dmtReloadText")), QStringLiteral("accepted 0"));
    QCOMPARE(run.send(QStringLiteral("dmtReloadPly")), QStringLiteral("accepted 0"));
    QCOMPARE(run.send(QStringLiteral("ScribewellOpenFile /tmp/a.atx")), QStringLiteral("refused 1"));
    QVERIFY2(run.finish(), qPrintable(run.out));
    // Once the process has ended, a send gets no answer and code 2.
    QCOMPARE(run.send(QStringLiteral("dmtReloadText")), QStringLiteral("no answer 2"));
}

void tst_NodeweaveProgram::quitWritesTheWindowPosition()
{
    NodeweaveRun run(QStringLiteral("click cmdCancel\nquit\n"));
    // A stored position is seeded before start. After quit, the test checks that both keys are
    // written back in the "= value" form, and does not check the values.
    run.env.writeIni("[Nodeweave]\nMainWindowState=0\nMainWindow= 150, 300, 12000, 9000\n");
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    const QString ini = QString::fromUtf8(run.env.readIni());
    QVERIFY2(ini.contains(QStringLiteral("MainWindowState= 0")), qPrintable(ini));
    QVERIFY2(ini.contains(QStringLiteral("MainWindow= ")), qPrintable(ini));
}

void tst_NodeweaveProgram::favouritesReadAtStartWrittenAtQuit()
{
    // The suite's favourites are read at start-up; quitting writes them into
    // the user's data folder with their pictures, so the next start reads those.
    NodeweaveRun run(QStringLiteral("click cmdCancel\nquit\n"));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    // The favourites are written under the user data folder, not the suite's folder, together with
    // their pictures.
    const QString folder = run.env.dataFolder() + QStringLiteral("/arvendo/Pulsanti");
    QVERIFY(QFile::exists(folder + QStringLiteral("/btnfav.dat")));
    const QStringList pictures = QDir(folder).entryList({QStringLiteral("*.png")});
    QVERIFY2(pictures.contains(QStringLiteral("avanti.png")), qPrintable(pictures.join(QLatin1Char(' '))));
    const QString saved = QString::fromUtf8(TestEnvironment::readFile(folder + QStringLiteral("/btnfav.dat")));
    // The written favourites must not refer back to the suite's share folder. Otherwise the next
    // start would still read the suite's pictures.
    QVERIFY2(!saved.contains(QStringLiteral("share/arvendo")), "the favourites point back at the suite's folder");
}

QTEST_MAIN(tst_NodeweaveProgram)
#include "tst_NodeweaveProgram.moc"
