/*
 * Keeps the open document behind a single state counter and announces every change to it through
 * signals. Each edit ends in changed(), which takes a number never given out before from
 * mLastState and makes it current through setState. markClean records the current number as the
 * clean one, and Modified() compares the two, so modifiedChanged fires only when the answer
 * actually flips. Undo snapshots are deep copies of one node, cloned against mUndoStore and tagged
 * with the state they were taken in, so UndoNode can return the document to exactly that state
 * number.
 */
#include "XeDocumentController.h"

#include "XeUtility.h"

XeDocumentController::XeDocumentController(QObject *parent) : QObject(parent)
{
    // Listeners may queue the announcements.
    qRegisterMetaType<XeWindowHandle>();
    qRegisterMetaType<XeObjectHandle>();
}

XeDocumentController::~XeDocumentController() = default;

// --- states

void XeDocumentController::setState(quint64 state)
{
    // Only a change of the answer is announced: with clean state 5, going from state 6 to 7 keeps
    // the document modified and emits nothing.
    const bool wasModified = Modified();
    mState = state;
    if (Modified() != wasModified)
        emit modifiedChanged(Modified());
}

void XeDocumentController::changed(int node)
{
    // A snapshot of another node still holds a valid copy, but the state number it recorded no
    // longer describes the document. OtherEdits makes UndoNode draw a new state instead of
    // restoring the old one. Snapshots only exist for nodes from 1, so a whole-document change
    // (node 0) always sets it.
    if (mUndo.Copy && node != mUndo.Node)
        mUndo.OtherEdits = true;
    if (mPending.Copy && node != mPending.Node)
        mPending.OtherEdits = true;
    // Counting from mLastState rather than mState keeps numbers unique after an undo: clean 3,
    // edit gives 4, undo returns to 3, the next edit gets 5, never 4 again.
    setState(++mLastState);
}

void XeDocumentController::markClean()
{
    const bool wasModified = Modified();
    mCleanState = mState;
    if (wasModified)
        emit modifiedChanged(false);
}

// --- the whole document

bool XeDocumentController::Load(const QString &path)
{
    // Read aside first: listeners hear of a reset only when there is one.
    XeDocument loaded;
    // The new file is read into a local document, so a failure leaves mDocument and every listener
    // untouched.
    if (!loaded.Open(path) || !loaded.Load()) {
        mLastError = loaded.LastError();
        return false;
    }
    // The files still come from where they came from.
    loaded.Source = mDocument.Source;
    // The copied source is told the folder of the newly read file.
    loaded.Source.SetDocFolder(loaded.Path());
    Adopt(loaded);
    return true;
}

void XeDocumentController::Reset(const std::function<void(XeDocument &)> &fill)
{
    // Listeners hear "about to" before anything is cleared, so they can drop pointers into the old
    // nodes. Clear keeps the file name, hence the explicit SetFileName, and the snapshots are
    // dropped because they name nodes of the old document.
    emit documentAboutToBeReset();
    mDocument.Clear();
    mDocument.SetFileName(QString());
    mDocument.Source = XeDocSource();
    if (fill)
        fill(mDocument);
    mPending = {};
    setUndo({});
    // What `fill` built gets a fresh state number, which markClean then makes the clean one.
    setState(++mLastState);
    markClean();
    emit documentReset();
}

void XeDocumentController::Adopt(XeDocument &loaded)
{
    emit documentAboutToBeReset();
    mDocument.Swap(loaded);
    mLastError.clear();
    mPending = {};
    setUndo({});
    setState(++mLastState);
    // Marking clean before the check below lets a previous-release file end one state past clean,
    // so Modified() is true and modifiedChanged(true) fires.
    markClean();
    if (mDocument.GetModified())
        setState(++mLastState); // a file of the previous release: saving upgrades it
    emit documentReset();
}

bool XeDocumentController::Save(const QString &path, const QString &namesFrom)
{
    // The former full path is kept so that a failed save under a new name can give the document
    // its old name back; markClean runs only on success, so a failed save leaves it modified.
    const QString oldPath = mDocument.FullPath();
    if (!path.isEmpty())
        mDocument.SetFileName(path);
    if (!mDocument.Save(namesFrom)) {
        mLastError = mDocument.LastError();
        if (!path.isEmpty())
            mDocument.SetFileName(oldPath);
        return false;
    }
    mLastError.clear();
    markClean();
    return true;
}

// --- edits

int XeDocumentController::AppendNode()
{
    // AddNode appends at the end, so the new node's number equals the new NodeCount().
    if (!mDocument.AddNode())
        return 0; // the document is full
    const int node = mDocument.NodeCount();
    changed(node);
    emit nodeAdded(node);
    return node;
}

bool XeDocumentController::ClearNode(int node)
{
    if (!mDocument.Nodes(node))
        return false;
    emit nodeAboutToBeReplaced(node);
    mDocument.ClearNode(node);
    changed(node);
    emit nodeReplaced(node);
    return true;
}

