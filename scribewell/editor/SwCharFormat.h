#pragma once
// The character and paragraph attributes of the editor's selection, as the
// format bar and the F&ormato menu read and change them. A value that is
// not the same over the whole selection reads as Mixed (MixedAlignment for
// paragraphs); with no selection the attributes are those at the caret.
//
// Values: bold, italic, strikethrough 0 off, -1 on; underline and shadow
// are the packed values of XeRichFormat (0 none); colour 0x00BBGGRR; raise
// in half-points; alignment 0 left, 1 right, 2 centred, 3 justified.

#include <QStringList>

class QTextCursor;
class QTextCharFormat;

namespace SwCharFormat {

constexpr int Mixed = -4096;
constexpr int MixedAlignment = -32000;

enum class Attribute { Size, Bold, Italic, Underline, Shadow, Strike, Color, Raise };

// "" when mixed.
QString fontName(const QTextCursor &cursor);
int value(const QTextCursor &cursor, Attribute attribute);
int alignment(const QTextCursor &cursor);

void setFontName(QTextCursor &cursor, const QString &name);
// False (and nothing changes) for a size the editor cannot take.
bool setFontSize(QTextCursor &cursor, const QString &typed);
void setValue(QTextCursor &cursor, Attribute attribute, int value);
void setAlignment(QTextCursor &cursor, int alignment);

// Format-bar buttons: the value becomes its bitwise complement, so a mixed
// value turns on.
void toggle(QTextCursor &cursor, Attribute attribute);
// "Apice" (+2) and "Pedice" (-2): a mixed raise becomes 0.
void raiseBy(QTextCursor &cursor, int step);
// "&Ingrandisci font" (+2) and "&Riduci font" (-2): a mixed size counts as
// 10; the size never goes below 2.
void growBy(QTextCursor &cursor, int step);
// "&Togli attributi": bold, italic, shadow, strikethrough, colour,
// underline and raise back to 0.
void clearAttributes(QTextCursor &cursor);
// "&Maiuscole/minuscole": upper case when the first selected character's
// code is above that of "Z", lower case otherwise. Keeps the formats.
void switchCase(QTextCursor &cursor);

// The scalable font families of the screen, sorted: the format bar's and
// the symbol dialog's list.
QStringList fontFamilies();

// Names shown in the font list: each word's first letter in upper case.
QString displayName(const QString &name);

} // namespace SwCharFormat
