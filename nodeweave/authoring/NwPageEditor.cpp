/*
 * Keeps the selected window and object as handles and drives the shared mover set that moves and
 * sizes them. A press selects through a hit test and lets the movers take their places in page
 * twips. A drag moves them, and a release or an arrow key copies the new places into the document
 * through CommitMovers, then redraws the viewer's objects. In position mode the first mover holds
 * a window, and in work mode one mover per selected object of a background or image window. Every
 * selection change is mirrored into the page controller, and a node change, undo or mode change
 * drops the whole selection.
 */
#include "NwPageEditor.h"

#include "NwButtonInsert.h"
#include "NwPageEvents.h"

#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "NwObjectPlaces.h"
#include "NwSelectionMenus.h"
#include "XeMoverSet.h"
#include "XeUtility.h"
#include "XeSlide.h"
#include "XeWinImage.h"

namespace {

// Every mover holding a control carries its handle in ControlData, set by take or by PageMouseDown
// for a window, so this reads back what the mover stands for.
XeObjectHandle handleOf(const XeMover &mover)
{
    return mover.ControlData.value<XeObjectHandle>();
}

} // namespace

// All four signals lead to the same reset: the movers are emptied and no window is selected, which
// also clears the panels, menus, object and preview.
NwPageEditor::NwPageEditor(NwContext &context, NwNodeDisplay &display, QWidget *surface, QObject *parent)
    : QObject(parent), mCtx(context), mDisplay(display), mSurface(surface)
{
    // A node change, an undo or a mode change ends the selection.
    const auto reset = [this] {
        ClearSelection();
        SelectWindow({});
    };
    connect(&mCtx.navigator, &classNavigator::nodeAboutToChange, this, reset);
    connect(&mCtx.document, &XeDocumentController::nodeAboutToBeReplaced, this, reset);
    connect(&mCtx.document, &XeDocumentController::documentAboutToBeReset, this, reset);
    connect(&mCtx.pageController, &NwPageController::modeChanged, this, reset);
}

// The mover set is shared through the context; it is moved onto this page's surface whenever it
// points elsewhere, so every caller gets movers drawing on this page.
XeMoverSet &NwPageEditor::Movers() const
{
    XeMoverSet &set = mCtx.movers();
    if (set.Surface() != mSurface)
        set.SetSurface(mSurface);
    return set;
}

int NwPageEditor::currentNode() const
{
    return mCtx.navigator.CurrNode();
}

bool NwPageEditor::readerMode() const
{
    return mCtx.pageController.mode() == NwPageController::Mode::Reader;
}

const XeWindow *NwPageEditor::window(const XeWindowHandle &handle) const
{
    // An invalid handle gives null without asking the model.
    return handle.IsValid() ? mCtx.document.Model().Window(handle) : nullptr;
}

IXeViewer *NwPageEditor::ViewerOf(const XeWindowHandle &handle) const
{
    const XeWindow *w = window(handle);
    return w ? mDisplay.ViewerOf(w) : nullptr;
}

QList<XeObjectHandle> NwPageEditor::SelectedObjects() const
{
    QList<XeObjectHandle> objects;
    // While a window is moved, the first mover holds the window's own handle, not an object, so no
    // objects are reported.
    if (mMovingWindow)
        return objects;
    for (const auto &mover : Movers())
        if (mover->HasControl())
            objects.append(handleOf(*mover));
    return objects;
}

// --- selection ------------------------------------------------------------

