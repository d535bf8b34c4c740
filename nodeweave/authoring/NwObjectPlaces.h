#pragma once
// Where a window and the objects inside it (buttons, text fields, image
// fields) are, in twips, and putting them somewhere else: the model side of
// hitting, moving and sizing on the page. Windows in twips of the page,
// objects in twips of their window's object area.

#include "XeHandle.h"

#include <QPoint>
#include <QRect>

class XeWindow;

namespace NwObjectPlaces {

QRect Of(const XeWindow &window);
// Empty when the window no longer holds the object.
QRect Of(const XeWindow &window, const XeObjectHandle &object);
// The topmost object at `inWindow`: buttons first, then (on a background)
// text fields and image fields; nothing hit gives an invalid handle.
XeObjectHandle At(const XeWindow &window, const XeWindowHandle &handle, const QPoint &inWindow);
// False when it stands there already or is gone.
bool Put(XeWindow &window, const QRect &rect);
bool Put(XeWindow &window, const XeObjectHandle &object, const QRect &rect);

} // namespace NwObjectPlaces
