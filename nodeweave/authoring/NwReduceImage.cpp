/*
 * Runs the image optimisation dialog on the picture of a background or image window. When the
 * dialog saved the picture under another file, it lets the author move the window to that file.
 * Run rejects unsuitable windows and formats, calls the dialog hook with the window's size in
 * pixels, and asks before calling takeNewFile. takeNewFile copies the file into the document
 * folder and records undo for the node before replacing the window's file. For a non-primary
 * window it also rewrites every show-window link in the node that targets the window.
 */
#include "NwReduceImage.h"

#include "NwContext.h"
#include "XeFileImport.h"
#include "XeNode.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "ui/UiServices.h"

#include <QDir>
#include <QFileInfo>

void NwReduceImage::info(const QString &text)
{
    mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(), text);
}

bool NwReduceImage::Run(const XeWindowHandle &handle)
{
    const XeWindow *window = mCtx.document.Model().Window(handle);
    if (!window) {
        info(QStringLiteral("Nessuna finestra selezionata."));
        return false;
    }
    const QString extension = QFileInfo(window->FileName).suffix().toLower();
    // Slide files in a background window are refused before the kind check.
    if (window->WinType == XeWindow::Background && extension == QLatin1String("ply")) {
        info(QStringLiteral("Per modificare la diapositiva inserita nella finestra Sfondo è necessario richiamare "
                            "Arvendo Vedrova."));
        return false;
    }
    if (window->WinType != XeWindow::Background && window->WinType != XeWindow::Image) {
        info(QStringLiteral("Non è possibile utilizzare la finestra di Ottimizzazione Immagine per l'oggetto "
                            "selezionato."));
        return false;
    }
    // Vector pictures (wmf) cannot be reduced and are refused.
    if (extension == QLatin1String("wmf")) {
        info(XeUtility::GetFileName(window->FileName)
             + QStringLiteral("\n\nL'immagine specificata è vettoriale e non può essere ridotta."));
        return false;
    }
    const QString file = window->FileName;
    // Window sizes are converted from twips to pixels. Without a dialog hook the outcome is
    // unmodified with the same file, so Run returns false and nothing changes.
    const Outcome outcome = mDialog ? mDialog(file, XeTwips::ToPixels(window->Width), XeTwips::ToPixels(window->Height))
                                    : Outcome{false, file};
    // The question appears only when a picture was written under a non-empty name different from
    // the window's file, and it defaults to Yes. Run still returns modified when the author
    // declines.
    if (outcome.modified && !outcome.fileName.isEmpty() && outcome.fileName != file
        && mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                       QStringLiteral("L'immagine originale è stata salvata con un altro nome o formato. Vuoi "
                                      "sostituirla con la nuova copia?"),
                       MessageButtons::YesNo, Answer::Yes)
               == Answer::Yes)
        takeNewFile(handle, outcome.fileName);
    return outcome.modified;
}

void NwReduceImage::takeNewFile(const XeWindowHandle &handle, const QString &newFile)
{
    const QString folder = mCtx.document.Model().Path();
    XeFileImport import(XeUtility::GetFolder(newFile), folder);
    // With no document folder the new file is used where it is; otherwise XeFileImport copies it
    // in. Any import failure warns and returns before the undo record, leaving the window
    // unchanged.
    const QString copy = folder.isEmpty() ? newFile : import.Bring(newFile);
    if (!import.Failures().isEmpty()) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                            newFile + QStringLiteral("\n\nNon è stato possibile copiare il file nella cartella del "
                                                     "documento."));
        return;
    }
    const XeWindow *window = mCtx.document.Model().Window(handle);
    if (!window)
        return;
    const bool primary = window->Primary;
    // Links store the path relative to the document folder, while the window keeps the full copy
    // path. For example, folder /docs/a with copy /docs/a/img/p.png stores "img/p.png".
    const QString stored = folder.isEmpty() ? copy : QDir(folder).relativeFilePath(copy);
    // One undo record for the node covers the window edit and all link edits below, since they all
    // touch this node.
    mCtx.document.SaveUndo(handle.Node);
    mCtx.document.EditWindow(handle, [&copy](XeWindow &w) {
        w.FileName = copy;
        return true;
    });
    // Primary is read before the edit, and a primary window's links are not rewritten.
    if (primary)
        return;
    // The links that bring this window up name its file too.
    const auto rewrite = [&handle, &stored](XeLinkSet &links) {
        bool changed = false;
        XeLinkSet result;
        for (XeLink link : links) {
            LinkData data(link);
            if (link.Action == ActShowWindow && data.number(LinkField::ShowWindow::WindowId) == handle.WindowId
                && data.setText(LinkField::ShowWindow::File, stored)) {
                data.writeTo(link);
                changed = true;
            }
            result.Add(link);
        }
        if (changed)
            links = result;
        return changed;
    };
    const XeNode *node = mCtx.document.Model().Nodes(handle.Node);
    if (!node)
        return;
    for (int i = 1; i <= node->WinCount(); ++i) {
        const XeWindowHandle other{handle.Node, node->Win(i)->Id};
        mCtx.document.EditWindow(other, [&rewrite](XeWindow &w) {
            bool changed = false;
            // Buttons are iterated as copies, and a changed button is written back through
            // SetButton. rewrite is called first in each or-expression, so every conditional set
            // is rewritten even after an earlier one changed.
            for (XeButton button : w.Btn()) {
                bool mine = rewrite(button.Links);
                for (XeLinkSet &set : button.CondLinks)
                    mine = rewrite(set) || mine;
                if (mine)
                    changed = w.SetButton(button) || changed;
            }
            // Window kinds without links of their own stop after their buttons.
            if (!XeWindow::KindHasLinks(w.WinType))
                return changed;
            // Each link id is collected once, since FindLnkById returns its whole group. A changed
            // group is removed and added again in its original order.
            QList<qint16> ids;
            for (const XeLink &link : w.Lnk())
                if (!ids.contains(link.Id))
                    ids.append(link.Id);
            for (qint16 id : ids) {
                XeLinkSet set = w.FindLnkById(id);
                if (!rewrite(set))
                    continue;
                w.RemoveLink(id);
                for (const XeLink &link : set)
                    w.AddLink(link, false);
                changed = true;
            }
            return changed;
        });
    }
    // The node's start links can name the window as well.
    mCtx.document.EditNode(handle.Node, [&rewrite](XeNode &n) { return rewrite(n.Prop.StartLink); });
}
