/*
 * Builds the objects the whole program shares. The settings store is given the UI services and
 * appInfo before the constructor body fills in appInfo's fields. listen keeps the message server
 * it creates in mServer.
 */
#include "XeProgramContext.h"

#include "XeUtility.h"

#include <QCoreApplication>

XeProgramContext::XeProgramContext(UiServices &ui_, const QString &title, const QString &release)
    : ui(ui_), settings(ui_, appInfo), startScreen(std::make_unique<XeStartScreen>())
{
    appInfo.Company = QStringLiteral("Arvendo");
    appInfo.Title = title;
    appInfo.ReleaseNum = release;
    // ended is set before the event loop is asked to exit with code 0, so later checks of ended
    // can skip a second end.
    endProgram = [this] {
        ended = true;
        QCoreApplication::exit(0);
    };
}

XeProgramContext::~XeProgramContext() = default;

void XeProgramContext::setUpSettings(const QString &section)
{
    settings.setIniFile(QStringLiteral("arvendo60.ini"));
    settings.setIniSection(section);
}

bool XeProgramContext::listen(const QString &application, const QString &topic, XeMessageServer::Handler handler)
{
    // A second call replaces the earlier server.
    mServer = std::make_unique<XeMessageServer>(application, topic);
    mServer->setHandler(std::move(handler));
    if (mServer->listen())
        return true;
    XeUtility::Log(QStringLiteral("%1: comandi dagli altri programmi non disponibili (%2)")
                       .arg(application, mServer->errorString()));
    return false;
}
