#pragma once
// Nodeweave's program-wide objects, created once at start-up and handed to
// whoever needs them, so that a test can build its own.

#include "XeBusy.h"
#include "classAppEnvirom.h"
#include "XeAppInfo.h"
#include "XeDocument.h"
#include "XeLanguage.h"
#include "XeStartScreen.h"
#include "classLinker.h"

#include <functional>
#include <memory>

class NwPage;
class UiServices;

class NwContext
{
public:
    explicit NwContext(UiServices &ui);
    NwContext(const NwContext &) = delete;
    NwContext &operator=(const NwContext &) = delete;

    UiServices &ui;
    XeAppInfo appInfo;
    classAppEnvirom settings;
    XeLanguage language;
    std::unique_ptr<XeStartScreen> startScreen;
    XeBusy busy;
    // The current document: every command works on it.
    XeDocument document;
    // The node shown, 0 when none; the navigator takes it over when it arrives.
    int currentNode = 0;
    classLinker linker;
    NwPage *page = nullptr;

    // The selection mover's grid (twips); the selection comes with the page.
    int moverGridX = 0;
    int moverGridY = 0;
    bool playMode = false;

    // Ends the program; tests replace it.
    std::function<void()> endProgram;
    bool ended = false;

    // "Arvendo Nodeweave" - the title of message boxes.
    QString title() const { return appInfo.Title; }
    // What the main window's caption names: the document's folder and file
    // name; "" while the document has no file.
    QString documentCaption() const;
};
