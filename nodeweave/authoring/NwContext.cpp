#include "NwContext.h"

#include "ui/ScriptedUiServices.h"

NwContext::NwContext(UiServices &ui_)
    : XeProgramContext(ui_, QStringLiteral("Arvendo Nodeweave"))
{
    sound = std::make_unique<NwSound>(ui, appInfo.Title);
    // The undo state belongs to the node it was taken in.
    QObject::connect(&navigator, &classNavigator::nodeAboutToChange, &document, &XeDocumentController::DiscardUndo);
    pageController.follow(document, navigator);
}

void NwContext::followInTranscript(ScriptedUiServices &transcript)
{
    QObject::connect(&navigator, &classNavigator::nodeChanged, &navigator,
                     [&transcript](int node) { transcript.nodeShown(node); });
}

QString NwContext::documentCaption() const
{
    const XeDocument &model = document.Model();
    if (model.FileName().isEmpty())
        return {};
    return model.Path() + QLatin1Char('/') + model.FileName();
}
