// Nodeweave: hypermedia authoring. "--script FILE" runs the steps of FILE
// with the scripted UI services and writes the transcript on stdout.

#include "NwContext.h"
#include "cli/XeCommandLine.h"
#include "NwMain.h"
#include "frmMain.h"
#include "script/XeScriptRunner.h"
#include "ui/QtUiServices.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    XeCommandLine commandLine({QStringLiteral("nodeweave"), QStringLiteral("Arvendo Nodeweave"),
                               QStringLiteral("creazione e lettura di documenti ipermediali."),
                               QStringLiteral("[documento]"),
                               {QStringLiteral("  documento         il documento (.dmt, .dmw, .dmc) da aprire al nodo 1")}});
    if (const auto exitCode = commandLine.Preparse(argc, argv))
        return *exitCode;

    // Internet windows share the page's graphics context (Qt WebEngine asks
    // for this before the application object exists).
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (!commandLine.Parse(app.arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.Error()));
        return 2;
    }
    const QStringList arguments = commandLine.Arguments();
    const QString scriptFile = commandLine.ScriptFile();

    QtUiServices qtUi;
    ScriptedUiServices scriptedUi([](const QString &line) {
        std::fputs(line.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    });
    QList<XeScriptStep> steps;
    if (!scriptFile.isEmpty()) {
        QString error;
        if (!XeScript::load(scriptFile, &steps, &error)) {
            std::fprintf(stderr, "nodeweave: script %s: %s\n", qPrintable(scriptFile), qPrintable(error));
            return 2;
        }
    }
    UiServices &ui = scriptFile.isEmpty() ? static_cast<UiServices &>(qtUi) : scriptedUi;

    NwContext context(ui);
    if (!scriptFile.isEmpty())
        context.followInTranscript(scriptedUi);
    NwMain start(context);
    XeScriptRunner runner(scriptedUi);
    if (!scriptFile.isEmpty()) {
        runner.setSteps(steps);
        runner.setQuitHandler([&start] {
            if (frmMain *window = start.mainWindow())
                window->close();
        });
        QObject::connect(&runner, &XeScriptRunner::finished, [&context] {
            if (!context.ended)
                context.endProgram();
        });
        start.setOnMainShown([&runner] { runner.start(); });
    }
    start.run(arguments);
    if (context.ended)
        return 0;
    return app.exec();
}
