#pragma once
// The file dialogs of the window kinds: what inserting a window asks
// (title and filters by XeWindow kind), and what the link editor's
// show-window page asks for the window a link shows (its own titles, the
// same filters; a folder for an image browser).

#include "links/LinkFields.h"

#include <QString>

namespace WindowFileDialogs {

struct Dialog
{
    QString title;
    QString filters;   // "description|patterns|" pairs
    bool folder = false;
};

Dialog ForInsertion(int windowKind);
Dialog ForShowWindow(LinkWindowKind kind);

} // namespace WindowFileDialogs
