/*
 * Deletes objects, windows, frame links and the node sound of the current node through the
 * document controller, and with each deleted link removes every non-primary window it showed. The
 * ids of those windows are read with ShownWindows before anything is removed, because the removal
 * takes the links with it. DeleteObject and DeleteAll save one undo state and clear the editor's
 * selection before removing, then redraw the objects or show the node again. StoreFrameLink writes
 * a browser frame's link into the window's list file, first copying the frames into a new file in
 * the document folder when the window's file is not a file inside it.
 */
#include "NwPageDeleter.h"

#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "NwPageEditor.h"
#include "ui/UiServices.h"
#include "XeBrowserList.h"
#include "XeFileImport.h"
#include "XeStoredPath.h"
#include "XeUtility.h"
#include "XeWinBrowser.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Only show-window links with a positive window id count, each id once: two links showing window 4
// and one showing window 0 give just 4.
void addShown(const XeLink &link, QList<qint16> &ids)
{
    if (link.Action != ActShowWindow)
        return;
    if (const int id = LinkData(link).number(LinkField::ShowWindow::WindowId); id > 0 && !ids.contains(qint16(id)))
        ids.append(qint16(id));
}

void addShown(const XeButton &button, QList<qint16> &ids)
{
    for (const XeLink &link : button.Links)
        addShown(link, ids);
    // Conditional link sets count as well as the button's plain links.
    for (const XeLinkSet &set : button.CondLinks)
        for (const XeLink &link : set)
            addShown(link, ids);
}

} // namespace

NwPageDeleter::NwPageDeleter(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor)
    : mCtx(context), mDisplay(display), mEditor(editor)
{
}

QList<qint16> NwPageDeleter::ShownWindows(const XeWindow &window, const QList<XeObjectHandle> &objects)
{
    QList<qint16> ids;
    // No objects means the whole window: every link ForEachLink visits.
    if (objects.isEmpty()) {
        window.ForEachLink([&ids](const XeLink &link) { addShown(link, ids); });
        return ids;
    }
    for (const XeObjectHandle &o : objects) {
        if (o.ObjectKind == XeObjectHandle::Button) {
            if (const auto b = window.ButtonById(o.Id))
                addShown(*b, ids);
        } else if (o.ObjectKind == XeObjectHandle::TextField) {
            // A field adds its single link only when HasLink is set.
            if (const auto f = window.TextFieldById(o.Id); f && f->HasLink)
                addShown(f->Link, ids);
        } else if (o.ObjectKind == XeObjectHandle::ImageField) {
            if (const auto f = window.ImageFieldById(o.Id); f && f->HasLink)
                addShown(f->Link, ids);
        }
    }
    return ids;
}

bool NwPageDeleter::HasLinks(const XeWindow &window)
{
    if (!window.Lnk().isEmpty())
        return true;
    for (const XeButton &b : window.Btn())
        if (!b.Links.isEmpty() || !b.CondLinks.isEmpty())
            return true;
    for (const XeTextField &f : window.Txf())
        if (f.HasLink)
            return true;
    for (const XeImageField &f : window.Imf())
        if (f.HasLink)
            return true;
    return false;
}

// Windows only a link shows go with the link (DeleteNotPrimaryWindow).
void NwPageDeleter::deleteShown(int node, const QList<qint16> &ids)
{
    for (qint16 id : ids) {
        const XeWindowHandle linked{node, id};
        const XeWindow *w = mCtx.document.Model().Window(linked);
        // Primary windows stay even when a deleted link showed them; ids that name no window are
        // skipped.
        if (w && !w->Primary)
            mCtx.document.RemoveWindow(linked);
    }
}

void NwPageDeleter::DeleteObjects(const QList<XeObjectHandle> &objects)
{
    if (objects.isEmpty())
        return;
    // The first object's window is the one edited; objects of other windows are skipped inside the
    // edit.
    const XeWindowHandle win = objects.first().Win;
    const XeWindow *w = mCtx.document.Model().Window(win);
    if (!w)
        return;
    // Collected before the edit, which removes the links these ids come from.
    const QList<qint16> shown = ShownWindows(*w, objects);
    mCtx.document.EditWindow(win, [&](XeWindow &target) {
        bool any = false;
        for (const XeObjectHandle &o : objects) {
            if (o.Win != win)
                continue;
            if (o.ObjectKind == XeObjectHandle::Button)
                any = target.RemoveButton(o.Id) || any;
            else if (o.ObjectKind == XeObjectHandle::TextField)
                any = target.RemoveTextField(o.Id) || any;
            else if (o.ObjectKind == XeObjectHandle::ImageField)
                any = target.RemoveImageField(o.Id) || any;
        }
        // True only when at least one removal succeeded.
        return any;
    });
    deleteShown(win.Node, shown);
    mEditor.RedrawObjects(win);
}

