#pragma once
// Stable names for model objects. Pages, selections, dialogs and undo keep
// these instead of pointers into the model: a handle survives an undo that
// replaces the whole node, and simply finds nothing when its object is gone.

#include <QtGlobal>
#include <QHashFunctions>
#include <QMetaType>

// One window: its node (from 1) and its id inside that node.
struct XeWindowHandle
{
    int Node = 0;
    qint16 WindowId = 0;

    bool IsValid() const { return Node > 0 && WindowId > 0; }
    friend bool operator==(const XeWindowHandle &, const XeWindowHandle &) = default;
};

// One object of a window, or the window itself (kind Window, Id 0).
struct XeObjectHandle
{
    enum Kind { Window = 0, Button = 1, Link = 2, TextField = 3, ImageField = 4 };

    XeWindowHandle Win;
    Kind ObjectKind = Window;
    qint16 Id = 0;

    static XeObjectHandle ForWindow(const XeWindowHandle &window) { return {window, Window, 0}; }
    bool IsValid() const { return Win.IsValid() && (ObjectKind == Window || Id > 0); }
    bool IsWindow() const { return ObjectKind == Window; }
    friend bool operator==(const XeObjectHandle &, const XeObjectHandle &) = default;
};

inline size_t qHash(const XeWindowHandle &h, size_t seed = 0)
{
    return qHashMulti(seed, h.Node, h.WindowId);
}

inline size_t qHash(const XeObjectHandle &h, size_t seed = 0)
{
    return qHashMulti(seed, h.Win, int(h.ObjectKind), h.Id);
}

Q_DECLARE_METATYPE(XeWindowHandle)
Q_DECLARE_METATYPE(XeObjectHandle)
