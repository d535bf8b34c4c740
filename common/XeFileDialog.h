#pragma once
// The suite's open / save dialog, set up step by step and shown through the
// UI services, so that scripted runs answer it like any other dialog.

#include "ui/UiServices.h"

class IFileDialogPreview;

class XeFileDialog
{
public:
    explicit XeFileDialog(UiServices &ui) : mUi(ui) {}

    void SetTitle(const QString &title) { mRequest.title = title; }
    // Filters appear in the order they are added.
    void AddFilter(const QString &description, const QString &patterns);
    // "Programma (*.exe)|*.exe|" - pairs of description and patterns.
    void AddFilters(const QString &barSeparated);
    void SetPreview(IFileDialogPreview *preview) { mRequest.preview = preview; }
    void SetInitDir(const QString &folder) { mRequest.initialFolder = folder; }
    void SetDefaultName(const QString &name) { mRequest.defaultName = name; }
    void SetSaveMode(bool save) { mRequest.saveMode = save; }
    // Offers "copy the file into the document folder", initially `checked`.
    void SetCopyOption(bool offered, bool checked = true);

    // True when a file was chosen.
    bool Show();
    QString FileName() const { return mFileName; }
    bool CopyChosen() const { return mCopyChosen; }
    const FileDialogRequest &request() const { return mRequest; }
    IFileDialogPreview *preview() const { return mRequest.preview; }

private:
    UiServices &mUi;
    FileDialogRequest mRequest;
    bool mCopyOffered = false;
    bool mCopyChecked = false;
    QString mFileName;
    bool mCopyChosen = false;
};
