#pragma once
// Scribewell's program-wide objects, created once at start-up and handed to
// whoever needs them, so that a test can build its own.

#include "SwFind.h"
#include "SwPreferences.h"
#include "program/XeProgramContext.h"

class SwContext : public XeProgramContext
{
public:
    explicit SwContext(UiServices &ui);

    SwPreferences prefs;
    SwFindState find;
    // Started by Nodeweave, or handed a text by it: "&Ritorna ad Arvendo
    // Nodeweave" is shown.
    bool calledByNodeweave = false;
};
