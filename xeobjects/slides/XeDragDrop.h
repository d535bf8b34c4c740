#pragma once
// Drag-and-drop settings of one slide object (`DragDrop`): whether a reader
// may drag it in a playing slide, where it started, and whether it may also
// be turned and resized (images only).

#include <QJsonObject>

class XeDragDrop
{
public:
    bool Enabled = false;
    int OriginalLeft = 0;    // twips, the place it returns to
    int OriginalTop = 0;
    bool EnableRotateAndResize = false;
    bool ReturnWhenWrong = true; // dropped outside its target: back to the original place

    void Initialize(const XeDragDrop &other) { *this = other; }

    QJsonObject toJson() const;
    static XeDragDrop fromJson(const QJsonObject &object);

    bool operator==(const XeDragDrop &) const = default;
};
