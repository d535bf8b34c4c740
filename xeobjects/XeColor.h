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

} // namespace XeColor
