#pragma once
// Editing on the page: which window and which objects are selected, moving
// and sizing them with the mouse and the keyboard through the selection
// movers, Enter on a selected window, and the link tests of a double click.
// The page (frmBuilder) and the viewers hand it the mouse in twips of the
// page; every change goes to the document controller naming its objects by
// handle, and the status panels and menus follow through signals and the
// page controller; the status panels (NwStatusPanels) say what is selected.
// No widgets of its own: the movers draw the handles.

#include "NwImageFieldPreview.h"
#include "NwStatusPanels.h"
#include "XeHandle.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class NwContext;
class NwNodeDisplay;
class NwPageEvents;
class IXeViewer;
class XeMover;
class XeMoverSet;
class XeButton;
class XeWindow;

class NwPageEditor : public QObject
{
    Q_OBJECT
public:
    // Minimum sizes in twips.
    static constexpr int kMinWindow = 270;
    static constexpr int kMinButton = 150;
    static constexpr int kMinField = 300;

    // `surface`: the page container, on which the movers draw.
    NwPageEditor(NwContext &context, NwNodeDisplay &display, QWidget *surface, QObject *parent = nullptr);

    // --- selection
    void SelectWindow(const XeWindowHandle &window);
    void SelectObject(const XeObjectHandle &object);
    void ClearSelection();
    XeWindowHandle SelectedWindow() const { return mWindow; }
    XeObjectHandle SelectedObject() const { return mObject; }
    // The selected objects in selection order; empty when only a window is.
    QList<XeObjectHandle> SelectedObjects() const;
    bool Dragging() const { return mDragging; }

    // --- the mouse, in twips of the page
    // Position mode: windows are moved and sized.
    void PageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint &page);
    void PageMouseMove(const QPoint &page);
    void PageMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint &page);
    // Work mode, on a background or image viewer: its objects.
    void ViewerMouseDown(IXeViewer *viewer, Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint &page);
    void ViewerMouseMove(const QPoint &page);
    void ViewerMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers keys, const QPoint &page);
    // Link tests (through the page's events), a video played or paused;
    // on the empty page it leaves position mode.
    void DoubleClick(IXeViewer *viewer, const QPoint &page);
    void SetEvents(NwPageEvents *events) { mEvents = events; }
    // Shift or Ctrl with an arrow; Enter on a selected database window.
    // False when the key is not the page's.
    bool KeyDown(int key, Qt::KeyboardModifiers keys);
    // Where the last press in work mode was (the link dialog starts there).
    QPoint PressPoint() const { return mPressPoint; }

    // The viewer draws the window's objects where the document now has them.
    void RedrawObjects(const XeWindowHandle &window);

    // --- what the commands on the selection work with
    XeMoverSet &Movers() const;
    // True while the selection is a window moved in position mode.
    bool MovingWindow() const { return mMovingWindow; }
    IXeViewer *ViewerOf(const XeWindowHandle &window) const;
    // Where the window's objects start on the page (twips): the viewer's
    // corner plus its object area's.
    QPoint ObjectOrigin(const XeWindowHandle &window) const;
    // Copies the movers' places into the document, one edit and at most one
    // undo state; false when nothing really moved.
    bool CommitMovers(bool saveUndo, bool onlyModified);
    NwStatusPanels &Panels() { return mPanels; }

    // --- commands
    // A ready-made button dropped at `page` (twips): into the background or
    // image window there, centred on the drop point (NwButtonInsert).
    bool InsertDraggedButton(const XeButton &button, const QPoint &page);
    // A ready-made button into the selected window at the insertion point
    // ("&Altri..."); the refusals are said.
    bool InsertIntoSelected(const XeButton &button);
    // The movers take their objects' places again from the document.
    void RefreshSelection();

signals:
    // A right-click release: the property menu to pop up.
    void popupRequested(const QString &menu);

private:
    const XeWindow *window(const XeWindowHandle &handle) const;
    XeWindowHandle windowAt(const QPoint &page) const;
    XeObjectHandle objectAt(const XeWindow &window, const QPoint &inWindow) const;
    QRect objectRect(const XeObjectHandle &object) const;
    void take(XeMover &mover, const XeObjectHandle &object);
    void startDrag(Qt::KeyboardModifiers keys, const QPoint &page);
    bool insertButton(const XeWindowHandle &window, const XeButton &button, const QPoint &topLeft);
    void describeObject(const XeObjectHandle &object);
    void showPreview(const XeWindow *window, const XeButton *button);
    bool enterOnWindow();
    void updateController();
    bool readerMode() const;
    int currentNode() const;

    NwContext &mCtx;
    NwNodeDisplay &mDisplay;
    QWidget *mSurface = nullptr;
    NwStatusPanels mPanels;
    NwImageFieldPreview mPreview;
    XeWindowHandle mWindow;
    XeObjectHandle mObject;
    bool mDragging = false;
    bool mMovingWindow = false;
    QPoint mPressPoint;
    NwPageEvents *mEvents = nullptr;
};
