/*
 * Carries out the main window's own commands against the shared NwContext. Dialogs and messages go
 * through its UI services, jumps go through the navigator, and path recording goes through the
 * navigator's auto-router. Page reloads go to the current page, when one is set. Help, web and
 * mail are handed to XeHelp with the program's help folder. The notepad and path-editing commands
 * both depend on findTextEditor, which looks up a fixed list of editor program names on the search
 * path.
 */
#include "NwCommands.h"

#include "NwContext.h"
#include "NwPage.h"
#include "XeHelp.h"
#include "XeUtility.h"
#include "ui/UiServices.h"

#include <QDir>
#include <QStandardPaths>

// Surrounding spaces are accepted. Non-numbers and values outside 1..nodeCount give nothing, so an
// empty document (nodeCount 0) rejects every input. Example: " 3 " with 5 nodes gives 3, while "0"
// or "6" give nothing.
std::optional<int> NwCommands::parseNodeNumber(const QString &text, int nodeCount)
{
    bool ok = false;
    const int node = text.trimmed().toInt(&ok);
    if (!ok || node < 1 || node > nodeCount)
        return std::nullopt;
    return node;
}

bool NwCommands::JumpToNode()
{
    const auto typed = mContext.ui.inputText(mContext.title(),
                                             QStringLiteral("Inserisci il numero del nodo al quale saltare:"),
                                             QStringLiteral("1"));
    // An empty optional means the author cancelled, so no message is shown.
    if (!typed)
        return false;
    const auto node = parseNodeNumber(*typed, mContext.document.Model().NodeCount());
    if (!node) {
        mContext.ui.showMessage(MessageIcon::Warning, mContext.title(),
                                QStringLiteral("Il valore immesso non è corretto o il nodo indicato non è "
                                               "presente all'interno del documento."));
        return false;
    }
    int target = *node;
    // The result is the navigator's own, so a jump the navigator refuses also returns false.
    return mContext.navigator.JumpToNode(target, true, false);
}

bool NwCommands::ShowHelpContents()
{
    return XeHelp::Show(mContext.ui, mContext.title(), mContext.settings.InstallPath(), kHelpProgram,
                        XeHelp::Mode::Contents);
}

bool NwCommands::ShowHelpSearch()
{
    return XeHelp::Show(mContext.ui, mContext.title(), mContext.settings.InstallPath(), kHelpProgram,
                        XeHelp::Mode::Search);
}

bool NwCommands::OpenWeb()
{
    return XeHelp::OpenWeb(mContext.ui, mContext.title());
}

bool NwCommands::OpenMail()
{
    return XeHelp::OpenSupport(mContext.ui, mContext.title());
}

QString NwCommands::findTextEditor()
{
    // Only the search path: a program of that name lying in the document
    // folder is never run.
    static const QStringList editors = {QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"),
                                        QStringLiteral("kwrite"), QStringLiteral("kate"),
                                        QStringLiteral("mousepad"), QStringLiteral("pluma"),
                                        QStringLiteral("xed"), QStringLiteral("featherpad"),
                                        QStringLiteral("leafpad")};
    // The first name found wins, so the list order is the order of preference. An empty result
    // means none of them is on the search path.
    for (const QString &name : editors) {
        const QString path = QStandardPaths::findExecutable(name);
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool NwCommands::OpenNotepad()
{
    const QString editor = findTextEditor();
    // An empty editor path skips the start attempt and falls through to the error message, as does
    // a failed start.
    if (!editor.isEmpty() && mContext.ui.startProgram(editor, {}, QString()))
        return true;
    mContext.ui.showMessage(MessageIcon::Error, mContext.title(),
                            QStringLiteral("Non è possible avviare il Blocco Note di Windows."));
    return false;
}

QString NwCommands::StorePath(const QString &caption)
{
    classNavigator &navigator = mContext.navigator;
    // The caption passed in decides the action. The start caption starts recording, and the menu
    // then shows the stop caption. Any other caption stops recording and offers to save the path.
    if (caption == startRecordingCaption()) {
        navigator.StartRecordingPath();
        return stopRecordingCaption();
    }
    XeAutoRouter &router = navigator.AutoRouter();
    // Recording stops before the dialog opens, so a cancelled dialog still leaves recording
    // stopped and the menu back at the start caption.
    router.StopRecording();
    FileDialogRequest request;
    request.title = QStringLiteral("Salva il percorso di navigazione");
    request.filters = parseFileFilters(QStringLiteral("Percorso di navigazione (*.nav)|*.nav|"));
    request.initialFolder = router.PathFolder();
    request.defaultName = QStringLiteral("Percorso.nav");
    request.saveMode = true;
    if (const auto file = mContext.ui.chooseFile(request)) {
        QString error;
        // A failed save shows the router's error text. Either way the start caption is returned.
        if (!router.SavePath(*file, &error))
            mContext.ui.showMessage(MessageIcon::Warning, mContext.title(), error);
    }
    return startRecordingCaption();
}

bool NwCommands::EditPath()
{
    FileDialogRequest request;
    request.title = QStringLiteral("Scegli il percorso da modificare");
    request.filters = parseFileFilters(QStringLiteral("Percorso di navigazione (*.nav)|*.nav|"));
    // The dialog starts in the open document's folder, not in the router's path folder used when
    // saving.
    request.initialFolder = mContext.document.Model().Path();
    const auto file = mContext.ui.chooseFile(request);
    if (!file)
        return false;
    const QString editor = findTextEditor();
    // The chosen file is the editor's only argument.
    if (!editor.isEmpty() && mContext.ui.startProgram(editor, {*file}, QString()))
        return true;
    mContext.ui.showMessage(MessageIcon::Warning, mContext.title(),
                            QDir::toNativeSeparators(*file)
                                + QStringLiteral("\n\nErrore nel caricamento del file.\nErrore 0 (nessun editor di testo trovato)."));
    return false;
}

bool NwCommands::ExecuteLinkCommand(const QString &command)
{
    const QString trimmed = command.trimmed();
    // Commands are matched by prefix on the trimmed text, so anything after the name is ignored.
    // Both reload commands count as handled even when no page is set.
    if (trimmed.startsWith(QLatin1String("dmtReloadText"))) {
        if (mContext.page)
            mContext.page->reloadTextWindows();
        return true;
    }
    if (trimmed.startsWith(QLatin1String("dmtReloadPly"))) {
        if (mContext.page)
            mContext.page->reloadBackground();
        return true;
    }
    // An unknown command is logged with at most its first 80 characters and reports false.
    XeUtility::Log(QStringLiteral("frmMain.LinkExecute: comando non riconosciuto (%1)").arg(trimmed.left(80)));
    return false;
}
