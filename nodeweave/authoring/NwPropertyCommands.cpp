/*
 * Holds the menu commands that change the properties of the selected window, its buttons and
 * fields, or the current node. Each command reads the selection from the page editor and shows a
 * dialog filled from the model. It records undo in one of two ways: SaveUndo just before the
 * change, or BeginChange before the dialog with CommitChange only after a confirmed dialog. It
 * then writes through EditWindow or EditNode with a lambda whose result reports success.
 * Afterwards it updates the page with redisplay, RedrawObjects, RefreshSelection or refreshMenus,
 * depending on what changed.
 */
#include "NwPropertyCommands.h"

#include "NwContext.h"
#include "NwInserter.h"
#include "NwNodeDisplay.h"
#include "NwObjectPlaces.h"
#include "NwPageDeleter.h"
#include "NwPageEditor.h"
#include "NwSelectionMenus.h"
#include "XeDocument.h"
#include "XeFxBorderDialog.h"
#include "XeGraphicEditor.h"
#include "classAppEnvirom.h"
#include "XeFxEffectDialog.h"
#include "XeSizeDialog.h"
#include "NwWindowLinks.h"
#include "XeTwips.h"
#include "XeWindow.h"
#include "frmNodeProp.h"
#include "frmWindowOptions.h"
#include "frmWinOrder.h"
#include "links/CondButtonLinks.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "links/LinkFields.h"

#include <QFileInfo>
#include <QWidget>
#include <QSet>

NwPropertyCommands::NwPropertyCommands(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor,
                                       NwPageDeleter &deleter, NwInserter &inserter, QWidget *dialogParent)
    : mCtx(context), mDisplay(display), mEditor(editor), mDeleter(deleter), mInserter(inserter), mParent(dialogParent)
{
}

XeWindowHandle NwPropertyCommands::selectedHandle() const
{
    return mEditor.SelectedWindow();
}

const XeWindow *NwPropertyCommands::selectedWindow() const
{
    const XeWindowHandle handle = selectedHandle();
    // An invalid handle, or a handle whose window is no longer in the model, gives null; callers
    // test this before reading any window field.
    return handle.IsValid() ? mCtx.document.Model().Window(handle) : nullptr;
}

void NwPropertyCommands::warn(const QString &text) const
{
    mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), text);
}

void NwPropertyCommands::redisplay(const XeWindowHandle &handle, bool reload)
{
    XeWindow *w = mCtx.document.Model().Window(handle);
    if (!w)
        return;
    // A reload hides the viewer before showing it again; without one, ShowWindow alone updates the
    // window in place.
    if (reload)
        mDisplay.HideWindow(w, true);
    mDisplay.ShowWindow(w, reload);
}

void NwPropertyCommands::refreshMenus()
{
    // With nothing selected, the menus are left as they are.
    if (const XeWindow *w = selectedWindow())
        NwSelectionMenus::ForWindow(mCtx.pageController, *w);
}

bool NwPropertyCommands::RefusedInButtonMode(const QString &file)
{
    static const QStringList refused = {QStringLiteral("dcx"), QStringLiteral("dxf"), QStringLiteral("eps"),
                                        QStringLiteral("img"), QStringLiteral("pcd"), QStringLiteral("wmf")};
    // The check uses the text after the last dot, compared in lower case. For example, "MAP.WMF"
    // gives "wmf" and is refused; a name with no suffix is accepted.
    return refused.contains(QFileInfo(file).suffix().toLower());
}

// --- the selected window -----------------------------------------------------------

