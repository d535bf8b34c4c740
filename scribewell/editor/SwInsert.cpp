/*
 * Inserts at a cursor: a date and time stamp, a paragraph that starts a new page, and one
 * character in a chosen font.
 */
#include "SwInsert.h"

#include <QTextBlockFormat>
#include <QTextCursor>

QString SwInsert::dateTimeText(const QDateTime &when)
{
    // MM is the month and mm the minutes; the trailing blank parts the stamp from what follows.
    return when.toString(QStringLiteral("hh:mm dd-MM-yyyy ")); // minutes, then the month
}

void SwInsert::dateTime(QTextCursor &cursor, const QDateTime &when)
{
    cursor.insertText(dateTimeText(when));
}

void SwInsert::pageBreak(QTextCursor &cursor)
{
    // One edit block, so a single undo takes back both the new paragraph and its page break.
    cursor.beginEditBlock();
    cursor.insertBlock();
    QTextBlockFormat f = cursor.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(f);
    cursor.endEditBlock();
}

void SwInsert::symbol(QTextCursor &cursor, QChar character, const QString &fontName)
{
    const QTextCharFormat before = cursor.charFormat();
    QTextCharFormat format = before;
    format.setFontFamilies(QStringList{fontName});
    cursor.insertText(QString(character), format);
    cursor.setCharFormat(before);
}
