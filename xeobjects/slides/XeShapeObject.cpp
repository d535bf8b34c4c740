/*
 * Builds the outlines of the sixteen shapes and of a line, gives their names, and stores a shape's
 * fill, outline and picture in the slide file. ShapePath turns a shape number and a rectangle into
 * a closed painter path. It uses centredSquare for the square variants and regular for polygons
 * inscribed in the rectangle's ellipse. readProperties clamps every number into its enum range and
 * forces lines to LineShape.
 */
#include "XeShapeObject.h"

#include "slides/XeSlideJson.h"

#include <QtMath>

using namespace XeSlideJson;

namespace {

QRectF centredSquare(const QRectF &r)
{
    // For 1500×1000 at the origin the side is 1000 and the square starts at (250, 0).
    const double side = qMin(r.width(), r.height());
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

// A regular polygon with `corners` corners inscribed in the ellipse of `r`,
// the first corner at `startDegrees` (0 = right, counter-clockwise up).
QPolygonF regular(const QRectF &r, int corners, double startDegrees)
{
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const double a = qDegreesToRadians(startDegrees + 360.0 * i / corners);
        // The y term subtracts the sine because screen y grows downward, so 90° is the topmost
        // point.
        poly << QPointF(r.center().x() + r.width() / 2 * qCos(a), r.center().y() - r.height() / 2 * qSin(a));
    }
    return poly;
}

} // namespace

// A line gets a long, thin default rectangle, and a shape gets a square one.
XeShapeObject::XeShapeObject(bool line) : XeSlideObjectKind(line ? Line : XeSlideObject::Shape)
{
    if (line) {
        Shape = LineShape;
        Width = 4000;
        Height = 150;
    } else {
        Width = 1500;
        Height = 1500;
    }
}

QString XeShapeObject::ShapeName(int shape)
{
    static const char *const names[] = {
        "Rettangolo", "Quadrato", "Ovale", "Cerchio", "Rettangolo smussato", "Quadrato smussato",
        "Ottagono", "Stella", "Triangolo equilatero", "Triangolo con punta a destra",
        "Triangolo con punta in alto", "Triangolo con punta a sinistra", "Triangolo con punta in basso",
        "Rombo", "Pentagono", "Esagono"};
    // Only numbers 0..LastShape index the sixteen names; LineShape and anything else give an empty
    // string.
    if (shape < 0 || shape > LastShape)
        return {};
    return QString::fromUtf8(names[shape]);
}

