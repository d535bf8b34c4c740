/*
 * Forwards the link rewrites to the document controller, reading the model only to find a reusable
 * node.
 */
#include "DocumentLinkHost.h"

#include "XeDocumentController.h"

int DocumentLinkHost::OfferFreeNodeNumber()
{
    const XeDocument &document = mDocument.Model();
    // Returns the lowest deleted node number, or 0 when no node is deleted.
    for (int number = 1; number <= document.NodeCount(); ++number)
        if (document.Nodes(number)->State == XeNode::Deleted)
            return number;
    return 0;
}

void DocumentLinkHost::ReinitNode(int number)
{
    mDocument.ClearNode(number);
}

int DocumentLinkHost::AppendNode()
{
    // 0 when the document is full
    return mDocument.AppendNode();
}

int DocumentLinkHost::InsertLinkWindow(LinkWindowKind kind, const QString &file)
{
    // An inserter left empty at construction means no window is ever inserted.
    return mInsertWindow ? mInsertWindow(kind, file) : 0;
}

void DocumentLinkHost::StoreStartLinks(int node, const XeLinkSet &links)
{
    mDocument.EditNode(node, [&](XeNode &target) {
        target.Prop.StartLink = links;
        return true;
    });
}
