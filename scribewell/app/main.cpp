// Scribewell: the formatted-text editor. "--script FILE" runs the steps of
// FILE with the scripted UI services and writes the transcript on stdout.

#include "SwContext.h"
#include "SwMain.h"
#include "frmMain.h"
#include "script/XeProgramStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    XeProgramStart start(QStringLiteral("scribewell"), app.arguments());
    if (!start.loadScript())
        return 2;

    SwContext context(start.ui());
    SwMain program(context);
    start.attach(context, [&program] {
        if (frmMain *window = program.mainWindow())
            window->QuitProgram();
    });
    program.setOnMainShown([&start] { start.runSteps(); });
    program.run(start.arguments());
    if (context.ended)
        return 0;
    return app.exec();
}
