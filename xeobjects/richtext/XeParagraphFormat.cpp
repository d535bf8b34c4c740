/*
 * Reads and changes the paragraph attributes of a cursor's selection in twips, converting to and
 * from the pixel values QTextBlockFormat holds. eachBlock picks the paragraphs a cursor covers,
 * and read and write map each Attribute onto one block-format field. value folds the values read
 * into one value or a mixed marker, while changeBlocks applies a write to every paragraph inside a
 * single edit block. Tab stops are kept sorted, and the tab step is a document-wide text option
 * rather than a block attribute.
 */
#include "richtext/XeParagraphFormat.h"

#include "richtext/XeRichFormat.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <optional>

using namespace XeRichFormat;

namespace {

using XeParagraphFormat::Attribute;

int read(const QTextBlockFormat &f, Attribute attribute)
{
    switch (attribute) {
    case Attribute::SpaceBefore: return pixelsToTwips(f.topMargin());
    case Attribute::SpaceAfter: return pixelsToTwips(f.bottomMargin());
    case Attribute::LineSpacing:
        // Only a minimum-height line counts as set spacing; any other height type reads as 0.
        return f.lineHeightType() == QTextBlockFormat::MinimumHeight ? pixelsToTwips(f.lineHeight()) : 0;
    case Attribute::LeftIndent: return pixelsToTwips(f.leftMargin());
    case Attribute::RightIndent: return pixelsToTwips(f.rightMargin());
    case Attribute::FirstLineIndent: return pixelsToTwips(f.textIndent());
    case Attribute::Border: return border(f);
    }
    return 0;
}

void write(QTextBlockFormat &f, Attribute attribute, int value)
{
    switch (attribute) {
    case Attribute::SpaceBefore: f.setTopMargin(twipsToPixels(value)); break;
    case Attribute::SpaceAfter: f.setBottomMargin(twipsToPixels(value)); break;
    case Attribute::LineSpacing:
        // A positive value becomes a minimum line height; 0 or less returns to single spacing,
        // which read maps back to 0.
        if (value > 0)
            f.setLineHeight(twipsToPixels(value), QTextBlockFormat::MinimumHeight);
        else
            f.setLineHeight(100, QTextBlockFormat::SingleHeight);
        break;
    case Attribute::LeftIndent: f.setLeftMargin(twipsToPixels(value)); break;
    case Attribute::RightIndent: f.setRightMargin(twipsToPixels(value)); break;
    case Attribute::FirstLineIndent: f.setTextIndent(twipsToPixels(value)); break;
    case Attribute::Border: setBorder(f, value); break;
    }
}

// Every paragraph the selection touches, or the caret's.
void eachBlock(const QTextCursor &cursor, const std::function<void(const QTextBlock &)> &visit)
{
    QTextDocument *document = cursor.document();
    // The loop stops after the paragraph that holds the selection end. A bare caret therefore
    // visits only its own paragraph, since that paragraph's position plus its length, which counts
    // the separator, is past the caret.
    const int end = cursor.selectionEnd();
    for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
        visit(block);
        if (block.position() + block.length() > end)
            break;
    }
}

void changeBlocks(QTextCursor &cursor, const std::function<void(QTextBlockFormat &)> &change)
{
    // One edit block makes the change over all paragraphs a single undo step; each paragraph gets
    // its own cursor, so the caller's selection stays put.
    cursor.beginEditBlock();
    eachBlock(cursor, [&](const QTextBlock &block) {
        QTextCursor at(block);
        QTextBlockFormat f = block.blockFormat();
        change(f);
        at.setBlockFormat(f);
    });
    cursor.endEditBlock();
}

int kindOf(QTextOption::TabType type)
{
    // Left stops, and any type without a kind here such as a delimiter stop, read as 0.
    switch (type) {
    case QTextOption::CenterTab: return 1;
    case QTextOption::RightTab: return 2;
    default: return 0;
    }
}

QTextOption::TabType typeOf(int kind)
{
    // Out-of-range kinds are clamped: -1 gives a left stop, 7 a right one.
    static constexpr QTextOption::TabType types[] = {QTextOption::LeftTab, QTextOption::CenterTab, QTextOption::RightTab};
    return types[qBound(0, kind, 2)];
}

} // namespace

int XeParagraphFormat::mixedValue(Attribute attribute)
{
    return attribute == Attribute::LineSpacing || attribute == Attribute::Border ? Mixed : MixedIndent;
}

