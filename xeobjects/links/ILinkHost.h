#pragma once
// What the rewrites of a running link need from the open document: a node
// for an ActNewNode link, a window for an ActShowWindow link, and a place to
// keep a node's rewritten start links.

#include "links/LinkFields.h"

#include <QString>

class XeLinkSet;

class ILinkHost
{
public:
    virtual ~ILinkHost() = default;

    // The number of a deleted node the document offers for reuse; 0 for none.
    virtual int OfferFreeNodeNumber() = 0;
    // Makes the deleted node `number` a new, empty node again.
    virtual void ReinitNode(int number) = 0;
    // Appends a new node; returns the node count afterwards.
    virtual int AppendNode() = 0;
    // Inserts a window of `kind` showing `file` (relative) into the current
    // node, not primary; returns its id, 0 when nothing was inserted.
    virtual int InsertLinkWindow(LinkWindowKind kind, const QString &file) = 0;
    // Keeps `links` as the start links of node `node`.
    virtual void StoreStartLinks(int node, const XeLinkSet &links) = 0;
};
