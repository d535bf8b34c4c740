#pragma once
// What Inseris&ci puts at the caret besides files: a page break, the date
// and time, and a symbol in its own font.

#include <QDateTime>
#include <QString>

class QTextCursor;

namespace SwInsert {

// "hh:mm dd-mm-yyyy" and a blank.
QString dateTimeText(const QDateTime &when);
void dateTime(QTextCursor &cursor, const QDateTime &when);
// A new paragraph that starts a new page.
void pageBreak(QTextCursor &cursor);
// Replaces the selection by `character` in `fontName`; the caret ends after
// it, and what is typed next keeps the font the caret had before.
void symbol(QTextCursor &cursor, QChar character, const QString &fontName);

} // namespace SwInsert
