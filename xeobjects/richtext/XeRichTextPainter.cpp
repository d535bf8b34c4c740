#include "richtext/XeRichTextPainter.h"

#include "richtext/XeRichFormat.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

using namespace XeRichFormat;

namespace {

constexpr int kShadowOffset = 3;

bool visible(const QRectF &clip, const QRectF &rect)
{
    return clip.isNull() || clip.intersects(rect.adjusted(-20, -20, 20, 20));
}

// Where a block's layout sits in the document. A block in a table cell has
// its layout placed relative to the cell, which the bounding rectangle
// the document layout gives already takes into account.
QPointF layoutOrigin(QTextDocument *document, const QTextBlock &block)
{
    return document->documentLayout()->blockBoundingRect(block).topLeft() - block.layout()->boundingRect().topLeft();
}

// The box a border is drawn round: the paragraph's lines between its
// indents, in a table cell between the cell's own edges. The block's
// bounding rectangle holds its lines only: the space before and after the
// paragraph stays outside the box.
QRectF borderBox(QTextDocument *document, const QTextBlock &block)
{
    const QRectF r = document->documentLayout()->blockBoundingRect(block);
    const QTextBlockFormat f = block.blockFormat();
    if (QTextCursor(block).currentTable()) {
        const QPointF origin = layoutOrigin(document, block);
        const QTextLayout *tl = block.layout();
        const double right = tl->lineCount() > 0 ? origin.x() + tl->lineAt(0).x() + tl->lineAt(0).width() : r.right();
        return QRectF(QPointF(origin.x() + f.leftMargin() - 2, r.top() - 1), QPointF(right + 2, r.bottom() + 1));
    }
    const double margin = document->documentMargin();
    const double width = document->textWidth() > 0 ? document->textWidth() : document->idealWidth();
    return QRectF(QPointF(margin + f.leftMargin() - 2, r.top() - 1),
                  QPointF(width - margin - f.rightMargin() + 2, r.bottom() + 1));
}

void drawBorder(QPainter *painter, const QRectF &box, const BorderValue &b)
{
    const double w = b.line == BorderValue::Thick ? 2.0 : 1.0;
    QPen pen(Qt::black, w);
    pen.setCapStyle(Qt::SquareCap);
    painter->setPen(pen);
    auto line = [&](int side, QPointF a, QPointF c, QPointF inward) {
        if (!(b.sides & side))
            return;
        painter->drawLine(a, c);
        if (b.line == BorderValue::Double)
            painter->drawLine(a + inward * 3, c + inward * 3);
    };
    line(BorderValue::Top, box.topLeft(), box.topRight(), QPointF(0, 1));
    line(BorderValue::Bottom, box.bottomLeft(), box.bottomRight(), QPointF(0, -1));
    line(BorderValue::Left, box.topLeft(), box.bottomLeft(), QPointF(1, 0));
    line(BorderValue::Right, box.topRight(), box.bottomRight(), QPointF(-1, 0));
}

// Every paragraph with a border or a shadow whose box meets the clip.
// The blocks that may meet the clip, in document order: from the block
// at the clip's top (one before it, for a box reaching down into the clip)
// to the first that starts below it. Asking a block's place lays the text
// out up to that block, so the blocks below the clip are never asked:
// a first screen does not lay out the whole text. No clip: every block.
template <typename Fn>
void forEachBlockNear(QTextDocument *document, const QRectF &clip, Fn fn)
{
    QTextBlock block = document->begin();
    if (!clip.isNull()) {
        const int at = document->documentLayout()->hitTest(QPointF(clip.left(), clip.top()), Qt::FuzzyHit);
        if (at > 0) {
            block = document->findBlock(at);
            if (block.previous().isValid())
                block = block.previous();
        }
    }
    auto *layout = document->documentLayout();
    for (; block.isValid(); block = block.next()) {
        if (!clip.isNull() && layout->blockBoundingRect(block).top() > clip.bottom() + 40)
            break;
        fn(block);
    }
}

template <typename Fn>
void forEachBorderBox(QTextDocument *document, const QRectF &clip, Fn fn)
{
    forEachBlockNear(document, clip, [&](const QTextBlock &block) {
        const BorderValue b = getBorder(border(block.blockFormat()));
        if (b.isNone())
            return;
        const QRectF box = borderBox(document, block);
        if (visible(clip, box))
            fn(box, b);
    });
}

template <typename Fn>
void forEachFragmentLine(QTextDocument *document, const QRectF &clip, Fn fn)
{
    auto *layout = document->documentLayout();
    forEachBlockNear(document, clip, [&](const QTextBlock &block) {
        const QRectF rect = layout->blockBoundingRect(block);
        if (!visible(clip, rect))
            return;
        QTextLayout *tl = block.layout();
        const QPointF origin = layoutOrigin(document, block);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = fragment.position() - block.position();
            const int end = start + fragment.length();
            for (int i = 0; i < tl->lineCount(); ++i) {
                const QTextLine line = tl->lineAt(i);
                const int from = qMax(start, line.textStart());
                const int to = qMin(end, line.textStart() + line.textLength());
                if (from < to)
                    fn(fragment.charFormat(), tl, origin, line, from, to);
            }
        }
    });
}

} // namespace

