/*
 * Warns and returns false when the file is missing or no editor is set. Otherwise it minimises the
 * main window, runs the editor through the UI services until it ends, and restores the window's
 * earlier state.
 */
#include "XeGraphicEditor.h"

#include "XeUtility.h"
#include "ui/UiServices.h"

#include <QWidget>

bool XeGraphicEditor::EditWithGraphicEditor(UiServices &ui, const QString &appTitle, const QString &editor,
                                            const QString &file, QWidget *mainWindow)
{
    if (!XeUtility::FileExists(file)) {
        ui.showMessage(MessageIcon::Warning, appTitle, file + QStringLiteral("\n\nFile non trovato."));
        return false;
    }
    if (editor.trimmed().isEmpty()) {
        ui.showMessage(MessageIcon::Warning, appTitle,
                       QStringLiteral("Non è stato specificato nessun editor grafico.\nScegliere il programma da "
                                      "utilizzare dalle preferenze di ")
                           + appTitle);
        return false;
    }
    // The full earlier state is kept so that a maximised or full-screen window comes back as it
    // was, not just unminimised.
    const Qt::WindowStates state = mainWindow ? mainWindow->windowState() : Qt::WindowNoState;
    if (mainWindow)
        mainWindow->setWindowState(state | Qt::WindowMinimized);
    QString why;
    // A failed start is logged with its reason and shown to the user. The call still goes on to
    // restore the window and returns true.
    if (!ui.runProgramAndWait(editor, {file}, &why)) {
        XeUtility::Log(QStringLiteral("Arvendo.EditWithGraphicEditor: %1: %2").arg(editor, why));
        ui.showMessage(MessageIcon::Warning, appTitle,
                       QStringLiteral("Errore nell'esecuzione dell'editor grafico.\nVerificare che il percorso "
                                      "inserito sia corretto."));
    }
    if (mainWindow)
        mainWindow->setWindowState(state);
    return true;
}
