/*
 * The edit menu's clipboard commands. They copy and cut the selection (page objects, a browser
 * frame's links or a whole primary window), paste according to NwClipboard::ClipboardKind, and
 * copy a whole node and paste it three ways. Each paste works on a clone of what the clipboard
 * holds. XeFileImport brings its files from the clipboard's folder into the document folder, and
 * show-window targets are cleared. One undo state is saved for the node, and the change goes
 * through the document so the page follows. Failed file copies are reported last, and the paste
 * menu items are enabled to match what the clipboard holds.
 */
#include "NwClipboardCommands.h"

#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "links/LinkRewrite.h"
#include "NwClipboard.h"
#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "NwPageDeleter.h"
#include "NwPageEditor.h"
#include "XeFileImport.h"
#include "XeUtility.h"
#include "XeWinBrowser.h"
#include "ui/UiServices.h"

#include <exception>

namespace {

// Menu action names whose enabled state these commands set through the page controller.
const QString kPaste = QStringLiteral("mnuEditPaste");
const QString kPasteNode = QStringLiteral("mnuEditPastenode");
const QString kPasteNodeAll = QStringLiteral("mnuEditPastenodeAll");
const QString kPasteNodeWindows = QStringLiteral("mnuEditPastenodeWindows");
const QString kPasteNodeLinks = QStringLiteral("mnuEditPastenodeLinks");
const QString kButtonsModeText
    = QStringLiteral("Non è possibile inserire i pulsanti nella finestra Immagine se questa non è nella modalità 'Pulsanti'.");

// Buttons an image window takes: none whose first link is a page action (50 and above).
bool imageTakes(const XeButton &button)
{
    // An empty link set passes. Only link 1 is checked, so a page-action link later in the set
    // does not stop the button.
    return button.Links.isEmpty() || button.Links.Item(1).Action < 50;
}

bool isSpeakField(const XeTextField &field)
{
    // A text field is a Speak field only when it has a link and that link's action is ActTxfSpeak.
    return field.HasLink && field.Link.Action == ActTxfSpeak;
}

} // namespace

NwClipboardCommands::NwClipboardCommands(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor,
                                         NwPageDeleter &deleter)
    : mCtx(context), mDisplay(display), mEditor(editor), mDeleter(deleter)
{
}

int NwClipboardCommands::currentNode() const
{
    return mCtx.navigator.CurrNode();
}

void NwClipboardCommands::information(const QString &text)
{
    mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(), text);
}

void NwClipboardCommands::warning(const QString &text)
{
    mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), text);
}

void NwClipboardCommands::setPasteEnabled(bool on)
{
    mCtx.pageController.setEnabled(kPaste, on);
}

void NwClipboardCommands::reportFiles(const XeFileImport &import)
{
    if (!import.Failures().isEmpty())
        warning(import.FailureText());
}

// --- undo ------------------------------------------------------------------

void NwClipboardCommands::Undo()
{
    // The selection is cleared before the undo so the editor holds no handle into the node being
    // replaced.
    mEditor.ClearSelection();
    mEditor.SelectWindow({});
    // The page lets go of the node's windows and shows the copy put back
    // (nodeAboutToBeReplaced, nodeReplaced).
    mCtx.document.UndoNode();
}

// --- copy ------------------------------------------------------------------

bool NwClipboardCommands::Copy()
{
    // Any std::exception raised while copying becomes a warning with its text and a false result,
    // so Cut then deletes nothing.
    try {
        return copySelection();
    } catch (const std::exception &e) {
        warning(QStringLiteral("Errore nella copia della finestra selezionata.\nErrore 0 (%1).").arg(QString::fromLocal8Bit(e.what())));
        return false;
    }
}

