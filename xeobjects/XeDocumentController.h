#pragma once
// The open Nodeweave document and every change made to it. The controller
// owns the XeDocument; everybody else reads it through Model() and changes
// it only through the controller, which applies the edit, counts it against
// the clean state and announces it once. A listener that keeps something
// that an edit is about to destroy (a viewer bound to a window, a cached
// pointer) lets go of it in the "about to" signal and finds its objects
// again by handle (XeHandle.h) afterwards.
//
// "Modified" is never set by hand: every edit gives the document a new
// state number, Load, Reset and Save mark the current one clean, and the
// document is modified whenever its state is not the clean one. An undo
// returns to the state the snapshot was taken in, so undoing the only change
// since the last save leaves the document unmodified again.
//
// Undo is one level deep and works on deep copies of one node: SaveUndo
// before a direct change, BeginChange before a dialog that edits in place
// and CommitChange when it reports a change, UndoNode to put the copy back.

#include "XeDocument.h"
#include "XeHandle.h"

#include <QObject>

#include <functional>
#include <memory>

class XeDocumentController : public QObject
{
    Q_OBJECT
public:
    // Each edit returns false when it changed nothing; nothing is announced then.
    using DocumentEdit = std::function<bool(XeDocument &)>;
    using NodeEdit = std::function<bool(XeNode &)>;
    using WindowEdit = std::function<bool(XeWindow &)>;

    explicit XeDocumentController(QObject *parent = nullptr);
    ~XeDocumentController() override;

    const XeDocument &Model() const { return mDocument; }

    // --- the whole document
    // Reads `path`. On failure the open document stays as it was and
    // LastError() says why. A file of the previous release loads
    // modified, so that the next save upgrades it.
    bool Load(const QString &path);
    // Empties the document (no nodes, no file) and lets `fill` build the new
    // one; what it builds is the clean state.
    void Reset(const std::function<void(XeDocument &)> &fill = {});
    // Takes a document read aside whole - nodes, file, format and source -
    // as the open one; the old one (with its source, which lets go of its
    // unpacked files when it ends) is left in `loaded`. Clean afterwards,
    // except a file of the previous release, which saving upgrades.
    void Adopt(XeDocument &loaded);
    // Writes the document, to `path` when given (it keeps its old name when
    // that fails); the state saved becomes the clean one. `namesFrom`
    // writes the names the document uses as seen from that folder instead
    // of the file's own: a model copied whole into a new folder.
    bool Save(const QString &path = {}, const QString &namesFrom = {});
    // Where the open document's files come from: the source is runtime
    // state, not part of the file, so setting it is no edit.
    XeDocSource &Source() { return mDocument.Source; }
    // Why the last Load or Save failed, in Italian.
    QString LastError() const { return mLastError; }

    // --- edits
    // Appends an empty node; its number, 0 when the document is full.
    int AppendNode();
    // Makes node `node` new and empty again (nodeAboutToBeReplaced, nodeReplaced).
    bool ClearNode(int node);
    // Makes node `node` a full copy of `source`, which may belong to another
    // document (nodeAboutToBeReplaced, nodeReplaced).
    bool ReplaceNode(int node, const XeNode &source);
    // Preferences, variables and other settings of the whole document.
    bool EditDocument(const DocumentEdit &edit);
    // A node's own settings (sound, properties, start links, description).
    bool EditNode(int node, const NodeEdit &edit);
    // One window and its buttons, fields and links.
    bool EditWindow(const XeWindowHandle &window, const WindowEdit &edit);
    // Appends `window` to `node`; the handle of the stored window, invalid
    // when there is no such node.
    XeWindowHandle AddWindow(int node, bool primary, std::unique_ptr<XeWindow> window);
    bool RemoveWindow(const XeWindowHandle &window);

    // --- undo
    void SaveUndo(int node);
    void BeginChange(int node);
    // Keeps the copy BeginChange took as the undo state; without one it does nothing.
    void CommitChange();
    // Puts the undo state back into its node; false when there is none.
    bool UndoNode();
    // Forgets the undo state (leaving the node, inserting a window...).
    void DiscardUndo();
    bool CanUndo() const { return bool(mUndo.Copy); }
    // The node the undo state belongs to, 0 when there is none.
    int UndoNodeNumber() const { return mUndo.Copy ? mUndo.Node : 0; }

    bool Modified() const { return mState != mCleanState; }

signals:
    void documentAboutToBeReset();
    void documentReset();
    void documentEdited();
    void nodeAdded(int node);
    void nodeAboutToBeReplaced(int node);
    void nodeReplaced(int node);
    void nodeEdited(int node);
    void windowAdded(const XeWindowHandle &window);
    void windowAboutToBeRemoved(const XeWindowHandle &window);
    void windowRemoved(const XeWindowHandle &window);
    void windowEdited(const XeWindowHandle &window);
    void modifiedChanged(bool modified);
    void undoAvailableChanged(bool available);

private:
    struct Snapshot
    {
        int Node = 0;
        std::unique_ptr<XeNode> Copy;
        quint64 State = 0;        // the document's state when the copy was taken
        bool OtherEdits = false;  // something outside the node changed since
    };

    Snapshot snapshotOf(int node) const;
    // A new state for a change that touched `node` (0: the whole document).
    void changed(int node);
    void setState(quint64 state);
    void markClean();
    void setUndo(Snapshot snapshot);

    XeDocument mDocument;
    XeDocument mUndoStore;      // owner of the copies, never saved
    QString mLastError;
    quint64 mState = 0;
    quint64 mCleanState = 0;
    quint64 mLastState = 0;     // the highest state number given out
    Snapshot mPending;
    Snapshot mUndo;
};