bool XeDocumentController::ReplaceNode(int node, const XeNode &source)
{
    XeNode *target = mDocument.Nodes(node);
    // A node is never initialized from itself; the call answers false and announces nothing.
    if (!target || target == &source)
        return false;
    emit nodeAboutToBeReplaced(node);
    target->Initialize(source, &mDocument);
    changed(node);
    emit nodeReplaced(node);
    return true;
}

bool XeDocumentController::EditDocument(const DocumentEdit &edit)
{
    if (!edit(mDocument))
        return false;
    // Node 0 marks any pending or undo snapshot as having other edits, since a whole-document
    // change is not part of a node copy.
    changed(0);
    emit documentEdited();
    return true;
}

bool XeDocumentController::EditNode(int node, const NodeEdit &edit)
{
    XeNode *target = mDocument.Nodes(node);
    if (!target || !edit(*target))
        return false;
    changed(node);
    emit nodeEdited(node);
    return true;
}

bool XeDocumentController::EditWindow(const XeWindowHandle &window, const WindowEdit &edit)
{
    XeWindow *target = mDocument.Window(window);
    if (!target || !edit(*target))
        return false;
    changed(window.Node);
    emit windowEdited(window);
    return true;
}

XeWindowHandle XeDocumentController::AddWindow(int node, bool primary, std::unique_ptr<XeWindow> window)
{
    XeNode *target = mDocument.Nodes(node);
    // A null window or missing node yields an empty handle. The id is read from the stored window,
    // because the argument has been moved away by then.
    if (!target || !window)
        return {};
    const XeWindow *stored = target->AddWindow(primary, std::move(window));
    const XeWindowHandle handle{node, stored->Id};
    changed(node);
    emit windowAdded(handle);
    return handle;
}

bool XeDocumentController::RemoveWindow(const XeWindowHandle &window)
{
    const XeWindow *target = mDocument.Window(window);
    if (!target)
        return false;
    // Viewers release the window before it goes; the node lookup cannot fail here because Window()
    // found the window inside it.
    emit windowAboutToBeRemoved(window);
    mDocument.Nodes(window.Node)->RemoveWindow(target);
    changed(window.Node);
    emit windowRemoved(window);
    return true;
}

// --- undo

XeDocumentController::Snapshot XeDocumentController::snapshotOf(int node) const
{
    Snapshot snapshot;
    const XeNode *source = mDocument.Nodes(node);
    if (!source)
        return snapshot;
    snapshot.Node = node;
    // The copy is attached to mUndoStore rather than the open document; the cast is needed because
    // snapshotOf is const.
    snapshot.Copy = source->Clone(const_cast<XeDocument *>(&mUndoStore));
    snapshot.State = mState;
    return snapshot;
}

void XeDocumentController::setUndo(Snapshot snapshot)
{
    const bool was = CanUndo();
    mUndo = std::move(snapshot);
    if (CanUndo() != was)
        emit undoAvailableChanged(CanUndo());
}

void XeDocumentController::SaveUndo(int node)
{
    Snapshot snapshot = snapshotOf(node);
    // A missing node is only logged; the undo state already held stays as it was.
    if (!snapshot.Copy) {
        XeUtility::Log(QStringLiteral("XeDocumentController.SaveUndo: nodo inesistente (%1)").arg(node));
        return;
    }
    setUndo(std::move(snapshot));
}

void XeDocumentController::BeginChange(int node)
{
    // The pending snapshot is replaced even when the node is missing, which leaves it empty, so a
    // later CommitChange does nothing.
    mPending = snapshotOf(node);
    if (!mPending.Copy)
        XeUtility::Log(QStringLiteral("XeDocumentController.BeginChange: nodo inesistente (%1)").arg(node));
}

void XeDocumentController::CommitChange()
{
    if (!mPending.Copy)
        return;
    setUndo(std::move(mPending));
    mPending = {};
}

bool XeDocumentController::UndoNode()
{
    // When the snapshot's node has gone, the undo state is dropped and false returned. Example:
    // save at state 3, SaveUndo, one edit makes state 4, UndoNode restores state 3 and the
    // document is clean again; had another node been edited meanwhile, a new state is drawn and it
    // stays modified.
    XeNode *target = mUndo.Copy ? mDocument.Nodes(mUndo.Node) : nullptr;
    if (!target) {
        setUndo({});
        return false;
    }
    Snapshot undo;
    // Moving the snapshot out empties mUndo before the node is replaced, so the changed() call
    // below cannot mark it, and undo is announced unavailable.
    std::swap(undo, mUndo);
    emit undoAvailableChanged(false);
    emit nodeAboutToBeReplaced(undo.Node);
    target->Initialize(*undo.Copy, &mDocument);
    // Back to the state of the copy, unless something else changed meanwhile.
    if (undo.OtherEdits)
        changed(undo.Node);
    else
        setState(undo.State);
    emit nodeReplaced(undo.Node);
    return true;
}

void XeDocumentController::DiscardUndo()
{
    // The pending copy goes too, so a later CommitChange cannot bring back a snapshot taken before
    // the discard.
    mPending = {};
    setUndo({});
}
