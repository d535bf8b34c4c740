#pragma once
// The border (`FxBorder`) of a slide object, a window, a text field or an
// image field: a plain line with a raised or sunken bevel outside and inside
// it, and an optional drop shadow. Widths are pixels at scale 1.0.

#include <QColor>

#include <limits>

class XeFxBorder
{
public:
    enum Bevel { None = 0, Raised = 1, Sunken = 2 };
    static constexpr int kMaxWidth = 100;

    int Width = 0;               // the plain line; 0 none
    QColor Color = Qt::black;
    int Style = 0;               // line style as the border dialog keeps it; drawn plain
    int InnerStyle = None;       // Bevel
    int InnerWidth = 0;
    QColor InnerColor = Qt::black; // kept for the dialog; bevels are drawn light and dark
    int OuterStyle = None;       // Bevel
    int OuterWidth = 0;
    QColor OuterColor = Qt::black; // as InnerColor
    bool Shadow = false;         // a drop shadow under the object
    QColor ShadowColor = QColor(0, 0, 0, 128);
    int ShadowDepth = 5;

    // How far the content is inset: the line, and each bevel whose style is set.
    int TotalWidth() const
    {
        return Width + (InnerStyle != None ? InnerWidth : 0) + (OuterStyle != None ? OuterWidth : 0);
    }
    bool IsEmpty() const { return TotalWidth() == 0 && !Shadow; }

    // Becomes a copy of `source` (the settings copied into other selected objects).
    void Initialize(const XeFxBorder &source) { *this = source; }

    // Names every stored member once for both files that hold borders (the
    // document and the slide): the file's visitor reads or writes it under
    // its key, with its default and the range a reader keeps it in.
    template <typename V, typename B>
    static void Visit(V &v, B &b)
    {
        static const XeFxBorder d;
        v.num("width", b.Width, d.Width, 0, kMaxWidth);
        v.color("color", b.Color, d.Color);
        v.num("style", b.Style, d.Style, 0, std::numeric_limits<int>::max());
        v.num("innerStyle", b.InnerStyle, d.InnerStyle, None, Sunken);
        v.num("innerWidth", b.InnerWidth, d.InnerWidth, 0, kMaxWidth);
        v.color("innerColor", b.InnerColor, d.InnerColor);
        v.num("outerStyle", b.OuterStyle, d.OuterStyle, None, Sunken);
        v.num("outerWidth", b.OuterWidth, d.OuterWidth, 0, kMaxWidth);
        v.color("outerColor", b.OuterColor, d.OuterColor);
        v.flag("shadow", b.Shadow, d.Shadow);
        v.color("shadowColor", b.ShadowColor, d.ShadowColor);
        v.num("shadowDepth", b.ShadowDepth, d.ShadowDepth, 0, kMaxWidth);
    }

    bool operator==(const XeFxBorder &) const = default;
};
