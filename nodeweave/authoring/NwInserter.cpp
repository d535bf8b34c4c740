/*
 * Inserts windows, node sounds and buttons into the current node through the shared context, which
 * holds the document model, navigator, UI services, linker and insertion point. Every window goes
 * through InsertWindow, whether its file comes from a dialog, a drop or a caller. InsertWindow
 * either reuses the node's primary window of that kind, after prepareReuse clears its old links,
 * or adds a new one; it then sets the file and pulls in the links the file's content names.
 * Buttons reach the window through placeButton once the linker or the condition dialog has
 * produced their links. Changes go through the document's AddWindow, EditWindow and EditNode
 * calls, mostly after SaveUndo.
 */
#include "NwInserter.h"

#include "NwContext.h"
#include "NwFileImport.h"
#include "NwNodeDisplay.h"
#include "NwPageDeleter.h"
#include "NwPageEditor.h"
#include "NwWindowLinks.h"
#include "WindowFileDialogs.h"
#include "XeDocument.h"
#include "XeFileDialog.h"
#include "XeSharedFileLinks.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "classFileDialogPreviewAtx.h"
#include "classFileDialogPreviewMovie.h"
#include "classFileDialogPreviewPly.h"
#include "links/CondButtonLinks.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "links/LinkFields.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <memory>

namespace {

} // namespace

// mWindowLinks is built from the same four collaborators, so it works on the same document and
// selection; the inserter owns it.
NwInserter::NwInserter(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor, NwPageDeleter &deleter)
    : mCtx(context), mDisplay(display), mEditor(editor), mDeleter(deleter),
      mWindowLinks(std::make_unique<NwWindowLinks>(context, display, editor, deleter))
{
}

// Defaulted here, where NwWindowLinks is a complete type, so the unique_ptr can destroy it; the
// header only forward-declares it.
NwInserter::~NwInserter() = default;

int NwInserter::currentNode() const
{
    return mCtx.navigator.CurrNode();
}

QString NwInserter::documentFolder() const
{
    return mCtx.document.Model().Path();
}

void NwInserter::message(const QString &text) const
{
    mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(), text);
}

const XeWindow *NwInserter::selectedWindow() const
{
    // The selection is held as a handle and resolved through the model on each call; an invalid
    // handle gives null without asking the model.
    const XeWindowHandle handle = mEditor.SelectedWindow();
    return handle.IsValid() ? mCtx.document.Model().Window(handle) : nullptr;
}

bool NwInserter::refuseWithoutWindow() const
{
    // Returns true after telling the author, so callers return at once and can use
    // selectedWindow() afterwards without a null check.
    if (selectedWindow())
        return false;
    message(QStringLiteral("Nessuna finestra selezionata."));
    return true;
}

bool NwInserter::IsCheckLink(const XeLinkSet &links)
{
    if (links.isEmpty())
        return false;
    // Link sets are numbered from 1, so Item(1) is the first link; its hide mode is compared as
    // text, "3".
    const XeLink &first = links.Item(1);
    return first.Action == ActSwitchSound
        || (first.Action == ActShowWindow && LinkData(first).text(LinkField::ShowWindow::HideMode) == QLatin1String("3"));
}

void NwInserter::SetUpDialog(XeFileDialog &dialog, int kind, const QString &folder)
{
    const WindowFileDialogs::Dialog d = WindowFileDialogs::ForInsertion(kind);
    dialog.SetTitle(d.title);
    dialog.AddFilters(d.filters);
    dialog.SetInitDir(folder);
    dialog.SetSaveMode(false);
    // A background file is never offered for copying into the document folder; every other kind
    // is.
    dialog.SetCopyOption(kind != XeWindow::Background);
}

