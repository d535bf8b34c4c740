#pragma once
// Nodeweave's program-wide objects, created once at start-up and handed to
// whoever needs them, so that a test can build its own. What every program
// has (UI services, settings, start screen, busy guard, message channel,
// end) is XeProgramContext's.

#include "NwLinkStage.h"
#include "NwPageController.h"
#include "XeDocumentController.h"
#include "XeInsertPoint.h"
#include "XeLanguage.h"
#include "classButtonSupply.h"
#include "classLinker.h"
#include "NwSound.h"
#include "classNavigator.h"
#include "program/XeProgramContext.h"
#include "links/DocumentLinkHost.h"

#include <functional>
#include <memory>

class NwPage;
struct NwClipboard;
class XeMoverSet;
struct PreferenceValues;
class ScriptedUiServices;
class UiServices;

class NwContext : public XeProgramContext
{
public:
    explicit NwContext(UiServices &ui);
    ~NwContext() override;

    XeLanguage language;
    // The current document: every command reads it through Model() and
    // changes it through the controller.
    XeDocumentController document;
    // The current node and every jump; leaving a node forgets its undo state.
    classNavigator navigator{document};
    classLinker linker;
    // Sound, speech, CD audio and the preview player.
    std::unique_ptr<NwSound> sound;
    // The page's mode, selection and command states, as data.
    NwPageController pageController;
    // What the navigator and the linker ask of the program.
    NwLinkStage linkStage{pageController, document, navigator};
    DocumentLinkHost linkHost{document};
    NwPage *page = nullptr;
    // The author's favourite buttons (start-up reads them, quitting writes them).
    classButtonSupply btnSupply;
    // Writes the favourites into the user's "Pulsanti", made when missing.
    void saveFavourites();
    // Where new windows and objects go: the author's last press on the page.
    XeInsertPoint insertPoint;

    // The selection movers (item 1 always there). The start-up step
    // "Movers" makes them with the grid of the preferences; whoever asks
    // earlier (a test) gets them made the same way.
    XeMoverSet &movers();
    void createMovers();
    // The editor's clipboards (in memory only). The start-up step
    // "GlobalObject" makes them; whoever asks earlier gets them made.
    NwClipboard &clipboard();
    void PrepareClipboard();
    // The preferences' grid handed to the movers.
    void applyGrid(const PreferenceValues &values);
    // True while the link editor works on the links of an image-browser
    // window (their show-window links hide "Sul click del collegamento").
    bool editingBrowserLinks = false;
    // Nodes are shown for printing or capture: no effects, no sounds.
    bool captureMode = false;
    // The open document is a read-only model (or an unpacked compact
    // document): saving it first copies it to a folder of the author's.
    bool modelFlag = false;

    bool readerMode() const { return pageController.mode() == NwPageController::Mode::Reader; }
    // What the main window's caption names: the document's folder and file
    // name - for a compact document the folder of the compact file -; ""
    // while the document has no file.
    QString documentCaption() const;
    // Scripted runs: the transcript writes a NODE line for every node shown.
    void followInTranscript(ScriptedUiServices &transcript);

private:
    std::unique_ptr<XeMoverSet> mMovers;
    std::unique_ptr<NwClipboard> mClipboard;
};