void NwPageEditor::SelectWindow(const XeWindowHandle &handle)
{
    const XeWindow *w = window(handle);
    NwPageController &page = mCtx.pageController;
    // No window: the panels are cleared only outside reader mode, but the menus, movers, object
    // and controller are reset in every mode.
    if (!w) {
        mWindow = {};
        if (!readerMode()) {
            mPanels.Clear();
            mPanels.ShowMessage(QString());
        }
        NwSelectionMenus::NoWindow(page);
        ClearSelection();
        SelectObject({});
        updateController();
        return;
    }
    // Selecting the same window again keeps the movers; it only swaps the button menu back to the
    // window menu when no object is selected.
    if (handle == mWindow) {
        if (!readerMode() && page.state(QStringLiteral("mnuButton")).visible && !mObject.IsValid()) {
            page.setVisible(QStringLiteral("mnuWin"), true);
            page.setVisible(QStringLiteral("mnuButton"), false);
        }
        return;
    }
    // mWindow is set before ClearSelection, so its updateController already reports the new
    // window; in reader mode the menus and panels are then left untouched.
    mWindow = handle;
    ClearSelection();
    if (readerMode())
        return;
    NwSelectionMenus::ForWindow(page, *w);
    const IXeViewer *viewer = mDisplay.ViewerOf(w);
    // Its place comes from the viewer when one shows the window, else from the document.
    mPanels.ShowWindow(*w, viewer ? viewer->GeometryTwips() : NwObjectPlaces::Of(*w));
    updateController();
}

void NwPageEditor::SelectObject(const XeObjectHandle &object)
{
    NwPageController &page = mCtx.pageController;
    // An invalid or window handle drops the object and its preview, and the menus are set for zero
    // objects.
    if (!object.IsValid() || object.IsWindow()) {
        mObject = {};
        mPreview.Clear();
        NwSelectionMenus::ForObjects(page, 0, false);
        updateController();
        return;
    }
    // A link handle is refused with a log line and leaves the selection as it was.
    if (object.ObjectKind == XeObjectHandle::Link) {
        XeUtility::Log(QStringLiteral("Global.SelectObject: Oggetto non valido"));
        return;
    }
    mObject = object;
    // Counts the movers holding an object; the menus are told at least one, and the third argument
    // is true for fields.
    int count = 0;
    for (const auto &mover : Movers())
        count += mover->HasControl() ? 1 : 0;
    NwSelectionMenus::ForObjects(page, qMax(1, count), object.ObjectKind != XeObjectHandle::Button);
    const XeWindow *w = window(object.Win);
    const auto button = w && object.ObjectKind == XeObjectHandle::Button ? w->ButtonById(object.Id) : std::nullopt;
    // Only a conditional button has its settings dialog so far.
    page.setEnabled(QStringLiteral("mnuButtonObject"), count <= 1 && button && button->HasConditions());
    describeObject(object);
    showPreview(w, button ? &*button : nullptr);
    updateController();
}

// A button selected on a background in work mode shows itself in the image
// fields it names; anything else puts them back as they are.
void NwPageEditor::showPreview(const XeWindow *w, const XeButton *button)
{
    // A preview needs a button, a slide viewer, a background window and work mode; any other case
    // clears the preview.
    auto *slide = w ? qobject_cast<XeSlide *>(mDisplay.ViewerOf(w)) : nullptr;
    if (!button || !slide || w->WinType != XeWindow::Background
        || mCtx.pageController.mode() != NwPageController::Mode::Work) {
        mPreview.Clear();
        return;
    }
    mPreview.Show(slide, *button, mCtx.language.LocalizedText(button->Caption));
}

void NwPageEditor::describeObject(const XeObjectHandle &object)
{
    // The panel gets the object's place in page twips: its place in the window shifted by
    // ObjectOrigin.
    if (const XeWindow *w = window(object.Win))
        mPanels.ShowObject(*w, object, objectRect(object).translated(ObjectOrigin(object.Win)));
}

void NwPageEditor::ClearSelection()
{
    // Only the movers, preview and drag flags are reset; mWindow and mObject stay as they are.
    XeMoverSet &set = Movers();
    set.Clear();
    mPreview.Clear();
    mMovingWindow = false;
    mDragging = false;
    updateController();
}

