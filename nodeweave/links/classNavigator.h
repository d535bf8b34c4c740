#pragma once
// The one object that moves the reader and the author from node to node.
// Every jump of the program goes through JumpToNode, whatever started it (a
// menu, a tool-bar button, the node panel, a link); whoever shows the
// current node (the node panel, the NODE line of scripted runs, the maps)
// follows nodeAboutToChange and nodeChanged and never the route a jump took.
// Created once with the program context.

#include <QObject>

class XeDocumentController;

class classNavigator : public QObject
{
    Q_OBJECT
public:
    explicit classNavigator(const XeDocumentController &document, QObject *parent = nullptr);

    // The current node; 1, the home node, until the first jump.
    int CurrNode() const { return mCurrNode; }
    // CurrNode back to 1, announcing nothing: a document being opened shows
    // its first node with a jump of its own.
    void Initialize() { mCurrNode = 1; }

    // Shows node `iNode`. bStoreNode: an ordinary navigation, recorded in the
    // trail; bChangeNode: the page is rebuilt after a document change and the
    // node being left is not processed. False when the jump did not happen.
    bool JumpToNode(int &iNode, bool bStoreNode, bool bChangeNode);

signals:
    // Before the page leaves `from` for `to`: the last moment to let go of
    // what belongs to the old node.
    void nodeAboutToChange(int from, int to);
    // `node` is the current node and is shown.
    void nodeChanged(int node);

private:
    const XeDocumentController &mDocument;
    int mCurrNode = 1;
};
