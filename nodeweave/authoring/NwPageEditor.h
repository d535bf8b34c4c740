#pragma once
// Editing on the page: which window and which objects are selected, moving
// and sizing them with the mouse and the keyboard through the selection
// movers, and lining them up with the "F&ormato" routines.
// The page (frmBuilder) and the viewers hand it the mouse in twips of the
// page; every change goes to the document controller naming its objects by
// handle, and the status panels and menus follow through signals and the
// page controller. No widgets of its own: the movers draw the handles.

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

    enum class Align { CenterInContainer, AlignCentres, MakeSameSize, SnapToGrid, AlignEdges, Distribute };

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
    // Link tests (through the page's events); on the empty page it leaves position mode.
    void DoubleClick(IXeViewer *viewer, const QPoint &page);
    void SetEvents(NwPageEvents *events) { mEvents = events; }
    // Shift or Ctrl with an arrow; false when the key is not the page's.
    bool KeyDown(int key, Qt::KeyboardModifiers keys);
    // Where the last press in work mode was (the link dialog starts there).
    QPoint PressPoint() const { return mPressPoint; }

    // The viewer draws the window's objects where the document now has them.
    void RedrawObjects(const XeWindowHandle &window);

    // --- commands
    // The "F&ormato" routines on the selection, within the selected window.
    void Alignment(Align routine, int code);
    // A ready-made button dropped at `page` (twips): into the background or
    // image window there, centred on the drop point (NwButtonInsert).
    bool InsertDraggedButton(const XeButton &button, const QPoint &page);
    // A ready-made button into the selected window at the insertion point
    // ("&Altri..."); the refusals are said.
    bool InsertIntoSelected(const XeButton &button);
    // The movers take their objects' places again from the document.
    void RefreshSelection();


signals:
    // The window-type panel: a picture key and a caption, red for a window
    // that is not primary; empty strings clear it.
    void windowTypeShown(const QString &picture, const QString &caption, bool primary);
    void messageShown(const QString &text);
    void positionShown(const QString &text);
    void sizeShown(const QString &text);
    // A right-click release: the property menu to pop up.
    void popupRequested(const QString &menu);

private:
    XeMoverSet &movers() const;
    const XeWindow *window(const XeWindowHandle &handle) const;
    XeWindowHandle windowAt(const QPoint &page) const;
    XeObjectHandle objectAt(const XeWindow &window, const QPoint &inWindow) const;
    QRect objectRect(const XeObjectHandle &object) const;
    QPoint windowOrigin(const XeWindowHandle &window) const;
    void take(XeMover &mover, const XeObjectHandle &object);
    void startDrag(Qt::KeyboardModifiers keys, const QPoint &page);
    // Copies every modified mover into the document, one edit.
    bool commit(bool saveUndo, bool onlyModified);
    bool insertButton(const XeWindowHandle &window, const XeButton &button, const QPoint &topLeft);
    void showPlace(const QRect &twips);
    void showWindowPanels(const XeWindow &window);
    void clearPanels();
    void describeObject(const XeObjectHandle &object);
    void updateController();
    bool readerMode() const;
    int currentNode() const;
    IXeViewer *viewerOf(const XeWindowHandle &window) const;

    NwContext &mCtx;
    NwNodeDisplay &mDisplay;
    QWidget *mSurface = nullptr;
    XeWindowHandle mWindow;
    XeObjectHandle mObject;
    bool mDragging = false;
    bool mMovingWindow = false;
    QPoint mPressPoint;
    NwPageEvents *mEvents = nullptr;
};
