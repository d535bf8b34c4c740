#pragma once
// What a file dialog asks of a preview: a picture of the file under the
// cursor. The previews themselves come with the dialogs that offer them.

#include <QString>

class QWidget;

class IFileDialogPreview
{
public:
    virtual ~IFileDialogPreview() = default;
    // The widget shown beside the file list; owned by `parent`.
    virtual QWidget *createPreview(QWidget *parent) = 0;
    virtual void showFile(const QString &path) = 0;
};