// The page controller keeps the selection as handles for everybody else.
void NwPageEditor::updateController()
{
    NwPageController &page = mCtx.pageController;
    const QList<XeObjectHandle> objects = SelectedObjects();
    // The first handle replaces the controller's selection and the rest are added; with movers A,
    // B, C it calls select(A), select(B, true), select(C, true).
    if (!objects.isEmpty()) {
        page.select(objects.first());
        for (qsizetype i = 1; i < objects.size(); ++i)
            page.select(objects.at(i), true);
    } else if (mWindow.IsValid()) {
        page.select(XeObjectHandle::ForWindow(mWindow));
    } else {
        page.clearSelection();
    }
}

// --- hit tests and places ---------------------------------------------------

XeWindowHandle NwPageEditor::windowAt(const QPoint &page) const
{
    const XeNode *node = mCtx.document.Model().Nodes(currentNode());
    if (!node)
        return {};
    // The last window is drawn on top.
    for (int i = node->WinCount(); i >= 1; --i) {
        const XeWindow *w = node->Win(i);
        const IXeViewer *viewer = mDisplay.ViewerOf(w);
        if (viewer && viewer->isVisible() && viewer->GeometryTwips().contains(page))
            return {currentNode(), w->Id};
    }
    return {};
}

XeObjectHandle NwPageEditor::objectAt(const XeWindow &w, const QPoint &inWindow) const
{
    // `inWindow` is relative to ObjectOrigin, not to the viewer's corner.
    return NwObjectPlaces::At(w, {currentNode(), w.Id}, inWindow);
}

QRect NwPageEditor::objectRect(const XeObjectHandle &object) const
{
    const XeWindow *w = window(object.Win);
    // The place in window coordinates; an empty rect when the window is gone.
    return w ? NwObjectPlaces::Of(*w, object) : QRect();
}

QPoint NwPageEditor::ObjectOrigin(const XeWindowHandle &handle) const
{
    const IXeViewer *viewer = ViewerOf(handle);
    // Example: a viewer at (1000, 500) whose object area starts at (60, 40) gives an origin of
    // (1060, 540).
    return viewer ? viewer->GeometryTwips().topLeft() + viewer->ObjectArea().topLeft() : QPoint();
}

// Resets what a window drag may have left on the mover (container, maximum, aspect), sets the
// minimum by kind and gives it the object's place in page twips; the stored handle lets handleOf
// and IndexOf find it.
void NwPageEditor::take(XeMover &mover, const XeObjectHandle &object)
{
    IXeViewer *viewer = ViewerOf(object.Win);
    mover.Container = nullptr;
    mover.ContainerDeltaX = mover.ContainerDeltaY = 0;
    mover.MaxWidth = mover.MaxHeight = 0;
    mover.KeepAspectRatio = false;
    const int minimum = object.ObjectKind == XeObjectHandle::Button ? kMinButton : kMinField;
    mover.MinWidth = mover.MinHeight = minimum;
    mover.SetControl(viewer, objectRect(object).translated(ObjectOrigin(object.Win)), false);
    mover.ControlData = QVariant::fromValue(object);
}

void NwPageEditor::RefreshSelection()
{
    // Each mover takes its own object again, so places changed in the document show on the
    // handles.
    for (const auto &mover : Movers())
        if (mover->HasControl())
            take(*mover, handleOf(*mover));
    if (mObject.IsValid())
        describeObject(mObject);
}

// --- position mode: windows ------------------------------------------------

