#pragma once
// The program side of the navigator and the linker: the mode comes from the
// page controller. Showing windows, opening and saving documents belong to
// the node display and the document lifecycle, which plug in here as they
// arrive; until then these members keep the neutral defaults.

#include "INavigatorStage.h"

class NwPageController;

class NwLinkStage : public INavigatorStage
{
public:
    explicit NwLinkStage(const NwPageController &page) : mPage(page) {}

    bool ReaderMode() const override;

private:
    const NwPageController &mPage;
};
