#pragma once
// The open document as the link rewrites see it: deleted nodes are reused
// before new ones are appended, and windows come from the program's window
// insertion routine, which the program hands over.

#include "ILinkHost.h"

#include <functional>

class XeDocument;

class DocumentLinkHost : public ILinkHost
{
public:
    // Inserts a window of that kind showing that file into the current
    // node, not primary; returns its id, 0 when nothing was inserted.
    using WindowInserter = std::function<int(LinkWindowKind kind, const QString &file)>;

    explicit DocumentLinkHost(XeDocument &document, WindowInserter insertWindow = {})
        : mDocument(document), mInsertWindow(std::move(insertWindow)) {}

    int OfferFreeNodeNumber() override;
    void ReinitNode(int number) override;
    int AppendNode() override;
    int InsertLinkWindow(LinkWindowKind kind, const QString &file) override;

private:
    XeDocument &mDocument;
    WindowInserter mInsertWindow;
};
