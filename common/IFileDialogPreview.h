#pragma once
// What a file dialog asks of a preview pane: whether it shows files of an
// extension, its widget beside the file list, and the file under the
// cursor. One class per file family; the dialog asks the one it was given.

#include <QString>

class QWidget;

class IFileDialogPreview
{
public:
    virtual ~IFileDialogPreview() = default;
    // True when files with this extension (without the dot, compared
    // exactly) can be previewed.
    virtual bool SupportFileType(const QString &extension) const = 0;
    // The widget shown beside the file list; owned by `parent`.
    virtual QWidget *createPreview(QWidget *parent) = 0;
    // Previews `path`; an empty path clears the pane.
    virtual void showFile(const QString &path) = 0;
};