bool NwClipboardCommands::copySelection()
{
    NwClipboard &clip = mCtx.clipboard();
    const XeDocument &model = mCtx.document.Model();
    // Node and document are recorded before the copy can fail; pasteObjects compares them to
    // decide where pasted objects land.
    clip.copiedInNode = currentNode();
    clip.copiedInDocument = model.FullPath();
    const QList<XeObjectHandle> objects = mEditor.SelectedObjects();
    // The order of choice is: selected objects, then a browser frame's selected link, then the
    // whole selected window. For objects, the window is the one named by the first handle.
    if (!objects.isEmpty()) {
        const XeWindow *w = model.Window(objects.first().Win);
        if (!w || !clip.window.CopyObjects(*w, objects, model.FullPath()))
            return false;
        clip.ClipboardKind = NwClipboard::Objects;
        setPasteEnabled(true);
        return true;
    }
    const XeWindowHandle handle = mEditor.SelectedWindow();
    const XeWindow *w = model.Window(handle);
    if (!w) {
        // With no window selected, the kind is reset and Paste is disabled, but the earlier
        // contents stay in the sub-clipboards.
        clip.ClipboardKind = NwClipboard::Nothing;
        setPasteEnabled(false);
        return false;
    }
    // A browser window with a selected frame and link copies that frame's links instead of the
    // window.
    if (CopyFrameLinks(handle)) {
        clip.ClipboardKind = NwClipboard::FrameLinks;
        setPasteEnabled(true);
        return true;
    }
    // Only primary windows are copied as whole windows.
    if (!w->Primary) {
        warning(QStringLiteral("Non è possibile copiare una finestra richiamata da un collegamento."));
        return false;
    }
    if (!clip.window.CopyWindow(*w, model.FullPath()))
        return false;
    clip.ClipboardKind = NwClipboard::Window;
    setPasteEnabled(true);
    return true;
}

void NwClipboardCommands::Cut()
{
    if (!Copy())
        return;
    // For windows and objects, a cut is the copy followed by the ordinary delete of the selection.
    if (mCtx.clipboard().ClipboardKind != NwClipboard::FrameLinks) {
        mDeleter.DeleteObject();
        return;
    }
    // The frame's links were copied: they go, with the windows they show.
    const XeWindowHandle handle = mEditor.SelectedWindow();
    const auto *browser = qobject_cast<XeWinBrowser *>(mDisplay.ViewerOf(mCtx.document.Model().Window(handle)));
    if (!browser)
        return;
    // The undo state is saved before the frame's links and their windows are deleted.
    mCtx.document.SaveUndo(handle.Node);
    mDeleter.DeleteFrameLinks(handle, qint16(browser->FindSelectedLink()));
}

bool NwClipboardCommands::CopyFrameLinks(const XeWindowHandle &handle)
{
    const XeDocument &model = mCtx.document.Model();
    const XeWindow *w = model.Window(handle);
    // Only a browser window whose viewer has a frame selected and a link found for it qualifies;
    // the id from FindSelectedLink picks the stored link.
    if (!w || w->WinType != XeWindow::Browser)
        return false;
    const auto *browser = qobject_cast<XeWinBrowser *>(mDisplay.ViewerOf(w));
    if (!browser || browser->SelectedFrame() < 0 || browser->FindSelectedLink() < 0)
        return false;
    return mCtx.clipboard().frameLinks.Copy(handle.Node, w->FindLnkById(qint16(browser->FindSelectedLink())),
                                            model.FullPath());
}

// --- paste -----------------------------------------------------------------

void NwClipboardCommands::Paste()
{
    // Each kind has its own paste. A kind of Nothing or an unknown value is only logged, and the
    // page is left as it is.
    switch (mCtx.clipboard().ClipboardKind) {
    case NwClipboard::Window:
        pasteWindow();
        break;
    case NwClipboard::Objects:
        pasteObjects();
        break;
    case NwClipboard::FrameLinks:
        PasteFrameLinks(mEditor.SelectedWindow());
        break;
    default:
        XeUtility::Log(QStringLiteral("Nodeweave.mnuEditPaste: dato non riconosciuto nella clipboard."));
        break;
    }
}

