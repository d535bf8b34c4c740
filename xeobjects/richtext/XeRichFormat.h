#pragma once
// The suite's own text attributes on top of QTextFormat: hot words, anchors,
// character shadow, underline kinds with their colour, paragraph borders and
// the raise of characters. The packed values are those the editor's dialogs
// exchange; the bit layouts are ours and fixed by the ".atx" files.

#include "XeTwips.h"

#include <QColor>
#include <QTextFormat>
#include <QUrl>

class QTextCharFormat;
class QTextBlockFormat;
class QTextDocument;

namespace XeRichFormat {

// Custom QTextFormat properties.
enum Property {
    LinkId = QTextFormat::UserProperty + 0x5e00, // qint32 of a hot word; absent = none
    AnchorId,                                    // int 1..1000 of an anchor; absent = none
    Shadow,                                      // packed character shadow
    Underline,                                   // packed underline (kind, double, colour)
    Raise,                                       // half-points, + raised, - lowered
    Border,                                      // packed paragraph border (block format)
    PictureKind,                                 // kind of the picture's original bytes: png, jpeg, dib, wmf8, emf...
    PictureW,                                    // its own width and height as RTF gives them
    PictureH,
};

// Link ids a hot word never carries: 0 and the smallest 32-bit number.
constexpr qint32 NoLink = 0;
constexpr qint32 NullLink = -2147483647 - 1;
constexpr int MaxAnchor = 1000;

// The 16-colour palette of the colour dialogs; index 16 means "no colour".
constexpr int PaletteSize = 16;
QColor paletteColor(int index);
// The palette index of `color`, or -1 when it is not a palette colour.
int paletteIndex(const QColor &color);

// Paragraph border: sides bit 1 left, 2 right, 4 top, 8 bottom; line 0 thin,
// 1 thick, 2 double; shadow 0/1. Packed as sides | line << 8 | shadow << 12.
struct BorderValue {
    enum Side { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    enum Line { Thin = 0, Thick = 1, Double = 2 };
    int sides = 0;
    int line = Thin;
    int shadow = 0;
    bool isNone() const { return sides == 0 && shadow == 0; }
    bool operator==(const BorderValue &) const = default;
};
qint32 makeBorder(int sides, int line, int shadow);
BorderValue getBorder(qint32 value);

// Character shadow: thickness 0..14 above and below, palette colours 0..15.
// Packed as upper << 12 | lower << 8 | upperColour << 4 | lowerColour, so the
// top nibble never reaches 15 and no shadow packs to the "mixed" value -4096.
struct ShadowValue {
    int upper = 0;
    int lower = 0;
    int upperColor = 0;
    int lowerColor = 0;
    bool isNone() const { return upper == 0 && lower == 0; }
    bool operator==(const ShadowValue &) const = default;
};
qint32 makeShadow(int upper, int lower, int upperColor, int lowerColor);
ShadowValue getShadow(qint32 value);
// The shadow of the format bar's button: one unit of white above, grey below.
constexpr int ButtonShadow[4] = {1, 1, 15, 8};

// Underline: kind 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot;
// double 0/1; palette colour 0..15, or 16 for the text's own colour.
// Packed as kind | double << 3 | colour << 4. Any other non-zero value
// (the toolbar's -1) reads as a plain solid underline in the text's colour.
struct UnderlineValue {
    enum Kind { None = 0, Solid, Dash, Dot, DashDot, DashDotDot };
    int kind = None;
    int isDouble = 0;
    int color = PaletteSize;
    bool operator==(const UnderlineValue &) const = default;
};
qint32 makeUnderline(int kind, int isDouble, int color);
UnderlineValue getUnderline(qint32 value);

// Accessors that keep the Qt look of a format in step with our values.
void setUnderline(QTextCharFormat &format, qint32 packed);
qint32 underline(const QTextCharFormat &format);
void setShadow(QTextCharFormat &format, qint32 packed);
qint32 shadow(const QTextCharFormat &format);
// Raise in half-points; also sets the baseline offset Qt draws with.
void setRaise(QTextCharFormat &format, int halfPoints);
int raise(const QTextCharFormat &format);
void setBorder(QTextBlockFormat &format, qint32 packed);
qint32 border(const QTextBlockFormat &format);

// Where a picture's original bytes are kept beside its image: a document
// keeps one resource per address, whatever its type.
QUrl pictureBytesUrl(const QString &imageName);

// Width of the text in twips, kept on the document's root frame.
int documentWidth(const QTextDocument *document);
void setDocumentWidth(QTextDocument *document, int twips);
constexpr int DefaultDocumentWidth = 8640;

// Screen twips: 15 to the pixel everywhere in the suite.
inline double twipsToPixels(double twips) { return twips / double(XeTwips::PerPixel); }
inline int pixelsToTwips(double pixels) { return qRound(pixels * XeTwips::PerPixel); }

} // namespace XeRichFormat
