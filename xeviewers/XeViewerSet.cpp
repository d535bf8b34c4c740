/*
 * Keeps window–viewer pairs in a list, each viewer held by a QPointer so that a deleted viewer
 * reads as null. Most lookups first drop such entries, which is why the list is mutable and const
 * methods may shrink it.
 */
#include "XeViewerSet.h"

void XeViewerSet::dropDeleted() const
{
    mEntries.removeIf([](const Entry &e) { return e.Viewer.isNull(); });
}

void XeViewerSet::Bind(const XeWindowHandle &window, IXeViewer *viewer)
{
    // Removing any entry of either side first keeps the pairing one to one. A null viewer or an
    // invalid handle then just leaves the window unbound.
    mEntries.removeIf([&](const Entry &e) { return e.Window == window || e.Viewer == viewer; });
    if (!viewer || !window.IsValid())
        return;
    viewer->Bind(window);
    mEntries.append({window, viewer});
}

IXeViewer *XeViewerSet::Viewer(const XeWindowHandle &window) const
{
    dropDeleted();
    for (const Entry &e : mEntries)
        if (e.Window == window)
            return e.Viewer.data();
    return nullptr;
}

XeWindowHandle XeViewerSet::WindowOf(const IXeViewer *viewer) const
{
    dropDeleted();
    for (const Entry &e : mEntries)
        if (e.Viewer.data() == viewer)
            return e.Window;
    return {};
}

void XeViewerSet::Unbind(const XeWindowHandle &window)
{
    // A copy: `window` may be the viewer's own handle, which Unbind clears.
    const XeWindowHandle target = window;
    // Unbind does not run dropDeleted first, so each pointer is tested before use.
    for (const Entry &e : std::as_const(mEntries))
        if (e.Window == target && e.Viewer)
            e.Viewer->Unbind();
    mEntries.removeIf([&](const Entry &e) { return e.Window == target; });
}

QList<IXeViewer *> XeViewerSet::UnbindNode(int node)
{
    dropDeleted();
    QList<IXeViewer *> unbound;
    for (const Entry &e : std::as_const(mEntries))
        if (e.Window.Node == node) {
            // No entry's viewer is null here, because dropDeleted ran just before.
            e.Viewer->Unbind();
            unbound.append(e.Viewer.data());
        }
    mEntries.removeIf([node](const Entry &e) { return e.Window.Node == node; });
    return unbound;
}

int XeViewerSet::Count() const
{
    dropDeleted();
    return int(mEntries.size());
}
