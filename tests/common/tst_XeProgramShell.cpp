// The parts every program's start shares: the command line and script of
// XeProgramShell, the settings and message channel of XeProgramContext.
#include "TestEnvironment.h"
#include "program/XeProgramContext.h"
#include "program/XeProgramShell.h"

#include <QFile>
#include <QTest>
#include <QUuid>

namespace {
// A throwaway program description for XeCommandLine: short name, title, description and argument
// usage, with the last two members left empty.
XeCommandLine::Program program()
{
    return {QStringLiteral("prova"), QStringLiteral("Arvendo Prova"), QStringLiteral("un programma di prova."),
            QStringLiteral("[file]"), {}, {}};
}
} // namespace

class tst_XeProgramShell : public QObject
{
    Q_OBJECT
private slots:
    void scriptIsTakenOffTheCommandLine();
    void unreadableScriptEndsTheStart();
    void withoutScriptTheQtServicesServe();
    void settingsAndChannelAreSetUpAlike();
};

void tst_XeProgramShell::scriptIsTakenOffTheCommandLine()
{
    TestEnvironment env;
    const QString script = env.path(QStringLiteral("passi.txt"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("wait 1\nquit\n");
    file.close();
    XeProgramShell shell(program());
    // start consumes --script and its path, leaving only the document argument.
    QVERIFY(shell.start({QStringLiteral("prova"), QStringLiteral("--script"), script, QStringLiteral("corso.dmt")}));
    QVERIFY(shell.scripted());
    QCOMPARE(shell.arguments(), QStringList{QStringLiteral("corso.dmt")});
    // When scripted, the UI services are the transcript object itself.
    QCOMPARE(&shell.ui(), static_cast<UiServices *>(&shell.transcript()));

    // The steps run once asked; "quit" calls what the program gave.
    bool quit = false;
    bool finished = false;
    // As the checks below show, the quit step reaches the first callback and the end of the run
    // reaches the second.
    shell.prepareScript([&quit] { quit = true; }, [&finished] { finished = true; });
    shell.runScript();
    // QTRY keeps the event loop turning while the steps run.
    QTRY_VERIFY(finished);
    QVERIFY(quit);
    // quit is the script's second line, so it is logged as step 2.
    QVERIFY(shell.transcript().transcript().contains(QStringLiteral("STEP 2 ok")));
}

void tst_XeProgramShell::unreadableScriptEndsTheStart()
{
    TestEnvironment env;
    XeProgramShell shell(program());
    // A script path that does not exist makes start fail.
    QVERIFY(!shell.start({QStringLiteral("prova"), QStringLiteral("--script"), env.path(QStringLiteral("manca.txt"))}));
    // An option the program does not know is refused too.
    XeProgramShell other(program());
    QVERIFY(!other.start({QStringLiteral("prova"), QStringLiteral("--sconosciuta")}));
}

void tst_XeProgramShell::withoutScriptTheQtServicesServe()
{
    XeProgramShell shell(program());
    QVERIFY(shell.start({QStringLiteral("prova"), QStringLiteral("a.dmt")}));
    QVERIFY(!shell.scripted());
    // Without --script, the Qt dialog services are used.
    QVERIFY(dynamic_cast<QtUiServices *>(&shell.ui()));
    QCOMPARE(shell.arguments(), QStringList{QStringLiteral("a.dmt")});
    shell.runScript();   // nothing prepared: nothing runs
}

void tst_XeProgramShell::settingsAndChannelAreSetUpAlike()
{
    TestEnvironment env;
    ScriptedUiServices ui;
    XeProgramContext first(ui, QStringLiteral("Arvendo Prova"));
    QCOMPARE(first.title(), QStringLiteral("Arvendo Prova"));
    // The title is extended with the release number.
    QCOMPARE(first.appInfo.TitleWithRelease(), QStringLiteral("Arvendo Prova 6.0"));
    first.setUpSettings(QStringLiteral("Prova"));
    // The ini file name stays the same whatever section is chosen.
    QCOMPARE(first.settings.IniFile(), QStringLiteral("arvendo60.ini"));
    QCOMPARE(first.settings.IniSection(), QStringLiteral("Prova"));

    // A fresh random topic keeps this socket from clashing with any other run.
    const QString topic = QUuid::createUuid().toString(QUuid::WithoutBraces);
    QVERIFY(first.listen(QStringLiteral("Arvendo Prova"), topic, [](const QString &) { return true; }));
    QVERIFY(first.messageServer()->isListening());
    // A second copy of the program runs without the channel, and says so in the log.
    XeProgramContext second(ui, QStringLiteral("Arvendo Prova"));
    // Same name and topic: listen fails while first still owns the socket.
    QVERIFY(!second.listen(QStringLiteral("Arvendo Prova"), topic, [](const QString &) { return true; }));
    QVERIFY(env.readLog().contains(QStringLiteral("Arvendo Prova: comandi dagli altri programmi non disponibili")));
}

QTEST_MAIN(tst_XeProgramShell)
#include "tst_XeProgramShell.moc"
