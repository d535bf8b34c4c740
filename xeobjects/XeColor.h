#pragma once
// Colours are stored as 32-bit numbers laid out 0x00BBGGRR, the form the
// suite's files and settings have always used.

#include <QColor>

namespace XeColor {

inline QColor fromStored(qint64 value)
{
    const auto v = quint32(value);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

inline qint32 toStored(const QColor &colour)
{
    return qint32(quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16));
}

// A colour that may be see-through keeps its transparency (255 - alpha) in
// the top byte: an opaque colour is the plain stored number, and every
// number of the plain form reads as opaque.
inline QColor fromStoredTranslucent(qint64 value)
{
    QColor colour = fromStored(value);
    colour.setAlpha(255 - int((quint32(value) >> 24) & 0xFF));
    return colour;
}

inline qint64 toStoredTranslucent(const QColor &colour)
{
    return qint64(quint32(toStored(colour)) | (quint32(255 - colour.alpha()) << 24));
}

} // namespace XeColor
