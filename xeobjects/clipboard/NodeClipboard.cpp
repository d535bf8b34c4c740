/*
 * Keeps one node in a private document: CopyNode loads it and lists its in-folder files relative
 * to the source folder, and ClipboardNode clones it into a target document and brings those files
 * over.
 */
#include "NodeClipboard.h"

#include "XeFileImport.h"
#include "XeStoredPath.h"
#include "XeUtility.h"

NodeClipboard::NodeClipboard()
{
    mStore.AddNode();
}

void NodeClipboard::CopyNode(const XeNode &node, const QString &documentPath)
{
    // Set first, because Path() below must give the source document's folder for the relative
    // names.
    mStore.SetFileName(documentPath);
    mStore.Nodes(1)->Initialize(node, &mStore);
    mStore.Source.ClearFiles();
    // The files the node uses inside its folder, as the folder names them.
    const QString folder = mStore.Path();
    for (const QString &file : node.Files())
        if (XeStoredPath::IsInside(folder, file))
            mStore.Source.AddFile(XeUtility::RelativePath(folder, file));
    mEmpty = false;
}

std::unique_ptr<XeNode> NodeClipboard::ClipboardNode(XeDocument *document, XeFileImport &import) const
{
    if (mEmpty)
        return nullptr;
    auto copy = mStore.Nodes(1)->Clone(document);
    import.Bring(*copy);
    return copy;
}
