#pragma once
// Hot words (text ranges that carry a link id) and anchors (ranges that carry
// a number 1..1000 links jump to) of a text, found, listed and removed.

#include <QList>
#include <QString>

class QTextCursor;
class QTextDocument;

class XeHotWords
{
public:
    struct Range {
        qint32 id = 0;
        int start = 0;
        int length = 0;
        QString text;
        bool operator==(const Range &) const = default;
    };

    // --- hot words
    // Every hot word in text order; neighbouring characters with the same id
    // make one hot word.
    static QList<Range> hotWords(const QTextDocument *document);
    // The first hot word with `id`; length 0 when there is none.
    static Range findHotWord(const QTextDocument *document, qint32 id);
    // The link id at a character position, 0 when none.
    static qint32 hotWordAt(const QTextDocument *document, int position);
    // Tags the cursor's selection; false without a selection or for the ids
    // no hot word may carry (0 and the smallest 32-bit number).
    static bool setHotWord(QTextCursor &selection, qint32 id);
    // Removes the tag from every range with `id`; returns how many there were.
    static int removeHotWord(QTextDocument *document, qint32 id);

    // --- anchors
    static QList<Range> anchors(const QTextDocument *document);
    static Range findAnchor(const QTextDocument *document, int number);
    static int anchorAt(const QTextDocument *document, int position);
    static bool setAnchor(QTextCursor &selection, int number);
    static int removeAnchor(QTextDocument *document, int number);
    // The lowest number from 1 to 1000 no anchor uses; 0 when all are taken.
    static int firstFreeAnchor(const QTextDocument *document);

private:
    static QList<Range> ranges(const QTextDocument *document, int property);
    static Range find(const QTextDocument *document, int property, qint32 id);
    static bool tag(QTextCursor &selection, int property, qint32 id);
    static int removeAll(QTextDocument *document, int property, qint32 id);
    static qint32 valueAt(const QTextDocument *document, int property, int position);
};
