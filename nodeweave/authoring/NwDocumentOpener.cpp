/*
 * Opens, creates and opens-as-model Nodeweave documents, asking the main window (NwDocumentFrame)
 * for every dialog and page change. Opening first reads a candidate document, chosen by extension
 * as a remote descriptor, a compact file or a plain document, and loads it. Only when all of that
 * succeeds does the candidate replace the open document in the controller; the page is then
 * prepared, captioned, sized and jumped to. Each stage logs a step name. Failures show the author
 * the path and reason, and return false.
 */
#include "NwDocumentOpener.h"

#include "NwContext.h"
#include "NwDocumentFrame.h"
#include "XeDocument.h"
#include "XeFileDialog.h"
#include "XeRemoteDescriptor.h"
#include "XeUtility.h"
#include "classFileDialogPreviewDmt.h"
#include "ui/UiServices.h"

#include <QDir>
#include <QStandardPaths>

#include <exception>

namespace {
// Logs the name of each stage reached, so the log shows how far an open or a new document got.
void step(const char *name)
{
    XeUtility::Log(QLatin1String(name), true);
}
} // namespace

QString NwDocumentOpener::defaultNewFolder()
{
    // Used only when the open document has no file name.
    return QDir::homePath() + QStringLiteral("/Nuova cartella");
}

void NwDocumentOpener::showFailure(const QString &path, const QString &why)
{
    mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(), path + QStringLiteral("\n\n") + why);
}

bool NwDocumentOpener::OpenDoc(const QString &requested, int node, bool store)
{
    try {
        QString path = requested;
        // An empty path means the author chooses one. Cancelling returns false before anything has
        // changed.
        if (path.isEmpty()) {
            XeFileDialog dialog(mCtx.ui);
            dialog.SetTitle(QStringLiteral("Scegli il documento di Nodeweave da aprire"));
            dialog.AddFilters(kFilter);
            classFileDialogPreviewDmt preview;
            dialog.SetPreview(&preview);
            dialog.SetCopyOption(false);
            dialog.SetSaveMode(false);
            if (!mCtx.document.Model().Path().isEmpty())
                dialog.SetInitDir(mCtx.document.Model().Path());
            if (!dialog.Show())
                return false;
            // The navigator's trail is reset only when the author picked the file here; a path
            // passed in keeps the trail.
            mFrame.resetNavigator();
            path = dialog.FileName();
        }
        step("FileName");

        XeDocument candidate;
        // A failure here leaves the open document untouched, because nothing below has run yet.
        if (!readCandidate(path, candidate))
            return false;

        // The document is read: from here on it replaces the open one.
        step("CD");
        mFrame.prepareForLoading();
        adopt(candidate);
        const XeDocument &document = mCtx.document.Model();
        // Changes to an unpacked compact document would go with its
        // temporary folder: it is saved as a model is, by copying it out.
        mCtx.modelFlag = document.Source.Mode == XeDocSource::Compact;
        const QString folder = document.Source.Mode == XeDocSource::Compact
            ? XeUtility::GetFolder(document.Source.Location)
            : document.Path();
        // The working directory moves to the document's folder; an empty folder or "." leaves it
        // as it is.
        if (!folder.isEmpty() && folder != QLatin1String("."))
            QDir::setCurrent(folder);
        if (!mCtx.readerMode())
            mCtx.language.SetCountry(0);

        mFrame.SetCaption(mCtx.documentCaption());
        mFrame.SetFullMenu(true);
        mFrame.showDocumentPage(QSize(document.Prefs.Width, document.Prefs.Height));
        step("Builder.Show");

        step("Jump");
        int target = node;
        // Example: node 7 in a 5-node document, or node 0, gives a warning and shows node 1.
        if (target < 1 || target > document.NodeCount()) {
            mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                                QStringLiteral("Il nodo %1 non esiste. Verrà visualizzato il primo nodo del documento.").arg(node));
            target = 1;
        }
        mFrame.jumpToNode(target, store);
        mCtx.startScreen->AddNewFile(XeUtility::ResolvePath(path, QDir::currentPath()));
        mFrame.focusMain();
        return true;
    } catch (const std::exception &e) {
        XeUtility::Log(QStringLiteral("Global.OpenDoc: Errore 0 (%1).").arg(QString::fromUtf8(e.what())));
        return false;
    }
}

