#include "NwLinkStage.h"

#include "NwPageController.h"

bool NwLinkStage::ReaderMode() const
{
    return mPage.mode() == NwPageController::Mode::Reader;
}