void NwPageEditor::PageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint &page)
{
    Q_UNUSED(button);
    // Every press moves the insertion point, even when nothing gets selected.
    mCtx.insertPoint.Place(page);
    XeMover &first = Movers().First();
    // A press on a handle of the window already being moved keeps the selection so that the press
    // sizes it; any other press selects the window under the point.
    const bool onHandle = mMovingWindow && first.HasControl() && first.HandleAt(page) != XeMover::NoHandle;
    if (!onHandle)
        SelectWindow(windowAt(page));
    const XeWindow *w = window(mWindow);
    if (!w || !mCtx.pageController.positionMode() || readerMode())
        return;
    // The panel shows the page size from the document's preferences, and no mover is armed.
    if (w->WinType == XeWindow::Background) {
        // The background covers the page and stays where it is.
        mPanels.ShowPage(QSize(mCtx.document.Model().Prefs.Width, mCtx.document.Model().Prefs.Height));
        Movers().Clear();
        mMovingWindow = false;
        return;
    }
    IXeViewer *viewer = mDisplay.ViewerOf(w);
    if (!viewer)
        return;
    // A fresh press lets the first mover take the window's viewer; images and videos keep their
    // aspect ratio while sized.
    if (!onHandle) {
        Movers().Clear();
        first.MinWidth = first.MinHeight = kMinWindow;
        first.MaxWidth = first.MaxHeight = 0;
        first.KeepAspectRatio = w->WinType == XeWindow::Image || w->WinType == XeWindow::Video;
        first.SetControl(viewer, viewer->GeometryTwips(), true);
        first.ControlData = QVariant::fromValue(XeObjectHandle::ForWindow(mWindow));
    }
    mMovingWindow = true;
    mDragging = true;
    first.ShowHandles(false);
    // Locked follows Ctrl for this drag and is reset on release.
    first.Locked = keys.testFlag(Qt::ControlModifier);
    first.ProcessMouseDown(page);
}

void NwPageEditor::PageMouseMove(const QPoint &page)
{
    // Only a window drag moves anything here, and never in reader mode.
    if (!mDragging || !mMovingWindow || readerMode())
        return;
    XeMover &first = Movers().First();
    first.ProcessMouseMove(page);
    mPanels.ShowPlace(first.Rect());
}

void NwPageEditor::PageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint &page)
{
    Q_UNUSED(button);
    Q_UNUSED(keys);
    if (!mDragging || !mMovingWindow)
        return;
    mDragging = false;
    XeMover &first = Movers().First();
    first.ProcessMouseUp(page);
    first.ShowHandles(true);
    first.Locked = false;
    mPanels.ShowPlace(first.Rect());
    // Commits only when the mover really changed, taking an undo state.
    if (first.Modified())
        CommitMovers(true, true);
}

// --- work mode: objects ------------------------------------------------------

void NwPageEditor::ViewerMouseDown(IXeViewer *viewer, Qt::MouseButton button, Qt::KeyboardModifiers keys,
                                   const QPoint &page)
{
    if (!viewer || !viewer->Window().IsValid())
        return;
    const XeWindowHandle handle = viewer->Window();
    // A press on another window drops the objects selected in the previous one, so the movers
    // always hold objects of one window.
    if (handle != mWindow)
        ClearSelection();
    SelectWindow(handle);
    mPressPoint = page;
    mCtx.insertPoint.Place(page);
    const XeWindow *w = window(handle);
    // Only background and image windows have objects to move here.
    if (!w || (w->WinType != XeWindow::Background && w->WinType != XeWindow::Image))
        return;
    XeMoverSet &set = Movers();
    // A press on a handle of a selected object sizes that object.
    if (!mMovingWindow && !set.Empty()) {
        // Movers are numbered from 1; the press goes to the first whose handle lies under the
        // point, and the other handles are hidden during the drag.
        for (int i = 1; i <= set.Count(); ++i) {
            XeMover &m = set.Item(i);
            if (m.HasControl() && m.HandleAt(page) != XeMover::NoHandle) {
                mDragging = true;
                for (const auto &other : set)
                    other->ShowHandles(false);
                m.Locked = keys.testFlag(Qt::ControlModifier);
                m.ProcessMouseDown(page);
                return;
            }
        }
    }
    // In reader mode no object is ever hit, so the press clears the selection.
    const XeObjectHandle hit = readerMode() ? XeObjectHandle() : objectAt(*w, page - ObjectOrigin(handle));
    if (!hit.IsValid()) {
        ClearSelection();
        SelectObject({});
        return;
    }
    mMovingWindow = false;
    const bool shift = keys.testFlag(Qt::ShiftModifier) && button == Qt::LeftButton;
    const QVariant data = QVariant::fromValue(hit);
    // An empty first mover takes the hit; IndexOf gives 0 when no mover holds it.
    if (!set.First().HasControl()) {
        take(set.First(), hit);
    } else if (const int index = set.IndexOf(data)) {
        // Shift-click on one of several selected objects removes it and selects the last remaining
        // one; example: A and B selected, Shift-click on B leaves A, with no drag.
        if (set.Count() > 1 && shift) {
            set.Item(index).Release();
            set.Remove(index);
            SelectObject(handleOf(set.Last()));
            for (const auto &m : set)
                m->ShowHandles(true);
            return;
        }
    } else if (shift) {
        XeMover &added = set.Add();
        take(added, hit);
        SelectObject(hit);
        for (const auto &m : set)
            m->ShowHandles(true);
        return;
    } else {
        // A plain click on an unselected object replaces the selection; a click on a selected one
        // keeps it and drags it together with the rest.
        set.Clear();
        take(set.First(), hit);
    }
    SelectObject(hit);
    startDrag(keys, page);
}