int NwInserter::KindForFile(const QString &file)
{
    // A folder maps to an image browser before its suffix is looked at, so a folder named "x.jpg"
    // still gives Browser.
    const QFileInfo info(file);
    if (info.isDir())
        return XeWindow::Browser;
    // Lower-cased, so "Photo.JPG" matches "jpg" and gives Image; only the text after the last dot
    // counts, so "a.b.ply" gives Background.
    const QString ext = info.suffix().toLower();
    static const QHash<QString, int> kinds = {
        {QStringLiteral("ply"), XeWindow::Background},
        {QStringLiteral("frt"), XeWindow::Database}, {QStringLiteral("frl"), XeWindow::Database},
        {QStringLiteral("htm"), XeWindow::Internet}, {QStringLiteral("html"), XeWindow::Internet},
        {QStringLiteral("pdf"), XeWindow::Internet},
        {QStringLiteral("ole"), XeWindow::Ole},
        {QStringLiteral("atx"), XeWindow::Text}, {QStringLiteral("rtf"), XeWindow::Text},
        {QStringLiteral("txt"), XeWindow::Text},
    };
    if (kinds.contains(ext))
        return kinds.value(ext);
    for (const char *e : {"bmp", "dib", "jif", "jpg", "jpeg", "kqp", "pcx", "png", "rle", "tga", "tif", "tiff", "wmf", "wpg", "gif"})
        if (ext == QLatin1String(e))
            return XeWindow::Image;
    for (const char *e : {"avi", "mov", "qt", "mpg", "mpv", "mp2", "mp4", "fli", "flc", "wmv"})
        if (ext == QLatin1String(e))
            return XeWindow::Video;
    // Every other extension returns -1, and so does a file with none; InsertDroppedFile takes wav,
    // mid and rmi before calling this.
    return -1;
}

QString NwInserter::chooseFile(int kind)
{
    // An image browser shows a folder, so the author picks a folder starting at the document
    // folder; cancelling gives an empty string.
    if (kind == XeWindow::Browser) {
        const auto folder = mCtx.ui.chooseFolder(QStringLiteral("Scegli la cartella dove sono contenute le immagini:"),
                                                 documentFolder());
        return folder.value_or(QString());
    }
    XeFileDialog dialog(mCtx.ui);
    SetUpDialog(dialog, kind, documentFolder());
    // The three preview objects live in this frame, so the pointer handed to SetPreview stays
    // valid until Show returns; at most one is attached.
    classFileDialogPreviewPly slides;
    classFileDialogPreviewMovie videos;
    classFileDialogPreviewAtx texts;
    if (kind == XeWindow::Background)
        dialog.SetPreview(&slides);
    else if (kind == XeWindow::Video)
        dialog.SetPreview(&videos);
    else if (kind == XeWindow::Text)
        dialog.SetPreview(&texts);
    if (!dialog.Show())
        return {};
    // Without the copy option the chosen path is used where it is; with it, the path NwFileImport
    // returns is used, and an empty one makes InsertWindow stop.
    if (!dialog.CopyChosen())
        return dialog.FileName();
    return NwFileImport(mCtx.ui, mCtx.title()).CopyIn(dialog.FileName(), documentFolder());
}

bool NwInserter::prepareReuse(const XeWindowHandle &handle)
{
    // Without a window at the handle there is nothing to reuse, and InsertWindow inserts nothing.
    const XeWindow *w = mCtx.document.Model().Window(handle);
    if (!w)
        return false;
    // Only text and database windows that hold links ask first; any other window is reused
    // straight away.
    if ((w->WinType == XeWindow::Text || w->WinType == XeWindow::Database) && !w->Lnk().isEmpty()) {
        // Its links and the windows they show go with the old file.
        if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                        QStringLiteral("Sostituendo il file di questa finestra verranno eliminati tutti i collegamenti. "
                                       "Vuoi procedere ugualmente?"),
                        MessageButtons::YesNo, Answer::No)
            != Answer::Yes)
            return false;
        // Several links can share an id; the set makes DeleteFrameLinks run once per id, so ids 3,
        // 3 and 5 give two calls.
        QSet<qint16> ids;
        for (const XeLink &link : w->Lnk())
            ids.insert(link.Id);
        for (qint16 id : ids)
            mDeleter.DeleteFrameLinks(handle, id);
    }
    // The old content is hidden before the window gets its new file; InsertWindow shows it again
    // afterwards.
    mDisplay.HideWindow(const_cast<XeWindow *>(mCtx.document.Model().Window(handle)), true);
    return true;
}