bool NwDocumentOpener::readCandidate(const QString &path, XeDocument &candidate)
{
    // The extension is lower-cased, so "DMC" also picks the compact reader. Any extension other
    // than dmw or dmc is read as a plain document.
    const QString extension = XeUtility::GetExtension(path).toLower();
    bool read = false;
    if (extension == QLatin1String("dmw"))
        read = readRemote(path, candidate);
    else if (extension == QLatin1String("dmc"))
        read = readCompact(path, candidate);
    else
        read = readPlain(path, candidate);
    if (!read)
        return false;
    // Every kind is loaded after its reader opened it. A failure is logged and shown, and any
    // unpacked compact files are released.
    if (!candidate.Load()) {
        XeUtility::Log(QStringLiteral("Global.OpenDoc: %1: %2").arg(candidate.FullPath(), candidate.LastError()));
        showFailure(candidate.FullPath(), candidate.LastError());
        candidate.Source.Release();
        return false;
    }
    step("Load");
    step("S.Upd,S.Lng");
    // After loading, the source may switch to Update mode. The candidate then takes the language's
    // current country.
    applyUpdateFolder(candidate);
    candidate.Source.Country = mCtx.language.Country();
    step("S.Lst");
    return true;
}

bool NwDocumentOpener::readRemote(const QString &path, XeDocument &candidate)
{
    step("DMW Open");
    XeRemoteDescriptor descriptor;
    // A format problem shows the descriptor's text on its own; any other problem shows it under
    // the descriptor's path.
    if (!descriptor.Read(path)) {
        if (descriptor.problem() == XeRemoteDescriptor::Problem::Format)
            mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(), descriptor.problemText());
        else
            showFailure(path, descriptor.problemText());
        return false;
    }
    const QString url = descriptor.webFolder().toString();
    const QString folder = descriptor.downloadFolder();
    if (!mFrame.askRemoteStart(url, folder))
        return false;
    // The download folder is created when it is missing; a failure to create it stops the open.
    if (!XeUtility::FolderExists(folder) && !XeUtility::MakeFolder(folder)) {
        showFailure(folder, QStringLiteral("Impossibile creare la cartella."));
        return false;
    }
    QString why;
    if (!mFrame.fetchRemoteDocument(descriptor.webFolder(), descriptor.DmtName(), folder, &why)) {
        showFailure(url + descriptor.DmtName(), why);
        return false;
    }
    // The location joins the site and the download folder with the separator; readPlain reads them
    // back later as tokens 1 and 2.
    candidate.Source.Location = url + XeUtility::Separator() + folder;
    candidate.Source.Mode = XeDocSource::Remote;
    // The document is opened from the downloaded copy in the local folder.
    if (!candidate.Open(folder + QLatin1Char('/') + descriptor.DmtName())) {
        showFailure(folder + QLatin1Char('/') + descriptor.DmtName(), candidate.LastError());
        return false;
    }
    return true;
}

bool NwDocumentOpener::readCompact(const QString &path, XeDocument &candidate)
{
    step("DMC Open");
    // The path is stored as an absolute path, so the location still holds after OpenDoc changes
    // the current directory.
    candidate.Source.Location = XeUtility::ResolvePath(path, QDir::currentPath());
    candidate.Source.Mode = XeDocSource::Compact;
    QString why;
    if (!candidate.Source.Unpack(&why)) {
        showFailure(path, why);
        return false;
    }
    // The document is expected under the compact file's name with the dmt extension: "Guida.dmc"
    // looks for "Guida.dmt" inside the unpacked folder.
    const QString document = candidate.Source.UnpackedFolder() + QLatin1Char('/')
        + XeUtility::GetFileName(XeUtility::ChangeExtension(path, QStringLiteral("dmt")));
    if (!candidate.Open(document)) {
        showFailure(path, QStringLiteral("Il documento compatto non contiene %1.").arg(XeUtility::GetFileName(document)));
        // Opening failed after a successful unpack, so the unpacked files are released here. A
        // failed Unpack releases nothing.
        candidate.Source.Release();
        return false;
    }
    return true;
}

bool NwDocumentOpener::readPlain(const QString &path, XeDocument &candidate)
{
    step("DMT Open");
    const QString full = XeUtility::ResolvePath(path, QDir::currentPath());
    const XeDocSource &current = mCtx.document.Model().Source;
    // This applies only while the open document is remote. The new path is taken relative to the
    // open document's download folder. A path inside it, such as folder/sub/a.dmt giving
    // "sub/a.dmt", is fetched from the same site and marked remote. A path outside it is opened as
    // a plain local file.
    if (current.Mode == XeDocSource::Remote) {
        // A document of the same site: fetched from beside the open one.
        const QString site = XeUtility::GetToken(current.Location, 1);
        const QString folder = XeUtility::GetToken(current.Location, 2);
        const QString relative = QDir(folder).relativeFilePath(full);
        if (!relative.startsWith(QLatin1String("../")) && !QDir::isAbsolutePath(relative)) {
            QString why;
            if (!mFrame.fetchRemoteDocument(QUrl(site), relative, folder, &why)) {
                showFailure(full, why);
                return false;
            }
            candidate.Source.Location = site + XeUtility::Separator() + folder;
            candidate.Source.Mode = XeDocSource::Remote;
        }
    }
    // The file is always opened locally, from the fetched copy when the document is remote.
    if (!candidate.Open(full)) {
        showFailure(full, candidate.LastError());
        return false;
    }
    return true;
}

