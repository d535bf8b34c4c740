#pragma once
// "atx", "rtf", "txt", "nav": the text, read-only. Plain text shows in
// Arial 10 (or the nearest font the system has), regular, black.

#include "IFileDialogPreview.h"

#include <QPointer>

class QTextBrowser;

class classFileDialogPreviewAtx : public IFileDialogPreview
{
public:
    bool SupportFileType(const QString &extension) const override;
    QWidget *createPreview(QWidget *parent) override;
    void showFile(const QString &path) override;

private:
    QPointer<QTextBrowser> mText;
};