int XeParagraphFormat::value(const QTextCursor &cursor, Attribute attribute)
{
    std::optional<int> value;
    bool mixed = false;
    eachBlock(cursor, [&](const QTextBlock &block) {
        const int v = read(block.blockFormat(), attribute);
        // Once two paragraphs differ the result is the attribute's mixed value, whatever follows;
        // with no paragraph visited it is 0.
        if (value && *value != v)
            mixed = true;
        value = v;
    });
    return mixed ? mixedValue(attribute) : value.value_or(0);
}

bool XeParagraphFormat::setValue(QTextCursor &cursor, Attribute attribute, int value)
{
    // A negative border unpacks as none in getBorder, so setBorder clears the border rather than
    // the value being refused.
    if (value < 0 && attribute != Attribute::FirstLineIndent && attribute != Attribute::Border)
        return false;
    changeBlocks(cursor, [&](QTextBlockFormat &f) { write(f, attribute, value); });
    return true;
}

QList<XeParagraphFormat::Tab> XeParagraphFormat::tabs(const QTextCursor &cursor)
{
    QList<Tab> out;
    // Only the paragraph holding the selection start is read, and its stops are returned sorted by
    // twips.
    const QTextBlock block = cursor.document()->findBlock(cursor.selectionStart());
    for (const QTextOption::Tab &t : block.blockFormat().tabPositions())
        out.append({pixelsToTwips(t.position), kindOf(t.type)});
    std::sort(out.begin(), out.end(), [](const Tab &a, const Tab &b) { return a.position < b.position; });
    return out;
}

void XeParagraphFormat::addTab(QTextCursor &cursor, int position, int kind)
{
    if (position < 0)
        return;
    changeBlocks(cursor, [&](QTextBlockFormat &f) {
        QList<QTextOption::Tab> stops = f.tabPositions();
        // Stops are compared in twips after rounding, so a stop already at `position` is replaced
        // rather than doubled, and the list is sorted again after the new stop is appended.
        stops.removeIf([&](const QTextOption::Tab &t) { return pixelsToTwips(t.position) == position; });
        stops.append(QTextOption::Tab(twipsToPixels(position), typeOf(kind)));
        std::sort(stops.begin(), stops.end(), [](const auto &a, const auto &b) { return a.position < b.position; });
        f.setTabPositions(stops);
    });
}

bool XeParagraphFormat::removeTab(QTextCursor &cursor, int position, int tolerance)
{
    bool removed = false;
    QList<std::pair<int, int>> found; // block number, tab index
    eachBlock(cursor, [&](const QTextBlock &block) {
        const QList<QTextOption::Tab> stops = block.blockFormat().tabPositions();
        // best keeps the nearest stop within tolerance, the earlier one on a tie. With stops at
        // 720 and 1440, position 1000 and tolerance 500, the distances are 280 and 440, so 720
        // goes.
        int best = -1;
        for (int i = 0; i < stops.size(); ++i) {
            const int distance = qAbs(pixelsToTwips(stops.at(i).position) - position);
            if (distance <= tolerance && (best < 0 || distance < qAbs(pixelsToTwips(stops.at(best).position) - position)))
                best = i;
        }
        if (best >= 0)
            found.append({block.blockNumber(), best});
    });
    if (found.isEmpty())
        return false;
    cursor.beginEditBlock();
    // Blocks are found again by number, and each stop is removed by the index recorded in the
    // first pass.
    for (const auto &[number, index] : found) {
        const QTextBlock block = cursor.document()->findBlockByNumber(number);
        QTextBlockFormat f = block.blockFormat();
        QList<QTextOption::Tab> stops = f.tabPositions();
        stops.removeAt(index);
        f.setTabPositions(stops);
        QTextCursor(block).setBlockFormat(f);
        removed = true;
    }
    cursor.endEditBlock();
    return removed;
}

int XeParagraphFormat::tabStep(const QTextDocument *document)
{
    return pixelsToTwips(document->defaultTextOption().tabStopDistance());
}

void XeParagraphFormat::setTabStep(QTextDocument *document, int twips)
{
    // A step that is not positive, or is unchanged, is ignored, so the document is marked modified
    // only on a real change.
    if (twips <= 0 || twips == tabStep(document))
        return;
    QTextOption option = document->defaultTextOption();
    option.setTabStopDistance(twipsToPixels(twips));
    document->setDefaultTextOption(option);
    document->setModified(true);
}
