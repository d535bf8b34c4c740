/*
 * Holds a node's settings and an owned, ordered list of windows that callers address by 1-based
 * position. Copying goes through Initialize and Clone, which clone every window into the target
 * document; SetDocument passes the document pointer down to the windows. Window ids are kept
 * positive and unique within the node when windows are added. Lookups by id and by kind scan the
 * windows in drawing order.
 */
#include "XeNode.h"

#include "XeDocument.h"
#include "XeNextFreeId.h"
#include "links/LinkData.h"

#include <QSet>

void XeNode::Initialize(const XeNode &source, XeDocument *document)
{
    // Copying a node onto itself would clear its own window list before reading it, so it only
    // moves to the new document.
    if (&source == this) {
        SetDocument(document);
        return;
    }
    SndFile = source.SndFile;
    Visited = source.Visited;
    Memorized = source.Memorized;
    State = source.State;
    CanBeFound = source.CanBeFound;
    Description = source.Description;
    Prop = source.Prop;
    mDocument = document;
    // The old windows are destroyed before the clones are made.
    mWin.clear();
    mWin.reserve(source.mWin.size());
    for (const auto &w : source.mWin)
        mWin.push_back(w->Clone(document));
}

std::unique_ptr<XeNode> XeNode::Clone(XeDocument *document) const
{
    auto copy = std::make_unique<XeNode>(document);
    copy->Initialize(*this, document);
    return copy;
}

void XeNode::SetDocument(XeDocument *document)
{
    mDocument = document;
    for (const auto &w : mWin)
        w->SetDocument(document);
}

void XeNode::Clear()
{
    mWin.clear();
    SndFile.clear();
    Visited = false;
    Memorized = false;
    State = Normal;
    CanBeFound = true;
    Description.clear();
    Prop = XeNodeProp();
}

XeWindow *XeNode::Win(int index) const
{
    return index >= 1 && index <= WinCount() ? mWin[size_t(index - 1)].get() : nullptr;
}

qint16 XeNode::NextWindowId() const
{
    return XeNextFreeId(mWin, [](const auto &w) { return w->Id; });
}

XeWindow *XeNode::AddWindow(bool primary, std::unique_ptr<XeWindow> window)
{
    if (!window)
        return nullptr;
    window->Primary = primary;
    // An id of 0 or below, or one already used by another window, is replaced by one above the
    // highest in use.
    if (window->Id <= 0 || FindWinById(window->Id))
        window->Id = NextWindowId();
    // An added window always follows the node's document, whatever it held before.
    window->SetDocument(mDocument);
    mWin.push_back(std::move(window));
    return mWin.back().get();
}

bool XeNode::RemoveWindow(int index)
{
    if (index < 1 || index > WinCount())
        return false;
    mWin.erase(mWin.begin() + (index - 1));
    return true;
}

bool XeNode::RemoveWindow(const XeWindow *window)
{
    return RemoveWindow(IndexOf(window));
}

bool XeNode::ShiftWindow(int from, int to)
{
    if (from < 1 || from > WinCount() || to < 1 || to > WinCount())
        return false;
    // The window is taken out first, so `to` counts positions in the shortened list. Moving 1 to 3
    // among three windows puts it last.
    auto moving = std::move(mWin[size_t(from - 1)]);
    mWin.erase(mWin.begin() + (from - 1));
    mWin.insert(mWin.begin() + (to - 1), std::move(moving));
    return true;
}

int XeNode::IndexOf(const XeWindow *window) const
{
    for (size_t i = 0; i < mWin.size(); ++i) {
        if (mWin[i].get() == window)
            return int(i + 1);
    }
    return 0;
}

XeWindow *XeNode::FindWinById(qint16 id) const
{
    for (const auto &w : mWin) {
        if (w->Id == id)
            return w.get();
    }
    return nullptr;
}

// The search stops at the first window with a non-empty set, so matches in later windows are not
// merged in.
XeLinkSet XeNode::FindLnkById(qint16 id) const
{
    for (const auto &w : mWin) {
        XeLinkSet set = w->FindLnkById(id);
        if (!set.isEmpty())
            return set;
    }
    return {};
}

int XeNode::PrimaryPresent(int kind) const
{
    for (size_t i = 0; i < mWin.size(); ++i) {
        if (mWin[i]->Primary && mWin[i]->WinType == kind)
            return int(i + 1);
    }
    return 0;
}

QStringList XeNode::Files() const
{
    QStringList files;
    if (!SndFile.isEmpty())
        files += SndFile;
    // Start-link files are resolved against the document's path. With no document, an empty path
    // is passed.
    files += LinkData::Files(Prop.StartLink, mDocument ? mDocument->Path() : QString());
    for (const auto &w : mWin)
        files += w->Files();
    return files;
}
