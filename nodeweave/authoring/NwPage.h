#pragma once
// What commands ask of the page that shows the current node (the node
// display, NwNodeDisplay).

class IXeViewer;
class QString;
struct XeWindowHandle;

class NwPage
{
public:
    virtual ~NwPage() = default;
    // Shows again every visible text window of the current node, which
    // reloads its file; returns how many were shown.
    virtual int reloadTextWindows() { return 0; }
    // Shows again the visible text windows of the current node that show
    // `path`, at the place each was scrolled to: the file changed beneath them.
    virtual void reloadTextFile(const QString &path) {}
    // Hides and shows again the background slide; false when there is none.
    virtual bool reloadBackground() { return false; }
    // Shows window `window` (from 1) of the current node again, reloading
    // its file: a text window after its viewer saved it.
    virtual void showWindowAgain(int window) {}
    // The viewer showing `window` on the page; nullptr when none does.
    virtual IXeViewer *viewerOf(const XeWindowHandle &window) const { return nullptr; }
};
