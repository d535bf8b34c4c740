/*
 * Packs and unpacks the suite's own text attributes as integers and keeps them in custom
 * QTextFormat properties beside the Qt attributes that draw them. The make/get pairs define each
 * bit layout and clamp or reject out-of-range parts. The setters store the packed value; for
 * underline and raise they also set Qt's underline style, colour and baseline offset. The palette
 * maps 16 indices to fixed colours, and the document width is a property of the root frame.
 */
#include "richtext/XeRichFormat.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFrame>

namespace XeRichFormat {

namespace {

constexpr QRgb kPalette[PaletteSize] = {
    qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),     qRgb(0, 128, 128),
    qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0),   qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),     qRgb(0, 255, 255),
    qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0),   qRgb(255, 255, 255)};

constexpr int DocumentWidthProperty = QTextFormat::UserProperty + 0x5e40;

} // namespace

QColor paletteColor(int index)
{
    // 16 (the no-colour index) and any other index outside 0..15 give an invalid QColor.
    if (index < 0 || index >= PaletteSize)
        return QColor();
    return QColor(kPalette[index]);
}

int paletteIndex(const QColor &color)
{
    for (int i = 0; i < PaletteSize; ++i)
        if (color.isValid() && color.rgb() == kPalette[i])
            return i;
    return -1;
}

qint32 makeBorder(int sides, int line, int shadow)
{
    // Example: sides Left|Top (5), a thick line (1) and shadow 1 pack as 5 | 0x100 | 0x1000 =
    // 0x1105.
    return (sides & 0xF) | (qBound(0, line, 2) << 8) | ((shadow ? 1 : 0) << 12);
}

BorderValue getBorder(qint32 value)
{
    if (value < 0)
        return {};
    BorderValue b;
    b.sides = value & 0xF;
    // The line field has two bits; 3, which makeBorder never writes, reads as 2 (double).
    b.line = qBound(0, (value >> 8) & 0x3, 2);
    b.shadow = (value >> 12) & 1;
    return b;
}

qint32 makeShadow(int upper, int lower, int upperColor, int lowerColor)
{
    // The button shadow {1, 1, 15, 8} packs to 0x1000 | 0x100 | 0xF0 | 0x8 = 0x11F8.
    return (qBound(0, upper, 14) << 12) | (qBound(0, lower, 14) << 8)
        | ((upperColor & 0xF) << 4) | (lowerColor & 0xF);
}

ShadowValue getShadow(qint32 value)
{
    const quint32 v = quint32(value) & 0xFFFF;
    // Zero, any negative value such as -4096, and anything above 16 bits read as no shadow.
    if (value <= 0 || value > 0xFFFF)
        return {};
    ShadowValue s;
    s.upper = qBound(0, int(v >> 12), 14);
    s.lower = qBound(0, int((v >> 8) & 0xF), 14);
    s.upperColor = int((v >> 4) & 0xF);
    s.lowerColor = int(v & 0xF);
    return s;
}

qint32 makeUnderline(int kind, int isDouble, int color)
{
    // Kinds outside 1..5 give 0 and the colour is clamped to 0..16; for example dash, double,
    // colour 12 packs as 2 | 8 | 192 = 202.
    if (kind <= UnderlineValue::None || kind > UnderlineValue::DashDotDot)
        return 0;
    return kind | ((isDouble ? 1 : 0) << 3) | (qBound(0, color, PaletteSize) << 4);
}

UnderlineValue getUnderline(qint32 value)
{
    if (value == 0)
        return {};
    const int kind = value & 0x7;
    const int color = (value >> 4) & 0x1F;
    // Any other non-zero value, such as -1 or a kind of 6 or 7, reads as a solid underline in the
    // text's colour.
    if (value < 0 || value > 0x1FF || kind > UnderlineValue::DashDotDot || kind == 0 || color > PaletteSize)
        return {UnderlineValue::Solid, 0, PaletteSize};
    return {kind, (value >> 3) & 1, color};
}