void NwInserter::takeOverSharedLinks(XeWindow &window) const
{
    // The file's hot words or records name links that other windows hold:
    // this document's first, then those of the documents beside the file.
    for (const XeLink &link : XeSharedFileLinks::MissingLinks(mCtx.document.Model(), window))
        window.AddLink(link, false);
    for (const XeLink &link : XeSharedFileLinks::MissingLinksFromFolder(window, mCtx.document.Model().FullPath()))
        window.AddLink(link, false);
}

int NwInserter::InsertWindow(int kind, const QString &givenFile, bool primary)
{
    // The window goes into the node the navigator shows; an unknown node or kind inserts nothing
    // and returns 0.
    const int node = currentNode();
    const XeNode *n = mCtx.document.Model().Nodes(node);
    if (!n || !XeWindow::IsValidKind(kind))
        return 0;
    // A background is always primary whatever the caller passes, so a node's existing background
    // is always reused.
    if (kind == XeWindow::Background)
        primary = true;
    // An empty file opens the chooser; cancelling returns 0 before anything changes, so no undo
    // state is touched.
    const QString file = givenFile.isEmpty() ? chooseFile(kind) : givenFile;
    if (file.isEmpty())
        return 0;

    XeWindowHandle handle;
    // PrimaryPresent gives the node's position of its primary window of that kind, 0 for none;
    // secondary windows never reuse one.
    const int present = primary ? n->PrimaryPresent(kind) : 0;
    if (present > 0) {
        handle = {node, n->Win(present)->Id};
        // When the author keeps the old links, nothing changes and 0 is returned.
        if (!prepareReuse(handle))
            return 0;
    }
    // The background keeps an undo state; any other primary window ends it.
    if (kind == XeWindow::Background)
        mCtx.document.SaveUndo(node);
    else if (primary)
        mCtx.document.DiscardUndo();
    // A still-invalid handle means there was nothing to reuse, so a new window is made.
    if (!handle.IsValid()) {
        auto window = std::make_unique<XeWindow>(kind, nullptr);
        // A new background takes the page size from the preferences, converted from pixels to
        // twips; other kinds start at the insertion point.
        if (kind == XeWindow::Background) {
            const XeDocPrefs &prefs = mCtx.document.Model().Prefs;
            window->Width = XeTwips::FromPixels(prefs.Width);
            window->Height = XeTwips::FromPixels(prefs.Height);
        } else {
            window->Left = mCtx.insertPoint.Left;
            window->top = mCtx.insertPoint.Top;
        }
        handle = mCtx.document.AddWindow(node, primary, std::move(window));
        // AddWindow can refuse the window; then nothing is inserted and 0 is returned.
        if (!handle.IsValid())
            return 0;
    }
    // Reused and new windows alike get the file here; shared links are taken over after the file
    // name is set, since they come from that file.
    mCtx.document.EditWindow(handle, [&](XeWindow &w) {
        w.FileName = file;
        takeOverSharedLinks(w);
        return true;
    });
    // A background at index 3 is shifted to 1; at index 1 nothing moves and the edit reports no
    // change.
    if (kind == XeWindow::Background)
        mCtx.document.EditNode(node, [&](XeNode &target) {
            // The background is drawn first.
            const int index = target.IndexOf(mCtx.document.Model().Window(handle));
            return index > 1 && target.ShiftWindow(index, 1);
        });
    // Secondary windows are neither shown nor selected here; the caller only gets their id.
    if (!primary)
        return handle.WindowId;

    XeWindow *w = mCtx.document.Model().Window(handle);
    mDisplay.ShowWindow(w, true);
    // When showing leaves no viewer, an Internet window is removed again and 0 returned, while any
    // other kind stays.
    if (!mDisplay.ViewerOf(w)) {
        if (kind == XeWindow::Internet) {
            mCtx.document.RemoveWindow(handle);
            return 0;
        }
        // A file the viewer could not show was reported; the window stays for the author to mend.
        return handle.WindowId;
    }
    // Only a window that got a viewer becomes the selection.
    mEditor.SelectWindow(handle);
    return handle.WindowId;
}

