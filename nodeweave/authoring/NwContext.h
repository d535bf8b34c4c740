#pragma once
// Nodeweave's program-wide objects, created once at start-up and handed to
// whoever needs them, so that a test can build its own.

#include "XeDocument.h"
#include "XeLanguage.h"
#include "XeProgramContext.h"
#include "classLinker.h"
#include "NwSound.h"

#include <functional>
#include <memory>

class NwPage;
class UiServices;

class NwContext : public XeProgramContext
{
public:
    explicit NwContext(UiServices &ui);

    XeLanguage language;
    // The current document: every command works on it.
    XeDocument document;
    // The node shown, 0 when none; the navigator takes it over when it arrives.
    int currentNode = 0;
    classLinker linker;
    // Sound, speech, CD audio and the preview player.
    std::unique_ptr<NwSound> sound;
    NwPage *page = nullptr;

    // The selection mover's grid (twips); the selection comes with the page.
    int moverGridX = 0;
    int moverGridY = 0;
    bool playMode = false;

    // What the main window's caption names: the document's folder and file
    // name; "" while the document has no file.
    QString documentCaption() const;
};
