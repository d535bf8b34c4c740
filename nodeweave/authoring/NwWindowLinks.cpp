/*
 * Attaches new links to the selected text, database or browser window, and edits the link under
 * the selection. The link dialog of the shared linker produces a link set. That set is stored in
 * the window through the document controller under one id. The id is then copied to every other
 * window that shows the same file. Text links are written into the file as hot words, and since
 * they leave the node's undo, the undo history is discarded first. After an edit,
 * UpdateShownWindows moves the show-window targets whose file changed.
 */
#include "NwWindowLinks.h"

#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "NwPageDeleter.h"
#include "NwPageEditor.h"
#include "NwPageEvents.h"
#include "XeColor.h"
#include "XeDocument.h"
#include "XeFileImport.h"
#include "XeSharedFileLinks.h"
#include "XeUtility.h"
#include "XeWinBrowser.h"
#include "XeWinText.h"
#include "XeWindow.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "links/LinkFields.h"
#include "links/LinkRewrite.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>
#include <QScopedValueRollback>

#include <limits>

namespace {

// The show-window links of a set by the window they name.
QHash<qint16, QString> shownFiles(const XeLinkSet &links)
{
    // Links with no window id, or an id of 0 or less, are skipped. If two links name the same
    // window, the later one replaces the earlier in the hash.
    QHash<qint16, QString> files;
    for (const XeLink &link : links) {
        if (link.Action != ActShowWindow)
            continue;
        const LinkData data(link);
        const qint16 window = qint16(data.number(LinkField::ShowWindow::WindowId, 0));
        if (window > 0)
            files.insert(window, data.text(LinkField::ShowWindow::File));
    }
    return files;
}

} // namespace

NwWindowLinks::NwWindowLinks(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor, NwPageDeleter &deleter)
    : mCtx(context), mDisplay(display), mEditor(editor), mDeleter(deleter)
{
}

void NwWindowLinks::inform(const QString &text) const
{
    mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(), text);
}

bool NwWindowLinks::refuseReadOnly(const XeWindow &window) const
{
    // Read-only: not writable for us, or its owner's write permission taken
    // away (which even an administrator's programs honour here).
    const QFileInfo file(window.FileName);
    // A path that is not a regular file is allowed through. Only an existing file that cannot be
    // written, or whose owner write bit is cleared, is refused.
    if (!file.isFile() || (file.isWritable() && file.permission(QFile::WriteOwner)))
        return false;
    inform(ReadOnlyMessage());
    return true;
}

QString NwWindowLinks::AtxName(const QString &file)
{
    const QFileInfo info(file);
    // A ".atx" name is returned unchanged in any letter case. Otherwise the last suffix is
    // replaced, so "a.b.txt" becomes "a.b.atx" in the same folder.
    if (info.suffix().compare(QLatin1String("atx"), Qt::CaseInsensitive) == 0)
        return file;
    return QDir(info.path()).filePath(info.completeBaseName() + QStringLiteral(".atx"));
}

void NwWindowLinks::Attach()
{
    // Nothing happens when no window is selected or the handle no longer resolves. Kinds not in
    // the switch are ignored.
    const XeWindowHandle handle = mEditor.SelectedWindow();
    const XeWindow *w = handle.IsValid() ? mCtx.document.Model().Window(handle) : nullptr;
    if (!w)
        return;
    switch (w->WinType) {
    case XeWindow::Text:
        attachToText(handle);
        break;
    case XeWindow::Database:
        attachToForm(handle);
        break;
    case XeWindow::Browser:
        attachToFrame(handle);
        break;
    default:
        break;
    }
}

qint16 NwWindowLinks::createLink(const XeWindowHandle &handle)
{
    // The dialog opens with one empty link to fill in. Cancelling it, or leaving it with no links,
    // returns 0.
    XeLinkSet empty;
    empty.Add(XeLink());
    mCtx.linker.SetLinks(empty);
    mCtx.linker.ShowDialog(false, XeLinkSet::kMaxLinks);
    if (!mCtx.linker.Modified() || mCtx.linker.Links().isEmpty())
        return 0;
    const XeLinkSet links = mCtx.linker.Links();
    qint16 id = 0;
    QString error;
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        // The first link takes a new id; the others of the set share it.
        id = target.AddLink(links.Item(1), true, &error);
        // The loop stops as soon as no id was assigned. Passing false keeps the id that was set on
        // each following link.
        for (int i = 2; id && i <= links.Count(); ++i) {
            XeLink link = links.Item(i);
            link.Id = id;
            target.AddLink(link, false, &error);
        }
        return id != 0;
    });
    if (!id)
        XeUtility::Log(QStringLiteral("Nodeweave.AddLink: l'oggetto non contiene un insieme di collegamenti (%1)").arg(error));
    return id;
}

