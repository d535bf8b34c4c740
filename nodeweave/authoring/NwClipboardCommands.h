#pragma once
// "&Annulla", "&Copia", "&Taglia", "&Incolla", "Co&pia nodo" and
// "Incolla &nodo" with "&Tutto", "Solo &finestre", "Solo &collegamenti".
// Copies go to the program's clipboards (NwClipboard), pastes to the
// document controller after an undo state is taken; a paste from another
// document folder brings the files along (XeFileImport). The menu states
// these commands change are the page controller's. No widgets of its own.

#include "XeHandle.h"

#include <QPoint>

class NwContext;
class NwNodeDisplay;
class NwPageDeleter;
class NwPageEditor;
class XeFileImport;
class XeNode;
class XeWindow;

class NwClipboardCommands
{
public:
    NwClipboardCommands(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor, NwPageDeleter &deleter);

    void Undo();
    // False when nothing was copied (refused, or nothing selected).
    bool Copy();
    // Copy, then delete what was copied; nothing when the copy failed.
    void Cut();
    void Paste();
    // Not guarded for its emptiness test; the copy runs guarded.
    void CopyNode();
    // Ask first (not guarded), then run guarded.
    void PasteNodeAll();
    void PasteNodeWindows();
    void PasteNodeLinks();

    // The links of the selected frame of a browser window; false when it
    // has none to copy.
    bool CopyFrameLinks(const XeWindowHandle &window);
    void PasteFrameLinks(const XeWindowHandle &window);

private:
    bool copySelection();
    void pasteWindow();
    void pasteObjects();
    // Where pasted objects land inside `window`: the author's last press.
    QPoint insertionPoint(const XeWindowHandle &window) const;
    // The selected window when it takes buttons; else the refusal shown.
    const XeWindow *buttonWindow(const QString &wrongKindText, bool warnWrongKind);
    // True when the node has no windows or the author confirms `question`.
    bool confirmOver(const XeNode &target, const QString &question);
    // Takes the undo state and puts a copy of `with` in place of the node.
    void replaceNode(int node, const XeNode &with);
    void reportFiles(const XeFileImport &import);
    void setPasteEnabled(bool on);
    void information(const QString &text);
    void warning(const QString &text);
    int currentNode() const;

    NwContext &mCtx;
    NwNodeDisplay &mDisplay;
    NwPageEditor &mEditor;
    NwPageDeleter &mDeleter;
};
