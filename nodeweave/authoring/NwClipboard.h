#pragma once
// The editor's clipboards, program-wide and in memory only: a window or
// page objects, a whole node, the links of a browser frame, which of them
// "&Incolla" pastes, and the node the last "&Copia" was made in. Made once
// at start-up (NwContext::PrepareClipboard) and kept until the program ends,
// so a node or a window can be carried from one document into another.

#include "clipboard/FrameLinkClipboard.h"
#include "clipboard/NodeClipboard.h"
#include "clipboard/WindowClipboard.h"

struct NwClipboard
{
    // What "&Incolla" pastes (ClipboardKind).
    enum Kind { Nothing = 0, Window = 1, Objects = 2, FrameLinks = 3 };

    WindowClipboard window;
    NodeClipboard node;
    FrameLinkClipboard frameLinks;
    int ClipboardKind = Nothing;
    int copiedInNode = 0;          // the node of the last "&Copia"
    QString copiedInDocument;      // and its document
};
