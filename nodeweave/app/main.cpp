// Nodeweave: hypermedia authoring. "--script FILE" runs the steps of FILE
// with the scripted UI services and writes the transcript on stdout. The
// shape every program's main follows: XeProgramShell around the program's
// own context and start-up.

#include "NwContext.h"
#include "NwMain.h"
#include "frmMain.h"
#include "program/XeProgramShell.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    XeProgramShell shell({QStringLiteral("nodeweave"), QStringLiteral("Arvendo Nodeweave"),
                          QStringLiteral("creazione e lettura di documenti ipermediali."),
                          QStringLiteral("[--reader] [documento]"),
                          {QStringLiteral("  documento         il documento (.dmt, .dmw, .dmc) da aprire al nodo 1"),
                           QStringLiteral("  --reader          apre il documento in modalità Lettore, come lo vedono i lettori")},
                          {QStringLiteral("reader")}});
    if (const auto exitCode = shell.preparse(argc, argv))
        return *exitCode;
    // Internet windows share the page's graphics context (Qt WebEngine asks
    // for this before the application object exists).
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (!shell.start(app.arguments()))
        return 2;

    NwContext context(shell.ui());
    NwMain start(context);
    if (shell.scripted()) {
        context.followInTranscript(shell.transcript());
        shell.prepareScript(context, [&start] {
            if (frmMain *window = start.mainWindow())
                window->close();
        });
        start.setOnMainShown([&shell] { shell.runScript(); });
    }
    start.run(shell.arguments());
    if (context.ended)
        return 0;
    return app.exec();
}
