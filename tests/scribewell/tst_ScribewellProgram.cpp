// The scribewell program as a user and Nodeweave see it: scripted runs of
// the real binary, arvendo-send against it, and a stand-in for Nodeweave
// listening for the text it hands back.

#include "ProgramRun.h"
#include "ipc/XeMessageServer.h"
#include "richtext/XeRichTextFile.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// RTF fixture: "Ciao" in the normal weight, then "mondo" inside a bold group. The tests use it to
// check that the bold survives opening, saving and conversion.
const QByteArray kBoldRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Ciao {\\b mondo}\\par}";
// Service address passed to every run.send call in nodeweaveCommandsAndTheWayBack.
const QString kService = QStringLiteral("Arvendo Scribewell|ArvendoScribewell");

// A ProgramRun of the scribewell binary. env, process, out, start, finish, lines, steps, send and
// waitFor, as used below, all come from ProgramRun.
struct Run : ProgramRun
{
    explicit Run(const QString &script, const QStringList &extra = {})
        : ProgramRun(QStringLiteral("scribewell"), script, extra)
    {
    }
    // Path of `name` inside the run's own folder. FILE(name) in a script expands to this path, and
    // the expected transcripts quote it.
    QString file(const QString &name) { return env.path(name); }
    // The script, with each FILE(name) the path of `name` in the run's folder.
    void setScript(QString script)
    {
        // Each pass replaces the first remaining "FILE(" up to the next ')' with a path. For
        // "answer FILE(uno.atx)\n", `at` is on the F, `end` is on the ')', mid(at + 5, end - at -
        // 5) is "uno.atx", and end - at + 1 characters cover the whole "FILE(uno.atx)".
        qsizetype at;
        while ((at = script.indexOf(QStringLiteral("FILE("))) >= 0) {
            const qsizetype end = script.indexOf(QLatin1Char(')'), at);
            script.replace(at, end - at + 1, file(script.mid(at + 5, end - at - 5)));
        }
        // The script goes to script.txt in the run's folder, replacing any earlier one. Tests that
        // build their script here construct Run with an empty script.
        QFile f(env.path(QStringLiteral("script.txt")));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(script.toUtf8());
    }
};

// QVERIFY inside a void helper only returns from this helper on failure. The failure is recorded,
// but the calling test keeps running.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(TestEnvironment::writeFile(path, bytes));
}

QByteArray readFile(const QString &path)
{
    return TestEnvironment::readFile(path);
}

// Loads `path` in the format XeRichTextFile picks for that file. Returns false if loading fails or
// `word` is absent. Otherwise it reports whether the word's first character is bold.
bool boldAt(const QString &path, const QString &word)
{
    QTextDocument doc;
    if (!XeRichTextFile::load(&doc, path, XeRichTextFile::formatOfFile(path)))
        return false;
    const QTextCursor hit = doc.find(word);
    if (hit.isNull())
        return false;
    QTextCursor at(&doc);
    // QTextCursor::charFormat gives the format of the character before the position, so one past
    // the match start reads the word's first character.
    at.setPosition(hit.selectionStart() + 1);
    return at.charFormat().fontWeight() >= QFont::Bold;
}


} // namespace

class tst_ScribewellProgram : public QObject
{
    Q_OBJECT
private slots:
    void startsAndLogsItsSteps();
    void boldWordSurvivesSavingAndReopening();
    void unwritableSaveKeepsTheTextAndStopsTheEnd();
    void backupLevelThreeKeepsThreeVersions();
    void formatsChosenOnOpeningAndSaving();
    void missingCommandLineFileIsReported();
    void nodeweaveCommandsAndTheWayBack();
    void returnWithoutNodeweaveIsReported();
};

// Cancels the start-up dialog and quits. In every expected list, each script command adds one
// "STEP n ok" line in order, and whatever a command causes is logged after its own STEP line.
void tst_ScribewellProgram::startsAndLogsItsSteps()
{
    Run run(QStringLiteral("click cmdCancel\nquit\n"));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    QCOMPARE(run.lines(), (QStringList{"CAPTION Arvendo Scribewell 3.0", "STEP 1 ok", "STEP 2 ok"}));
    // The start-up sequence as the program reports it, in the order it must run.
    QCOMPARE(run.steps(), (QStringList{"AppName.Definition", "AppEnvirom", "Main.Load", "RestoreMainWinPosition",
                                       "Main.Show", "StartUp.ShowStartUp"}));
}