void NwPageEditor::startDrag(Qt::KeyboardModifiers keys, const QPoint &page)
{
    XeMoverSet &set = Movers();
    mDragging = true;
    const bool locked = keys.testFlag(Qt::ControlModifier);
    // Each mover copies the first mover's grid so that all snap alike, and each is pressed at the
    // same point so they move together.
    for (const auto &m : set) {
        if (!m->HasControl())
            continue;
        m->ShowHandles(false);
        m->Locked = locked;
        m->GridOn = set.First().GridOn;
        m->GridX = set.First().GridX;
        m->GridY = set.First().GridY;
        m->ProcessMouseDown(page);
    }
}

void NwPageEditor::ViewerMouseMove(const QPoint &page)
{
    // Only object drags move here; a window drag goes through PageMouseMove.
    if (!mDragging || mMovingWindow || readerMode())
        return;
    for (const auto &m : Movers())
        if (m->HasControl())
            m->ProcessMouseMove(page);
    mPanels.ShowPlace(Movers().First().Rect());
}

void NwPageEditor::ViewerMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint &page)
{
    if (mDragging && !mMovingWindow) {
        mDragging = false;
        bool modified = false;
        for (const auto &m : Movers()) {
            if (!m->HasControl())
                continue;
            m->ProcessMouseUp(page);
            // One changed mover is enough to commit all of them with an undo state.
            modified = modified || m->Modified();
        }
        for (const auto &m : Movers()) {
            // Handles come back only on movers that hold an object.
            m->ShowHandles(m->HasControl());
            m->Locked = false;
        }
        mPanels.ShowPlace(Movers().First().Rect());
        if (modified)
            CommitMovers(true, true);
    }
    // A right release without Shift outside reader mode asks for the object menu when an object is
    // selected, else the window menu.
    if (button == Qt::RightButton && !keys.testFlag(Qt::ShiftModifier) && !readerMode())
        emit popupRequested(mObject.IsValid() ? QStringLiteral("mnuButton") : QStringLiteral("mnuWin"));
}

