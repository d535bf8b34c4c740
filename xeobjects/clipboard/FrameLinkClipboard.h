#pragma once
// The editor's clipboard for the links of one frame of an image browser:
// the node they were copied in and copies of the links, in the window's order.

#include "XeLink.h"
#include "XeLinkSet.h"

#include <QList>
#include <QString>

class FrameLinkClipboard
{
public:
    // False (the clipboard unchanged) when `links` is empty.
    bool Copy(int node, const XeLinkSet &links, const QString &documentPath);
    bool IsEmpty() const { return mLinks.isEmpty(); }
    int Node() const { return mNode; }
    const QList<XeLink> &Links() const { return mLinks; }
    // The document copied from: its link data name files from its folder.
    QString DocumentPath() const { return mDocumentPath; }

private:
    int mNode = 0;
    QString mDocumentPath;
    QList<XeLink> mLinks;
};
