#pragma once
// The selection mover of the editing surfaces (nodes, slides, forms): one
// selected object, its geometry (XeMoverGeometry: handles, grid, aspect,
// limits, keyboard steps) and its drawing - eight handle squares over the
// control and, while a drawn object is dragged, its outline. The editor
// hands it the object's rectangle, forwards the mouse and the keys in twips
// of the surface, and copies the result into its document when Modified()
// says something really changed. Nothing here knows which program uses it.

#include "XeMoverGeometry.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QWidget>

class QWidget;
class XeMoverHandles;

class XeMover : public QObject, public XeMoverGeometry
{
    Q_OBJECT
public:
    explicit XeMover(QWidget *surface = nullptr, QObject *parent = nullptr);
    ~XeMover() override;

    // The widget the handles are drawn on; rectangles are in its twips.
    void SetSurface(QWidget *surface);
    QWidget *Surface() const { return mSurface; }

    // The control showing the object and where the object is. A control the
    // mover owns (a window's viewer) follows every move; an object its
    // control draws (a button on a background) shows its outline while it
    // moves and is put in place by the editor from Rect().
    void SetControl(QWidget *control, const QRect &twips, bool movesControl);
    QWidget *Control() const { return mControl; }
    bool HasControl() const { return !mControl.isNull(); }
    // Loses control and object and hides the handles.
    void Release();

    // The object in the editor's own terms (a handle, an index).
    QVariant ControlData;
    // The control the object lies on, when it scrolls (an image viewer):
    // the rectangle is in its content, shifted by the scroll offsets.
    QPointer<QWidget> Container;
    int ContainerDeltaX = 0;
    int ContainerDeltaY = 0;

    void ShowHandles(bool show);
    bool HandlesShown() const { return mShowHandles; }

    // The geometry's operations, with the drawing kept up to date.
    void ProcessMouseDown(const QPoint &twips);
    void ProcessMouseMove(const QPoint &twips);
    void ProcessMouseUp(const QPoint &twips);
    bool ProcessKeyDown(Key key, bool shift, bool ctrl);
    // A new place given by the editor (alignment, undo): no operation under way.
    void SetRect(const QRect &twips);

    // Where a rectangle of the surface's twips is drawn, in surface pixels.
    QRect SurfacePixels(const QRect &twips) const;

private:
    void follow();

    QPointer<QWidget> mSurface;
    QPointer<QWidget> mControl;
    // Drawn on the surface, which may go first.
    QPointer<QWidget> mHandles;
    bool mMovesControl = false;
    bool mShowHandles = false;
};
