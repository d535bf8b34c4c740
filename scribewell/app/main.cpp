// Scribewell: the formatted-text editor. "--script FILE" runs the steps of
// FILE with the scripted UI services and writes the transcript on stdout.
// The shape every program's main follows: XeProgramShell around the
// program's own context and start-up.

#include "SwContext.h"
#include "SwMain.h"
#include "frmMain.h"
#include "program/XeProgramShell.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    XeProgramShell shell({QStringLiteral("scribewell"), QStringLiteral("Arvendo Scribewell"),
                          QStringLiteral("scrittura dei testi formattati (.atx, .rtf, .txt)."),
                          QStringLiteral("[/NodeweaveCall] [testo]"),
                          {QStringLiteral("  testo             il testo (.atx, .rtf, .txt) da aprire"),
                           QStringLiteral("  /NodeweaveCall    il testo arriva da Arvendo Nodeweave, al quale si ritorna")}});
    if (const auto exitCode = shell.preparse(argc, argv))
        return *exitCode;
    QApplication app(argc, argv);
    if (!shell.start(app.arguments()))
        return 2;

    SwContext context(shell.ui());
    SwMain start(context);
    if (shell.scripted()) {
        shell.prepareScript(context, [&start] {
            if (frmMain *window = start.mainWindow())
                window->QuitProgram();
        });
        start.setOnMainShown([&shell] { shell.runScript(); });
    }
    start.run(shell.arguments());
    if (context.ended)
        return 0;
    return app.exec();
}
