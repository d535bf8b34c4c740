#pragma once
// Find in the text: what was searched last and how, and the search itself.
// Widget-free; the "Trova" dialog fills the state and the main window asks
// the user (through the UI services) whether to start again from the top.

#include <QString>

class QTextCursor;

struct SwFindState
{
    QString text;           // searched last
    bool forward = true;    // "Avanti" / "Indietro"
    bool fromStart = false; // "Inizio testo" / "Posizione corrente"
    bool matchCase = false; // "Maiuscole/Minuscole"
};

namespace SwFind {

// The selection the "Trova" dialog proposes: 1 to 29 selected characters.
QString proposal(const QTextCursor &selection);

// Searches from `from` (a character position) in the state's direction;
// -1 when nothing is found. Forward a match begins at `from` or later,
// backward it begins before `from`.
int search(const QTextCursor &in, const SwFindState &state, int from);

// Where a search starts. `again` is "Tro&va successivo": forward it first
// moves one character on, so that the current match is passed over.
int startPosition(const QTextCursor &selection, const SwFindState &state, bool again, bool fromStart);

} // namespace SwFind
