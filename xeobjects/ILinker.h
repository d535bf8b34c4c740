#pragma once
// What the node-properties dialog and the window controls ask of the
// program's linker: edit a link set and describe its links. The program
// implements it; the core library only declares it so that its users need
// not know the program.

#include "XeLinkSet.h"

#include <QString>

class ILinker
{
public:
    virtual ~ILinker() = default;

    // The set worked on: the linker's own copy of its owner's set. After a
    // ShowDialog that reports Modified, the caller writes it back to its
    // owner through the document controller; nothing is edited in place.
    virtual const XeLinkSet &Links() const = 0;
    virtual bool HasLinks() const = 0;
    // Takes a copy of `links` as the current set and clears Modified.
    virtual void SetLinks(const XeLinkSet &links) = 0;
    // No current set; clears Modified.
    virtual void ClearLinks() = 0;
    // True after ShowDialog closed with OK and a changed set.
    virtual bool Modified() const = 0;
    // Opens the link editor on the current set. Start links are run on
    // entering a node, never clicked; iMaxLinks limits the links offered.
    virtual void ShowDialog(bool bIsStartLink, qint16 iMaxLinks) = 0;
    // Description of link number `i` (from 1) of the current set.
    virtual QString LinkDescr(qint16 i) const = 0;
};
