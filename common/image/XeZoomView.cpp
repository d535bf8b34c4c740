/*
 * Draws a picture scaled by mZoom and shifted by mOrigin, and turns mouse input into panning or
 * zooming. Every change of picture, view or widget size goes through keepOriginInside before
 * repainting. Changes made by the user are reported with ViewChanged so that a tied view can copy
 * them.
 */
#include "XeZoomView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

XeZoomView::XeZoomView(QWidget *parent)
    : QWidget(parent)
{
    setMinimumSize(160, 160);
    setAutoFillBackground(true);
    // Starts with the open hand, the cursor for the default tool.
    updateCursor(false);
}

void XeZoomView::SetImage(const QImage &image)
{
    mImage = image;
    keepOriginInside();
    update();
}

void XeZoomView::SetTool(Tool tool)
{
    mTool = tool;
    updateCursor(false);
}

void XeZoomView::SetView(double zoom, const QPointF &origin)
{
    mZoom = zoom;
    mOrigin = origin;
    keepOriginInside();
    update();
}

// The origin stays between 0 and the picture size less the visible size; a
// picture smaller than the view is centred (a negative origin).
void XeZoomView::keepOriginInside()
{
    const QSizeF shown = QSizeF(mImage.size()) * mZoom;
    // For example, a picture 1000 pixels wide at zoom 1 in a 300 pixel view keeps its origin
    // between 0 and 700. A 200 pixel picture gets origin -50, leaving 50 pixels of background on
    // each side.
    auto clampAxis = [](double origin, double picture, double visible) {
        if (picture <= visible)
            return -(visible - picture) / 2;
        return std::clamp(origin, 0.0, picture - visible);
    };
    mOrigin = QPointF(clampAxis(mOrigin.x(), shown.width(), width()),
                      clampAxis(mOrigin.y(), shown.height(), height()));
}

void XeZoomView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().dark());
    if (mImage.isNull())
        return;
    // Smoothing is used only when the picture is shrunk, so enlarged pixels stay sharp.
    p.setRenderHint(QPainter::SmoothPixmapTransform, mZoom < 1.0);
    p.translate(-mOrigin);
    p.scale(mZoom, mZoom);
    p.drawImage(QPointF(0, 0), mImage);
}

void XeZoomView::resizeEvent(QResizeEvent *)
{
    keepOriginInside();
}

void XeZoomView::mousePressEvent(QMouseEvent *event)
{
    mPressPoint = event->position().toPoint();
    mPressOrigin = mOrigin;
    mDragging = mTool == Tool::Hand;
    updateCursor(mDragging);
}

void XeZoomView::mouseMoveEvent(QMouseEvent *event)
{
    if (!mDragging)
        return;
    // The origin moves against the mouse, so dragging right by 10 pixels reveals what lies 10
    // pixels further left.
    mOrigin = mPressOrigin - QPointF(event->position().toPoint() - mPressPoint);
    keepOriginInside();
    update();
    emit ViewChanged(mZoom, mOrigin);
}

void XeZoomView::mouseReleaseEvent(QMouseEvent *event)
{
    // The clicked picture point is worked out at the old zoom and then placed in the middle of the
    // view at the new zoom.
    if (mTool == Tool::Lens) {
        const QPointF clicked = (event->position() + mOrigin) / mZoom;   // picture pixels
        // A left click enlarges by 1.5. A right click shrinks by 1.5 only while the origin is
        // above 0 on some axis; otherwise the zoom stays the same and the view is only recentred.
        if (event->button() == Qt::LeftButton)
            mZoom *= 1.5;
        else if (event->button() == Qt::RightButton && (mOrigin.x() > 0 || mOrigin.y() > 0))
            mZoom /= 1.5;
        mOrigin = clicked * mZoom - QPointF(width() / 2.0, height() / 2.0);
        keepOriginInside();
        update();
        emit ViewChanged(mZoom, mOrigin);
    }
    mDragging = false;
    updateCursor(false);
}

void XeZoomView::updateCursor(bool dragging)
{
    if (mTool == Tool::Lens)
        setCursor(Qt::CrossCursor);
    else
        setCursor(dragging ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}