void NwClipboardCommands::pasteWindow()
{
    const XeWindow *source = mCtx.clipboard().window.Window();
    const int node = currentNode();
    const XeNode *target = mCtx.document.Model().Nodes(node);
    if (!source || !target)
        return;
    // Files first, on the copy: the pasted window names the copies.
    std::unique_ptr<XeWindow> copy = source->Clone(nullptr);
    XeFileImport import(mCtx.clipboard().window.Folder(), mCtx.document.Model().Path());
    import.Bring(*copy);
    // Show-window targets are cleared so the pasted copy refers to no window of the node it came
    // from.
    LinkRewrite::ClearShowWindowTargets(*copy);

    // The undo state is saved before the old primary window is deleted, so one undo restores both.
    mCtx.document.SaveUndo(node);
    mEditor.ClearSelection();
    mEditor.SelectWindow({});
    // One primary window per kind: the pasted one replaces it.
    if (const int old = target->PrimaryPresent(copy->WinType))
        mDeleter.DeleteWindow({node, target->Win(old)->Id});
    // The copy joins the node as a primary window and is then shown on the page.
    const XeWindowHandle pasted = mCtx.document.AddWindow(node, true, std::move(copy));
    if (XeWindow *w = const_cast<XeWindow *>(mCtx.document.Model().Window(pasted)))
        mDisplay.ShowWindow(w, true);
    reportFiles(import);
}

QPoint NwClipboardCommands::insertionPoint(const XeWindowHandle &handle) const
{
    const XeWindow *w = mCtx.document.Model().Window(handle);
    const QPoint press = mEditor.PressPoint();
    // The press point is made relative to the window's top-left corner, except for a background,
    // which starts at the page origin. Negative values clamp to 0: a press at (500,300) in a
    // window at (400,350) gives (100,0).
    const QPoint origin = w && w->WinType != XeWindow::Background ? QPoint(w->Left, w->top) : QPoint();
    return {qMax(0, press.x() - origin.x()), qMax(0, press.y() - origin.y())};
}

const XeWindow *NwClipboardCommands::buttonWindow(const QString &wrongKindText, bool warnWrongKind)
{
    const XeWindow *w = mCtx.document.Model().Window(mEditor.SelectedWindow());
    // The checks run in order: a window is selected, its kind takes buttons, and an image window
    // is in mode 1. The wrong-kind text is a warning or an information as the caller asks; the
    // other two messages are fixed.
    if (!w) {
        information(QStringLiteral("Nessuna finestra selezionata."));
        return nullptr;
    }
    if (!XeWindow::KindHasButtons(w->WinType)) {
        if (warnWrongKind)
            warning(wrongKindText);
        else
            information(wrongKindText);
        return nullptr;
    }
    if (w->WinType == XeWindow::Image && w->ImageMode != 1) {
        warning(kButtonsModeText);
        return nullptr;
    }
    return w;
}

void NwClipboardCommands::pasteObjects()
{
    const XeWindow *w = buttonWindow(QStringLiteral("L'oggetto copiato non può essere incollato su questa finestra."), false);
    const XeWindow *source = mCtx.clipboard().window.Window();
    if (!w || !source)
        return;
    const XeWindowHandle handle = mEditor.SelectedWindow();
    std::unique_ptr<XeWindow> copy = source->Clone(nullptr);
    XeFileImport import(mCtx.clipboard().window.Folder(), mCtx.document.Model().Path());
    import.Bring(*copy);
    LinkRewrite::ClearShowWindowTargets(*copy);
    // Buttons go into either window kind, but an image window takes only the buttons imageTakes
    // accepts. Text and image fields go only into a background.
    const bool background = w->WinType == XeWindow::Background;
    // Pasted into the node they were copied in, they land where the author pressed last.
    const bool sameNode = mCtx.clipboard().copiedInNode == handle.Node
                          && mCtx.clipboard().copiedInDocument == mCtx.document.Model().FullPath();
    const QPoint at = insertionPoint(handle);
    // place zeroes the id so the window gives a new one. Only in the same node does it move the
    // object to the press point, so several pasted objects land on one spot. In any other node
    // they keep their copied positions.
    const auto place = [&](auto object) {
        object.Id = 0;
        if (sameNode) {
            object.Left = at.x();
            object.top = at.y();
        }
        return object;
    };

    mCtx.document.SaveUndo(handle.Node);
    bool speakRefused = false;
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        bool any = false;
        for (const XeButton &b : copy->Btn())
            if (background || imageTakes(b))
                any = target.AddButton(place(b)) > 0 || any;
        if (!background)
            return any;
        for (const XeTextField &f : copy->Txf()) {
            // A Speak field is skipped when the target already has one, checked against the target
            // as it stands at each field.
            if (isSpeakField(f) && std::any_of(target.Txf().cbegin(), target.Txf().cend(), isSpeakField)) {
                speakRefused = true;
                continue;
            }
            any = target.AddTextField(place(f)) > 0 || any;
        }
        for (const XeImageField &f : copy->Imf())
            any = target.AddImageField(place(f)) > 0 || any;
        return any;
    });
    // The warning comes after the edit, so the other objects are still pasted.
    if (speakRefused)
        warning(QStringLiteral("Non è possibile incollare l'oggetto Campo Speak poichè è già presente in questo nodo."));
    mEditor.RedrawObjects(handle);
    reportFiles(import);
}

