/*
 * Counts how many links of an edited set, from the first, may stand in that order, and gives the
 * warning text shown when a set is cut short.
 */
#include "LinkSetRules.h"

#include "links/LinkAction.h"

namespace LinkSetRules {

namespace {

bool endsSet(qint32 code)
{
    switch (code) {
    case ActOpenDmt: case ActQuitProgram: case ActTextNote: case ActFindNode:
    case ActPrint: case ActSearchText: case ActRecSound:
        return true;
    default:
        return false;
    }
}

bool changesNode(qint32 code)
{
    return code == ActNewNode || code == ActJumpToNode || code == ActPlayPath;
}

} // namespace

// Each link is checked against flags left by the links before it, so a link that ends the set is
// itself kept. For [ActJumpToNode, ActShowWindow] in a set that is not a start-link set, the
// answer is 1.
int AcceptedCount(const QList<XeLink> &links, bool isStartLink)
{
    bool ended = false;
    bool nodeChanged = false;
    for (int i = 0; i < links.size(); ++i) {
        const qint32 code = links.at(i).Action;
        if (ended)
            return i;
        if (nodeChanged && (isStartLink || code == ActShowWindow || code == ActAnchorText))
            return i;
        ended = endsSet(code);
        nodeChanged = nodeChanged || changesNode(code);
    }
    return int(links.size());
}

QString IncompatibleMessage()
{
    return QStringLiteral("Alcuni collegamenti non sono stati registrati poichè la loro combinazione è incompatibile.\n"
                          "Visualizzare l'Help per maggiori informazioni.");
}

} // namespace LinkSetRules
