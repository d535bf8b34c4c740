#pragma once
// The editor's clipboard for a whole node, in memory only, on a deep copy.
// Its source lists the files the node uses, by name relative to the folder
// of the document it was copied in, and ClipboardNode hands out a copy whose
// files were brought into the folder of the document it goes into.

#include "XeDocument.h"

#include <memory>

class XeFileImport;

class NodeClipboard
{
public:
    NodeClipboard();

    void CopyNode(const XeNode &node, const QString &documentPath);
    bool IsEmpty() const { return mEmpty; }
    // The copied node; nullptr before the first copy.
    const XeNode *Node() const { return mEmpty ? nullptr : mStore.Nodes(1); }
    // The folder of the document copied from.
    QString Path() const { return mStore.Path(); }
    const XeDocSource &Source() const { return mStore.Source; }

    // A copy of the node belonging to `document`, its files brought into
    // that document's folder through `import` (which reports failures);
    // nullptr when nothing was copied.
    std::unique_ptr<XeNode> ClipboardNode(XeDocument *document, XeFileImport &import) const;

private:
    XeDocument mStore;   // one node, never saved
    bool mEmpty = true;
};
