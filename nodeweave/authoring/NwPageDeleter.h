#pragma once
// Deleting on the page: the selected objects with the windows their links
// show, a primary window, the whole content of the node ("&Elimina",
// "E&limina" > "&Tutto"), and the deletions a paste makes without asking.
// Every change goes to the document controller after an undo state is
// taken; the page and the selection follow.

#include "XeHandle.h"

#include <QList>

#include <memory>

class NwContext;
class NwNodeDisplay;
class NwPageEditor;
class XeWindow;
class XeWinBrowser;

class NwPageDeleter
{
public:
    NwPageDeleter(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor);

    // "&Elimina": the selected objects, else the selected window.
    void DeleteObject();
    // "E&limina" > "&Tutto".
    void DeleteAll();
    // "E&limina" > "&Suono": the current node's sound.
    void DeleteSound();

    // --- without asking, for commands that took the undo state already
    // Removes a primary window and the windows its links show.
    void DeleteWindow(const XeWindowHandle &window);
    // Removes objects of one window and the windows their links show.
    void DeleteObjects(const QList<XeObjectHandle> &objects);
    // The ids of the windows of `window`'s node that links of `window` show
    // (all of its links, or those of the objects named).
    static QList<qint16> ShownWindows(const XeWindow &window, const QList<XeObjectHandle> &objects = {});
    static bool HasLinks(const XeWindow &window);
    // Removes the links of one browser frame and the windows they show.
    void DeleteFrameLinks(const XeWindowHandle &window, qint16 linkId);
    // The selected frame of `browser` runs the links bearing `linkId`: the
    // viewer and the browser file say so. A browser showing a folder, or a
    // file outside the document's folder, first gets a browser file of the
    // document's own ("foto.brw"), since only that file can hold the links.
    void StoreFrameLink(const XeWindowHandle &window, XeWinBrowser &browser, qint16 linkId);

    // A copy of `window` without buttons, fields and links.
    static std::unique_ptr<XeWindow> WithoutObjects(const XeWindow &window);
    // `into` takes the buttons and fields of `from` (where its kind has them).
    static void TakeObjects(XeWindow &into, const XeWindow &from);

private:
    void deleteShown(int node, const QList<qint16> &ids);
    void ownBrowserFile(const XeWindowHandle &window, const XeWinBrowser &browser);

    NwContext &mCtx;
    NwNodeDisplay &mDisplay;
    NwPageEditor &mEditor;
};
