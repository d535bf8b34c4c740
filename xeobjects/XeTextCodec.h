#pragma once
// Text files of the suite are written as UTF-8 with LF; older files may be
// Windows-1252 with CRLF, so reading accepts both.

#include <QByteArray>
#include <QString>

namespace XeTextCodec {

// UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), Windows-1252 otherwise.
QString decode(const QByteArray &bytes);
// Windows-1252 only, for formats that are always single-byte.
QString decodeWindows1252(const QByteArray &bytes);
// Splits text into lines, accepting CRLF, LF and lone CR.
QStringList splitLines(const QString &text);

} // namespace XeTextCodec
