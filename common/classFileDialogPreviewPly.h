#pragma once

#include "XePicturePreview.h"

// "ply": a slide, drawn at half its size.
class classFileDialogPreviewPly : public XePicturePreview
{
public:
    QImage picture(const QString &path) const override;
    static QImage slidePicture(const QString &path, double scale);

protected:
    QStringList extensions() const override { return {QStringLiteral("ply")}; }
};
