#pragma once
// Where a link set run from the page lives - a button's set, one of its
// condition sets, or a window's link set (hot words, frames) - so that what
// the run rewrote goes back there: a node made or a window inserted by a
// link is made once, and the next click finds it.

#include "XeHandle.h"

class XeDocumentController;
class XeLinkSet;

class NwLinkOwner
{
public:
    NwLinkOwner() = default;
    // `condition` from 1 for a condition set, 0 for the button's own set.
    static NwLinkOwner Button(const XeWindowHandle &window, qint16 button, int condition = 0);
    static NwLinkOwner WindowLinks(const XeWindowHandle &window, qint16 linkId);

    // Puts `rewritten`, the set as it ran, back into its owner; false when
    // the owner is gone.
    bool Keep(XeDocumentController &document, const XeLinkSet &rewritten) const;

private:
    XeWindowHandle mWindow;
    qint16 mButton = 0;
    int mCondition = 0;
    qint16 mLinkId = 0;
};