void NwWindowLinks::attachToText(const XeWindowHandle &handle)
{
    const XeWindow *w = mCtx.document.Model().Window(handle);
    auto *text = qobject_cast<XeWinText *>(mDisplay.ViewerOf(w));
    const QPair<int, int> selection = text ? text->Selection() : QPair<int, int>();
    // A link needs a text viewer with a selection that is not empty; a caret alone is not enough.
    if (!text || selection.first == selection.second) {
        inform(NoTextSelectedMessage());
        return;
    }
    // A link written into the text belongs to the file, outside the node's undo.
    const qint16 id = createLink(handle);
    if (!id)
        return;
    mCtx.document.DiscardUndo();
    // The stored colour is used only when automatic link colouring is on. Otherwise an invalid
    // QColor is passed.
    const QColor colour = mCtx.settings.AutoHtxLinkColor() ? XeColor::fromStored(mCtx.settings.HtxLinkColor()) : QColor();
    text->TagHotWord(selection.first, selection.second, id, colour);
    // Hot words live only in ".atx": another text becomes one beside it,
    // never over a different file of that name.
    const QString current = w->FileName;
    QString atx = AtxName(current);
    // If "notes.atx" already exists beside "notes.txt", a free name is used in its place so the
    // other file is not overwritten.
    if (atx != current && QFileInfo::exists(atx))
        atx = XeFileImport::FreeName(atx);
    if (atx.isEmpty() || !text->SaveAs(atx)) {
        // The text keeps no hot word, so the window keeps no link.
        mCtx.document.EditWindow(handle, [id](XeWindow &target) { return target.RemoveLink(id); });
        mDisplay.HideWindow(mCtx.document.Model().Window(handle), true);
        mDisplay.ShowWindow(mCtx.document.Model().Window(handle), true);
        return;
    }
    if (atx != current)
        mCtx.document.EditWindow(handle, [&](XeWindow &target) {
            target.FileName = atx;
            return true;
        });
    // The author's selection is restored before the link is copied to the other windows and the
    // selection is refreshed.
    text->SetSelection(selection.first, selection.second);
    shareLinks(handle, id);
    mEditor.RefreshSelection();
}

void NwWindowLinks::attachToForm(const XeWindowHandle &handle)
{
    if (refuseReadOnly(*mCtx.document.Model().Window(handle)))
        return;
    const qint16 id = createLink(handle);
    if (!id)
        return;
    // The record that runs it is chosen in the form's own viewer.
    XeUtility::Log(QStringLiteral("Nodeweave.InsertLink: collegamento %1 registrato nella finestra Database; "
                                  "l'assegnazione a un record del modulo non è ancora disponibile")
                       .arg(id));
    shareLinks(handle, id);
}

void NwWindowLinks::attachToFrame(const XeWindowHandle &handle)
{
    const XeWindow *w = mCtx.document.Model().Window(handle);
    if (refuseReadOnly(*w))
        return;
    auto *browser = qobject_cast<XeWinBrowser *>(mDisplay.ViewerOf(w));
    if (!browser || browser->SelectedFrame() < 0) {
        inform(NoFrameSelectedMessage());
        return;
    }
    // The frame and its current link are read before the dialog runs.
    const int frame = browser->SelectedFrame();
    const qint16 old = qint16(browser->FindSelectedLink());
    qint16 id = 0;
    {
        // The flag is true only while the dialog is open. It is restored when the scope ends,
        // whatever createLink returns.
        const QScopedValueRollback<bool> browserLinks(mCtx.editingBrowserLinks, true);
        id = createLink(handle);
    }
    if (!id)
        return;
    mCtx.document.DiscardUndo();
    // The frame's former links could never run again: they go, with the windows they show.
    if (old > 0)
        mDeleter.DeleteFrameLinks(handle, old);
    // The frame is selected again before the new link id is stored for it.
    browser->SetSelectedFrame(frame);
    mDeleter.StoreFrameLink(handle, *browser, id);
    mEditor.RefreshSelection();
}