void NwDocumentOpener::applyUpdateFolder(XeDocument &candidate)
{
    // Compact documents keep their compact source. Any other kind switches to Update only when
    // UpdateFolder returns a folder for the document's path.
    if (candidate.Source.Mode == XeDocSource::Compact)
        return;
    const QString update = XeDocSource::UpdateFolder(candidate.Path());
    if (update.isEmpty())
        return;
    candidate.Source.Location = update;
    candidate.Source.Mode = XeDocSource::Update;
}

void NwDocumentOpener::adopt(XeDocument &candidate)
{
    mCtx.document.Adopt(candidate);
    // The flag is cleared here, so OpenDoc and OpenModel set it afterwards for compact documents
    // and models.
    mCtx.modelFlag = false;
    // The old document's unpacked files go only now that the new one is in.
    candidate.Source.Release();
}

bool NwDocumentOpener::NewDoc()
{
    const XeDocument &open = mCtx.document.Model();
    // Example: with a document open in /docs the proposal is "/docs/Documento.dmt"; with no file
    // open it is "Nuova cartella/Documento.dmt" under the home folder.
    QString path = (open.FileName().isEmpty() ? defaultNewFolder() : open.Path())
        + QStringLiteral("/Documento.dmt");
    int width = 0;
    int height = 0;
    // The dialog is asked again with the author's last path, width and height until the file is
    // new or its replacement is confirmed. Cancelling returns false with the open document
    // unchanged.
    for (;;) {
        if (!mFrame.askNewDocument(path, width, height))
            return false;
        const QString folder = XeUtility::GetFolder(path);
        // A folder of one character or less, such as "/" or an empty folder, is never checked or
        // created.
        if (folder.size() > 1 && !XeUtility::FolderExists(folder)) {
            if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                            QStringLiteral("Il percorso specificato non esiste.\nVuoi crearlo?"), MessageButtons::YesNo,
                            Answer::Yes)
                != Answer::Yes)
                return false;
            if (!XeUtility::MakeFolder(folder)) {
                showFailure(folder, QStringLiteral("Impossibile creare la cartella."));
                return false;
            }
            step("NewDoc: CreatePath");
        }
        if (!XeUtility::FileExists(path))
            break;
        // Replacing an existing file defaults to No; declining asks for the document again.
        if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                        path + QStringLiteral("\nFile già esistente.\n\nSostituire il file?"), MessageButtons::YesNo,
                        Answer::No)
            == Answer::Yes)
            break;
    }

    // Only after the dialog loop does the open document begin to change.
    mFrame.resetNavigator();
    mFrame.prepareForLoading();
    XeDocument candidate;
    candidate.Clear();
    step("NewDoc: Vur.Clear");
    candidate.Prefs.Width = width;
    candidate.Prefs.Height = height;
    candidate.SetFileName(path);
    // The document's one node, there before anybody hears of the document.
    candidate.AddNode();
    adopt(candidate);
    // The working directory follows the new document's folder, as it does when opening.
    QDir::setCurrent(mCtx.document.Model().Path());
    step("NewDoc: ChDir");

    mFrame.checkViewBars();
    mFrame.SetCaption(mCtx.documentCaption());
    mFrame.SetFullMenu(true);
    mCtx.language.SetCountry(0);
    mFrame.showDocumentPage(QSize(width, height));
    // The jump to the document's one node is recorded.
    mFrame.jumpToNode(1, true);
    step("NewDoc: Navigator.JumpToNode");
    mCtx.startScreen->AddNewFile(mCtx.document.Model().FullPath());
    step("NewDoc: StartUp.AddNewFile");
    return true;
}

bool NwDocumentOpener::OpenModel()
{
    // The trail is reset before the chooser opens, even if the author then cancels.
    mFrame.resetNavigator();
    const QString model = mFrame.chooseModel();
    if (model.isEmpty())
        return false;
    if (!OpenDoc(model, 1, true))
        return false;
    // The flag is set only after a successful open, because OpenDoc's adopt cleared it, so a model
    // is always saved by copying it out.
    mCtx.modelFlag = true;
    return true;
}