void NwClipboardCommands::PasteFrameLinks(const XeWindowHandle &handle)
{
    const XeDocument &model = mCtx.document.Model();
    const XeWindow *w = model.Window(handle);
    if (!w || w->WinType != XeWindow::Browser) {
        information(QStringLiteral("Il collegamento copiato non può essere incollato su questa finestra."));
        return;
    }
    auto *browser = qobject_cast<XeWinBrowser *>(mDisplay.ViewerOf(w));
    // Links paste into a frame, so a browser without a selected frame takes nothing.
    if (!browser || browser->SelectedFrame() < 0) {
        information(QStringLiteral("Nessuna riquadro selezionato."));
        return;
    }
    const FrameLinkClipboard &clip = mCtx.clipboard().frameLinks;
    // The frame's own links go first, with the windows they show.
    if (const int old = browser->FindSelectedLink(); old > 0)
        mDeleter.DeleteFrameLinks(handle, qint16(old));

    // Windows the links show are copied along when they come from this
    // document; links from another folder name files brought here.
    const bool sameDocument = clip.DocumentPath() == model.FullPath();
    const XeNode *from = sameDocument ? model.Nodes(clip.Node()) : nullptr;
    XeFileImport import(XeUtility::GetFolder(clip.DocumentPath()), model.Path());
    qint16 id = 0;
    for (XeLink link : clip.Links()) {
        // File names inside each link's data are mapped through the import, so the link names the
        // copies in this document's folder.
        LinkData::MapFiles(link, [&import](const QString &name) { return import.BringLinkName(name); });
        if (link.Action == ActShowWindow) {
            const LinkData data(link);
            // The shown window is looked up only in the same document's source node; -1 stands for
            // a link with no window id.
            const XeWindow *shown = from ? from->FindWinById(qint16(data.number(LinkField::ShowWindow::WindowId, -1))) : nullptr;
            const QString file = data.file(LinkField::ShowWindow::File, model.Path()).path;
            // The window id is dropped first and set again only when a copy of the shown window is
            // added below.
            LinkRewrite::ForgetWindow(link);
            // A window is copied only when it is not a background and its file matches the link's
            // file, ignoring case. The copy joins the frame's node as a non-primary window.
            if (shown && shown->WinType != XeWindow::Background
                && shown->FileName.compare(file, Qt::CaseInsensitive) == 0) {
                std::unique_ptr<XeWindow> copy = shown->Clone(nullptr);
                LinkRewrite::ClearShowWindowTargets(*copy);
                const XeWindowHandle added = mCtx.document.AddWindow(handle.Node, false, std::move(copy));
                LinkRewrite::SetWindowId(link, added.WindowId);
            }
        }
        // The first link is stored with Id 0 and the flag true. The id it receives then becomes
        // the Id of every following link, so all pasted links share one id for the frame.
        link.Id = id;
        mCtx.document.EditWindow(handle, [&](XeWindow &target) {
            const qint16 stored = target.AddLink(link, id == 0);
            if (id == 0)
                id = stored;
            return stored > 0;
        });
    }
    // The frame is given its link id only when at least one link was stored.
    if (id > 0)
        mDeleter.StoreFrameLink(handle, *browser, id);
    // The undo state belongs to what was there before the frame changed.
    mCtx.document.DiscardUndo();
    reportFiles(import);
}