void NwWindowLinks::EditLink()
{
    const XeWindowHandle handle = mEditor.SelectedWindow();
    const XeWindow *w = handle.IsValid() ? mCtx.document.Model().Window(handle) : nullptr;
    if (!w)
        return;
    IXeViewer *viewer = mDisplay.ViewerOf(w);
    qint64 id = 0;
    if (auto *text = qobject_cast<XeWinText *>(viewer))
        id = text->htag();
    else if (auto *browser = qobject_cast<XeWinBrowser *>(viewer))
        id = browser->FindSelectedLink();
    // The id must be between 1 and the qint16 maximum before it is narrowed to qint16.
    if (id <= 0 || id > std::numeric_limits<qint16>::max())
        return;
    const XeLinkSet before = w->FindLnkById(qint16(id));
    if (before.isEmpty()) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), NwPageEvents::NoLinkMessage());
        return;
    }
    {
        const QScopedValueRollback<bool> browserLinks(mCtx.editingBrowserLinks, w->WinType == XeWindow::Browser);
        mCtx.linker.SetLinks(before);
        mCtx.linker.ShowDialog(false, XeLinkSet::kMaxLinks);
    }
    if (!mCtx.linker.Modified())
        return;
    mCtx.document.DiscardUndo();
    const XeLinkSet after = mCtx.linker.Links();
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        // Every link with the id is removed, and each link from the dialog is added back under the
        // same id. The order matters, so the old and new links never mix.
        target.RemoveLink(qint16(id));
        for (XeLink link : after) {
            link.Id = qint16(id);
            target.AddLink(link, false);
        }
        return true;
    });
    // The set from before the edit is compared with the new one, so that show-window targets which
    // changed their file follow the change.
    UpdateShownWindows(mCtx.document, handle.Node, before, after);
    mEditor.RefreshSelection();
}

void NwWindowLinks::UpdateShownWindows(XeDocumentController &document, int node, const XeLinkSet &before,
                                       const XeLinkSet &after)
{
    const QHash<qint16, QString> old = shownFiles(before);
    const QHash<qint16, QString> now = shownFiles(after);
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // Only windows named in both sets whose file text changed are updated. A window added by
        // the edit is not moved. For example, window 3 going from "a.txt" to "b.txt" gets the
        // resolved "b.txt".
        if (!old.contains(it.key()) || old.value(it.key()) == it.value())
            continue;
        const QString file = document.Model().Source.ResolveFile(it.value());
        document.EditWindow({node, it.key()}, [&](XeWindow &target) {
            target.FileName = file;
            return true;
        });
    }
}

void NwWindowLinks::shareLinks(const XeWindowHandle &handle, qint16 id)
{
    const XeWindow *source = mCtx.document.Model().Window(handle);
    if (!source)
        return;
    // This copy of the set is the one shared. The source window keeps its show-window targets.
    XeLinkSet links = source->FindLnkById(id);
    // A copy shows its own window, made on its first run.
    for (XeLink &link : links)
        if (link.Action == ActShowWindow)
            LinkRewrite::ForgetWindow(link);
    const XeDocument &model = mCtx.document.Model();
    for (int n = 1; n <= model.NodeCount(); ++n) {
        const XeNode *node = model.Nodes(n);
        for (int i = 1; node && i <= node->WinCount(); ++i) {
            const XeWindow *other = node->Win(i);
            // Windows that show another file, or that already hold this id, are skipped, so
            // repeating the call adds nothing twice.
            if (other == source || !XeSharedFileLinks::ShowSameFile(*other, *source) || !other->FindLnkById(id).isEmpty())
                continue;
            mCtx.document.EditWindow({n, other->Id}, [&](XeWindow &target) {
                for (const XeLink &link : links)
                    target.AddLink(link, false);
                return true;
            });
        }
    }
}
