#pragma once
// A picture shown at a zoom factor from a view origin, with the hand (drag
// to pan) and lens (left click zooms in, right click out) tools of the image
// optimisation dialog. Two views can be tied so one follows the other.

#include <QImage>
#include <QWidget>

class XeZoomView : public QWidget
{
    Q_OBJECT
public:
    enum class Tool { Hand, Lens };

    explicit XeZoomView(QWidget *parent = nullptr);

    void SetImage(const QImage &image);
    const QImage &Image() const { return mImage; }
    void SetTool(Tool tool);
    // Zoom 1.0 shows one picture pixel per screen pixel; the origin is in
    // picture pixels at that zoom.
    void SetView(double zoom, const QPointF &origin);
    double Zoom() const { return mZoom; }
    QPointF Origin() const { return mOrigin; }

signals:
    // The user panned or zoomed: the tied view takes the same view.
    void ViewChanged(double zoom, const QPointF &origin);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void keepOriginInside();
    void updateCursor(bool dragging);

    QImage mImage;
    Tool mTool = Tool::Hand;
    double mZoom = 1.0;
    QPointF mOrigin;
    QPoint mPressPoint;
    QPointF mPressOrigin;
    bool mDragging = false;
};
