#pragma once
// Puts a ready-made button - a favourite dragged onto the page, or one
// chosen in the button library - into a background or image window of the
// current node: the author gives it its links first (the link dialog on an
// empty set; cancelling adds nothing, OK adds the button
// with the links given, none included), then its pictures, pointer, sound and
// frames are copied into the document folder (never over a different file of
// the same name) and the button, referring to the copies, joins the window
// after one undo state. No widgets of its own.

#include "XeButton.h"
#include "XeHandle.h"

#include <QPoint>
#include <QString>

class NwContext;
class XeWindow;

class NwButtonInsert
{
public:
    explicit NwButtonInsert(NwContext &context) : mCtx(context) {}

    // Why `window` cannot take buttons, in the words shown to the author;
    // "" when it can.
    static QString Refusal(const XeWindow &window);

    // Inserts a copy of `button` with its top-left corner at `topLeft`
    // (twips inside the window). The new button's handle; an invalid one
    // when the author cancelled or a file could not be copied (said).
    XeObjectHandle Insert(const XeWindowHandle &window, const XeButton &button, const QPoint &topLeft);

private:
    NwContext &mCtx;
};