// --- whole nodes -------------------------------------------------------------

void NwClipboardCommands::CopyNode()
{
    const XeNode *node = mCtx.document.Model().Nodes(currentNode());
    // An empty node is refused before the busy check, with a message.
    if (!node || node->WinCount() == 0) {
        information(QStringLiteral("Il nodo che si vuole copiare è vuoto."));
        return;
    }
    // When the program is busy the copy is skipped without a word; otherwise the guard keeps it
    // busy until the function returns.
    auto guard = mCtx.busy.enter();
    if (!guard)
        return;
    NwClipboard &clip = mCtx.clipboard();
    clip.node.CopyNode(*node, mCtx.document.Model().FullPath());
    // "&Incolla" pastes only what the next "&Copia" copies.
    clip.ClipboardKind = NwClipboard::Nothing;
    setPasteEnabled(false);
    // Once a node is held, all four node-paste items become available.
    for (const QString &name : {kPasteNode, kPasteNodeAll, kPasteNodeWindows, kPasteNodeLinks})
        mCtx.pageController.setEnabled(name, true);
}

bool NwClipboardCommands::confirmOver(const XeNode &target, const QString &question)
{
    // An empty target is overwritten without asking; otherwise only a Yes answer proceeds, and Yes
    // is the default.
    return target.WinCount() == 0
           || mCtx.ui.ask(MessageIcon::Question, mCtx.title(), question, MessageButtons::YesNo, Answer::Yes) == Answer::Yes;
}

void NwClipboardCommands::replaceNode(int node, const XeNode &with)
{
    // The same order as a window paste: undo state, then the selection cleared, then the node
    // replaced.
    mCtx.document.SaveUndo(node);
    mEditor.ClearSelection();
    mEditor.SelectWindow({});
    mCtx.document.ReplaceNode(node, with);
}

void NwClipboardCommands::PasteNodeAll()
{
    const int node = currentNode();
    const XeNode *target = mCtx.document.Model().Nodes(node);
    // Nothing happens when there is no current node or no copied node.
    if (!target || mCtx.clipboard().node.IsEmpty())
        return;
    // The question is asked before the busy guard is taken.
    if (!confirmOver(*target, QStringLiteral("Tutti i dati contenuti in questo nodo verranno persi. Confermi?")))
        return;
    auto guard = mCtx.busy.enter();
    if (!guard)
        return;
    XeFileImport import(mCtx.clipboard().node.Path(), mCtx.document.Model().Path());
    replaceNode(node, *mCtx.clipboard().node.ClipboardNode(nullptr, import));
    reportFiles(import);
}

