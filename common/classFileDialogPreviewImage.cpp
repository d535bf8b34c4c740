/*
 * Shows the file itself, scaled to the fixed preview pane size.
 */
#include "classFileDialogPreviewImage.h"

QImage classFileDialogPreviewImage::picture(const QString &path) const
{
    return scaledPicture(path, QSize(kPaneWidth, kPaneHeight));
}