void setUnderline(QTextCharFormat &format, qint32 packed)
{
    const UnderlineValue u = getUnderline(packed);
    if (u.kind == UnderlineValue::None) {
        format.clearProperty(Underline);
        format.setUnderlineStyle(QTextCharFormat::NoUnderline);
        format.clearProperty(QTextFormat::TextUnderlineColor);
        return;
    }
    // The stored value is repacked from the decoded one, so -1 is kept as 1 | 16 << 4 = 257.
    format.setProperty(Underline, makeUnderline(u.kind, u.isDouble, u.color));
    static constexpr QTextCharFormat::UnderlineStyle styles[] = {
        QTextCharFormat::NoUnderline, QTextCharFormat::SingleUnderline, QTextCharFormat::DashUnderline,
        QTextCharFormat::DotLine, QTextCharFormat::DashDotLine, QTextCharFormat::DashDotDotLine};
    // Here the kind is always 1..5; the double bit has no Qt style and lives only in the property.
    format.setUnderlineStyle(styles[u.kind]);
    if (u.color < PaletteSize)
        format.setUnderlineColor(paletteColor(u.color));
    else
        format.clearProperty(QTextFormat::TextUnderlineColor);
}

qint32 underline(const QTextCharFormat &format)
{
    // Our property wins when present. Otherwise the Qt style is mapped, and a single underline or
    // any style without a kind here becomes solid in the text's colour.
    if (format.hasProperty(Underline))
        return format.intProperty(Underline);
    // A format made by Qt alone: derive the nearest of our kinds.
    switch (format.underlineStyle()) {
    case QTextCharFormat::NoUnderline: return 0;
    case QTextCharFormat::DashUnderline: return makeUnderline(UnderlineValue::Dash, 0, PaletteSize);
    case QTextCharFormat::DotLine: return makeUnderline(UnderlineValue::Dot, 0, PaletteSize);
    case QTextCharFormat::DashDotLine: return makeUnderline(UnderlineValue::DashDot, 0, PaletteSize);
    case QTextCharFormat::DashDotDotLine: return makeUnderline(UnderlineValue::DashDotDot, 0, PaletteSize);
    default: return makeUnderline(UnderlineValue::Solid, 0, PaletteSize);
    }
}

void setShadow(QTextCharFormat &format, qint32 packed)
{
    // The value is stored as given, not repacked; one with no thickness above or below clears the
    // property.
    if (getShadow(packed).isNone())
        format.clearProperty(Shadow);
    else
        format.setProperty(Shadow, packed);
}

qint32 shadow(const QTextCharFormat &format)
{
    return format.intProperty(Shadow); // 0 when absent
}

void setRaise(QTextCharFormat &format, int halfPoints)
{
    if (halfPoints == 0) {
        format.clearProperty(Raise);
        format.clearProperty(QTextFormat::TextBaselineOffset);
        return;
    }
    format.setProperty(Raise, halfPoints);
    // The offset is a percentage of the point size, taken as 10 when the format sets none: 6
    // half-points on a 12-point font give 3 / 12 * 100 = 25.
    const double size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : 10.0;
    format.setBaselineOffset(halfPoints / 2.0 / size * 100.0);
}

int raise(const QTextCharFormat &format)
{
    return format.intProperty(Raise);
}

void setBorder(QTextBlockFormat &format, qint32 packed)
{
    // A negative value, or one with no sides and no shadow, clears the property, so border() then
    // reads 0.
    if (getBorder(packed).isNone())
        format.clearProperty(Border);
    else
        format.setProperty(Border, packed);
}

qint32 border(const QTextBlockFormat &format)
{
    return format.intProperty(Border);
}

QUrl pictureBytesUrl(const QString &imageName)
{
    return QUrl(QStringLiteral("xebytes:") + imageName);
}

int documentWidth(const QTextDocument *document)
{
    const QTextFrameFormat f = document->rootFrame()->frameFormat();
    return f.hasProperty(DocumentWidthProperty) ? f.intProperty(DocumentWidthProperty) : DefaultDocumentWidth;
}

void setDocumentWidth(QTextDocument *document, int twips)
{
    QTextFrameFormat f = document->rootFrame()->frameFormat();
    f.setProperty(DocumentWidthProperty, twips);
    document->rootFrame()->setFrameFormat(f);
}

} // namespace XeRichFormat
