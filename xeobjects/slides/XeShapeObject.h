#pragma once
// The sixteen shapes (type 3) and lines (type 4, shape 100). A shape is
// filled with a colour, left transparent or filled with a picture; a line
// runs along the longer side of its rectangle.

#include "slides/XeSlideObject.h"

#include <QColor>
#include <QPainterPath>

class XeShapeObject : public XeSlideObjectKind<XeShapeObject>
{
public:
    enum Shapes {
        Rectangle = 0, Square, Oval, Circle, RoundedRectangle, RoundedSquare, Octagon, Star,
        Equilateral, PointRight, PointUp, PointLeft, PointDown, Rhombus, Pentagon, Hexagon,
        LastShape = Hexagon,
        LineShape = 100,
    };
    enum FillStyles { Solid = 0, Transparent = 1, PictureFill = 2 };
    enum LineStyles { SolidLine = 0, DashLine = 1, DotLine = 2, DashDotLine = 3 };

    explicit XeShapeObject(bool line = false);

    int Shape = Rectangle;
    int FillStyle = Solid;
    QColor FillColor = QColor(0, 128, 255);
    QColor LineColor = Qt::black;
    int LineWidth = 1;            // pixels
    int LineStyle = SolidLine;
    QString PictureFile;          // for PictureFill

    bool IsLine() const { return ObjType() == Line; }

    // "Rettangolo" ... "Esagono" by shape number; "" for others.
    static QString ShapeName(int shape);
    // The outline of `shape` inside `rect`.
    static QPainterPath ShapePath(int shape, const QRectF &rect);
    // A line's two ends inside `rect`: across the middle of the longer side.
    static QLineF LinePath(const QRectF &rect);

    void AddUsedFiles(QList<XeSlideFile> &files) const override;

protected:
    void writeProperties(QJsonObject &object, const QString &folder) const override;
    void readProperties(const QJsonObject &object) override;
};
