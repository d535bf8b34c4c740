// Nodeweave: hypermedia authoring. "--script FILE" runs the steps of FILE
// with the scripted UI services and writes the transcript on stdout.

#include "NwContext.h"
#include "NwMain.h"
#include "cli/XeCommandLine.h"
#include "frmMain.h"
#include "script/XeProgramStart.h"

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

    QApplication app(argc, argv);
    if (!commandLine.Parse(app.arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.Error()));
        return 2;
    }
    XeProgramStart start(QStringLiteral("nodeweave"), commandLine.ScriptFile());
    if (!start.loadScript())
        return 2;

    NwContext context(start.ui());
    NwMain program(context);
    start.attach(context, [&program] {
        if (frmMain *window = program.mainWindow())
            window->close();
    });
    program.setOnMainShown([&start] { start.runSteps(); });
    program.run(commandLine.Arguments());
    if (context.ended)
        return 0;
    return app.exec();
}
