/*
 * Saves the open document, first asking about modified text and OLE windows of the current node
 * and, when wanted, about the document itself. A model opened read-only cannot be written in
 * place. CopyModelToDisk copies its whole folder into one the author names. The document is then
 * written there with names taken from the model folder, and that copy is opened in its place. The
 * copy path and the model folder are remembered between CopyModelToDisk and that write. Every
 * write goes through writeDocument, which reports a failure with the file and the document's last
 * error.
 */
#include "NwDocumentSaver.h"

#include "IXeViewer.h"
#include "NwContext.h"
#include "NwDocumentFrame.h"
#include "NwDocumentOpener.h"
#include "NwPage.h"
#include "XeFileDialog.h"
#include "XeNode.h"
#include "XeSaveFile.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "classFileDialogPreviewDmt.h"
#include "ui/UiServices.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

QString NwDocumentSaver::defaultModelFolder()
{
    return QDir::homePath() + QStringLiteral("/MioModello");
}

bool NwDocumentSaver::writeDocument(const QString &path, const QString &namesFrom)
{
    // An empty path saves under the document's own file, so the message names that file instead.
    if (mCtx.document.Save(path, namesFrom))
        return true;
    mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(),
                        (path.isEmpty() ? mCtx.document.Model().FullPath() : path) + QStringLiteral("\n\n")
                            + mCtx.document.LastError());
    return false;
}

bool NwDocumentSaver::SaveDoc(bool ask)
{
    if (mCtx.modelFlag) {
        // For a model, No saves nothing but lets the caller go on; a cancelled or failed copy
        // stops it.
        switch (CopyModelToDisk()) {
        case DoNotCopy:
            return true;
        case Copied: {
            // The copies' names are stored as the model's folder held them,
            // so that they lead to the copies beside the new file.
            if (!writeDocument(mCopyPath, mModelFolder))
                return false;
            // The copy becomes the open document at node 1 and the model flag is cleared; false
            // still tells the caller to stop.
            mOpener.OpenDoc(mCopyPath, 1, true);
            mCtx.modelFlag = false;
            return false;
        }
        default:
            return false;
        }
    }
    if (ask) {
        switch (mCtx.ui.ask(MessageIcon::Question, mCtx.title(), QStringLiteral("Vuoi memorizzare i cambiamenti?"),
                            MessageButtons::YesNoCancel, Answer::Yes)) {
        // No writes nothing but lets the caller go on; Cancel or a closed question stops it.
        case Answer::No:
            return true;
        case Answer::Yes:
            return writeDocument();
        default:
            return false;
        }
    }
    return writeDocument();
}

int NwDocumentSaver::CopyModelToDisk()
{
    const Answer answer = mCtx.ui.ask(
        MessageIcon::Question, mCtx.title(),
        QStringLiteral("Il documento corrente è un modello aperto in sola lettura e pertanto, per poter salvare le "
                       "modifiche, è necessario copiarlo su Hard Disk. Vuoi procedere con la copia del documento?"),
        MessageButtons::YesNoCancel, Answer::Yes);
    // No and Cancel differ: DoNotCopy makes SaveDoc report success without writing, while
    // CancelCopy makes it stop the caller.
    if (answer == Answer::No)
        return DoNotCopy;
    if (answer != Answer::Yes)
        return CancelCopy;
    const auto typed = mCtx.ui.inputText(mCtx.title(),
                                         QStringLiteral("Inserisci il nome della cartella dentro la quale verranno "
                                                        "copiati tutti i file relativi al modello scelto."),
                                         defaultModelFolder());
    // A closed input box or a blank name cancels; the name typed is resolved against the home
    // folder.
    if (!typed || typed->trimmed().isEmpty())
        return CancelCopy;
    const QString target = XeUtility::ResolvePath(typed->trimmed(), QDir::homePath());
    const XeDocument &model = mCtx.document.Model();
    const QString source = model.Path();
    auto failure = [&](int number, const QString &why) {
        mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(),
                            model.FullPath()
                                + QStringLiteral("\n\nErrore nella copia del modello. Errore %1 (%2)").arg(number).arg(why));
        return CancelCopy;
    };
    // A folder that cannot be made stops before any file is copied; a failure later leaves the
    // files copied so far in the target.
    if (!XeUtility::FolderExists(target) && !XeUtility::MakeFolder(target))
        return failure(int(QFileDevice::OpenError), QStringLiteral("impossibile creare la cartella %1").arg(target));
    // Every file of the model, sub-folders too, so that the pictures and
    // texts it names come along; the copies are the author's to change.
    QDirIterator it(source, QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(source).relativeFilePath(file);
        const QString copy = target + QLatin1Char('/') + relative;
        QDir().mkpath(XeUtility::GetFolder(copy));
        // QFile::copy does not overwrite an existing file, so an older copy of the same name is
        // removed first.
        QFile::remove(copy);
        QFile in(file);
        if (!in.copy(copy))
            return failure(int(in.error()), in.errorString());
        // Owner read-write, group and others read-only, so the copies can be saved over even when
        // the model's files were read-only.
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                        | QFileDevice::ReadOther);
    }
    // The document file keeps its name, now inside the target folder.
    mCopyPath = target + QLatin1Char('/') + model.FileName();
    mModelFolder = source;
    return Copied;
}