void NwPropertyCommands::WindowSize()
{
    const XeWindow *w = selectedWindow();
    if (!w)
        return;
    const XeWindowHandle handle = selectedHandle();
    XeSizeDialog dialog(mParent);
    const IXeViewer *viewer = mDisplay.ViewerOf(w);
    // The dialog starts from where the viewer shows the window, if the window has a viewer, and
    // otherwise from the rectangle stored in the model.
    const QRect shown = viewer ? viewer->GeometryTwips() : NwObjectPlaces::Of(*w);
    dialog.Left = shown.x();
    dialog.Top = shown.y();
    dialog.Width = shown.width();
    dialog.Height = shown.height();
    dialog.MinWidth = dialog.MinHeight = NwPageEditor::kMinWindow;
    // For image and video windows, the media's natural size in pixels is passed to the dialog in
    // twips.
    if (viewer && (w->WinType == XeWindow::Image || w->WinType == XeWindow::Video)) {
        const QSize natural = viewer->NaturalSize();
        dialog.ImageWidth = XeTwips::FromPixels(natural.width());
        dialog.ImageHeight = XeTwips::FromPixels(natural.height());
    }
    if (!dialog.Show())
        return;
    // Undo is saved only after the dialog is confirmed, so a cancelled resize leaves no undo step.
    mCtx.document.SaveUndo(handle.Node);
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        return NwObjectPlaces::Put(target, QRect(dialog.Left, dialog.Top, dialog.Width, dialog.Height));
    });
    redisplay(handle, false);
    // The selection is refreshed after the window moves.
    mEditor.RefreshSelection();
}

void NwPropertyCommands::WindowBorder()
{
    const XeWindow *w = selectedWindow();
    if (!w)
        return;
    const XeWindowHandle handle = selectedHandle();
    mCtx.document.BeginChange(handle.Node);
    XeFxBorder border = w->FxBorder;
    XeFxBorderDialog dialog(mCtx.ui, mParent);
    // The dialog edits a copy; a cancel leaves the model untouched.
    if (!dialog.ShowDialog(border))
        return;
    mCtx.document.CommitChange();
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        target.FxBorder = border;
        return true;
    });
    redisplay(handle, false);
}

void NwPropertyCommands::WindowEffect()
{
    const XeWindow *w = selectedWindow();
    if (!w)
        return;
    const XeWindowHandle handle = selectedHandle();
    mCtx.document.BeginChange(handle.Node);
    // A background whose file has the suffix ply, in any letter case, is refused with a warning
    // and keeps its effect.
    if (w->WinType == XeWindow::Background && QFileInfo(w->FileName).suffix().compare(QLatin1String("ply"), Qt::CaseInsensitive) == 0) {
        warn(QStringLiteral("Per cambiare l'effetto sullo sfondo della diapositiva è necessario utilizzare Arvendo Vedrova."));
        return;
    }
    XeFxEffect effect = w->FxEffect;
    XeFxEffectDialog dialog(mCtx.ui, mParent);
    // The second argument is true for every window except a background.
    if (!dialog.ShowDialog(effect, w->WinType != XeWindow::Background))
        return;
    mCtx.document.CommitChange();
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        target.FxEffect = effect;
        return true;
    });
    refreshMenus();
}

void NwPropertyCommands::WindowTransparent()
{
    const XeWindow *w = selectedWindow();
    if (!w || (w->WinType != XeWindow::Text && w->WinType != XeWindow::Ole))
        return;
    // A window with any effect (Mode above 0) cannot become transparent. The menus are refreshed
    // so the check mark stays as it was.
    if (w->FxEffect.Mode > 0) {
        warn(QStringLiteral("Non è possibile impostare lo sfondo trasparente se è presente un effetto."));
        refreshMenus();
        return;
    }
    const XeWindowHandle handle = selectedHandle();
    // The new value is the inverse of the value read before the edit, so each call flips the
    // setting.
    const bool transparent = !w->TranspBackg;
    mCtx.document.SaveUndo(handle.Node);
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        target.TranspBackg = transparent;
        return true;
    });
    refreshMenus();
}

void NwPropertyCommands::WindowScrollBars(int choice)
{
    const XeWindow *w = selectedWindow();
    // Only choices 0 to 3 are accepted.
    if (!w || choice < 0 || choice > 3)
        return;
    const XeZoomProp &zoom = w->ZoomProp;
    // A zoom-mode image with zoom mode 0 or 1 and action mode 2 cannot take choice 3.
    if (w->WinType == XeWindow::Image && w->ImageMode == 0 && (zoom.ZoomMode == 0 || zoom.ZoomMode == 1)
        && zoom.ActionMode == 2 && choice == 3) {
        warn(QStringLiteral("Non è possibile inserire le barre di scroll nella modalità spostamento."));
        refreshMenus();
        return;
    }
    // Choosing the current value adds no undo step and only updates the menus.
    if (w->ScrollBars == choice) {
        refreshMenus();
        return;
    }
    const XeWindowHandle handle = selectedHandle();
    mCtx.document.SaveUndo(handle.Node);
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        target.ScrollBars = choice;
        return true;
    });
    redisplay(handle, false);
    refreshMenus();
}