void NwInserter::InsertDroppedFile(const QString &file)
{
    // Drops are ignored when no node is shown or in reader mode.
    if (mCtx.navigator.CurrNode() < 1 || mCtx.readerMode())
        return;
    const QString ext = QFileInfo(file).suffix().toLower();
    // A sound file becomes the node's sound instead of a window, replacing any earlier one, with
    // an undo state saved first.
    if (ext == QLatin1String("wav") || ext == QLatin1String("mid") || ext == QLatin1String("rmi")) {
        mCtx.document.SaveUndo(currentNode());
        mCtx.document.EditNode(currentNode(), [&](XeNode &n) {
            n.SndFile = file;
            return true;
        });
        return;
    }
    const int kind = KindForFile(file);
    // An unsupported file is named with native separators in a warning, and nothing is inserted.
    if (kind < 0) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                            QDir::toNativeSeparators(file) + QStringLiteral("\n\nTipo di file non supportato."));
        return;
    }
    // A dropped file is always primary, so it replaces the file of the node's existing window of
    // that kind.
    InsertWindow(kind, file, true);
}

bool NwInserter::placeButton(const XeWindowHandle &handle, XeButton button, const char *routine)
{
    const XeWindow *w = mCtx.document.Model().Window(handle);
    // The insertion point is taken relative to the window's left and top; without a window the
    // origin is used.
    const QPoint inside = mCtx.insertPoint.Inside(w ? QPoint(w->Left, w->top) : QPoint());
    button.Left = inside.x();
    button.top = inside.y();
    // Every new button starts at kButtonWidth by kButtonHeight, 1000 by 500, whatever its content.
    button.Width = kButtonWidth;
    button.Height = kButtonHeight;
    QString error;
    // AddButton returning 0 means the window refused the button; the reason in `error` is logged
    // under the routine name, as in "Global.InsertButton: ...".
    const bool added = mCtx.document.EditWindow(handle, [&](XeWindow &target) { return target.AddButton(button, &error) != 0; });
    if (!added) {
        XeUtility::Log(QStringLiteral("Global.%1: la finestra non contiene un insieme di pulsanti (%2)")
                           .arg(QLatin1String(routine), error));
        return false;
    }
    // Only a button that was added is redrawn.
    mEditor.RedrawObjects(handle);
    return true;
}

bool NwInserter::InsertButton()
{
    if (refuseWithoutWindow())
        return false;
    const XeWindowHandle handle = mEditor.SelectedWindow();
    const XeWindow *w = selectedWindow();
    // A kind without a button collection is only logged; the author sees no message.
    if (!XeWindow::KindHasButtons(w->WinType)) {
        XeUtility::Log(QStringLiteral("Global.InsertButton: la finestra non contiene un insieme di pulsanti (%1)")
                           .arg(XeWindow::NoCollectionText(w->WinType, QStringLiteral("pulsanti"))));
        return false;
    }
    // The undo state is saved before the link dialog opens, whether or not a button ends up added.
    mCtx.document.SaveUndo(handle.Node);
    XeLinkSet empty;
    // The linker starts from a set of one empty link; Modified false means the dialog was
    // cancelled, and no button is added.
    empty.Add(XeLink());
    mCtx.linker.SetLinks(empty);
    mCtx.linker.ShowDialog(false, XeLinkSet::kMaxLinks);
    if (!mCtx.linker.Modified())
        return false;
    XeButton button;
    button.Links = mCtx.linker.Links();
    // Whether the button is a check button follows from its first link alone.
    button.CheckButton = IsCheckLink(button.Links);
    return placeButton(handle, button, "InsertButton");
}

