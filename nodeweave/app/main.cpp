// Nodeweave: hypermedia authoring. "--script FILE" runs the steps of FILE
// with the scripted UI services and writes the transcript on stdout.

#include "NwContext.h"
#include "NwMain.h"
#include "frmMain.h"
#include "script/XeProgramStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    XeProgramStart start(QStringLiteral("nodeweave"), app.arguments());
    if (!start.loadScript())
        return 2;

    NwContext context(start.ui());
    NwMain program(context);
    start.attach(context, [&program] {
        if (frmMain *window = program.mainWindow())
            window->close();
    });
    program.setOnMainShown([&start] { start.runSteps(); });
    program.run(start.arguments());
    if (context.ended)
        return 0;
    return app.exec();
}
