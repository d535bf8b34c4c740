/*
 * Base of the window viewers: it keeps play mode, back colour and border, paints them under the
 * content, and reports mouse events as twips from the viewer's corner. Subclasses call TakeFrame
 * and AnotherWindow from Load and lay their widgets inside ContentRect through LayoutContent.
 * Their inner widgets' mouse events go through WatchMouse into the same EmitMouse that the
 * viewer's own handlers use.
 */
#include "XeWinBase.h"

#include "XeColor.h"
#include "XeTwips.h"
#include "XeWindow.h"
#include "slides/XeSlideRenderer.h"

#include <QMouseEvent>
#include <QPainter>

XeWinBase::XeWinBase(QWidget *parent) : IXeViewer(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void XeWinBase::SetPlayMode(bool play)
{
    // PlayModeChanged runs only when the mode really changes.
    if (mPlayMode == play)
        return;
    mPlayMode = play;
    PlayModeChanged();
}

void XeWinBase::SetFxBorder(const XeFxBorder &border)
{
    mBorder = border;
    LayoutContent();
    update();
}

void XeWinBase::SetBackColor(const QColor &colour)
{
    mBackColor = colour;
    update();
}

void XeWinBase::TakeFrame(const XeWindow &window)
{
    // The colour is set directly because SetFxBorder, called next, lays out and repaints for both.
    mBackColor = XeColor::fromStored(window.BackColor);
    SetFxBorder(window.FxBorder);
}

bool XeWinBase::AnotherWindow()
{
    // It also records the window, so a second call within the same Load returns false.
    const bool another = Window() != mLoadedWindow;
    mLoadedWindow = Window();
    return another;
}

QRect XeWinBase::ContentRect() const
{
    const int inset = mBorder.TotalWidth();
    // For example, a 100×80 viewer with a 5-pixel border gives a 90×70 rectangle at (5, 5).
    return rect().adjusted(inset, inset, -inset, -inset);
}

void XeWinBase::ReportFile(const QString &path, const QString &reason)
{
    emit FileError(path + QStringLiteral("\n\n") + reason);
}

void XeWinBase::WatchMouse(QWidget *child)
{
    child->installEventFilter(this);
    // Tracking lets moves without a pressed button reach the filter too.
    child->setMouseTracking(true);
}

QPoint XeWinBase::ToTwips(const QPoint &pixels) const
{
    return {XeTwips::FromPixels(pixels.x()), XeTwips::FromPixels(pixels.y())};
}

void XeWinBase::EmitMouse(QEvent *event, const QPoint &viewerPixels)
{
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint twips = ToTwips(viewerPixels);
    // The keyboard modifiers are passed on as their raw flag bits.
    const int shift = int(mouse->modifiers());
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        mPressed = true;
        emit MouseDown(int(mouse->button()), shift, twips.x(), twips.y());
        break;
    case QEvent::MouseMove:
        emit MouseMove(int(mouse->buttons()), shift, twips.x(), twips.y());
        break;
    case QEvent::MouseButtonRelease:
        emit MouseUp(int(mouse->button()), shift, twips.x(), twips.y());
        // Click needs a press seen here and a release inside the viewer, so dragging off before
        // releasing gives MouseUp but no Click.
        if (mPressed && rect().contains(viewerPixels))
            emit Click();
        mPressed = false;
        break;
    case QEvent::MouseButtonDblClick:
        emit DblClick();
        break;
    default:
        break;
    }
}

bool XeWinBase::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto *child = qobject_cast<QWidget *>(watched);
        if (child) {
            // Child-local coordinates are mapped into the viewer, so twips are measured from the
            // viewer's own corner.
            const QPoint local = static_cast<QMouseEvent *>(event)->position().toPoint();
            EmitMouse(event, child->mapTo(this, local));
        }
        break;
    }
    default:
        break;
    }
    // The event is handed on to the base filter, not consumed here.
    return IXeViewer::eventFilter(watched, event);
}

void XeWinBase::PaintFrame(QPainter &painter)
{
    painter.fillRect(rect(), mBackColor);
    XeSlideRenderer::DrawBorder(painter, QRectF(rect()), mBorder);
}

void XeWinBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PaintFrame(painter);
}

void XeWinBase::resizeEvent(QResizeEvent *event)
{
    IXeViewer::resizeEvent(event);
    // Content is laid out after the base class has handled the resize, against the new size.
    LayoutContent();
}

void XeWinBase::mousePressEvent(QMouseEvent *event) { EmitMouse(event, event->position().toPoint()); }
void XeWinBase::mouseMoveEvent(QMouseEvent *event) { EmitMouse(event, event->position().toPoint()); }
void XeWinBase::mouseReleaseEvent(QMouseEvent *event) { EmitMouse(event, event->position().toPoint()); }
void XeWinBase::mouseDoubleClickEvent(QMouseEvent *event) { EmitMouse(event, event->position().toPoint()); }