// Copies what the movers hold into the document: one undo state, one edit.
bool NwPageEditor::CommitMovers(bool saveUndo, bool onlyModified)
{
    XeMoverSet &set = Movers();
    if (set.Empty())
        return false;
    struct Change
    {
        XeObjectHandle object;
        QRect rect;
    };
    QList<Change> changes;
    for (const auto &m : set) {
        if (!m->HasControl() || (onlyModified && !m->Modified()))
            continue;
        const XeObjectHandle object = handleOf(*m);
        // A window keeps its place in page twips; an object's place is made relative to its
        // window's object origin, as NwObjectPlaces stores it.
        if (object.IsWindow())
            changes.append({object, m->Rect()});
        else
            changes.append({object, m->Rect().translated(-ObjectOrigin(object.Win))});
    }
    if (changes.isEmpty())
        return false;
    // All changes go to the window of the first, since the movers hold one window or objects of
    // one window.
    const XeWindowHandle win = changes.first().object.Win;
    // A mover can report a change and still end where the document has it; then no undo state is
    // taken and nothing is edited.
    const auto differs = [&](const XeWindow &w) {
        for (const Change &c : changes) {
            if ((c.object.IsWindow() ? NwObjectPlaces::Of(w) : NwObjectPlaces::Of(w, c.object)) != c.rect)
                return true;
        }
        return false;
    };
    const XeWindow *w = window(win);
    if (!w || !differs(*w))
        return false;
    // The undo state covers the whole node and is taken before the edit.
    if (saveUndo)
        mCtx.document.SaveUndo(win.Node);
    const bool changed = mCtx.document.EditWindow(win, [&](XeWindow &target) {
        bool any = false;
        for (const Change &c : changes)
            any = (c.object.IsWindow() ? NwObjectPlaces::Put(target, c.rect)
                                       : NwObjectPlaces::Put(target, c.object, c.rect)) || any;
        return any;
    });
    // Objects are redrawn by the viewer; a window edit is left to the document's own handling.
    if (changed && !changes.first().object.IsWindow())
        RedrawObjects(win);
    return changed;
}

// --- ready-made buttons ----------------------------------------------------

bool NwPageEditor::InsertDraggedButton(const XeButton &button, const QPoint &page)
{
    if (readerMode())
        return false;
    const XeWindowHandle win = windowAt(page);
    if (!win.IsValid()) {
        XeUtility::Log(QStringLiteral("Global.InsertDraggedButton: Nessuna finestra selezionata"));
        return false;
    }
    SelectWindow(win);
    // Centred on the drop: a drop at (3000, 2000) with origin (1060, 540) and a 600 by 300 button
    // gives a top-left of (1640, 1310) in window coordinates.
    return insertButton(win, button, page - ObjectOrigin(win) - QPoint(button.Width / 2, button.Height / 2));
}

bool NwPageEditor::InsertIntoSelected(const XeButton &button)
{
    const XeWindowHandle win = mWindow;
    const XeWindow *w = window(win);
    if (!w)
        return false;
    // At the insertion point, as every inserted object.
    return insertButton(win, button, mCtx.insertPoint.Inside(QPoint(w->Left, w->top)));
}

bool NwPageEditor::insertButton(const XeWindowHandle &win, const XeButton &button, const QPoint &topLeft)
{
    NwButtonInsert insert(mCtx);
    // An invalid handle from Insert means the insert was refused, and nothing is redrawn.
    if (!insert.Insert(win, button, topLeft).IsValid())
        return false;
    RedrawObjects(win);
    return true;
}

// The viewer draws the window's objects where the document now has them.
void NwPageEditor::RedrawObjects(const XeWindowHandle &handle)
{
    const XeWindow *w = window(handle);
    IXeViewer *viewer = ViewerOf(handle);
    if (!w || !viewer)
        return;
    // A slide gets its buttons, text and image fields back and repaints its background; an image
    // viewer only has buttons.
    if (auto *slide = qobject_cast<XeSlide *>(viewer)) {
        slide->SetButtons(w->Btn());
        slide->SetTextFields(w->Txf());
        slide->SetImageFields(w->Imf());
        slide->UpdateBackg(true);
    } else if (auto *image = qobject_cast<XeWinImage *>(viewer)) {
        image->SetButtons(w->Btn());
    }
}

// --- keyboard ----------------------------------------------------------------

