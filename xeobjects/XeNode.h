#pragma once
// One node of a document: its windows in drawing order (1-based), its sound,
// reader state and settings.

#include "XeNodeProp.h"
#include "XeWindow.h"

#include <QString>

#include <memory>
#include <vector>

class XeDocument;

class XeNode
{
public:
    enum NodeState { Deleted = 0, Normal = 1 };

    explicit XeNode(XeDocument *document = nullptr) : mDocument(document) {}
    XeNode(const XeNode &) = delete;
    XeNode &operator=(const XeNode &) = delete;

    // Becomes a full copy of `source` (windows included) belonging to `document`.
    void Initialize(const XeNode &source, XeDocument *document);
    std::unique_ptr<XeNode> Clone(XeDocument *document) const;
    XeDocument *Document() const { return mDocument; }
    void SetDocument(XeDocument *document);
    // No windows, default settings; the node stays where it is.
    void Clear();

    QString SndFile;          // full path in memory
    bool Visited = false;     // reader state, not stored
    bool Memorized = false;
    qint32 State = Normal;
    bool CanBeFound = true;   // listed by the node search
    QString Description;      // "|"-separated per language
    XeNodeProp Prop;

    int WinCount() const { return int(mWin.size()); }
    XeWindow *Win(int index) const;   // from 1; nullptr outside
    // Appends, taking ownership. An id of 0, or one another window of the
    // node has, becomes the next free id. Returns the stored window.
    XeWindow *AddWindow(bool primary, std::unique_ptr<XeWindow> window);
    // Removes window `index` (from 1); false outside.
    bool RemoveWindow(int index);
    bool RemoveWindow(const XeWindow *window);
    // Moves window `from` to position `to` (both from 1).
    bool ShiftWindow(int from, int to);
    int IndexOf(const XeWindow *window) const;   // from 1; 0 when absent

    XeWindow *FindWinById(qint16 id) const;
    // The links bearing `id` in the first window that has any.
    XeLinkSet FindLnkById(qint16 id) const;
    // Index of the node's primary window of that kind, 0 when none.
    int PrimaryPresent(int kind) const;
    qint16 NextWindowId() const;

    // Every file the node uses: its sound, the files its start links name
    // (resolved against the document's folder), then each window's files.
    QStringList Files() const;

private:
    XeDocument *mDocument = nullptr;
    std::vector<std::unique_ptr<XeWindow>> mWin;
};
