#pragma once
// Zoom settings of an image window in zoom mode, as the zoom dialog edits them.

#include <QtGlobal>

class XeZoomProp
{
public:
    qint32 ActionMode = 0;  // 0 none, 1 page toggle, 2 move, 3 zoom on click
    qint32 MoveMode = 0;
    qint32 ZoomMode = 0;
    bool Active = false;
    double Factor = 1.0;
    qint32 GlassesHeight = 0;
    qint32 GlassesWidth = 0;
    double GlassesFactor = 2.0;
    qint32 MoveStep = 10;
    qint32 OffsetX = 0;
    qint32 OffsetY = 0;

    bool operator==(const XeZoomProp &) const = default;
};
