#pragma once
// What commands ask of the page that shows the current node (the node
// display, NwNodeDisplay).

class NwPage
{
public:
    virtual ~NwPage() = default;
    // Shows again every visible text window of the current node, which
    // reloads its file; returns how many were shown.
    virtual int reloadTextWindows() { return 0; }
    // Hides and shows again the background slide; false when there is none.
    virtual bool reloadBackground() { return false; }
};