void NwPropertyCommands::ImageModeButtons()
{
    const XeWindow *w = selectedWindow();
    if (!w || w->WinType != XeWindow::Image)
        return;
    // Mode 1 is the button mode; an image already in it only refreshes the menus.
    if (w->ImageMode == 1) {
        refreshMenus();
        return;
    }
    if (RefusedInButtonMode(w->FileName)) {
        warn(QStringLiteral("Nella modalità 'Pulsanti' non sono ammessi i seguenti formati grafici: dcx, dxf, eps, img, pcd, wmf."));
        refreshMenus();
        return;
    }
    const XeWindowHandle handle = selectedHandle();
    mCtx.document.SaveUndo(handle.Node);
    mCtx.document.EditWindow(handle, [](XeWindow &target) {
        target.ImageMode = 1;
        return true;
    });
    // A mode change needs a reload, not just a redisplay.
    redisplay(handle, true);
    refreshMenus();
}

void NwPropertyCommands::ImageModeZoom()
{
    const XeWindow *w = selectedWindow();
    if (!w || w->WinType != XeWindow::Image)
        return;
    if (w->ImageMode == 0) {
        refreshMenus();
        return;
    }
    const XeWindowHandle handle = selectedHandle();
    // Buttons are deleted only after a Yes, and No is the default answer. An image with no buttons
    // switches without asking.
    if (!w->Btn().isEmpty()
        && mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                       QStringLiteral("Passando alla modalità 'Zoom' verranno persi tutti i collegamenti. Vuoi procedere ugualmente?"),
                       MessageButtons::YesNo, Answer::No)
               != Answer::Yes) {
        refreshMenus();
        return;
    }
    // The buttons go, with the windows their links show.
    QList<XeObjectHandle> buttons;
    for (const XeButton &b : w->Btn())
        buttons.append({handle, XeObjectHandle::Button, b.Id});
    // Undo is saved before the deletion and the mode change, which both happen in the same node.
    mCtx.document.SaveUndo(handle.Node);
    // The selection is cleared before the delete, because it may hold buttons that are about to
    // go.
    mEditor.ClearSelection();
    mDeleter.DeleteObjects(buttons);
    mCtx.document.EditWindow(handle, [](XeWindow &target) {
        target.ImageMode = 0;
        return true;
    });
    redisplay(handle, true);
    refreshMenus();
}

void NwPropertyCommands::WindowOrder()
{
    const int node = mCtx.navigator.CurrNode();
    if (!mCtx.document.Model().Nodes(node))
        return;
    // Undo is saved before the dialog runs, so a changed but cancelled order can be rolled back
    // with UndoNode.
    mCtx.document.SaveUndo(node);
    frmWinOrder dialog(mCtx.ui, mCtx.title(), mCtx.document, node, mParent);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    // A dialog that changed nothing returns with no redraw, whether it was confirmed or cancelled.
    if (!dialog.Modified())
        return;
    mEditor.ClearSelection();
    mEditor.SelectWindow({});
    if (!confirmed)
        mCtx.document.UndoNode();
    // After any change in order the whole node is hidden and shown again.
    mDisplay.HideNode(false, true);
    mDisplay.ShowNode(false);
}

void NwPropertyCommands::WindowVideo()
{
    const XeWindow *w = selectedWindow();
    if (!w || w->WinType != XeWindow::Video)
        return;
    const XeWindowHandle handle = selectedHandle();
    mCtx.document.BeginChange(handle.Node);
    VideoOptions options{w->OptLoop, w->OptToolBar, w->Speed, w->StopSound, w->AutoPlay};
    const bool toolBarBefore = w->OptToolBar;
    frmVideoOptions dialog(mParent);
    if (!dialog.ShowDialog(options))
        return;
    mCtx.document.CommitChange();
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        target.OptLoop = options.OptLoop;
        target.OptToolBar = options.OptToolBar;
        target.Speed = options.Speed;
        target.StopSound = options.StopSound;
        target.AutoPlay = options.AutoPlay;
        // The tool bar takes its room below the picture.
        if (options.OptToolBar != toolBarBefore)
            target.Height = qMax(NwPageEditor::kMinWindow,
                                 target.Height + (options.OptToolBar ? kVideoToolBarHeight : -kVideoToolBarHeight));
        return true;
    });
    redisplay(handle, false);
    mEditor.RefreshSelection();
}