void tst_ScribewellProgram::boldWordSurvivesSavingAndReopening()
{
    // Built with an empty script, since setScript needs the run's folder to expand FILE(...).
    Run run{QString()};
    // Types "Ciao mondo", selects the last word with Ctrl+Shift+Left and clicks the format bar
    // button that the checks below expect to make it bold. Each "answer" is queued before the
    // trigger whose file dialog takes it. The text is saved, reopened and saved again under an
    // upper-case extension.
    run.setScript(QStringLiteral(
        "check optNew on\nclick cmdOk\ntype ATX3h Ciao mondo\nkey Ctrl+Shift+Left\nclick tlbFormatBarButton2\n"
        "answer FILE(uno.atx)\ntrigger mnuFileSaveAs\n"
        "answer FILE(uno.atx)\ntrigger mnuFileOpen\n"
        "answer FILE(due.ATX)\ntrigger mnuFileSaveAs\nquit\n"));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    // Reopening the file already shown adds no CAPTION line. Each save-as adds one with the new
    // name.
    const QStringList expected = {
        "CAPTION Arvendo Scribewell 3.0", "STEP 1 ok", "STEP 2 ok", "CAPTION Arvendo Scribewell 3.0 - NuovoTesto.atx",
        "STEP 3 ok", "STEP 4 ok", "STEP 5 ok", "STEP 6 ok", "STEP 7 ok",
        "FILE Scegli un nuovo nome per questo testo -> " + run.file("uno.atx"),
        "CAPTION Arvendo Scribewell 3.0 - " + run.file("uno.atx"), "STEP 8 ok", "STEP 9 ok",
        "FILE Scegli il testo da aprire -> " + run.file("uno.atx"), "STEP 10 ok", "STEP 11 ok",
        "FILE Scegli un nuovo nome per questo testo -> " + run.file("due.ATX"),
        "CAPTION Arvendo Scribewell 3.0 - " + run.file("due.ATX"), "STEP 12 ok"};
    QCOMPARE(run.lines(), expected);
    QVERIFY(boldAt(run.file("uno.atx"), QStringLiteral("mondo")));
    QVERIFY(!boldAt(run.file("uno.atx"), QStringLiteral("Ciao")));
    // The .atx save carries the {\*\xeatx 1} group. due.ATX must hold byte for byte the same file,
    // so the extension's case does not change the format.
    QVERIFY(readFile(run.file("uno.atx")).contains("{\\*\\xeatx 1}"));
    QCOMPARE(readFile(run.file("due.ATX")), readFile(run.file("uno.atx")));
}

void tst_ScribewellProgram::unwritableSaveKeepsTheTextAndStopsTheEnd()
{
    Run run{QString()};
    // A folder named like a text file, so every save to that name fails.
    QVERIFY(QDir().mkpath(run.file("cartella.atx")));
    // The first save fails. On quit, the program asks whether to keep the changes, is told Yes,
    // and fails again. It must then still be running, because the Cancel answer is used by the
    // question that mnuFileNew raises afterwards.
    run.setScript(QStringLiteral(
        "check optNew on\nclick cmdOk\ntype ATX3h Ciao\n"
        "answer FILE(cartella.atx)\ntrigger mnuFileSaveAs\n"
        "answer Yes\nanswer FILE(cartella.atx)\nquit\n"
        "answer Cancel\ntrigger mnuFileNew\n"));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    // In transcripts a line break is written as a backslash followed by n, hence "\\n" in the C++
    // literal.
    const QString failed = "MESSAGE error Arvendo Scribewell | " + run.file("cartella.atx")
                         + "\\n\\nNon è possibile salvare il testo in questo file.\\n(è una cartella)";
    const QStringList expected = {
        "CAPTION Arvendo Scribewell 3.0", "STEP 1 ok", "STEP 2 ok", "CAPTION Arvendo Scribewell 3.0 - NuovoTesto.atx",
        "STEP 3 ok", "STEP 4 ok", "STEP 5 ok",
        "FILE Scegli un nuovo nome per questo testo -> " + run.file("cartella.atx"), failed,
        "STEP 6 ok", "STEP 7 ok", "STEP 8 ok",
        "QUESTION warning Arvendo Scribewell | Vuoi memorizzare i cambiamenti? -> Yes",
        "FILE Scegli un nuovo nome per questo testo -> " + run.file("cartella.atx"), failed,
        // Still open and still changed: the next command asks again.
        "STEP 9 ok", "STEP 10 ok",
        "QUESTION warning Arvendo Scribewell | Vuoi memorizzare i cambiamenti? -> Cancel"};
    QCOMPARE(run.lines(), expected);
}

