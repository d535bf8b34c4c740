/*
 * Maps each entrance effect number to the family that decides how it is drawn, and draws that
 * family's reveal. The number→family lookup is a fixed-size array built once from the family rows,
 * so `FamilyOf` is a single index, while `FamilyName` and `Effects` scan the same rows or numbers.
 * `RevealPath` depends only on the family, a rectangle and a progress value, and returns the
 * region already visible.
 */
#include "XeEffectCatalog.h"

#include <array>

namespace {

// One family, its exported function name and the effect numbers that belong to it.
struct FamilyRow
{
    XeEffectCatalog::Family family;
    const char *name;
    std::initializer_list<int> numbers;
};

const std::array<FamilyRow, 16> &rows()
{
    using C = XeEffectCatalog;
    // Numbers left out of every row fall to NoneEf in `families()`; a number listed in two rows
    // would take the family of the later row.
    static const std::array<FamilyRow, 16> table = {{
        {C::NoneEf, "NoneEf", {}},
        {C::OpenLeftEf, "OpenLeftEf", {1, 53, 55, 59, 63, 67, 82, 92, 96, 100, 102}},
        {C::OpenRightEf, "OpenRightEf", {2, 52, 54, 58, 62, 66, 83, 93, 97, 101, 103}},
        {C::OpenTopEf, "OpenTopEf", {3, 10, 12, 37, 57, 61, 65, 84, 90, 94, 98, 104}},
        {C::OpenBottomEf, "OpenBottomEf", {4, 9, 11, 50, 56, 60, 64, 85, 91, 95, 99, 105}},
        {C::DoubleCloseVerticalEf, "DoubleCloseVerticalEf", {5, 48, 88, 106, 112}},
        {C::OpenVerticalEf, "OpenVerticalEf", {6, 49, 86, 107}},
        {C::DoubleCloseHorizontalEf, "DoubleCloseHorizontalEf", {7, 21, 23, 25, 45, 46, 89, 108, 110, 113}},
        {C::OpenHorizontalEf, "OpenHorizontalEf", {8, 47, 87, 109}},
        {C::OpenTopLeftDiagEf, "OpenTopLeftDiagEf", {13, 17, 76}},
        {C::OpenBottomLeftDiagEf, "OpenBottomLeftDiagEf", {14, 18, 78}},
        {C::OpenTopRightDiagEf, "OpenTopRightDiagEf", {15, 20, 77}},
        {C::OpenBottomRightDiagEf, "OpenBottomRightDiagEf", {16, 19, 79}},
        {C::OpenCentralEf, "OpenCentralEf", {22, 24, 26, 33, 36, 38, 39, 44, 68, 69, 70, 72, 73, 74, 75, 111}},
        {C::DoubleVerticalVenetianEf, "DoubleVerticalVenetianEf", {28, 30, 32, 35, 40, 41, 43, 81}},
        {C::DoubleHorizontalVenetianEf, "DoubleHorizontalVenetianEf", {27, 29, 31, 34, 42, 80}},
    }};
    return table;
}

// Number -> family, built once from the table so the two never disagree.
const std::array<XeEffectCatalog::Family, XeEffectCatalog::kLast + 1> &families()
{
    static const auto table = [] {
        // Sized kLast + 1 so an effect number indexes it directly; slot 0 stays NoneEf.
        std::array<XeEffectCatalog::Family, XeEffectCatalog::kLast + 1> t{};
        t.fill(XeEffectCatalog::NoneEf);
        for (const FamilyRow &row : rows())
            for (int n : row.numbers)
                t[size_t(n)] = row.family;
        return t;
    }();
    return table;
}

} // namespace

XeEffectCatalog::Family XeEffectCatalog::FamilyOf(int effect)
{
    // The range check keeps the array index in bounds: -5 or 114 give NoneEf.
    if (effect < kFirst || effect > kLast)
        return NoneEf;
    return families()[size_t(effect)];
}

QString XeEffectCatalog::FamilyName(Family family)
{
    // A linear search over the 16 rows; a family missing from them still gets the "NoneEf" name.
    for (const FamilyRow &row : rows())
        if (row.family == family)
            return QLatin1String(row.name);
    return QStringLiteral("NoneEf");
}

