#pragma once
// Where new objects go: the left and top (twips) that every window, button
// and field inserted into a page or a slide receives. The editor moves it to
// the author's last press; a new object inside a window takes it relative to
// that window, never left of or above the window's own corner.

#include <QPoint>
#include <QtGlobal>

class XeInsertPoint
{
public:
    qint32 Left = 0;
    qint32 Top = 0;

    void Place(const QPoint &twips)
    {
        Left = qMax(0, twips.x());
        Top = qMax(0, twips.y());
    }
    QPoint Point() const { return {Left, Top}; }
    // The point inside a window whose corner is at `origin`.
    QPoint Inside(const QPoint &origin) const { return {qMax(0, Left - origin.x()), qMax(0, Top - origin.y())}; }
};
