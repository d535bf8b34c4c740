#pragma once
// Hands a picture to the author's own graphic editor (GraphEditor in the
// settings) and waits for it to end, the window still drawing meanwhile.
// The editor is started with an argument list, never through a shell.

#include <QString>

class QWidget;
class UiServices;

class XeGraphicEditor
{
public:
    XeGraphicEditor() = delete;

    // True when the editor was started, or its start was tried and failed
    // (the failure is shown); false when nothing was started: the file is
    // missing or no editor is set. `mainWindow` is minimised meanwhile and
    // restored in every case.
    static bool EditWithGraphicEditor(UiServices &ui, const QString &appTitle, const QString &editor,
                                      const QString &file, QWidget *mainWindow = nullptr);
};
