/*
 * Copy replaces the node, path and links together; an empty set is refused, keeping the previous
 * copy.
 */
#include "FrameLinkClipboard.h"

bool FrameLinkClipboard::Copy(int node, const XeLinkSet &links, const QString &documentPath)
{
    if (links.isEmpty())
        return false;
    mNode = node;
    mDocumentPath = documentPath;
    mLinks.clear();
    for (const XeLink &link : links)
        mLinks.append(link);
    return true;
}
