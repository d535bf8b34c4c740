#pragma once
// Scribewell's program-wide objects, created once at start-up and handed to
// whoever needs them, so that a test can build its own.

#include "SwFind.h"
#include "SwPreferences.h"
#include "SwPrintSettings.h"
#include "program/XeProgramContext.h"

#include <memory>

class QPrinter;

class SwContext : public XeProgramContext
{
public:
    explicit SwContext(UiServices &ui);
    ~SwContext();

    // The printer of "&Imposta stampante..." and "Stam&pa", made on first use.
    QPrinter &printer();

    SwPreferences prefs;
    SwFindState find;
    // Started by Nodeweave, or handed a text by it: "&Ritorna ad Arvendo
    // Nodeweave" is shown.
    bool calledByNodeweave = false;
    // The print dialog's choices, kept while the program runs.
    SwPrintSettings print;

private:
    std::unique_ptr<QPrinter> mPrinter;
};