bool NwPageEditor::KeyDown(int key, Qt::KeyboardModifiers keys)
{
    // No keys during a drag; Enter is checked before the reader mode test, so it also works for
    // readers.
    if (mDragging)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return enterOnWindow();
    if (readerMode())
        return false;
    const bool shift = keys.testFlag(Qt::ShiftModifier);
    const bool ctrl = keys.testFlag(Qt::ControlModifier);
    XeMover::Key arrow;
    switch (key) {
    case Qt::Key_Left: arrow = XeMover::KeyLeft; break;
    case Qt::Key_Up: arrow = XeMover::KeyUp; break;
    case Qt::Key_Right: arrow = XeMover::KeyRight; break;
    case Qt::Key_Down: arrow = XeMover::KeyDown; break;
    default: return false;
    }
    // Arrows act only with Shift or Ctrl; plain arrows stay with whoever else handles them.
    if (!shift && !ctrl)
        return false;
    XeMoverSet &set = Movers();
    if (set.Empty())
        return false;
    if (mCtx.pageController.positionMode()) {
        // In position mode only a window being moved follows the arrows.
        if (!mMovingWindow)
            return false;
        XeMover &first = set.First();
        first.ShowHandles(false);
        first.ProcessKeyDown(arrow, shift, ctrl);
        first.ShowHandles(true);
    } else {
        for (const auto &m : set)
            if (m->HasControl())
                m->ProcessKeyDown(arrow, shift, ctrl);
    }
    // No undo state is taken for arrow steps, and only changed movers are written.
    CommitMovers(false, true);
    mPanels.ShowPlace(set.First().Rect());
    return true;
}

// A list form (".frl") on the selected database window acts on Enter.
bool NwPageEditor::enterOnWindow()
{
    const XeWindow *w = window(mWindow);
    IXeViewer *viewer = ViewerOf(mWindow);
    // Enter is taken only by a database window whose file ends in ".frl", in any letter case.
    if (!w || !viewer || w->WinType != XeWindow::Database
        || !w->FileName.endsWith(QLatin1String(".frl"), Qt::CaseInsensitive))
        return false;
    viewer->EnterPressed();
    return true;
}

// --- double-clicks --------------------------------------------------------------

void NwPageEditor::DoubleClick(IXeViewer *viewer, const QPoint &page)
{
    // A double click outside any viewer leaves position mode only when no window lies under the
    // point.
    if (!viewer) {
        if (!windowAt(page).IsValid())
            mCtx.pageController.setPositionMode(false);
        return;
    }
    const XeWindow *w = window(viewer->Window());
    if (!w || !mEvents)
        return;
    // In reader mode every double click on a viewer goes to ImageDoubleClicked, whatever the
    // window's kind.
    if (readerMode()) {
        mEvents->ImageDoubleClicked(viewer);
        return;
    }
    switch (w->WinType) {
    case XeWindow::Background:
    case XeWindow::Image: {
        // The selection is dropped, and a button under the point, if any, is tested as its link.
        const XeObjectHandle hit = objectAt(*w, page - ObjectOrigin(viewer->Window()));
        ClearSelection();
        SelectObject({});
        if (hit.ObjectKind == XeObjectHandle::Button)
            if (const auto button = w->ButtonById(hit.Id))
                mEvents->TestButton(viewer->Window(), *button);
        break;
    }
    case XeWindow::Browser:
        mEvents->TestFrame(viewer, page);
        break;
    case XeWindow::Video:
        viewer->ToggleMedia();
        break;
    case XeWindow::Text:
        // The hot word test needs a selected window; without one it is only logged.
        if (!mWindow.IsValid()) {
            XeUtility::Log(QStringLiteral("Nodeweave.xewText_DblClick: nessuna finestra selezionata"));
            return;
        }
        mEvents->TestHotWord(viewer);
        break;
    default:
        break;
    }
}
