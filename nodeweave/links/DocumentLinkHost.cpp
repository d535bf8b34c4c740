/*
 * Exposes an XeDocument to the link host. Deleted nodes are reused, lowest number first, and
 * clearing or appending marks the document modified only when that call succeeds. Window insertion
 * goes to the optional inserter.
 */
#include "DocumentLinkHost.h"

#include "XeDocument.h"

int DocumentLinkHost::OfferFreeNodeNumber()
{
    for (int number = 1; number <= mDocument.NodeCount(); ++number)
        if (mDocument.Nodes(number)->State == XeNode::Deleted)
            return number;
    return 0;
}

void DocumentLinkHost::ReinitNode(int number)
{
    if (mDocument.ClearNode(number))
        mDocument.SetModified(true);
}

int DocumentLinkHost::AppendNode()
{
    if (!mDocument.AddNode())
        return 0; // the document is full
    mDocument.SetModified(true);
    return mDocument.NodeCount();
}

int DocumentLinkHost::InsertLinkWindow(LinkWindowKind kind, const QString &file)
{
    // Without an inserter nothing is inserted, and 0 is returned.
    return mInsertWindow ? mInsertWindow(kind, file) : 0;
}
