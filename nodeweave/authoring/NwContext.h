#pragma once
// Nodeweave's program-wide objects, created once at start-up and handed to
// whoever needs them, so that a test can build its own. What every program
// has (UI services, settings, start screen, busy guard, message channel,
// end) is XeProgramContext's.

#include "NwPageController.h"
#include "XeDocumentController.h"
#include "XeLanguage.h"
#include "classLinker.h"
#include "NwSound.h"
#include "classNavigator.h"
#include "program/XeProgramContext.h"

#include <functional>
#include <memory>

class NwPage;
class ScriptedUiServices;
class UiServices;

class NwContext : public XeProgramContext
{
public:
    explicit NwContext(UiServices &ui);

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
    NwPage *page = nullptr;

    // The selection mover's grid (twips).
    int moverGridX = 0;
    int moverGridY = 0;
    // Nodes are shown for printing or capture: no effects, no sounds.
    bool captureMode = false;

    // What the main window's caption names: the document's folder and file
    // name; "" while the document has no file.
    QString documentCaption() const;
    // Scripted runs: the transcript writes a NODE line for every node shown.
    void followInTranscript(ScriptedUiServices &transcript);
};
