#pragma once
// Videos: the file name, its size in kilobytes (whole kilobytes plus one)
// and its date. The preview shows the file's data; playing it is left to
// the video window.

#include "IFileDialogPreview.h"

#include <QPointer>

class QLabel;

class classFileDialogPreviewMovie : public IFileDialogPreview
{
public:
    bool SupportFileType(const QString &extension) const override;
    QWidget *createPreview(QWidget *parent) override;
    void showFile(const QString &path) override;

    // Int(length / 1024) + 1 and " Kb", also for an exact multiple.
    static QString sizeText(qint64 bytes);

private:
    QPointer<QWidget> mPane;
    QPointer<QLabel> mName;
    QPointer<QLabel> mSize;
    QPointer<QLabel> mDate;
};