QPainterPath XeShapeObject::ShapePath(int shape, const QRectF &r)
{
    QPainterPath path;
    const double l = r.left(), t = r.top(), w = r.width(), h = r.height();
    switch (shape) {
    case Square:
        path.addRect(centredSquare(r));
        break;
    case Oval:
        path.addEllipse(r);
        break;
    case Circle:
        path.addEllipse(centredSquare(r));
        break;
    case RoundedRectangle: {
        // For 1500×900 the radius is 900/6 = 150.
        const double radius = qMin(w, h) / 6;
        path.addRoundedRect(r, radius, radius);
        break;
    }
    case RoundedSquare: {
        const QRectF s = centredSquare(r);
        path.addRoundedRect(s, s.width() / 6, s.width() / 6);
        break;
    }
    case Octagon: {
        // For a width of 1000, cx is 292.9, the top edge is 1000 − 2·292.9 = 414.2, and the cut
        // edge is 292.9·√2 ≈ 414.2.
        const double cx = w * 0.2929, cy = h * 0.2929; // corners cut for equal sides in a square
        path.addPolygon(QPolygonF{{l + cx, t}, {l + w - cx, t}, {l + w, t + cy}, {l + w, t + h - cy},
                                  {l + w - cx, t + h}, {l + cx, t + h}, {l, t + h - cy}, {l, t + cy}});
        break;
    }
    case Star: {
        QPolygonF star;
        const QRectF inner(r.center().x() - w * 0.19, r.center().y() - h * 0.19, w * 0.38, h * 0.38);
        // 36° is half of the 72° step, so each inner point lies between two outer ones. Starting
        // at 90° puts the first outer point at the top.
        const QPolygonF outerPoints = regular(r, 5, 90);
        const QPolygonF innerPoints = regular(inner, 5, 90 + 36);
        for (int i = 0; i < 5; ++i)
            star << outerPoints.at(i) << innerPoints.at(i);
        path.addPolygon(star);
        break;
    }
    case Equilateral: {
        // The largest equilateral triangle standing on the bottom side.
        const double side = qMin(w, h * 2 / qSqrt(3.0));
        const double height = side * qSqrt(3.0) / 2;
        // Centres the triangle vertically: for h=600 and height 600 the bottom is t+600; a lower
        // triangle is moved down by half the spare height.
        const double cx = r.center().x(), bottom = t + (h + height) / 2;
        path.addPolygon(QPolygonF{{cx, bottom - height}, {cx + side / 2, bottom}, {cx - side / 2, bottom}});
        break;
    }
    case PointRight:
        path.addPolygon(QPolygonF{{l, t}, {l + w, t + h / 2}, {l, t + h}});
        break;
    case PointUp:
        path.addPolygon(QPolygonF{{l + w / 2, t}, {l + w, t + h}, {l, t + h}});
        break;
    case PointLeft:
        path.addPolygon(QPolygonF{{l + w, t}, {l + w, t + h}, {l, t + h / 2}});
        break;
    case PointDown:
        path.addPolygon(QPolygonF{{l, t}, {l + w, t}, {l + w / 2, t + h}});
        break;
    case Rhombus:
        path.addPolygon(QPolygonF{{l + w / 2, t}, {l + w, t + h / 2}, {l + w / 2, t + h}, {l, t + h / 2}});
        break;
    case Pentagon:
        path.addPolygon(regular(r, 5, 90));
        break;
    case Hexagon:
        path.addPolygon(regular(r, 6, 0));
        break;
    // Any unknown number, LineShape included, draws the full rectangle.
    case Rectangle:
    default:
        path.addRect(r);
        break;
    }
    // Closes the outline of each case so that fills and strokes join at the start point.
    path.closeSubpath();
    return path;
}

QLineF XeShapeObject::LinePath(const QRectF &r)
{
    // Equal sides count as wider, so a square rectangle gives a horizontal line.
    if (r.width() >= r.height())
        return QLineF(r.left(), r.center().y(), r.right(), r.center().y());
    return QLineF(r.center().x(), r.top(), r.center().x(), r.bottom());
}

void XeShapeObject::AddUsedFiles(QList<XeSlideFile> &files) const
{
    // Lines never add a picture, and blank names are skipped; the base class then adds its own
    // files.
    if (!IsLine() && !PictureFile.trimmed().isEmpty())
        files.append({PictureFile, fileDescription(), XeSlideFile::Picture});
    XeSlideObject::AddUsedFiles(files);
}

void XeShapeObject::writeProperties(QJsonObject &o, const QString &folder) const
{
    o.insert(QStringLiteral("shape"), Shape);
    o.insert(QStringLiteral("fillStyle"), FillStyle);
    o.insert(QStringLiteral("fillColor"), colorText(FillColor));
    o.insert(QStringLiteral("lineColor"), colorText(LineColor));
    o.insert(QStringLiteral("lineWidth"), LineWidth);
    o.insert(QStringLiteral("lineStyle"), LineStyle);
    // Written relative to the slide's folder when the path is absolute and a folder is known.
    o.insert(QStringLiteral("pictureFile"), storedPath(PictureFile, folder));
}

void XeShapeObject::readProperties(const QJsonObject &o)
{
    // Lines always read as LineShape, because 100 lies outside the clamp range. An out-of-range
    // shape clamps, for example 20 becomes Hexagon (15).
    Shape = IsLine() ? int(LineShape) : integer(o, QStringLiteral("shape"), Rectangle, Rectangle, LastShape);
    FillStyle = integer(o, QStringLiteral("fillStyle"), Solid, Solid, PictureFill);
    FillColor = color(o, QStringLiteral("fillColor"), FillColor);
    LineColor = color(o, QStringLiteral("lineColor"), LineColor);
    // A missing width falls back to 1, and values are kept within 0..100.
    LineWidth = integer(o, QStringLiteral("lineWidth"), 1, 0, 100);
    LineStyle = integer(o, QStringLiteral("lineStyle"), SolidLine, SolidLine, DashDotLine);
    PictureFile = loadedPath(text(o, QStringLiteral("pictureFile")));
}
