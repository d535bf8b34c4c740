#include "NwContext.h"

NwContext::NwContext(UiServices &ui_) : XeProgramContext(ui_, QStringLiteral("Arvendo Nodeweave"), QStringLiteral("6.0"))
{
    sound = std::make_unique<NwSound>(ui, appInfo.Title);
}

QString NwContext::documentCaption() const
{
    if (document.FileName().isEmpty())
        return {};
    return document.Path() + QLatin1Char('/') + document.FileName();
}
