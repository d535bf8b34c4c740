#pragma once
// The program side of the navigator and the linker: the mode comes from the
// page controller, the windows of the current node from the node display.
// Opening and saving documents belong to the document lifecycle, which plugs
// in here when it arrives; until then those members keep the neutral
// defaults (no question, no other document opened).

#include "INavigatorStage.h"

class NwNodeDisplay;
class NwPageController;
class XeDocumentController;
class XeWindow;
class classNavigator;

class NwLinkStage : public INavigatorStage
{
public:
    NwLinkStage(const NwPageController &page, const XeDocumentController &document, const classNavigator &navigator)
        : mPage(page), mDocument(document), mNavigator(navigator) {}

    // The page that shows the current node; nullptr before the main window exists.
    void SetDisplay(NwNodeDisplay *display) { mDisplay = display; }

    bool ReaderMode() const override;
    QStringList OpenLinkWindowIds() const override;
    bool HasWindow(int id) const override;
    bool ShowWindow(int id) override;
    bool HideWindow(int id) override;
    bool WindowVisible(int id) const override;

private:
    XeWindow *window(int id) const;

    const NwPageController &mPage;
    const XeDocumentController &mDocument;
    const classNavigator &mNavigator;
    NwNodeDisplay *mDisplay = nullptr;
};
