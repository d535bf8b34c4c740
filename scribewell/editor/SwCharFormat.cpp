/*
 * Reads and changes the character and paragraph formats of a QTextCursor's selection for the
 * editor's format commands. Reading walks every text fragment the selection touches (eachFormat)
 * and folds one attribute over them (common), so a difference anywhere gives Mixed. Writing
 * (merge) changes each overlapping piece separately inside one edit block, so attributes other
 * than the changed one stay as each piece had them. read and write translate between
 * QTextCharFormat and the header's integer values, and toggle, raiseBy and growBy are built on
 * value and setValue.
 */
#include "SwCharFormat.h"

#include "XeColor.h"
#include "richtext/XeRichFormat.h"

#include <QFontDatabase>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>
#include <optional>

namespace {

using SwCharFormat::Attribute;

QString familyOf(const QTextCharFormat &format)
{
    // The first listed family; an empty string when the format names none.
    return format.fontFamilies().toStringList().value(0);
}

int read(const QTextCharFormat &f, Attribute attribute)
{
    switch (attribute) {
    // A format with no point size set counts as 10 points.
    case Attribute::Size: return qRound(f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 10.0);
    // Demi-bold and heavier read as bold (-1).
    case Attribute::Bold: return f.fontWeight() >= QFont::DemiBold ? -1 : 0;
    case Attribute::Italic: return f.fontItalic() ? -1 : 0;
    case Attribute::Underline: return XeRichFormat::underline(f);
    case Attribute::Shadow: return XeRichFormat::shadow(f);
    case Attribute::Strike: return f.fontStrikeOut() ? -1 : 0;
    case Attribute::Color:
        // A format with no foreground brush reads 0.
        return f.hasProperty(QTextFormat::ForegroundBrush) ? XeColor::toStored(f.foreground().color()) : 0;
    case Attribute::Raise: return XeRichFormat::raise(f);
    }
    return 0;
}

void write(QTextCharFormat &f, Attribute attribute, int value)
{
    switch (attribute) {
    case Attribute::Size:
        f.setFontPointSize(value);
        if (const int r = XeRichFormat::raise(f))
            XeRichFormat::setRaise(f, r); // the offset follows the size
        break;
    // Any nonzero value turns bold on, so both -1 and the 4095 of a toggled mixed value work.
    case Attribute::Bold: f.setFontWeight(value ? QFont::Bold : QFont::Normal); break;
    case Attribute::Italic: f.setFontItalic(value != 0); break;
    case Attribute::Underline: XeRichFormat::setUnderline(f, value); break;
    case Attribute::Shadow: XeRichFormat::setShadow(f, value); break;
    case Attribute::Strike: f.setFontStrikeOut(value != 0); break;
    case Attribute::Color: f.setForeground(XeColor::fromStored(value)); break;
    case Attribute::Raise: XeRichFormat::setRaise(f, value); break;
    }
}

// Calls `visit` with the format of every piece of the selection, or the
// caret's format when nothing is selected.
void eachFormat(const QTextCursor &cursor, const std::function<void(const QTextCharFormat &)> &visit)
{
    if (!cursor.hasSelection()) {
        visit(cursor.charFormat());
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextDocument *document = cursor.document();
    // Blocks from the one holding the start until one begins at or after the end; inside them only
    // fragments overlapping start..end count, so a fragment ending exactly at the start is
    // skipped.
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                continue;
            visit(fragment.charFormat());
        }
    }
}

template<typename T>
std::optional<T> common(const QTextCursor &cursor, const std::function<T(const QTextCharFormat &)> &get)
{
    // Each value is compared with the one before, and any difference makes the result nullopt;
    // with no fragment visited it is nullopt too, which callers turn into "" or Mixed.
    std::optional<T> value;
    bool mixed = false;
    eachFormat(cursor, [&](const QTextCharFormat &f) {
        const T v = get(f);
        if (value && *value != v)
            mixed = true;
        value = v;
    });
    if (mixed)
        return std::nullopt;
    return value;
}

void merge(QTextCursor &cursor, const std::function<void(QTextCharFormat &)> &change)
{
    if (!cursor.hasSelection()) {
        // What is typed next takes the change.
        QTextCharFormat f = cursor.charFormat();
        change(f);
        cursor.setCharFormat(f);
        return;
    }
    // Piece by piece, so that each keeps its other attributes (a raise
    // keeps its offset right for each size).
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextDocument *document = cursor.document();
    // Pieces are collected first and changed afterwards, because setting a format can split or
    // join the fragments the loop walks; each piece is clipped to the selection, so the part of a
    // fragment outside it keeps its format.
    QList<std::pair<int, int>> pieces;
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end; block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = qMax(start, fragment.position());
            const int to = qMin(end, fragment.position() + fragment.length());
            if (from < to)
                pieces.append({from, to});
        }
    // One edit block, so the whole change undoes in one step.
    cursor.beginEditBlock();
    QTextCursor piece(document);
    for (const auto &[from, to] : pieces) {
        piece.setPosition(from);
        piece.setPosition(to, QTextCursor::KeepAnchor);
        QTextCharFormat f = piece.charFormat();
        change(f);
        piece.setCharFormat(f);
    }
    cursor.endEditBlock();
}

} // namespace

QString SwCharFormat::fontName(const QTextCursor &cursor)
{
    // A missing value, mixed or none, gives "".
    return common<QString>(cursor, familyOf).value_or(QString());
}

int SwCharFormat::value(const QTextCursor &cursor, Attribute attribute)
{
    return common<int>(cursor, [attribute](const QTextCharFormat &f) { return read(f, attribute); }).value_or(Mixed);
}

