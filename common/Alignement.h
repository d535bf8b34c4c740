#pragma once
// Lines up, sizes, snaps and spreads the selected objects of an editing
// surface: the "F&ormato" menu of the node, slide and form editors. Each
// routine takes the objects' rectangles in twips in selection order (the
// first mover's object first, the most recently selected last) and returns
// where they go; the editor applies the result to its movers and model.

#include <QList>
#include <QRect>
#include <QSize>

namespace Alignement {

// Code 1 horizontally, 2 vertically.
QList<QRect> CenterInContainer(int code, QList<QRect> rects, const QSize &container);
// Code 1 centres on one vertical line, 2 on one horizontal line.
QList<QRect> AlignCentres(int code, QList<QRect> rects);
// Code 1 width, 2 height, 3 both, taken from the last selected object.
QList<QRect> MakeSameSize(int code, QList<QRect> rects);
// Code 1 position, 2 size; values go down to the grid line below. A step of
// 0 leaves that value as it is.
QList<QRect> SnapToGrid(int code, QList<QRect> rects, int gridX, int gridY);
// Code 1 left, 2 right, 3 top, 4 bottom edges.
QList<QRect> AlignEdges(int code, QList<QRect> rects);
// Code 1 horizontally, 2 vertically: equal gaps between the outermost
// objects, equal positions keeping the selection order. One object stays.
QList<QRect> Distribute(int code, QList<QRect> rects);

} // namespace Alignement
