/*
 * Builds Nodeweave's program-wide objects and wires them together in the constructor. The
 * navigator gets the UI, the link stage and the sound reader, and the link stage gets the sound.
 * The linker gets a services bundle plus a factory that builds the link editor on whatever
 * document is current when it opens. Movers and clipboards are made on first request, so the
 * start-up steps and any earlier caller (a test) get them made the same way.
 */
#include "NwContext.h"

#include "NwClipboard.h"
#include "NwCommands.h"
#include "NwPage.h"

#include "XeHelp.h"
#include "XeUtility.h"

#include <QFileInfo>
#include "XeMoverSet.h"
#include "frmAppEnvirom.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "frmLink.h"
#include "ui/ScriptedUiServices.h"

NwContext::NwContext(UiServices &ui_)
    : XeProgramContext(ui_, QStringLiteral("Arvendo Nodeweave"))
{
    // Made first because the link stage, the navigator and the linker services below all take
    // pointers into it.
    sound = std::make_unique<NwSound>(ui, appInfo.Title);
    // The undo state belongs to the node it was taken in.
    QObject::connect(&navigator, &classNavigator::nodeAboutToChange, &document, &XeDocumentController::DiscardUndo);
    pageController.follow(document, navigator);
    navigator.SetUi(&ui, title());
    navigator.SetStage(&linkStage);
    linkStage.SetSound(sound.get());
    navigator.SetSound(&sound->Reader());
    // The navigator reaches the linker only through this callback.
    navigator.SetStartLinks([this] { linker.RunStartLinks(); });
    classLinker::Services links;
    links.ui = &ui;
    links.title = title();
    links.navigator = &navigator;
    links.document = &document;
    links.stage = &linkStage;
    links.host = &linkHost;
    links.sound = &sound->Reader();
    links.language = &language;
    links.installFolder = settings.InstallPath();
    linker.SetServices(links);
    // The link editor opens on the current document: its nodes and folder.
    linker.SetEditorFactory([this]() -> std::unique_ptr<ILinkEditor> {
        LinkPageContext context;
        context.nodeCount = document.Model().NodeCount();
        context.documentFolder = document.Model().Path();
        context.imageBrowserWindow = editingBrowserLinks;
        context.playCdTrack = [this](int track) { sound->Cd().PlayCdTrack(track); };
        context.showHelpTopic = [this](int topic) {
            XeHelp::ShowTopic(ui, title(), settings.InstallPath(), NwCommands::kHelpProgram, topic);
        };
        context.textSaved = [this](const QString &path) {
            if (page)
                page->reloadTextFile(path);
        };
        // Anchors are chosen in the text of the node's primary text window.
        if (const XeNode *node = document.Model().Nodes(navigator.CurrNode()))
            if (const int text = node->PrimaryPresent(XeWindow::Text))
                context.nodeTextFile = node->Win(text)->FileName;
        return std::make_unique<frmLink>(ui, context, title());
    });
}

NwContext::~NwContext() = default;

void NwContext::saveFavourites()
{
    const QString file = classButtonSupply::FavouritesToWrite();
    // The favourites file's folder is made first, so it exists before the supply writes the file.
    XeUtility::MakeFolder(QFileInfo(file).absolutePath());
    btnSupply.SaveToFile(file);
}

XeMoverSet &NwContext::movers()
{
    // The movers are created on first use.
    if (!mMovers)
        createMovers();
    return *mMovers;
}

void NwContext::createMovers()
{
    mMovers = std::make_unique<XeMoverSet>();
    // applyGrid goes back through movers(), which now finds mMovers set, so there is no recursion.
    // Calling this again replaces the existing set.
    applyGrid(settings.preferenceValues());
}

NwClipboard &NwContext::clipboard()
{
    if (!mClipboard)
        PrepareClipboard();
    return *mClipboard;
}

void NwContext::PrepareClipboard()
{
    // Each call replaces any existing clipboards with new ones.
    mClipboard = std::make_unique<NwClipboard>();
}

void NwContext::applyGrid(const PreferenceValues &values)
{
    // Going through movers() means applying the grid before start-up also creates the movers.
    movers().SetGrid(values.gridOn, values.gridXTwips(), values.gridYTwips());
}

void NwContext::followInTranscript(ScriptedUiServices &transcript)
{
    // The transcript is captured by reference and must outlive the navigator. The navigator is the
    // connection's context object, so the connection ends with it.
    QObject::connect(&navigator, &classNavigator::nodeChanged, &navigator,
                     [&transcript](int node) { transcript.nodeShown(node); });
}

QString NwContext::documentCaption() const
{
    const XeDocument &model = document.Model();
    if (model.FileName().isEmpty())
        return {};
    // For a compact document, the model's own path is the temporary unpacked folder, so the
    // caption uses the folder of the compact file's location instead.
    const QString folder = model.Source.Mode == XeDocSource::Compact ? XeUtility::GetFolder(model.Source.Location)
                                                                      : model.Path();
    return folder + QLatin1Char('/') + model.FileName();
}
