/*
 * Previews a slide file at half scale; slidePicture gives an empty image for a file that cannot be
 * loaded or holds no slide.
 */
#include "classFileDialogPreviewPly.h"

#include "slides/XeSlideDoc.h"
#include "slides/XeSlideRenderer.h"

QImage classFileDialogPreviewPly::slidePicture(const QString &path, double scale)
{
    XeSlideDoc slide;
    if (!slide.Load(path) || slide.Count() < 1)
        return {};
    XeSlideRenderer renderer;
    return renderer.Render(slide, scale);
}

QImage classFileDialogPreviewPly::picture(const QString &path) const
{
    return slidePicture(path, 0.5);
}