// The level comes from the ini file's Scribewell section. Each "type" appends to the text, so the
// saves hold v1, v1v2, v1v2v3 and v1v2v3v4.
void tst_ScribewellProgram::backupLevelThreeKeepsThreeVersions()
{
    Run run{QString()};
    run.env.writeIni("[Scribewell]\nBackUpLevel= 3\n");
    run.setScript(QStringLiteral(
        "check optNew on\nclick cmdOk\ntype ATX3h v1\nanswer FILE(versioni.txt)\ntrigger mnuFileSaveAs\n"
        "type ATX3h v2\ntrigger mnuFileSave\ntype ATX3h v3\ntrigger mnuFileSave\ntype ATX3h v4\ntrigger mnuFileSave\n"
        "quit\n"));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    // An unformatted .txt save raises no question and no message, so the output must hold neither.
    QVERIFY2(!run.out.contains(QStringLiteral("failed")) && !run.out.contains(QStringLiteral("MESSAGE")), qPrintable(run.out));
    QCOMPARE(readFile(run.file("versioni.txt")), QByteArray("v1v2v3v4\n"));
    // .tbk holds the version just before the current file, .tb2 the one before that, and .tb3 the
    // oldest. Each is written as plain text with a final newline.
    QCOMPARE(readFile(run.file("versioni.tbk")), QByteArray("v1v2v3\n"));
    QCOMPARE(readFile(run.file("versioni.tb2")), QByteArray("v1v2\n"));
    QCOMPARE(readFile(run.file("versioni.tb3")), QByteArray("v1\n"));
}

void tst_ScribewellProgram::formatsChosenOnOpeningAndSaving()
{
    Run run{QString()};
    // RTF content under an upper-case .ATX name, handed over on the command line.
    writeFile(run.file("TESTO.ATX"), kBoldRtf);
    // The answers are queued in the order the dialogs come: first the file name, then the
    // plain-text question, answered No. That refusal leaves no copia.txt and no caption change.
    run.setScript(QStringLiteral(
        "answer FILE(copia.txt)\nanswer No\ntrigger mnuFileSaveAs\n"
        "answer FILE(copia.Rtf)\ntrigger mnuFileSaveAs\nquit\n"));
    // Appends the file as a command-line argument. The expected lines show it opened before the
    // first script command, so the script has no start-up dialog to cancel.
    run.process.setArguments(run.process.arguments() << run.file("TESTO.ATX"));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    const QStringList expected = {
        "CAPTION Arvendo Scribewell 3.0", "CAPTION Arvendo Scribewell 3.0 - " + run.file("TESTO.ATX"), "STEP 1 ok",
        "STEP 2 ok", "STEP 3 ok", "FILE Scegli un nuovo nome per questo testo -> " + run.file("copia.txt"),
        "QUESTION question Arvendo Scribewell | " + run.file("copia.txt")
            + "\\n\\nSalvando il testo come solo testo andranno persi i caratteri, i paragrafi e le immagini.\\n"
              "Vuoi salvarlo comunque in questo formato? -> No",
        "STEP 4 ok", "STEP 5 ok", "FILE Scegli un nuovo nome per questo testo -> " + run.file("copia.Rtf"),
        "CAPTION Arvendo Scribewell 3.0 - " + run.file("copia.Rtf"), "STEP 6 ok"};
    QCOMPARE(run.lines(), expected);
    QVERIFY(!QFile::exists(run.file("copia.txt")));
    const QByteArray rtf = readFile(run.file("copia.Rtf"));
    // A .Rtf save is ordinary RTF, without the atx group, and still keeps "mondo" bold.
    QVERIFY(rtf.startsWith("{\\rtf1") && !rtf.contains("xeatx"));
    QVERIFY(boldAt(run.file("copia.Rtf"), QStringLiteral("mondo")));
}

