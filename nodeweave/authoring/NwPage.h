#pragma once
// What commands ask of the page that shows the current node (the node
// display, NwNodeDisplay).

class NwPage
{
public:
    virtual ~NwPage() = default;
    // Hides the windows of the node being left.
    virtual void hideCurrentNode() {}
    // Shows the current node; `reload` reads every file again.
    virtual void showCurrentNode(bool reload) { (void)reload; }
    // Shows again every visible text window of the current node, which
    // reloads its file; returns how many were shown.
    virtual int reloadTextWindows() { return 0; }
    // Hides and shows again the background slide; false when there is none.
    virtual bool reloadBackground() { return false; }
};
