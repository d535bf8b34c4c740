// Scribewell: the formatted-text editor. "--script FILE" runs the steps of
// FILE with the scripted UI services and writes the transcript on stdout.

#include "SwContext.h"
#include "SwMain.h"
#include "cli/XeCommandLine.h"
#include "frmMain.h"
#include "script/XeProgramStart.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    XeCommandLine commandLine({QStringLiteral("scribewell"), QStringLiteral("Arvendo Scribewell"),
                               QStringLiteral("scrittura dei testi formattati (.atx, .rtf, .txt)."),
                               QStringLiteral("[/NodeweaveCall] [testo]"),
                               {QStringLiteral("  testo             il testo (.atx, .rtf, .txt) da aprire"),
                                QStringLiteral("  /NodeweaveCall    il testo arriva da Arvendo Nodeweave, al quale si ritorna")}});
    if (const auto exitCode = commandLine.Preparse(argc, argv))
        return *exitCode;

    QApplication app(argc, argv);
    if (!commandLine.Parse(app.arguments())) {
        std::fprintf(stderr, "%s\n", qPrintable(commandLine.Error()));
        return 2;
    }
    XeProgramStart start(QStringLiteral("scribewell"), commandLine.ScriptFile());
    if (!start.loadScript())
        return 2;

    SwContext context(start.ui());
    SwMain program(context);
    start.attach(context, [&program] {
        if (frmMain *window = program.mainWindow())
            window->QuitProgram();
    });
    program.setOnMainShown([&start] { start.runSteps(); });
    program.run(commandLine.Arguments());
    if (context.ended)
        return 0;
    return app.exec();
}
