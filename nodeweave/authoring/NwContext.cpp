#include "NwContext.h"

#include <QCoreApplication>

NwContext::NwContext(UiServices &ui_)
    : ui(ui_), settings(ui_, appInfo), startScreen(std::make_unique<XeStartScreen>())
{
    appInfo.Company = QStringLiteral("Arvendo");
    appInfo.Title = QStringLiteral("Arvendo Nodeweave");
    appInfo.ReleaseNum = QStringLiteral("6.0");
    sound = std::make_unique<NwSound>(ui, appInfo.Title);
    endProgram = [this] {
        ended = true;
        QCoreApplication::exit(0);
    };
}

QString NwContext::documentCaption() const
{
    if (document.FileName().isEmpty())
        return {};
    return document.Path() + QLatin1Char('/') + document.FileName();
}