bool NwDocumentSaver::Save()
{
    if (!AskSaveTextWindows() || !AskSaveOleWindows())
        return false;
    return SaveDoc(false);
}

bool NwDocumentSaver::SaveAs()
{
    XeFileDialog dialog(mCtx.ui);
    dialog.SetTitle(QStringLiteral("Scegli il nuovo nome per il documento corrente"));
    dialog.AddFilters(NwDocumentOpener::kFilter);
    classFileDialogPreviewDmt preview;
    dialog.SetPreview(&preview);
    dialog.SetCopyOption(false);
    const XeDocument &document = mCtx.document.Model();
    dialog.SetDefaultName(QStringLiteral("Copia di ") + document.FileName());
    dialog.SetInitDir(document.Path());
    dialog.SetSaveMode(true);
    // A cancelled dialog returns before any question, so nothing is asked or saved.
    if (!dialog.Show())
        return false;
    if (!AskSaveTextWindows() || !AskSaveOleWindows())
        return false;
    // A read-only model goes through the copy question, and the chosen name is not used then.
    if (mCtx.modelFlag)
        return SaveDoc(false);
    // Saved under the new name, or not at all: then it keeps its old one.
    const bool saved = writeDocument(XeUtility::ResolvePath(dialog.FileName(), document.Path()));
    // The caption is set whether or not the write succeeded.
    mFrame.SetCaption(mCtx.documentCaption());
    return saved;
}

bool NwDocumentSaver::askSaveWindows(int kind)
{
    // Only the windows of the current node are checked; when there is no such node, there is
    // nothing to ask.
    const XeNode *node = mCtx.document.Model().Nodes(mCtx.navigator.CurrNode());
    if (!node)
        return true;
    for (int i = 1; i <= node->WinCount(); ++i) {
        const XeWindow *window = node->Win(i);
        if (!window || window->WinType != kind)
            continue;
        // Windows with no viewer on the page, or whose viewer holds no unsaved changes, are passed
        // over.
        IXeViewer *viewer = mCtx.page ? mCtx.page->viewerOf({mCtx.navigator.CurrNode(), window->Id}) : nullptr;
        if (!viewer || !viewer->Modified())
            continue;
        const Answer answer = mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                                          QStringLiteral("Vuoi memorizzare i cambiamenti in '%1'?")
                                              .arg(XeUtility::GetFileName(window->FileName)),
                                          MessageButtons::YesNoCancel, Answer::Yes);
        // Cancel stops at once; No leaves that viewer unsaved and goes on to the next window.
        if (answer == Answer::Cancel)
            return false;
        // A text window is shown again only after its viewer saved; an OLE window, or a save that
        // failed, is left as shown.
        if (answer == Answer::Yes && viewer->Save() && kind == XeWindow::Text)
            mFrame.redisplayWindow(i);
    }
    return true;
}

bool NwDocumentSaver::AskSaveTextWindows()
{
    return askSaveWindows(XeWindow::Text);
}

bool NwDocumentSaver::AskSaveOleWindows()
{
    return askSaveWindows(XeWindow::Ole);
}

bool NwDocumentSaver::MayReplaceDocument()
{
    if (!AskSaveTextWindows() || !AskSaveOleWindows())
        return false;
    // An unmodified document needs no question; a modified one gets SaveDoc with its question,
    // which also handles a model copy.
    if (mCtx.document.Modified())
        return SaveDoc(true);
    return true;
}