bool XeEffectCatalog::IsDouble(Family family)
{
    return family == DoubleCloseVerticalEf || family == DoubleCloseHorizontalEf
        || family == DoubleVerticalVenetianEf || family == DoubleHorizontalVenetianEf;
}

QList<int> XeEffectCatalog::Effects(Family family)
{
    // Scans 1..kLast in order, so the list comes out ascending without sorting.
    QList<int> list;
    for (int n = kFirst; n <= kLast; ++n)
        if (FamilyOf(n) == family)
            list.append(n);
    return list;
}

QPainterPath XeEffectCatalog::RevealPath(Family family, const QRectF &r, double progress)
{
    QPainterPath path;
    // Progress is clamped, so 1.7 draws like 1 and -0.2 draws an empty path.
    const double p = qBound(0.0, progress, 1.0);
    // Both the finished reveal and NoneEf show the whole rectangle.
    if (p >= 1.0 || family == NoneEf) {
        path.addRect(r);
        return path;
    }
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    switch (family) {
    case OpenLeftEf:
        path.addRect(x, y, w * p, h);
        break;
    case OpenRightEf:
        path.addRect(x + w * (1 - p), y, w * p, h);
        break;
    case OpenTopEf:
        path.addRect(x, y, w, h * p);
        break;
    case OpenBottomEf:
        path.addRect(x, y + h * (1 - p), w, h * p);
        break;
    case DoubleCloseVerticalEf: // both side edges towards the middle
        // Each half grows by w/2·p: at p = 0.5 on w = 100 both strips are 25 wide, leaving 50
        // hidden in the middle.
        path.addRect(x, y, w / 2 * p, h);
        path.addRect(x + w - w / 2 * p, y, w / 2 * p, h);
        break;
    case OpenVerticalEf: // from the middle out to the side edges
        // The strip starts at the centre and widens by w·p: at p = 0.5 on w = 100 it spans x+25 to
        // x+75.
        path.addRect(x + w / 2 * (1 - p), y, w * p, h);
        break;
    case DoubleCloseHorizontalEf:
        path.addRect(x, y, w, h / 2 * p);
        path.addRect(x, y + h - h / 2 * p, w, h / 2 * p);
        break;
    case OpenHorizontalEf:
        path.addRect(x, y + h / 2 * (1 - p), w, h * p);
        break;
    case OpenTopLeftDiagEf:
    case OpenBottomLeftDiagEf:
    case OpenTopRightDiagEf:
    case OpenBottomRightDiagEf: {
        // A triangle growing from the corner: its legs reach twice the
        // sides at the end, so the diagonal edge sweeps the whole rectangle.
        const bool left = family == OpenTopLeftDiagEf || family == OpenBottomLeftDiagEf;
        const bool top = family == OpenTopLeftDiagEf || family == OpenTopRightDiagEf;
        // The corner the triangle grows from; dx and dy point into the rectangle from it.
        const QPointF corner(left ? x : x + w, top ? y : y + h);
        // At p = 0.5 the legs are w and h long, so the diagonal runs from one adjacent corner to
        // the other and half the rectangle is shown.
        const double dx = (left ? 1 : -1) * 2 * w * p;
        const double dy = (top ? 1 : -1) * 2 * h * p;
        QPolygonF triangle;
        triangle << corner << corner + QPointF(dx, 0) << corner + QPointF(0, dy);
        path.addPolygon(triangle);
        path.closeSubpath();
        QPainterPath box;
        box.addRect(r);
        // Clipping to the rectangle removes the parts of the triangle beyond the box, which appear
        // once p passes 0.5.
        path = path.intersected(box);
        break;
    }
    case OpenCentralEf:
        // A centred rectangle scaled by p in both directions.
        path.addRect(x + w / 2 * (1 - p), y + h / 2 * (1 - p), w * p, h * p);
        break;
    case DoubleVerticalVenetianEf: // left half down from the top, right half up from the bottom
        path.addRect(x, y, w / 2, h * p);
        path.addRect(x + w / 2, y + h * (1 - p), w / 2, h * p);
        break;
    case DoubleHorizontalVenetianEf: // top half from the left, bottom half from the right
        path.addRect(x, y, w * p, h / 2);
        path.addRect(x + w * (1 - p), y + h / 2, w * p, h / 2);
        break;
    case NoneEf:
        break;
    }
    return path;
}