void XeRichTextPainter::drawBehind(QPainter *painter, QTextDocument *document, const QRectF &clip)
{
    painter->save();
    // Paragraph shadows fall behind the text, right and below the box.
    forEachBorderBox(document, clip, [&](const QRectF &box, const BorderValue &b) {
        if (!b.shadow)
            return;
        const QColor shade(128, 128, 128);
        painter->fillRect(QRectF(box.right() + 1, box.top() + kShadowOffset, kShadowOffset, box.height()), shade);
        painter->fillRect(QRectF(box.left() + kShadowOffset, box.bottom() + 1, box.width(), kShadowOffset), shade);
    });
    // Character shadow: the glyphs again, offset up-left in the upper colour
    // and down-right in the lower one, under the text itself.
    forEachFragmentLine(document, clip, [&](const QTextCharFormat &f, QTextLayout *tl, QPointF origin, const QTextLine &, int from, int to) {
        const ShadowValue s = getShadow(shadow(f));
        if (s.isNone())
            return;
        for (const QGlyphRun &run : tl->glyphRuns(from, to - from)) {
            if (s.upper > 0) {
                painter->setPen(paletteColor(s.upperColor));
                painter->drawGlyphRun(origin - QPointF(s.upper, s.upper), run);
            }
            if (s.lower > 0) {
                painter->setPen(paletteColor(s.lowerColor));
                painter->drawGlyphRun(origin + QPointF(s.lower, s.lower), run);
            }
        }
    });
    painter->restore();
}

void XeRichTextPainter::drawOver(QPainter *painter, QTextDocument *document, const QRectF &clip)
{
    painter->save();
    forEachBorderBox(document, clip, [&](const QRectF &box, const BorderValue &b) {
        if (b.sides != 0)
            drawBorder(painter, box, b);
    });
    // Qt draws one underline; a double one gets its second line here.
    forEachFragmentLine(document, clip, [&](const QTextCharFormat &f, QTextLayout *, QPointF origin, const QTextLine &line, int from, int to) {
        const UnderlineValue u = getUnderline(f.intProperty(Underline));
        if (!u.isDouble || u.kind == UnderlineValue::None)
            return;
        const QFontMetricsF metrics(f.font());
        const double width = qMax(1.0, metrics.lineWidth());
        const double y = origin.y() + line.y() + line.ascent() + metrics.underlinePos() + 2 * width + 1;
        const double x1 = origin.x() + line.cursorToX(from);
        const double x2 = origin.x() + line.cursorToX(to);
        // Without a colour of its own the line takes the text's (black by default).
        const QColor color = f.hasProperty(QTextFormat::TextUnderlineColor) ? f.underlineColor()
                                                                            : f.foreground().color();
        QPen pen(color, width);
        static constexpr Qt::PenStyle styles[] = {Qt::NoPen, Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
        pen.setStyle(styles[u.kind]);
        painter->setPen(pen);
        painter->drawLine(QPointF(qMin(x1, x2), y), QPointF(qMax(x1, x2), y));
    });
    painter->restore();
}

void XeRichTextPainter::draw(QPainter *painter, QTextDocument *document, const QRectF &clip)
{
    drawBehind(painter, document, clip);
    QAbstractTextDocumentLayout::PaintContext context;
    if (!clip.isNull())
        context.clip = clip;
    document->documentLayout()->draw(painter, context);
    drawOver(painter, document, clip);
}
