#pragma once
// The open document as the link rewrites see it: deleted nodes are reused
// before new ones are appended, and windows come from the program's window
// insertion routine, which the program hands over. Nodes are made through
// the document controller, which marks the document modified and announces
// them.

#include "links/ILinkHost.h"

#include <functional>

class XeDocumentController;

class DocumentLinkHost : public ILinkHost
{
public:
    // Inserts a window of that kind showing that file into the current
    // node, not primary; returns its id, 0 when nothing was inserted.
    using WindowInserter = std::function<int(LinkWindowKind kind, const QString &file)>;

    explicit DocumentLinkHost(XeDocumentController &document, WindowInserter insertWindow = {})
        : mDocument(document), mInsertWindow(std::move(insertWindow)) {}

    int OfferFreeNodeNumber() override;
    void ReinitNode(int number) override;
    int AppendNode() override;
    int InsertLinkWindow(LinkWindowKind kind, const QString &file) override;
    void StoreStartLinks(int node, const XeLinkSet &links) override;

private:
    XeDocumentController &mDocument;
    WindowInserter mInsertWindow;
};
