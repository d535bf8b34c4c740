/*
 * Tracks the one background viewer showing a button preview; a different viewer, or a null one,
 * clears the old preview before anything new is drawn.
 */
#include "NwImageFieldPreview.h"

#include "XeButton.h"
#include "XeSlide.h"

void NwImageFieldPreview::Show(XeSlide *slide, const XeButton &button, const QString &text)
{
    if (slide != mSlide)
        Clear();
    if (!slide)
        return;
    mSlide = slide;
    slide->ShowImageFieldPreview(button.ImageFieldId, text, button.ImageFieldFile);
}

void NwImageFieldPreview::Clear()
{
    if (mSlide)
        mSlide->ClearImageFieldPreview();
    mSlide = nullptr;
}
