/*
 * Keeps a control and its selection handles in step with the rectangle that XeMoverGeometry edits.
 * Each call that can change the rectangle or the handle flag ends in follow. follow sets the
 * control's pixel geometry when the mover moves it, and places the handle widget on the surface.
 * The mover owns the handle widget, makes one for each surface, and deletes it when the surface
 * changes or the mover is destroyed.
 */
#include "XeMover.h"

#include "XeTwips.h"

#include <QPainter>
#include <QWidget>

// The handles and the drag outline: a see-through widget over the object
// that never takes the mouse, so the editor keeps every event.
class XeMoverHandles : public QWidget
{
public:
    explicit XeMoverHandles(QWidget *parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

    // The object's rectangle in this widget's parent, in pixels.
    void Place(const QRect &object, bool handles, bool outline)
    {
        mHandles = handles;
        mOutline = outline;
        // The widget grows by half a handle plus one pixel on each side, so handles centred on the
        // object's edges are not clipped. mObject then holds the object in the widget's own
        // coordinates.
        const int half = kSquare / 2 + 1;
        setGeometry(object.adjusted(-half, -half, half, half));
        mObject = object.translated(-pos());
        // The widget hides when there is nothing to draw. raise keeps it above the other children
        // of the surface.
        setVisible(handles || outline);
        if (isVisible()) {
            raise();
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (mOutline) {
            painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter.drawRect(mObject.adjusted(0, 0, -1, -1));
        }
        if (!mHandles)
            return;
        const QRect r = mObject;
        // There are eight centres: the four corners and the four edge middles. right + 1 and
        // bottom + 1 put the far handles on the outer edge, because QRect's right and bottom are
        // the last pixel inside.
        const QList<QPoint> centres = {r.topLeft(), {r.center().x(), r.top()}, {r.right() + 1, r.top()},
                                       {r.right() + 1, r.center().y()}, {r.right() + 1, r.bottom() + 1},
                                       {r.center().x(), r.bottom() + 1}, {r.left(), r.bottom() + 1},
                                       {r.left(), r.center().y()}};
        painter.setPen(Qt::white);
        painter.setBrush(Qt::black);
        for (const QPoint &c : centres)
            painter.drawRect(c.x() - kSquare / 2, c.y() - kSquare / 2, kSquare - 1, kSquare - 1);
    }

private:
    // The handle side in pixels comes from the geometry's handle size in twips. Integer division
    // truncates a size that is not a multiple of PerPixel.
    static constexpr int kSquare = XeMoverGeometry::kHandleSize / XeTwips::PerPixel;
    QRect mObject;
    bool mHandles = false;
    bool mOutline = false;
};

XeMover::XeMover(QWidget *surface, QObject *parent) : QObject(parent)
{
    SetSurface(surface);
}

XeMover::~XeMover()
{
    delete mHandles;
}

void XeMover::SetSurface(QWidget *surface)
{
    // The same surface keeps its widget. Otherwise the old widget, a child of the old surface, is
    // deleted before one is made on the new surface.
    if (surface == mSurface)
        return;
    delete mHandles;
    mHandles = nullptr;
    mSurface = surface;
    if (surface)
        mHandles = new XeMoverHandles(surface);
}

void XeMover::SetControl(QWidget *control, const QRect &twips, bool movesControl)
{
    mControl = control;
    mMovesControl = movesControl;
    // With movesControl false the control stays where it is, and a dotted outline shows the
    // rectangle during a drag instead.
    XeMoverGeometry::SetRect(twips);
    follow();
}

void XeMover::Release()
{
    mControl = nullptr;
    mMovesControl = false;
    // Clears everything a selection set, the container and its offset included, so the next
    // SetControl starts fresh. ShowHandles(false) then runs follow, which hides the widget.
    ControlData = {};
    Container = nullptr;
    ContainerDeltaX = ContainerDeltaY = 0;
    Locked = false;
    XeMoverGeometry::SetRect({});
    ShowHandles(false);
}

void XeMover::ShowHandles(bool show)
{
    mShowHandles = show;
    follow();
}

void XeMover::ProcessMouseDown(const QPoint &twips)
{
    XeMoverGeometry::ProcessMouseDown(twips);
    follow();
}

void XeMover::ProcessMouseMove(const QPoint &twips)
{
    // Moves outside a drag are ignored, and follow runs only when the rectangle actually changed,
    // not on every mouse event.
    if (!Dragging())
        return;
    const QRect before = Rect();
    XeMoverGeometry::ProcessMouseMove(twips);
    if (Rect() != before)
        follow();
}

void XeMover::ProcessMouseUp(const QPoint &twips)
{
    XeMoverGeometry::ProcessMouseUp(twips);
    follow();
}

bool XeMover::ProcessKeyDown(Key key, bool shift, bool ctrl)
{
    // The key is passed to follow only when the geometry took it.
    const bool taken = XeMoverGeometry::ProcessKeyDown(key, shift, ctrl);
    if (taken)
        follow();
    return taken;
}

void XeMover::SetRect(const QRect &twips)
{
    XeMoverGeometry::SetRect(twips);
    follow();
}

QRect XeMover::SurfacePixels(const QRect &twips) const
{
    // The rectangle is in twips of the container. The container offset is removed and the result
    // turned into pixels. It is then shifted by the container's position in the surface when the
    // container is a different widget.
    QRect shifted = twips.translated(-ContainerDeltaX, -ContainerDeltaY);
    QRect pixels = XeTwips::ToPixels(shifted);
    if (Container && mSurface && Container != mSurface)
        pixels.translate(Container->mapTo(mSurface, QPoint(0, 0)));
    return pixels;
}

// The control and the drawing follow the rectangle.
void XeMover::follow()
{
    const bool active = HasControl();
    // The control is moved only when the mover moves it and it sits directly on the surface,
    // because SurfacePixels gives surface coordinates. A geometry equal to the current one is not
    // set again.
    if (active && mMovesControl && mControl->parentWidget() == mSurface) {
        const QRect pixels = SurfacePixels(Rect());
        if (mControl->geometry() != pixels)
            mControl->setGeometry(pixels);
    }
    if (mHandles)
        static_cast<XeMoverHandles *>(mHandles.data())->Place(SurfacePixels(Rect()), active && mShowHandles,
                        active && !mMovesControl && Dragging());
}