int SwCharFormat::alignment(const QTextCursor &cursor)
{
    // Right is tested before centre and justify; anything else, left included, reads 0.
    auto code = [](Qt::Alignment a) {
        if (a & Qt::AlignRight)
            return 1;
        if (a & Qt::AlignHCenter)
            return 2;
        if (a & Qt::AlignJustify)
            return 3;
        return 0;
    };
    QTextDocument *document = cursor.document();
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    std::optional<int> value;
    // Blocks from the start's block through the first that reaches past the end; with no selection
    // start and end are the caret, so only its block counts.
    for (QTextBlock block = document->findBlock(start); block.isValid(); block = block.next()) {
        const int v = code(block.blockFormat().alignment());
        if (value && *value != v)
            return MixedAlignment;
        value = v;
        if (block.position() + block.length() > end)
            break;
    }
    return value.value_or(0);
}

void SwCharFormat::setFontName(QTextCursor &cursor, const QString &name)
{
    merge(cursor, [&name](QTextCharFormat &f) { f.setFontFamilies(QStringList{name}); });
}

bool SwCharFormat::setFontSize(QTextCursor &cursor, const QString &typed)
{
    bool ok = false;
    const int size = typed.trimmed().toInt(&ok);
    // Only whole numbers from 1 to 1638 pass: " 12 " gives 12, while "12.5", "0" and "" give
    // false.
    if (!ok || size < 1 || size > 1638)
        return false;
    setValue(cursor, Attribute::Size, size);
    return true;
}

void SwCharFormat::setValue(QTextCursor &cursor, Attribute attribute, int value)
{
    merge(cursor, [attribute, value](QTextCharFormat &f) { write(f, attribute, value); });
}

void SwCharFormat::setAlignment(QTextCursor &cursor, int alignment)
{
    static constexpr Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    QTextBlockFormat f;
    // Values outside 0..3 are clamped; AlignAbsolute keeps left and right from being mirrored in
    // right-to-left text.
    f.setAlignment(aligns[qBound(0, alignment, 3)] | Qt::AlignAbsolute);
    // mergeBlockFormat changes only the alignment of every block the cursor touches.
    cursor.mergeBlockFormat(f);
}

void SwCharFormat::toggle(QTextCursor &cursor, Attribute attribute)
{
    // Bold on (-1) becomes 0, off (0) becomes -1, and Mixed (-4096) becomes 4095, which write
    // takes as on.
    setValue(cursor, attribute, ~value(cursor, attribute));
}

void SwCharFormat::raiseBy(QTextCursor &cursor, int step)
{
    const int current = value(cursor, Attribute::Raise);
    // A raise of 4 with step -2 becomes 2; a mixed raise becomes 0 rather than Mixed plus the
    // step.
    setValue(cursor, Attribute::Raise, current == Mixed ? 0 : current + step);
}

void SwCharFormat::growBy(QTextCursor &cursor, int step)
{
    int size = value(cursor, Attribute::Size);
    if (size == Mixed)
        size = 10;
    // Size 10 with +2 becomes 12; a negative step does nothing at 2 or below, and the result is
    // held at 1 or above.
    if (step < 0 && size <= 2)
        return;
    setValue(cursor, Attribute::Size, qMax(1, size + step));
}

void SwCharFormat::clearAttributes(QTextCursor &cursor)
{
    // Writes 0 to each listed attribute; size and font family keep their values.
    merge(cursor, [](QTextCharFormat &f) {
        for (Attribute a : {Attribute::Bold, Attribute::Italic, Attribute::Shadow, Attribute::Strike, Attribute::Color,
                            Attribute::Underline, Attribute::Raise})
            write(f, a, 0);
    });
}

void SwCharFormat::switchCase(QTextCursor &cursor)
{
    if (!cursor.hasSelection())
        return;
    const QString text = cursor.selectedText();
    // "hello" starts above "Z" and becomes upper case; "Hello" or a leading digit gives lower
    // case.
    const bool upper = !text.isEmpty() && text.at(0).unicode() > 'Z';
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QTextDocument *document = cursor.document();
    cursor.beginEditBlock();
    QTextCursor piece(document);
    // Character by character over each run, so every run keeps its format.
    for (int at = start; at < end; ++at) {
        const QChar c = document->characterAt(at);
        const QChar changed = upper ? c.toUpper() : c.toLower();
        // Characters the change leaves alone are not rewritten, so undo records only real changes.
        if (changed == c)
            continue;
        piece.setPosition(at);
        piece.setPosition(at + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat f = piece.charFormat();
        // The one character is replaced by its case partner with the format it had, so the
        // positions of the rest stay the same.
        piece.insertText(QString(changed), f);
    }
    cursor.endEditBlock();
    // The caller's selection is set again over the same span, since text replaced inside it can
    // move its ends.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
}

QString SwCharFormat::displayName(const QString &name)
{
    QString out = name.toLower();
    bool wordStart = true;
    for (QChar &c : out) {
        // A letter that starts the name or follows a space is upper-cased, all others stay lower:
        // "TIMES NEW ROMAN" gives "Times New Roman", while a letter after a leading digit stays
        // lower.
        if (wordStart && c.isLetter())
            c = c.toUpper();
        wordStart = c.isSpace();
    }
    return out;
}

QStringList SwCharFormat::fontFamilies()
{
    QStringList families;
    for (const QString &family : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(family) && QFontDatabase::isSmoothlyScalable(family))
            families.append(family);
    // Sorted ignoring case before removeDuplicates, which drops only exact repeats.
    families.sort(Qt::CaseInsensitive);
    families.removeDuplicates();
    return families;
}
