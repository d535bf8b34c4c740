// Nodeweave: hypermedia authoring. "--script FILE" runs the steps of FILE
// with the scripted UI services and writes the transcript on stdout.

#include "NwContext.h"
#include "NwMain.h"
#include "frmMain.h"
#include "script/XeScriptRunner.h"
#include "ui/QtUiServices.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString scriptFile;
    if (const int at = int(arguments.indexOf(QStringLiteral("--script"))); at >= 0 && at + 1 < arguments.size()) {
        scriptFile = arguments.at(at + 1);
        arguments.remove(at, 2);
    }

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
