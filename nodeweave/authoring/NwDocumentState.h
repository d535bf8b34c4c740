#pragma once
// What the main window needs to know of the open document: whether one is
// open, where it lives, how many nodes it has and which one is shown.
// Integration point: the document model takes this place when documents
// can be opened; until then tests set the values directly.

#include <QString>

struct NwDocumentState
{
    bool open = false;
    QString path;      // the document file
    int nodeCount = 0;
    int currentNode = 0;
    bool modified = false;
};
