#pragma once

#include "XePicturePreview.h"

// "dmt": the first node's primary background of a document.
class classFileDialogPreviewDmt : public XePicturePreview
{
public:
    QImage picture(const QString &path) const override;

protected:
    QStringList extensions() const override { return {QStringLiteral("dmt")}; }
};