void NwClipboardCommands::PasteNodeWindows()
{
    const int node = currentNode();
    const XeNode *current = mCtx.document.Model().Nodes(node);
    const XeNode *pasted = mCtx.clipboard().node.Node();
    if (!current || !pasted)
        return;
    // A node copy without primary windows has nothing to paste here.
    bool any = false;
    // The node is pasted only when at least one window of the copy is primary.
    for (int i = 1; i <= pasted->WinCount(); ++i)
        any = any || pasted->Win(i)->Primary;
    if (!any)
        return;
    if (!confirmOver(*current, QStringLiteral("L'impostazione delle finestre di questo nodo verrà alterata. Confermi?")))
        return;
    auto guard = mCtx.busy.enter();
    if (!guard)
        return;
    XeFileImport import(mCtx.clipboard().node.Path(), mCtx.document.Model().Path());
    // The copy is built through the import, so its windows name files in this document's folder.
    const std::unique_ptr<XeNode> copy = mCtx.clipboard().node.ClipboardNode(nullptr, import);
    // The new node is built aside and put in place in one change.
    const std::unique_ptr<XeNode> result = current->Clone(nullptr);
    for (int i = 1; i <= copy->WinCount(); ++i) {
        const XeWindow &incoming = *copy->Win(i);
        if (!incoming.Primary)
            continue;
        // An unknown window kind is logged and ends the paste; the node built aside is dropped and
        // the current node stays unchanged.
        if (!XeWindow::IsValidKind(incoming.WinType)) {
            XeUtility::Log(QStringLiteral("frmMain.mnuEditPastenodeWindows: tipo di finestra non riconosciuto"));
            return;
        }
        // Each incoming primary window starts without objects; it may take the old window's
        // objects below.
        std::unique_ptr<XeWindow> window = NwPageDeleter::WithoutObjects(incoming);
        if (const int old = result->PrimaryPresent(incoming.WinType)) {
            const XeWindow &was = *result->Win(old);
            // A background keeps its objects, an image window its buttons -
            // unless the pasted one zooms: then they go with their windows.
            const bool dropButtons = was.WinType == XeWindow::Image && was.ImageMode == 1 && incoming.ImageMode == 0;
            // The shown windows are collected while `was` is still in the node, before
            // RemoveWindow.
            const QList<qint16> shown = dropButtons ? NwPageDeleter::ShownWindows(was) : QList<qint16>();
            if (!dropButtons)
                NwPageDeleter::TakeObjects(*window, was);
            result->RemoveWindow(old);
            for (qint16 id : shown)
                if (const XeWindow *s = result->FindWinById(id); s && !s->Primary)
                    result->RemoveWindow(s);
        }
        // The incoming window is added as a primary window of the node built aside.
        result->AddWindow(true, std::move(window));
    }
    // One undo state and one replacement cover all the window changes.
    replaceNode(node, *result);
    reportFiles(import);
}

void NwClipboardCommands::PasteNodeLinks()
{
    const XeWindow *w = buttonWindow(QStringLiteral("Non è possibile incollare i collegamenti in questa finestra."), true);
    if (!w)
        return;
    const XeWindowHandle handle = mEditor.SelectedWindow();
    const XeNode *pasted = mCtx.clipboard().node.Node();
    // The source is the copied node's primary window of the same kind as the selected window; 0
    // when it has none.
    const int index = pasted ? pasted->PrimaryPresent(w->WinType) : 0;
    QList<XeButton> buttons;
    // Unlike imageTakes, buttons with no links are left out, since only links are being pasted.
    if (index)
        for (const XeButton &b : pasted->Win(index)->Btn())
            if (!b.Links.isEmpty() && b.Links.Item(1).Action < 50)
                buttons.append(b);
    // Checked before anything changes: a refusal leaves the undo state.
    if (buttons.isEmpty()) {
        warning(QStringLiteral("Nessun collegamento da incollare."));
        return;
    }
    XeFileImport import(mCtx.clipboard().node.Path(), mCtx.document.Model().Path());
    // A bare window carries the buttons: only their files are brought.
    auto carrier = std::make_unique<XeWindow>(w->WinType);
    for (const XeButton &b : buttons)
        carrier->AddButton(b);
    import.Bring(*carrier);
    mCtx.document.SaveUndo(handle.Node);
    // The node number as text is compared with the trimmed link data to find jumps to this node.
    const QString here = QString::number(handle.Node);
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        bool any = false;
        for (XeButton b : carrier->Btn()) {
            b.Id = 0;
            LinkRewrite::ClearShowWindowTargets(b.Links);
            // A jump to this very node would go nowhere.
            for (XeLink &link : b.Links)
                if (link.Action == ActJumpToNode && link.Data.trimmed() == here)
                    link.CopyFrom(nullptr);
            any = target.AddButton(b) > 0 || any;
        }
        return any;
    });
    // The page redraws the window's objects after the edit, then reports any files that could not
    // be copied.
    mEditor.RedrawObjects(handle);
    reportFiles(import);
}
