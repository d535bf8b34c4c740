#include "classNavigator.h"

#include "XeDocumentController.h"
#include "XeUtility.h"

classNavigator::classNavigator(const XeDocumentController &document, QObject *parent)
    : QObject(parent), mDocument(document)
{
}

bool classNavigator::JumpToNode(int &iNode, bool bStoreNode, bool bChangeNode)
{
    Q_UNUSED(bStoreNode);
    Q_UNUSED(bChangeNode);
    // Callers check the number they were given; one that still points
    // outside the document is a fault of theirs.
    if (!mDocument.Model().Nodes(iNode)) {
        XeUtility::Log(QStringLiteral("classNavigator.JumpToNode: nodo inesistente (%1)").arg(iNode));
        return false;
    }
    emit nodeAboutToChange(mCurrNode, iNode);
    mCurrNode = iNode;
    emit nodeChanged(iNode);
    return true;
}