void NwPropertyCommands::WindowZoom()
{
    const XeWindow *w = selectedWindow();
    // Zoom options apply only to an image in zoom mode (ImageMode 0).
    if (!w || w->WinType != XeWindow::Image || w->ImageMode != 0)
        return;
    const XeWindowHandle handle = selectedHandle();
    mCtx.document.BeginChange(handle.Node);
    XeZoomProp zoom = w->ZoomProp;
    frmZoomOptions dialog(mParent);
    if (!dialog.ShowDialog(zoom))
        return;
    mCtx.document.CommitChange();
    mCtx.document.EditWindow(handle, [&](XeWindow &target) {
        target.ZoomProp = zoom;
        return true;
    });
    redisplay(handle, false);
}

bool NwPropertyCommands::NodeSettings()
{
    const int current = mCtx.navigator.CurrNode();
    const XeDocument &doc = mCtx.document.Model();
    const XeNode *node = doc.Nodes(current);
    if (!node)
        return false;
    mCtx.document.BeginChange(current);
    // The one exit node of the random path, when another node is it.
    int otherExit = 0;
    for (int n = 2; n <= doc.NodeCount() && !otherExit; ++n)
        if (n != current && doc.Nodes(n) && doc.Nodes(n)->Prop.RndType == XeNodeProp::RndExit)
            otherExit = n;
    frmNodeProp dialog(mCtx.linker, current, mParent);
    dialog.SetProp(node->Prop);
    // The result is true only for an accepted dialog that changed something.
    if (dialog.exec() != QDialog::Accepted || !dialog.Modified())
        return false;
    mCtx.document.CommitChange();
    // The old start links are copied before EditNode replaces the node's properties.
    const XeLinkSet before = node->Prop.StartLink;
    const XeNodeProp prop = dialog.Prop();
    mCtx.document.EditNode(current, [&](XeNode &target) {
        target.Prop = prop;
        return true;
    });
    NwWindowLinks::UpdateShownWindows(mCtx.document, current, before, prop.StartLink);
    // When this node becomes the exit, the node found earlier loses its RndExit mark.
    if (otherExit && prop.RndType == XeNodeProp::RndExit)
        mCtx.document.EditNode(otherExit, [](XeNode &target) {
            target.Prop.RndType = XeNodeProp::RndNone;
            return true;
        });
    // The start links run again so the node reflects its new settings.
    mCtx.linker.RunStartLinks();
    return true;
}

void NwPropertyCommands::GraphicEditor()
{
    const XeWindow *w = selectedWindow();
    if (!w) {
        mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(), QStringLiteral("Nessuna finestra selezionata."));
        return;
    }
    if (w->WinType == XeWindow::Background
        && QFileInfo(w->FileName).suffix().compare(QLatin1String("ply"), Qt::CaseInsensitive) == 0) {
        mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(),
                            QStringLiteral("Per modificare la diapositiva inserita nella finestra Sfondo è necessario "
                                           "richiamare Arvendo Vedrova."));
        return;
    }
    if (w->WinType != XeWindow::Background && w->WinType != XeWindow::Image) {
        mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(),
                            QStringLiteral("Non è possibile utilizzare l'Editor Grafico per l'oggetto selezionato."));
        return;
    }
    const XeWindowHandle handle = selectedHandle();
    // The external editor is parented to the top-level window of the dialog parent. The window
    // reloads only when the edit reports success.
    if (XeGraphicEditor::EditWithGraphicEditor(mCtx.ui, mCtx.title(), mCtx.settings.GraphEditor(), w->FileName,
                                               mParent ? mParent->window() : nullptr))
        redisplay(handle, true);
}

// --- the selected objects ----------------------------------------------------------

