#pragma once
// Border settings of a slide object, a window, a button or a field
// (`FxBorder`): a plain line with a raised or sunken bevel outside and
// inside it. Widths are pixels at scale 1.0.

#include <QColor>
#include <QJsonObject>

class XeBorder
{
public:
    enum Bevel { None = 0, Raised = 1, Sunken = 2 };

    int Width = 0;               // the plain line; 0 = none
    QColor Color = Qt::black;
    int InnerStyle = None;       // Bevel
    int InnerWidth = 0;
    int OuterStyle = None;       // Bevel
    int OuterWidth = 0;
    bool Shadow = false;         // a drop shadow under the object
    QColor ShadowColor = QColor(0, 0, 0, 128);
    int ShadowDepth = 5;

    // Line width plus each bevel that is set: how far the content is inset.
    int TotalWidth() const;
    bool IsEmpty() const { return TotalWidth() == 0 && !Shadow; }

    // Becomes a copy of `other` (the settings copied into other selected objects).
    void Initialize(const XeBorder &other) { *this = other; }

    QJsonObject toJson() const;
    static XeBorder fromJson(const QJsonObject &object);

    bool operator==(const XeBorder &) const = default;
};