void tst_ScribewellProgram::missingCommandLineFileIsReported()
{
    // A command-line file whose folder does not exist.
    Run run(QStringLiteral("quit\n"), {QStringLiteral("/tmp/nessuno/Lettera.atx")});
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    QCOMPARE(run.lines(), (QStringList{"CAPTION Arvendo Scribewell 3.0",
                                       "MESSAGE error Arvendo Scribewell | /tmp/nessuno/Lettera.atx\\n\\nFile non trovato.",
                                       "STEP 1 ok"}));
    // With a command-line file, even a missing one, the start-up dialog step is skipped.
    QVERIFY(!run.steps().contains(QStringLiteral("StartUp.ShowStartUp")));
}

void tst_ScribewellProgram::nodeweaveCommandsAndTheWayBack()
{
    // Cancels the start-up dialog and waits, giving the test time to send its commands.
    // mnuFileReturn is then expected to send the reload command to the listening server.
    Run run(QStringLiteral("click cmdCancel\nwait 6000\ntrigger mnuFileReturn\nwait 300\nquit\n"));
    writeFile(run.file("TESTO.ATX"), kBoldRtf);
    // Nodeweave's stand-in listens in the run's own runtime folder.
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    // The server is created and listens while the variable holds the child's value. The test's own
    // value is restored only after listen().
    qputenv("XDG_RUNTIME_DIR", run.process.processEnvironment().value(QStringLiteral("XDG_RUNTIME_DIR")).toUtf8());
    XeMessageServer nodeweave(QStringLiteral("Arvendo Nodeweave"), QStringLiteral("ArvendoDoc"));
    QStringList received;
    // Records each command and accepts it.
    nodeweave.setHandler([&received](const QString &command) {
        received << command;
        return true;
    });
    QVERIFY(nodeweave.listen());
    qputenv("XDG_RUNTIME_DIR", oldRuntime);

    run.start();
    // Commands are sent only once the start-up dialog has been cancelled.
    QVERIFY(run.waitFor(QStringLiteral("STEP 2 ok")));
    QCOMPARE(run.send(kService, QStringLiteral("ScribewellOpenFile ") + run.file("TESTO.ATX")), QStringLiteral("accepted 0"));
    // Surrounding blanks are ignored: the caption shows nuovo.atx without them.
    QCOMPARE(run.send(kService, QStringLiteral("  ScribewellNewFile ") + run.file("nuovo.atx") + "  "), QStringLiteral("accepted 0"));
    // A new-file command without a name is refused, and so is a command the program does not take.
    QCOMPARE(run.send(kService, QStringLiteral("ScribewellNewFile ")), QStringLiteral("refused 1"));
    QCOMPARE(run.send(kService, QStringLiteral("dmtReloadText")), QStringLiteral("refused 1"));
    // Waits up to 20000 ms until the server has received exactly one command, the reload sent by
    // mnuFileReturn.
    QTRY_COMPARE_WITH_TIMEOUT(received, QStringList{QStringLiteral("dmtReloadText")}, 20000);
    QVERIFY2(run.finish(), qPrintable(run.out));
    const QStringList expected = {
        "CAPTION Arvendo Scribewell 3.0", "STEP 1 ok", "STEP 2 ok",
        "CAPTION Arvendo Scribewell 3.0 - " + run.file("TESTO.ATX"), "CAPTION Arvendo Scribewell 3.0 - " + run.file("nuovo.atx"),
        "STEP 3 ok", "CAPTION Arvendo Scribewell 3.0", "STEP 4 ok", "STEP 5 ok"};
    // After returning the text, the caption drops the file name.
    QCOMPARE(run.lines(), expected);
}

void tst_ScribewellProgram::returnWithoutNodeweaveIsReported()
{
    Run run(QStringLiteral("trigger mnuFileReturn\nquit\n"));
    writeFile(run.file("TESTO.ATX"), kBoldRtf);
    // The call flag and the file are passed as the server would pass them. With no server
    // listening, returning the text only gives a warning.
    run.process.setArguments(run.process.arguments() << QStringLiteral("/NodeweaveCall") << run.file("TESTO.ATX"));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    QCOMPARE(run.lines(), (QStringList{"CAPTION Arvendo Scribewell 3.0", "CAPTION Arvendo Scribewell 3.0 - " + run.file("TESTO.ATX"),
                                       "STEP 1 ok", "MESSAGE warning Arvendo Scribewell | Arvendo Nodeweave non è presente in memoria.",
                                       "STEP 2 ok"}));
}

QTEST_MAIN(tst_ScribewellProgram)
#include "tst_ScribewellProgram.moc"
