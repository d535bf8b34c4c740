#include "NwContext.h"

#include "XeNode.h"
#include "XeWindow.h"
#include "frmLink.h"
#include "ui/ScriptedUiServices.h"


NwContext::NwContext(UiServices &ui_)
    : XeProgramContext(ui_, QStringLiteral("Arvendo Nodeweave")), startScreen(std::make_unique<XeStartScreen>())
{
    sound = std::make_unique<NwSound>(ui, appInfo.Title);
    // The undo state belongs to the node it was taken in.
    QObject::connect(&navigator, &classNavigator::nodeAboutToChange, &document, &XeDocumentController::DiscardUndo);
    pageController.follow(document, navigator);
    // The link editor opens on the current document: its nodes and folder.
    linker.SetEditorFactory([this]() -> std::unique_ptr<ILinkEditor> {
        LinkPageContext context;
        context.nodeCount = document.Model().NodeCount();
        context.documentFolder = document.Model().Path();
        // Anchors are chosen in the text of the node's primary text window.
        if (const XeNode *node = document.Model().Nodes(navigator.CurrNode()))
            if (const int text = node->PrimaryPresent(XeWindow::Text))
                context.nodeTextFile = node->Win(text)->FileName;
        return std::make_unique<frmLink>(ui, context, title());
    });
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