bool NwInserter::InsertCondButton()
{
    if (refuseWithoutWindow())
        return false;
    const XeWindowHandle handle = mEditor.SelectedWindow();
    // Only backgrounds take condition buttons; refuseWithoutWindow has already made sure a window
    // is selected.
    if (selectedWindow()->WinType != XeWindow::Background) {
        message(QStringLiteral("In questa finestra non è possibile inserire tasti condizione."));
        return false;
    }
    // Without a dialog set through SetConditionDialog nothing is inserted, and this check comes
    // before any undo state is saved.
    if (!mConditionDialog)
        return false;
    mCtx.document.SaveUndo(handle.Node);
    // A new button starts from empty conditions.
    const std::optional<CondButtonLinks> edited = EditConditions(CondButtonLinks());
    if (!edited)
        return false;
    XeButton button;
    SetConditions(button, *edited);
    return placeButton(handle, button, "InsertCondButton");
}

std::optional<CondButtonLinks> NwInserter::EditConditions(const CondButtonLinks &start) const
{
    if (!mConditionDialog)
        return std::nullopt;
    QStringList variables;
    // Only the first token of each variable entry is offered to the dialog.
    for (const QString &entry : mCtx.document.Model().Variables)
        variables.append(XeUtility::GetToken(entry, 1));
    return mConditionDialog(start, variables);
}

void NwInserter::SetConditions(XeButton &button, const CondButtonLinks &conditions)
{
    button.Conditions = conditions.JoinedConditions();
    // Old sets are cleared, so editing an existing button replaces its links instead of adding to
    // them.
    button.CondLinks.clear();
    const QList<XeLink> links = conditions.Links();
    constexpr int per = CondButtonLinks::kLinksPerCondition;
    // The links come as one flat list, per links to a condition: if per were 3 with 2 conditions
    // and 5 links, condition 0 gets links 0 to 2 and condition 1 gets links 3 and 4. One set is
    // appended for every condition, even an empty one, so CondLinks has Count() sets.
    for (int k = 0; k < conditions.Count(); ++k) {
        XeLinkSet set;
        for (int i = k * per; i < (k + 1) * per && i < links.size(); ++i)
            set.Add(links.at(i));
        button.CondLinks.append(set);
    }
}

void NwInserter::InsertLink()
{
    if (refuseWithoutWindow())
        return;
    const XeWindow *w = selectedWindow();
    switch (w->WinType) {
    case XeWindow::Background:
        InsertButton();
        return;
    case XeWindow::Image:
        // An image in mode 0 takes no buttons; the author must first switch it to 'Pulsanti'.
        if (w->ImageMode == 0) {
            message(QStringLiteral("Per inserire i collegamenti all'interno della finestra Immagine è necessario prima "
                                   "impostare la modalità 'Pulsanti'"));
            return;
        }
        InsertButton();
        return;
    case XeWindow::Text:
    case XeWindow::Database:
    case XeWindow::Browser:
        // Text, database and browser windows keep links by id in NwWindowLinks instead of in
        // buttons.
        mWindowLinks->Attach();
        return;
    default:
        message(QStringLiteral("In questa finestra non è possibile inserire i collegamenti."));
        return;
    }
}

bool NwInserter::InsertSound()
{
    const int node = currentNode();
    // With no node shown there is nowhere to put a sound.
    if (!mCtx.document.Model().Nodes(node))
        return false;
    XeFileDialog dialog(mCtx.ui);
    dialog.SetTitle(QStringLiteral("Scegli il suono da inserire nel nodo"));
    dialog.AddFilters(QStringLiteral("Tutti i file|*.mid;*.rmi;*.wav|Sequencer Midi (*.mid;*.rmi)|*.mid|File Audio (*.wav)|*.wav|"));
    dialog.SetInitDir(documentFolder());
    // As in chooseFile, a chosen copy goes through NwFileImport into the document folder.
    dialog.SetCopyOption(true);
    if (!dialog.Show())
        return false;
    const QString file = dialog.CopyChosen() ? NwFileImport(mCtx.ui, mCtx.title()).CopyIn(dialog.FileName(), documentFolder())
                                             : dialog.FileName();
    // An empty path returns false before any undo state is saved.
    if (file.isEmpty())
        return false;
    mCtx.document.SaveUndo(node);
    // The result of the node edit is what the caller gets.
    return mCtx.document.EditNode(node, [&](XeNode &n) {
        n.SndFile = file;
        return true;
    });
}