void NwPageDeleter::DeleteWindow(const XeWindowHandle &window)
{
    const XeWindow *w = mCtx.document.Model().Window(window);
    if (!w)
        return;
    // Read before RemoveWindow for the same reason: afterwards the window and its links are gone.
    const QList<qint16> shown = ShownWindows(*w);
    mCtx.document.RemoveWindow(window);
    deleteShown(window.Node, shown);
}

void NwPageDeleter::DeleteObject()
{
    const QList<XeObjectHandle> objects = mEditor.SelectedObjects();
    // Selected objects go before the selected window; the window is deleted only when no object is
    // selected.
    if (!objects.isEmpty()) {
        // The undo state is saved before the selection is cleared and anything removed.
        mCtx.document.SaveUndo(objects.first().Win.Node);
        mEditor.ClearSelection();
        DeleteObjects(objects);
        mEditor.SelectObject({});
        return;
    }
    const XeWindowHandle handle = mEditor.SelectedWindow();
    const XeWindow *w = mCtx.document.Model().Window(handle);
    if (!w) {
        mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(), QStringLiteral("Non è stato selezionato nessun oggetto."));
        return;
    }
    // A non-primary window is shown only by a link, so it is deleted only with that link.
    if (!w->Primary) {
        mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(),
                            QStringLiteral("Per eliminare questa finestra è necessario eliminare il collegamento che la fa comparire."));
        return;
    }
    // A window without links is deleted without asking; with links, anything but Yes leaves it.
    if (HasLinks(*w)
        && mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                       QStringLiteral("Cancellando questa finestra verranno eliminati tutti i collegamenti. Vuoi procedere ugualmente?"),
                       MessageButtons::YesNo, Answer::Yes)
               != Answer::Yes)
        return;
    mCtx.document.SaveUndo(handle.Node);
    mEditor.ClearSelection();
    mEditor.SelectWindow({});
    DeleteWindow(handle);
    mDisplay.ShowNode(false);
}

void NwPageDeleter::DeleteAll()
{
    const int current = mCtx.navigator.CurrNode();
    const XeNode *node = mCtx.document.Model().Nodes(current);
    if (!node || node->WinCount() == 0) {
        mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(), QStringLiteral("Nesuna finestra è presente nel nodo."));
        return;
    }
    if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                    QStringLiteral("Sei sicuro di voler cancellare l'intero contenuto di questo nodo?"), MessageButtons::YesNo, Answer::Yes)
        != Answer::Yes)
        return;
    mCtx.document.SaveUndo(current);
    mEditor.ClearSelection();
    mEditor.SelectWindow({});
    // Every viewer, background included, is hidden before its window goes.
    mDisplay.HideAllViewers(true);
    while (node->WinCount() > 0)
        if (!mCtx.document.RemoveWindow({current, node->Win(node->WinCount())->Id}))
            break;
    mDisplay.ShowNode(false);
}

void NwPageDeleter::DeleteFrameLinks(const XeWindowHandle &window, qint16 linkId)
{
    const XeWindow *w = mCtx.document.Model().Window(window);
    // Link ids are positive; anything else, or a missing window, does nothing.
    if (!w || linkId <= 0)
        return;
    QList<qint16> shown;
    // Every link carrying the id adds the windows it shows.
    for (const XeLink &link : w->FindLnkById(linkId))
        addShown(link, shown);
    mCtx.document.EditWindow(window, [linkId](XeWindow &target) { return target.RemoveLink(linkId); });
    deleteShown(window.Node, shown);
}

