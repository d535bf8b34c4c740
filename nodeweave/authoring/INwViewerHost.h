#pragma once
// What the node display asks of the page it draws on: viewers made for a
// window kind and placed in the page container, the document border, the
// note editor and the selection. frmBuilder is the real page; tests hand
// in a page of recording viewers.

class IXeViewer;
class QSize;
class XeTextNote;

class INwViewerHost
{
public:
    virtual ~INwViewerHost() = default;
    // The page sized to the document's page (pixels) and shown.
    virtual void PreparePage(const QSize &pixels) { (void)pixels; }
    // A new, hidden viewer of `kind` in the page container; nullptr when the
    // kind has no viewer here.
    virtual IXeViewer *CreateViewer(int kind) = 0;
    // Whether Internet windows can be shown on this machine.
    virtual bool InternetEngineAvailable() const = 0;
    // The document border (`shpDocBorder`), shown when a node has no background.
    virtual void SetDocBorderVisible(bool visible) = 0;
    virtual void CloseNoteEditor() {}
    // The page's text note; nullptr when the page has none.
    virtual XeTextNote *TextNote() { return nullptr; }
    virtual void ClearSelection() {}
    virtual void RefreshPage() {}
};