void NwPropertyCommands::ObjectSize()
{
    const XeObjectHandle object = mEditor.SelectedObject();
    const XeWindow *w = object.IsValid() ? mCtx.document.Model().Window(object.Win) : nullptr;
    if (!w)
        return;
    const QRect r = NwObjectPlaces::Of(*w, object);
    XeSizeDialog dialog(mParent);
    dialog.Left = r.x();
    dialog.Top = r.y();
    dialog.Width = r.width();
    dialog.Height = r.height();
    // Buttons take kMinButton as their smallest size; every other object takes kMinField.
    dialog.MinWidth = dialog.MinHeight =
        object.ObjectKind == XeObjectHandle::Button ? NwPageEditor::kMinButton : NwPageEditor::kMinField;
    if (object.ObjectKind == XeObjectHandle::TextField)
        dialog.HeightFixed = w->TextFieldById(object.Id)->Combo;
    if (!dialog.Show())
        return;
    const QRect sized(dialog.Left, dialog.Top, dialog.Width, dialog.Height);
    // A confirmed but unchanged rectangle adds no undo step.
    if (sized == r)
        return;
    mCtx.document.SaveUndo(object.Win.Node);
    mCtx.document.EditWindow(object.Win, [&](XeWindow &target) { return NwObjectPlaces::Put(target, object, sized); });
    mEditor.RedrawObjects(object.Win);
    mEditor.RefreshSelection();
}

void NwPropertyCommands::ObjectBorder()
{
    const QList<XeObjectHandle> objects = mEditor.SelectedObjects();
    const XeObjectHandle object = mEditor.SelectedObject();
    const XeWindow *w = object.IsValid() ? mCtx.document.Model().Window(object.Win) : nullptr;
    if (!w)
        return;
    XeFxBorder border;
    bool shaped = false;
    // The dialog starts from the border of the main selected object. Only text fields and image
    // fields have borders; any other kind returns.
    if (const auto f = w->TextFieldById(object.Id); object.ObjectKind == XeObjectHandle::TextField && f)
        border = f->FxBorder;
    else if (const auto g = w->ImageFieldById(object.Id); object.ObjectKind == XeObjectHandle::ImageField && g) {
        border = g->FxBorder;
        // Shapes other than 0 and 1 count as shaped.
        shaped = g->Shape != 0 && g->Shape != 1;
    } else
        return;
    const int before = border.TotalWidth();
    mCtx.document.BeginChange(object.Win.Node);
    XeFxBorderDialog dialog(mCtx.ui, mParent);
    dialog.SetShaped(shaped);
    if (!dialog.ShowDialog(border))
        return;
    mCtx.document.CommitChange();
    // The change in total border width is converted from pixels to twips. For example, going from
    // 2 to 5 pixels gives 3 times XeTwips::PerPixel.
    const int growth = (border.TotalWidth() - before) * XeTwips::PerPixel;
    mCtx.document.EditWindow(object.Win, [&](XeWindow &target) {
        // The new value goes to every selected object, or to the main object alone when the list
        // is empty. Objects of other kinds in the list are skipped.
        for (const XeObjectHandle &o : objects.isEmpty() ? QList<XeObjectHandle>{object} : objects) {
            if (auto f = target.TextFieldById(o.Id); o.ObjectKind == XeObjectHandle::TextField && f) {
                f->FxBorder.Initialize(border);
                if (f->Combo)
                    f->Height += 2 * growth;
                target.SetTextField(*f);
            } else if (auto g = target.ImageFieldById(o.Id); o.ObjectKind == XeObjectHandle::ImageField && g) {
                g->FxBorder.Initialize(border);
                target.SetImageField(*g);
            }
        }
        return true;
    });
    mEditor.RedrawObjects(object.Win);
    mEditor.RefreshSelection();
}

