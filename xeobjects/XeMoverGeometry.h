#pragma once
// Where a selected object goes while the author drags it, pulls one of its
// sizing handles or nudges it with the keyboard: the whole geometry of the
// selection mover, in twips, with no widget. The editors (nodes, slides,
// forms) feed it presses, moves, releases and keys; the mover widget draws
// the handles it reports and places the control where it says.

#include <QPoint>
#include <QRect>

class XeMoverGeometry
{
public:
    // Sizing handles clockwise from the top-left corner; NoHandle for a move.
    enum Handle { NoHandle = -1, TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, HandleCount };
    enum Key { KeyLeft, KeyUp, KeyRight, KeyDown };

    // Side of a handle square, in twips (6 pixels).
    static constexpr int kHandleSize = 90;

    // The object's place; a new rectangle ends any operation under way.
    void SetRect(const QRect &twips);
    const QRect &Rect() const { return mRect; }

    // Limits in twips; 0 means no limit.
    int MinWidth = 0;
    int MinHeight = 0;
    int MaxWidth = 0;
    int MaxHeight = 0;
    bool KeepAspectRatio = false;
    // A locked object still moves, but its size stays as it is.
    bool Locked = false;
    bool GridOn = false;
    int GridX = 150;
    int GridY = 150;

    // The handle under `point`, or NoHandle.
    Handle HandleAt(const QPoint &point) const;
    // The square of each handle around the rectangle.
    QRect HandleRect(Handle handle) const;

    // A press on a handle starts sizing, anywhere else moving.
    void ProcessMouseDown(const QPoint &point);
    // Moves or sizes for the pointer at `point`; nothing when no press started.
    void ProcessMouseMove(const QPoint &point);
    void ProcessMouseUp(const QPoint &point);
    // Ctrl with an arrow moves, Shift with an arrow sizes, by one grid step
    // with the grid on and by one pixel without. False when the key is not
    // one the mover takes (an arrow alone, say).
    bool ProcessKeyDown(Key key, bool shift, bool ctrl);

    Handle UsingHandle() const { return mHandle; }
    bool Dragging() const { return mDragging; }
    // The last operation changed the rectangle.
    bool Modified() const { return mModified; }

    // Lowers `value` to a multiple of `step`, the way the alignment snaps;
    // a step of 0 or less leaves it as it is.
    static int SnapDown(int value, int step);
    // The nearest multiple of `step`; a step of 0 or less leaves it.
    static int SnapNearest(int value, int step);

private:
    QRect sized(const QPoint &delta) const;
    QRect limited(QRect rect, Handle anchorFrom) const;
    int clampWidth(int width) const;
    int clampHeight(int height) const;

    QRect mRect;
    QRect mStartRect;
    QPoint mStartPoint;
    Handle mHandle = NoHandle;
    bool mDragging = false;
    bool mModified = false;
};
