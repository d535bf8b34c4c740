/*
 * Reads and writes the twip rectangles of windows and of their buttons, text fields and image
 * fields, all of which carry Left, top, Width and Height members, through two shared templates.
 * Hit testing scans each object list from its end, so the object drawn last wins. A moved object
 * reaches its window again only through the window's Set calls, and only when its rectangle really
 * changed.
 */
#include "NwObjectPlaces.h"

#include "XeWindow.h"

namespace {

template<class T> QRect placeOf(const T &object)
{
    return QRect(object.Left, object.top, object.Width, object.Height);
}

template<class T> bool moveTo(T &object, const QRect &rect)
{
    // An equal rectangle is left unwritten and gives false, which lets Put report that the object
    // already stands there.
    if (placeOf(object) == rect)
        return false;
    object.Left = rect.x();
    object.top = rect.y();
    object.Width = rect.width();
    object.Height = rect.height();
    return true;
}

// Walks from the last element down, so of two overlapping objects the later one in the list is
// found; 0 means nothing contains the point.
template<class List> qint16 topmostAt(const List &objects, const QPoint &at)
{
    for (qsizetype i = objects.size() - 1; i >= 0; --i)
        if (placeOf(objects.at(i)).contains(at))
            return objects.at(i).Id;
    return 0;
}

} // namespace

QRect NwObjectPlaces::Of(const XeWindow &window)
{
    return placeOf(window);
}

QRect NwObjectPlaces::Of(const XeWindow &window, const XeObjectHandle &object)
{
    switch (object.ObjectKind) {
    case XeObjectHandle::Button:
        if (const auto b = window.ButtonById(object.Id))
            return placeOf(*b);
        break;
    case XeObjectHandle::TextField:
        if (const auto f = window.TextFieldById(object.Id))
            return placeOf(*f);
        break;
    case XeObjectHandle::ImageField:
        if (const auto f = window.ImageFieldById(object.Id))
            return placeOf(*f);
        break;
    default:
        break;
    }
    return {};
}

XeObjectHandle NwObjectPlaces::At(const XeWindow &window, const XeWindowHandle &handle, const QPoint &inWindow)
{
    // Buttons are tested on every window kind; any window that is not a background returns here,
    // so its fields are never hit.
    if (const qint16 id = topmostAt(window.Btn(), inWindow))
        return {handle, XeObjectHandle::Button, id};
    if (window.WinType != XeWindow::Background)
        return {};
    if (const qint16 id = topmostAt(window.Txf(), inWindow))
        return {handle, XeObjectHandle::TextField, id};
    if (const qint16 id = topmostAt(window.Imf(), inWindow))
        return {handle, XeObjectHandle::ImageField, id};
    return {};
}

bool NwObjectPlaces::Put(XeWindow &window, const QRect &rect)
{
    return moveTo(window, rect);
}

bool NwObjectPlaces::Put(XeWindow &window, const XeObjectHandle &object, const QRect &rect)
{
    switch (object.ObjectKind) {
    case XeObjectHandle::Button:
        // SetButton runs only when the button exists and moveTo changed its rectangle, and Put
        // returns what SetButton reports; the two field cases work the same way.
        if (auto b = window.ButtonById(object.Id); b && moveTo(*b, rect))
            return window.SetButton(*b);
        return false;
    case XeObjectHandle::TextField:
        if (auto f = window.TextFieldById(object.Id); f && moveTo(*f, rect))
            return window.SetTextField(*f);
        return false;
    case XeObjectHandle::ImageField:
        if (auto f = window.ImageFieldById(object.Id); f && moveTo(*f, rect))
            return window.SetImageField(*f);
        return false;
    default:
        return false;
    }
}
