/*
 * Takes every picture extension, so any picture file gets this preview.
 */
#pragma once

#include "XePicturePreview.h"

// Pictures themselves.
class classFileDialogPreviewImage : public XePicturePreview
{
public:
    QImage picture(const QString &path) const override;

protected:
    QStringList extensions() const override { return pictureExtensions(); }
};
