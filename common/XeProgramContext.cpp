/*
 * Fills the application information and sets the default ending: mark the context ended, then
 * leave the event loop with code 0.
 */
#include "XeProgramContext.h"

#include <QCoreApplication>

XeProgramContext::XeProgramContext(UiServices &ui_, const QString &title, const QString &release)
    : ui(ui_), settings(ui_, appInfo), startScreen(std::make_unique<XeStartScreen>())
{
    appInfo.Company = QStringLiteral("Arvendo");
    appInfo.Title = title;
    appInfo.ReleaseNum = release;
    endProgram = [this] {
        ended = true;
        QCoreApplication::exit(0);
    };
}
