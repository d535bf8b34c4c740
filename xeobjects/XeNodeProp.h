#pragma once
// A node's settings: effects and sound on return, password, section start,
// random-path membership and the links run on entering the node.

#include "XeLinkSet.h"
#include "XeNodePassword.h"

class XeNodeProp
{
public:
    enum RndKind { RndNone = 0, RndPool = 1, RndExit = 2 };

    bool NoEffectsOnBack = false;  // no effects or node sound on a visited node
    XeNodePassword Password;       // empty: no password
    bool Section = false;          // the node starts a section
    bool StopPrevSound = false;    // leaving this node stops running sounds
    qint32 RndType = RndNone;
    qint16 RndExitNodes = 0;       // exit node only: visited pool nodes before leaving
    XeLinkSet StartLink;

    bool operator==(const XeNodeProp &) const = default;
};