void NwPropertyCommands::ObjectEffect()
{
    const QList<XeObjectHandle> objects = mEditor.SelectedObjects();
    const XeObjectHandle object = mEditor.SelectedObject();
    const XeWindow *w = object.IsValid() ? mCtx.document.Model().Window(object.Win) : nullptr;
    if (!w)
        return;
    XeFxEffect effect;
    // Only buttons and image fields have effects; for any other kind the command returns before
    // undo begins.
    if (const auto b = w->ButtonById(object.Id); object.ObjectKind == XeObjectHandle::Button && b)
        effect = b->FxEffect;
    else if (const auto g = w->ImageFieldById(object.Id); object.ObjectKind == XeObjectHandle::ImageField && g)
        effect = g->FxEffect;
    else
        return;
    mCtx.document.BeginChange(object.Win.Node);
    XeFxEffectDialog dialog(mCtx.ui, mParent);
    // The object dialog is always called with false as its second argument.
    if (!dialog.ShowDialog(effect, false))
        return;
    mCtx.document.CommitChange();
    mCtx.document.EditWindow(object.Win, [&](XeWindow &target) {
        for (const XeObjectHandle &o : objects.isEmpty() ? QList<XeObjectHandle>{object} : objects) {
            if (auto b = target.ButtonById(o.Id); o.ObjectKind == XeObjectHandle::Button && b) {
                b->FxEffect.Initialize(effect);
                target.SetButton(*b);
            } else if (auto g = target.ImageFieldById(o.Id); o.ObjectKind == XeObjectHandle::ImageField && g) {
                g->FxEffect.Initialize(effect);
                target.SetImageField(*g);
            }
        }
        return true;
    });
    mEditor.RedrawObjects(object.Win);
}

void NwPropertyCommands::ButtonLink()
{
    const XeObjectHandle object = mEditor.SelectedObject();
    const XeWindow *w = object.IsValid() ? mCtx.document.Model().Window(object.Win) : nullptr;
    const auto button = w && object.ObjectKind == XeObjectHandle::Button ? w->ButtonById(object.Id) : std::nullopt;
    if (!button)
        return;
    mCtx.document.BeginChange(object.Win.Node);
    XeLinkSet links = button->Links;
    // An empty set is seeded with one default link, so the dialog opens with a link to edit.
    if (links.isEmpty())
        links.Add(XeLink());
    mCtx.linker.SetLinks(links);
    mCtx.linker.ShowDialog(false, XeLinkSet::kMaxLinks);
    // If the links were not changed, CommitChange is never reached.
    if (!mCtx.linker.Modified())
        return;
    mCtx.document.CommitChange();
    // button still holds the links read before the dialog, so shown windows are updated from the
    // old set to the new one.
    NwWindowLinks::UpdateShownWindows(mCtx.document, object.Win.Node, button->Links, mCtx.linker.Links());
    mCtx.document.EditWindow(object.Win, [&](XeWindow &target) {
        auto b = target.ButtonById(object.Id);
        // If the button has gone from the window, EditWindow gets false and nothing is written.
        if (!b)
            return false;
        b->Links = mCtx.linker.Links();
        // The check-button flag is derived from the new links rather than kept from before.
        b->CheckButton = NwInserter::IsCheckLink(b->Links);
        return target.SetButton(*b);
    });
    mEditor.RedrawObjects(object.Win);
    // The message panel describes the new first link.
    mEditor.RefreshSelection();
}

void NwPropertyCommands::ButtonSettings()
{
    const XeObjectHandle object = mEditor.SelectedObject();
    const XeWindow *w = object.IsValid() ? mCtx.document.Model().Window(object.Win) : nullptr;
    const auto button = w && object.ObjectKind == XeObjectHandle::Button ? w->ButtonById(object.Id) : std::nullopt;
    // Only buttons with conditions have settings here.
    if (!button || !button->HasConditions())
        return;
    mCtx.document.BeginChange(object.Win.Node);
    QList<XeLink> links;
    // The per-condition link sets are flattened, in order, into the single list that
    // CondButtonLinks takes with the conditions.
    for (const XeLinkSet &set : button->CondLinks)
        for (const XeLink &link : set)
            links.append(link);
    const CondButtonLinks start(button->Conditions, links);
    const std::optional<CondButtonLinks> edited = mInserter.EditConditions(start);
    if (!edited)
        return;
    XeButton changed = *button;
    NwInserter::SetConditions(changed, *edited);
    // A cancelled edit, or an edit that leaves the button equal to the original, changes nothing.
    if (changed == *button)
        return;
    mCtx.document.CommitChange();
    mCtx.document.EditWindow(object.Win, [&](XeWindow &target) { return target.SetButton(changed); });
    mEditor.RedrawObjects(object.Win);
    mEditor.RefreshSelection();
}
