#pragma once
// The changes a link undergoes when it runs, so that running it again does
// the same thing without creating anything twice:
// - an ActNewNode link creates its node once and becomes an ActJumpToNode
//   link to that node;
// - an ActShowWindow link creates its window once and keeps the window's id.
// Copies of an ActShowWindow link made for another window forget the id.

#include "XeLink.h"

#include <QList>

class ILinkHost;
class XeLinkSet;
class XeWindow;

namespace LinkRewrite {

// The node an ActNewNode link jumps to. With field 1 empty the node is
// created (a deleted node's number reused first) and the link becomes an
// ActJumpToNode link to it; otherwise field 1 is the node. 0 for a link of
// another code, or when the document made no node (the link is unchanged).
int ResolveNewNode(XeLink &link, ILinkHost &host);

// Makes `link` an ActJumpToNode link to `node`.
void ToJump(XeLink &link, int node);

struct WindowTarget
{
    enum Outcome {
        Existing,    // field 2 named the window
        Created,     // the window was inserted and its id written into the link
        NotCreated,  // insertion inserted nothing; the link is left as it was
        UnknownKind, // no such window kind: the link set stops (logged)
    };
    Outcome outcome = NotCreated;
    int windowId = 0;
};

// The window an ActShowWindow link shows, creating it on first run.
WindowTarget ResolveShowWindow(XeLink &link, ILinkHost &host);

// Writes `windowId` as field 2, keeping fields 1 and 3 to 8.
void SetWindowId(XeLink &link, int windowId);
// Empties field 2 and drops field 8, keeping fields 1 and 3 to 7: for a
// copy of the link given to another window showing the same file.
void ForgetWindow(XeLink &link);

// A copy pasted elsewhere must not show the windows of the node it came
// from: every ActShowWindow link naming a window forgets it (ForgetWindow),
// so that it makes its own on its first run. Other links are untouched.
void ClearShowWindowTargets(XeLinkSet &links);
// The same on every link a window holds (its own, its buttons', its fields').
void ClearShowWindowTargets(XeWindow &window);

// A set that ran was picked from `whole` (the links at positions `from`,
// counted from 1, in order): puts what the run rewrote back over the links
// it was taken from, so the owner keeps the rewritten forms.
void PutBack(XeLinkSet &whole, const QList<int> &from, const XeLinkSet &run);

} // namespace LinkRewrite
