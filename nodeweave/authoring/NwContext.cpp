#include "NwContext.h"

#include "XeUtility.h"

#include <QCoreApplication>

NwContext::NwContext(UiServices &ui_)
    : ui(ui_), settings(ui_, appInfo), startScreen(std::make_unique<XeStartScreen>())
{
    appInfo.Company = QStringLiteral("Arvendo");
    appInfo.Title = QStringLiteral("Arvendo Nodeweave");
    appInfo.ReleaseNum = QStringLiteral("6.0");
    endProgram = [this] {
        ended = true;
        QCoreApplication::exit(0);
    };
}

QString NwContext::documentCaption() const
{
    if (document.FileName().isEmpty())
        return {};
    const QString folder = document.Source.Mode == XeDocSource::Compact ? XeUtility::GetFolder(document.Source.Location)
                                                                         : document.Path();
    return folder + QLatin1Char('/') + document.FileName();
}
