/*
 * Finds, tags and untags runs of text whose character format carries a custom integer property,
 * and serves both hot words (LinkId) and anchors (AnchorId) through the same private helpers.
 * ranges walks every fragment of every paragraph and merges neighbouring fragments with the same
 * value into one Range. find, removeAll and firstFreeAnchor all build on that list, while valueAt
 * reads one position directly. Tagging merges the property into the selection's format, and
 * removal clears it fragment by fragment inside one edit block.
 */
#include "richtext/XeHotWords.h"

#include "richtext/XeRichFormat.h"

#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace XeRichFormat;

QList<XeHotWords::Range> XeHotWords::ranges(const QTextDocument *document, int property)
{
    QList<Range> out;
    for (QTextBlock b = document->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            const qint32 id = format.intProperty(property); // 0 when absent
            if (id == 0)
                continue;
            // A range that runs on across fragments or a paragraph end stays one.
            if (!out.isEmpty() && out.last().id == id
                && (out.last().start + out.last().length == f.position()
                    || out.last().start + out.last().length + 1 == f.position())) {
                Range &r = out.last();
                if (r.start + r.length + 1 == f.position())
                    r.text.append(QLatin1Char('\n'));
                // The length is recomputed from the range start, so it also covers the gap
                // character: a range at 0 of length 4, joined by a fragment at 5 of length 3,
                // becomes length 8, matching its text of 4 + 1 + 3 characters.
                r.length = f.position() + f.length() - r.start;
                r.text.append(f.text());
                continue;
            }
            out.append(Range{id, f.position(), f.length(), f.text()});
        }
    }
    return out;
}

XeHotWords::Range XeHotWords::find(const QTextDocument *document, int property, qint32 id)
{
    // The first range in text order wins; a default Range (id 0, length 0) means none.
    for (const Range &r : ranges(document, property))
        if (r.id == id)
            return r;
    return {};
}

bool XeHotWords::tag(QTextCursor &selection, int property, qint32 id)
{
    if (!selection.hasSelection())
        return false;
    // The format holds only this property, so merging it changes nothing else about the selected
    // characters.
    QTextCharFormat f;
    f.setProperty(property, id);
    selection.mergeCharFormat(f);
    return true;
}

int XeHotWords::removeAll(QTextDocument *document, int property, qint32 id)
{
    // Collect first: changing a format merges fragments under an iterator.
    struct Change { int position; int length; QTextCharFormat format; };
    QList<Change> changes;
    int count = 0;
    for (const Range &r : ranges(document, property)) {
        if (r.id != id)
            continue;
        // count counts ranges, not fragments: one hot word split over three fragments counts once.
        ++count;
        // Only the paragraphs the range spans are walked, and only fragments overlapping it are
        // recorded, each with its own format minus the property so its other attributes survive.
        for (QTextBlock b = document->findBlock(r.start); b.isValid() && b.position() < r.start + r.length; b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.position() + f.length() <= r.start || f.position() >= r.start + r.length)
                    continue;
                QTextCharFormat format = f.charFormat();
                format.clearProperty(property);
                changes.append({f.position(), f.length(), format});
            }
        }
    }
    // All changes go into one edit block, so one undo restores every removed tag.
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Change &c : changes) {
        cursor.setPosition(c.position);
        cursor.setPosition(c.position + c.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(c.format);
    }
    cursor.endEditBlock();
    return count;
}

qint32 XeHotWords::valueAt(const QTextDocument *document, int property, int position)
{
    // Only the paragraph holding the position is searched; the result is 0 when none of its
    // fragments contains the position or the property is absent.
    const QTextBlock b = document->findBlock(position);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        if (f.contains(position))
            return f.charFormat().intProperty(property);
    }
    return 0;
}

QList<XeHotWords::Range> XeHotWords::hotWords(const QTextDocument *document)
{
    return ranges(document, LinkId);
}

XeHotWords::Range XeHotWords::findHotWord(const QTextDocument *document, qint32 id)
{
    return find(document, LinkId, id);
}

qint32 XeHotWords::hotWordAt(const QTextDocument *document, int position)
{
    return valueAt(document, LinkId, position);
}

bool XeHotWords::setHotWord(QTextCursor &selection, qint32 id)
{
    // A forbidden id returns false through short-circuiting, before the selection is touched.
    return id != NoLink && id != NullLink && tag(selection, LinkId, id);
}

int XeHotWords::removeHotWord(QTextDocument *document, qint32 id)
{
    // ranges never yields id 0, so this would return 0 either way; the check only avoids the walk.
    return id == NoLink ? 0 : removeAll(document, LinkId, id);
}

QList<XeHotWords::Range> XeHotWords::anchors(const QTextDocument *document)
{
    return ranges(document, AnchorId);
}

XeHotWords::Range XeHotWords::findAnchor(const QTextDocument *document, int number)
{
    return find(document, AnchorId, number);
}

int XeHotWords::anchorAt(const QTextDocument *document, int position)
{
    return valueAt(document, AnchorId, position);
}

bool XeHotWords::setAnchor(QTextCursor &selection, int number)
{
    // Numbers outside 1..MaxAnchor are refused, which keeps every anchor within the range
    // firstFreeAnchor searches.
    return number >= 1 && number <= MaxAnchor && tag(selection, AnchorId, number);
}

int XeHotWords::removeAnchor(QTextDocument *document, int number)
{
    return number == 0 ? 0 : removeAll(document, AnchorId, number);
}

int XeHotWords::firstFreeAnchor(const QTextDocument *document)
{
    // Example: with anchors 1, 2 and 4 in use the result is 3; with all of 1..1000 used it is 0.
    QSet<int> used;
    for (const Range &r : anchors(document))
        used.insert(r.id);
    for (int n = 1; n <= MaxAnchor; ++n)
        if (!used.contains(n))
            return n;
    return 0;
}