void NwPageDeleter::StoreFrameLink(const XeWindowHandle &window, XeWinBrowser &browser, qint16 linkId)
{
    // The selected frame is read before the link is stored in the browser.
    const int frame = browser.SelectedFrame();
    browser.StoreLink(linkId);
    const XeWindow *w = mCtx.document.Model().Window(window);
    if (!w)
        return;
    // The browser file holds which links each frame runs; only the
    // document's own file is written, never a folder or an outside file.
    const QString folder = mCtx.document.Model().Path();
    const QFileInfo file(w->FileName);
    // With a document folder, a window showing a folder or a file outside that folder gets its own
    // list file made from the browser's frames instead of having its file written.
    if (!folder.isEmpty() && (!file.isFile() || !XeStoredPath::IsInside(folder, w->FileName))) {
        ownBrowserFile(window, browser);
        return;
    }
    XeBrowserList list;
    // Without a document path, with an unreadable list or a frame index outside its frames, only a
    // log entry is written and the file stays as it was.
    if (folder.isEmpty() || !list.Read(w->FileName) || frame < 0 || frame >= list.Frames.size()) {
        XeUtility::Log(QStringLiteral("Nodeweave.StoreFrameLink: collegamento del riquadro non memorizzato nel file (%1)")
                           .arg(w->FileName));
        return;
    }
    list.Frames[frame].LinkId = linkId;
    QString error;
    if (!list.Write(w->FileName, &error))
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), w->FileName + QStringLiteral("\n\n") + error);
}

void NwPageDeleter::ownBrowserFile(const XeWindowHandle &window, const XeWinBrowser &browser)
{
    const XeWindow *w = mCtx.document.Model().Window(window);
    const QFileInfo shown(w->FileName);
    // "foto" for a folder, "galleria" for "galleria.brw".
    const QString base = shown.isDir() ? shown.fileName() : shown.completeBaseName();
    // An empty base name falls back to "browser"; the file goes into the document's folder.
    QString name = QDir(mCtx.document.Model().Path()).filePath((base.isEmpty() ? QStringLiteral("browser") : base)
                                                               + QStringLiteral(".brw"));
    // FreeName gives another name when this one is taken; an empty result is reported below as a
    // write failure.
    if (QFileInfo::exists(name))
        name = XeFileImport::FreeName(name);
    XeBrowserList list;
    // The frames come from the browser, so the link just stored goes into the new file too.
    list.Frames = browser.Frames();
    QString error;
    if (name.isEmpty() || !list.Write(name, &error)) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), name + QStringLiteral("\n\n") + error);
        return;
    }
    // The window then shows the new list file in place of the one it had.
    mCtx.document.EditWindow(window, [&](XeWindow &target) {
        target.FileName = name;
        return true;
    });
}

std::unique_ptr<XeWindow> NwPageDeleter::WithoutObjects(const XeWindow &window)
{
    // A copy of the window's settings via Initialize; every button, field and link is then removed
    // by id, leaving the window without objects.
    auto copy = std::make_unique<XeWindow>(window.WinType);
    copy->Initialize(window, nullptr);
    for (const XeButton &b : window.Btn())
        copy->RemoveButton(b.Id);
    for (const XeTextField &f : window.Txf())
        copy->RemoveTextField(f.Id);
    for (const XeImageField &f : window.Imf())
        copy->RemoveImageField(f.Id);
    for (const XeLink &l : window.Lnk())
        copy->RemoveLink(l.Id);
    return copy;
}

void NwPageDeleter::TakeObjects(XeWindow &into, const XeWindow &from)
{
    // Only kinds that carry buttons take buttons and only kinds with fields take fields; the
    // others are left out.
    if (XeWindow::KindHasButtons(into.WinType))
        for (const XeButton &b : from.Btn())
            into.AddButton(b);
    if (XeWindow::KindHasFields(into.WinType)) {
        for (const XeTextField &f : from.Txf())
            into.AddTextField(f);
        for (const XeImageField &f : from.Imf())
            into.AddImageField(f);
    }
}

void NwPageDeleter::DeleteSound()
{
    const int current = mCtx.navigator.CurrNode();
    const XeNode *node = mCtx.document.Model().Nodes(current);
    // With no node or no sound nothing changes and no undo state is saved.
    if (!node || node->SndFile.isEmpty())
        return;
    mCtx.document.SaveUndo(current);
    mCtx.document.EditNode(current, [](XeNode &n) {
        n.SndFile.clear();
        return true;
    });
}
