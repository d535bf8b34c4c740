#pragma once
// The viewers a page shows, each bound to its window by handle. The model
// knows nothing of viewers: the page asks this set which viewer shows a
// window, or which window a viewer shows (for the viewer's mouse events).
// When a node is about to be replaced (undo, a cleared node, a reload) the
// page unbinds that node's viewers and binds them again once the node is
// back; a deleted viewer drops out by itself.

#include "IXeViewer.h"
#include "XeHandle.h"

#include <QList>
#include <QPointer>

class XeViewerSet
{
public:
    // Binds `viewer` to `window`, replacing whatever either was bound to.
    void Bind(const XeWindowHandle &window, IXeViewer *viewer);
    // The viewer of `window`; nullptr when none is bound.
    IXeViewer *Viewer(const XeWindowHandle &window) const;
    // The window `viewer` shows; an invalid handle when it is not bound.
    XeWindowHandle WindowOf(const IXeViewer *viewer) const;
    void Unbind(const XeWindowHandle &window);
    // Unbinds every viewer of `node` and returns them, for the page to
    // hide or bind again.
    QList<IXeViewer *> UnbindNode(int node);
    int Count() const;

private:
    struct Entry
    {
        XeWindowHandle Window;
        QPointer<IXeViewer> Viewer;
    };
    void dropDeleted() const;

    mutable QList<Entry> mEntries;
};
