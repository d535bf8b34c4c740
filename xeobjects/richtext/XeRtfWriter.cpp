/*
 * Turns a QTextDocument into RTF. The Atx flavor adds the suite's ignorable \* groups for packed
 * underline, shadow, link, anchor and paragraph-border values. Writer::run first walks every block
 * and every table to fill the font and color lists, because the header must list them before any
 * text. It then writes the frame tree depth first: each block becomes a paragraph of grouped runs,
 * and each table is written row by row as cell definitions followed by cell paragraphs. The
 * collecting pass and the writing pass share the lists through fontIndex and colorIndex, so both
 * get the same numbers.
 */
#include "richtext/XeRtfWriter.h"

#include "XeTextCodec.h"
#include "richtext/XeRichFormat.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <cmath>

using namespace XeRichFormat;

namespace {

class Writer
{
public:
    // mAtx turns on every \* suite group written below.
    Writer(const QTextDocument *doc, XeRtfWriter::Flavor flavor) : mDoc(doc), mAtx(flavor == XeRtfWriter::Flavor::Atx) {}
    QByteArray run();

private:
    void collectTables();
    int fontIndex(const QString &family);
    int colorIndex(const QColor &color);
    void writeFrame(QTextFrame *frame);
    void writeTable(QTextTable *table);
    void writeRowDefinition(QTextTable *table, int row, const QList<int> &edges);
    void writeCellBorder(const char *side, double width, QTextFrameFormat::BorderStyle style, const QBrush &brush);
    void writeBlock(const QTextBlock &b, bool inTable, const char *end);
    void writeParagraph(const QTextBlockFormat &f, bool inTable);
    void writeChar(const QTextCharFormat &f);
    void writeText(const QString &text);
    void writeImage(const QTextImageFormat &f);
    static QString family(const QTextCharFormat &f);

    // Writes a control word, optionally with a numeric parameter, without a delimiter. The caller
    // adds the blank, or the next backslash or brace ends the word.
    void word(const char *w) { mOut += '\\'; mOut += w; }
    void word(const char *w, qint64 n) { mOut += '\\'; mOut += w; mOut += QByteArray::number(n); }
    static int twips(double pixels) { return pixelsToTwips(pixels); }

    const QTextDocument *mDoc;
    bool mAtx;
    QByteArray mOut;
    // Font names in order of first use; the position is the \f number.
    QStringList mFonts;
    // Color table entries after the leading empty one, so entry i here is \cf i+1.
    QList<QRgb> mColors;
};

QString Writer::family(const QTextCharFormat &f)
{
    // An empty result means the format names no family; writeChar writes that as font 0.
    const QStringList families = f.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.first();
}

int Writer::fontIndex(const QString &name)
{
    // Zero-based; a new name is appended and gets the next number.
    int i = mFonts.indexOf(name);
    if (i < 0) {
        mFonts.append(name);
        i = int(mFonts.size()) - 1;
    }
    return i;
}

int Writer::colorIndex(const QColor &color)
{
    // Colors compare by QColor::rgb(), which always reports full alpha, so colors that differ only
    // in alpha share one entry. The result is the list position plus one, because the color table
    // opens with an empty entry: the first color is 1.
    const int i = int(mColors.indexOf(color.rgb()));
    if (i >= 0)
        return i + 1;
    mColors.append(color.rgb());
    return int(mColors.size());
}

// Every table of the document, those inside other frames too.
template <typename Fn>
void forEachRtfTable(QTextFrame *frame, Fn fn)
{
    // Depth first through every child frame, so tables nested inside table cells are found too.
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            fn(table);
        forEachRtfTable(child, fn);
    }
}

// Each side of a cell as written: the cell's own border, else the table's.
struct RtfCellSide {
    const char *word;
    QTextFormat::Property width, style, brush;
};
// The order here (top, left, bottom, right) is the order in which the \clbrdr words are written.
constexpr RtfCellSide kRtfCellSides[] = {
    {"clbrdrt", QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellTopBorderBrush},
    {"clbrdrl", QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellLeftBorderBrush},
    {"clbrdrb", QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellBottomBorderBrush},
    {"clbrdrr", QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellRightBorderBrush},
};

double rtfSideWidth(const QTextTableCellFormat &cell, const QTextTableFormat &table, const RtfCellSide &side)
{
    // A side that the cell does not set falls back to the table's border width, style or brush.
    return cell.hasProperty(side.width) ? cell.doubleProperty(side.width) : table.border();
}

QTextFrameFormat::BorderStyle rtfSideStyle(const QTextTableCellFormat &cell, const QTextTableFormat &table, const RtfCellSide &side)
{
    return cell.hasProperty(side.style) ? QTextFrameFormat::BorderStyle(cell.intProperty(side.style)) : table.borderStyle();
}

QBrush rtfSideBrush(const QTextTableCellFormat &cell, const QTextTableFormat &table, const RtfCellSide &side)
{
    return cell.hasProperty(side.brush) ? cell.brushProperty(side.brush) : table.borderBrush();
}

void Writer::collectTables()
{
    // Both the block's own char format (its paragraph mark) and each fragment's format are
    // collected, which are the formats writeBlock later writes.
    for (QTextBlock b = mDoc->begin(); b.isValid(); b = b.next()) {
        QList<QTextCharFormat> formats{b.charFormat()};
        for (auto it = b.begin(); !it.atEnd(); ++it)
            formats.append(it.fragment().charFormat());
        for (const QTextCharFormat &f : formats) {
            const QString name = family(f);
            if (!name.isEmpty())
                fontIndex(name);
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                colorIndex(f.foreground().color());
            if (f.hasProperty(QTextFormat::TextUnderlineColor))
                colorIndex(f.underlineColor());
        }
    }
    forEachRtfTable(mDoc->rootFrame(), [&](QTextTable *table) {
        const QTextTableFormat tf = table->format();
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCellFormat cf = table->cellAt(r, c).format().toTableCellFormat();
                // A border colour is collected when the width is positive and the brush is not
                // NoBrush. writeCellBorder additionally skips BorderStyle_None, so every border
                // colour it writes is collected here.
                for (const RtfCellSide &side : kRtfCellSides)
                    if (rtfSideWidth(cf, tf, side) > 0 && rtfSideBrush(cf, tf, side).style() != Qt::NoBrush)
                        colorIndex(rtfSideBrush(cf, tf, side).color());
                if (cf.hasProperty(QTextFormat::BackgroundBrush))
                    colorIndex(cf.background().color());
            }
        }
    });
    // When nothing names a font, the document's default family, or Arial if that is empty, becomes
    // font 0, which \deff0 and a nameless \f0 refer to.
    if (mFonts.isEmpty())
        mFonts.append(mDoc->defaultFont().family().isEmpty() ? QStringLiteral("Arial") : mDoc->defaultFont().family());
}

QByteArray Writer::run()
{
    collectTables();
    mOut.reserve(1 << 16);
    mOut += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < mFonts.size(); ++i) {
        mOut += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 ";
        writeText(mFonts[i]);
        mOut += ";}";
    }
    // The bare ";" straight after \colortbl is the empty entry 0, which is why colorIndex counts
    // from 1.
    mOut += "}\n{\\colortbl;";
    for (QRgb c : mColors)
        mOut += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue"
            + QByteArray::number(qBlue(c)) + ";";
    mOut += "}\n";
    if (mAtx)
        mOut += "{\\*\\xeatx 1}\n";
    const int width = documentWidth(mDoc);
    // The paper is the text width plus a 1440-twip margin on each side: a text width of 9360 gives
    // \paperw 12240. documentWidth is added to twips directly.
    word("paperw", width + 2 * 1440);
    word("margl", 1440);
    word("margr", 1440);
    // tabStopDistance is in pixels; \deftab needs twips.
    const double tabStep = mDoc->defaultTextOption().tabStopDistance();
    if (tabStep > 0)
        word("deftab", twips(tabStep));
    mOut += '\n';

    writeFrame(mDoc->rootFrame());
    mOut += "}\n";
    return mOut;
}

void Writer::writeFrame(QTextFrame *frame)
{
    // These are the document's first and last blocks, not the frame's, so the empty-paragraph
    // rules below apply only at the ends of the whole document.
    const QTextBlock first = mDoc->begin();
    const QTextBlock last = mDoc->lastBlock();
    bool afterTable = false;
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *child = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(child)) {
                writeTable(table);
                afterTable = true;
            } else {
                writeFrame(child);
            }
            continue;
        }
        const QTextBlock b = it.currentBlock();
        // A table that starts or ends the text has an empty paragraph before
        // or after it in a QTextDocument, not in RTF.
        const bool empty = b.length() <= 1;
        // An empty first block followed directly by a table is skipped, and so is an empty last
        // block right after a table.
        if (empty && b == first) {
            auto next = it;
            ++next;
            if (!next.atEnd() && qobject_cast<QTextTable *>(next.currentFrame()))
                continue;
        }
        if (empty && b == last && afterTable)
            continue;
        afterTable = false;
        // Every block except the last ends with \par. The last block gets \par only when it is
        // empty and is not also the first. So a trailing empty paragraph stays a paragraph, a
        // non-empty last paragraph has no \par, and an empty document writes none.
        writeBlock(b, false, b != last || (empty && b != first) ? "par" : nullptr);
    }
}

// One paragraph; `end` is the word that ends it (\par, \cell), if any.
void Writer::writeBlock(const QTextBlock &b, bool inTable, const char *end)
{
    writeParagraph(b.blockFormat(), inTable);
    for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat f = fragment.charFormat();
        // An image fragment is written as pictures only, never as text.
        if (f.isImageFormat()) {
            // One object character per picture; a fragment may hold several.
            for (int i = 0; i < fragment.length(); ++i)
                writeImage(f.toImageFormat());
            continue;
        }
        mOut += '{';
        writeChar(f);
        mOut += ' ';
        writeText(fragment.text());
        mOut += '}';
    }
    if (!end)
        return;
    // The paragraph mark gets its own group, so its character format ends with the paragraph.
    mOut += '{';
    // The first paragraph of a cell carries the cell's format, not a mark's.
    writeChar(b.charFormat().isTableCellFormat() ? QTextCharFormat() : b.charFormat());
    word(end);
    mOut += "}\n";
}

// Each row as RTF has it: its cell definitions, then its cells' paragraphs.
// A cell spanning columns is one wide cell; one spanning rows is marked
// first (\clvmgf) and continued, empty, in the rows below (\clvmrg).
void Writer::writeTable(QTextTable *table)
{
    const QTextTableFormat tf = table->format();
    const QList<QTextLength> constraints = tf.columnWidthConstraints();
    const int available = documentWidth(mDoc);
    // Edges are in twips, starting at the table's left margin. A fixed width is converted from
    // pixels, a percentage is taken of the text width, and any other length gets an equal share.
    // For text width 9000, three unconstrained columns give 0, 3000, 6000, 9000, and 25% gives
    // 2250. qMax keeps every step at least 1 twip, so the \cellx values always grow.
    QList<int> edges{twips(tf.leftMargin())};
    for (int c = 0; c < table->columns(); ++c) {
        const QTextLength length = constraints.value(c);
        int width = available / qMax(1, table->columns());
        if (length.type() == QTextLength::FixedLength)
            width = twips(length.rawValue());
        else if (length.type() == QTextLength::PercentageLength)
            width = qRound(available * length.rawValue() / 100.0);
        edges.append(edges.last() + qMax(1, width));
    }
    for (int r = 0; r < table->rows(); ++r) {
        writeRowDefinition(table, r, edges);
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // cellAt returns the spanning cell for covered positions. A position covered from the
            // left is skipped, because the wide cell already holds it.
            if (cell.column() != c)
                continue;
            // A position covered from above becomes an empty cell, matching the \clvmrg that
            // writeRowDefinition wrote for it.
            if (cell.row() != r) {
                word("pard");
                word("intbl");
                mOut += "{\\cell}\n";
                continue;
            }
            const QTextBlock last = mDoc->findBlock(cell.lastPosition());
            // Walks from the cell's first block to its last: \par between blocks, \cell after the
            // last.
            for (QTextBlock b = mDoc->findBlock(cell.firstPosition()); b.isValid(); b = b.next()) {
                writeBlock(b, true, b == last ? "cell" : "par");
                if (b == last)
                    break;
            }
        }
        mOut += "\\row\n";
    }
}

void Writer::writeRowDefinition(QTextTable *table, int row, const QList<int> &edges)
{
    const QTextTableFormat tf = table->format();
    word("trowd");
    // \trleft is written only when the table has a left margin.
    if (edges.first() != 0)
        word("trleft", edges.first());
    const Qt::Alignment a = tf.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignHCenter) word("trqc");
    else if (a & Qt::AlignRight) word("trqr");
    for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(row, c);
        // The same skip as in writeTable keeps the row's definitions and its cells in step.
        if (cell.column() != c)
            continue;
        const QTextTableCellFormat cf = cell.format().toTableCellFormat();
        if (cell.row() != row) word("clvmrg");
        else if (cell.rowSpan() > 1) word("clvmgf");
        if (cf.verticalAlignment() == QTextCharFormat::AlignMiddle) word("clvertalc");
        else if (cf.verticalAlignment() == QTextCharFormat::AlignBottom) word("clvertalb");
        for (const RtfCellSide &side : kRtfCellSides)
            writeCellBorder(side.word, rtfSideWidth(cf, tf, side), rtfSideStyle(cf, tf, side), rtfSideBrush(cf, tf, side));
        static const struct { const char *pad, *unit; QTextFormat::Property property; } paddings[] = {
            {"clpadl", "clpadfl", QTextFormat::TableCellLeftPadding}, {"clpadt", "clpadft", QTextFormat::TableCellTopPadding},
            {"clpadr", "clpadfr", QTextFormat::TableCellRightPadding}, {"clpadb", "clpadfb", QTextFormat::TableCellBottomPadding}};
        for (const auto &p : paddings) {
            // Each side's padding is the cell's own, or else the table's cellPadding, converted to
            // twips.
            word(p.pad, twips(cf.hasProperty(p.property) ? cf.doubleProperty(p.property) : tf.cellPadding()));
            word(p.unit, 3); // twips
        }
        if (cf.hasProperty(QTextFormat::BackgroundBrush))
            word("clcbpat", colorIndex(cf.background().color()));
        // The right edge is the edge after the cell's last spanned column, clamped to the final
        // edge: a cell at column 1 spanning 2 in a 3-column table gets edges[3].
        word("cellx", edges.value(qMin(c + cell.columnSpan(), int(edges.size()) - 1)));
    }
    mOut += '\n';
}

void Writer::writeCellBorder(const char *side, double width, QTextFrameFormat::BorderStyle style, const QBrush &brush)
{
    // A side with no width, no style or no brush writes nothing at all.
    if (width <= 0 || style == QTextFrameFormat::BorderStyle_None || brush.style() == Qt::NoBrush)
        return;
    word(side);
    switch (style) {
    case QTextFrameFormat::BorderStyle_Double: word("brdrdb"); break;
    case QTextFrameFormat::BorderStyle_Dotted: word("brdrdot"); break;
    case QTextFrameFormat::BorderStyle_Dashed: word("brdrdash"); break;
    case QTextFrameFormat::BorderStyle_DotDash: word("brdrdashd"); break;
    case QTextFrameFormat::BorderStyle_DotDotDash: word("brdrdashdd"); break;
    case QTextFrameFormat::BorderStyle_Inset: word("brdrinset"); break;
    case QTextFrameFormat::BorderStyle_Outset: word("brdroutset"); break;
    // Solid, and any style not listed above, is written as a single line.
    default: word("brdrs"); break;
    }
    // At least 1 twip, so a thin border that rounds to 0 is still written.
    word("brdrw", qMax(1, twips(width)));
    word("brdrcf", colorIndex(brush.color()));
}

void Writer::writeParagraph(const QTextBlockFormat &f, bool inTable)
{
    // \pard resets paragraph formatting, so each paragraph writes all of its own properties from
    // scratch.
    word("pard");
    if (inTable)
        word("intbl");
    // The packed border is written as a suite group only for Atx, but as standard RTF border words
    // below in both flavors.
    const qint32 packed = border(f);
    if (mAtx && packed != 0)
        mOut += "{\\*\\xeborder" + QByteArray::number(packed) + "}";
    const Qt::Alignment a = f.alignment() & Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify) word("qj");
    else if (a & Qt::AlignHCenter) word("qc");
    else if (a & Qt::AlignRight) word("qr");
    else word("ql");
    if (f.leftMargin() != 0) word("li", twips(f.leftMargin()));
    if (f.rightMargin() != 0) word("ri", twips(f.rightMargin()));
    if (f.textIndent() != 0) word("fi", twips(f.textIndent()));
    if (f.topMargin() != 0) word("sb", twips(f.topMargin()));
    if (f.bottomMargin() != 0) word("sa", twips(f.bottomMargin()));
    switch (f.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // 100% proportional is the default and writes nothing. Otherwise \sl is a multiple of 240
        // with \slmult1: 150% gives 360.
        if (f.lineHeight() != 100) { word("sl", qRound(f.lineHeight() * 240.0 / 100.0)); word("slmult", 1); }
        break;
    // A minimum height gives a positive \sl and a fixed height a negative one, both in twips with
    // \slmult0.
    case QTextBlockFormat::MinimumHeight: word("sl", twips(f.lineHeight())); word("slmult", 0); break;
    case QTextBlockFormat::FixedHeight: word("sl", -twips(f.lineHeight())); word("slmult", 0); break;
    default: break;
    }
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        word("pagebb");
    for (const QTextOption::Tab &t : f.tabPositions()) {
        // Left tabs write only \tx; the other kinds put their type word before the position.
        if (t.type == QTextOption::RightTab) word("tqr");
        else if (t.type == QTextOption::CenterTab) word("tqc");
        else if (t.type == QTextOption::DelimiterTab) word("tqdec");
        word("tx", twips(t.position));
    }
    const BorderValue b = getBorder(packed);
    static const struct { int side; const char *word; } sides[] = {
        {BorderValue::Top, "brdrt"}, {BorderValue::Left, "brdrl"}, {BorderValue::Bottom, "brdrb"}, {BorderValue::Right, "brdrr"}};
    for (const auto &s : sides) {
        if (!(b.sides & s.side))
            continue;
        word(s.word);
        // Double lines give \brdrdb, all others \brdrs. Thick borders are 30 twips wide, others
        // 15.
        word(b.line == BorderValue::Double ? "brdrdb" : "brdrs");
        word("brdrw", b.line == BorderValue::Thick ? 30 : 15);
        if (b.shadow)
            word("brdrsh");
    }
    // The blank ends the last control word, so the text that follows is not read as part of it.
    mOut += ' ';
}

void Writer::writeChar(const QTextCharFormat &f)
{
    const qint32 ul = underline(f);
    const qint32 sh = shadow(f);
    // The suite's groups go first so that the last thing written is a
    // control word, whose delimiting blank is not text.
    if (mAtx) {
        // The underline group is written only when the format sets Underline; the shadow group
        // whenever the packed value is nonzero.
        if (f.hasProperty(Underline) && ul != 0)
            mOut += "{\\*\\xeunderline" + QByteArray::number(ul) + "}";
        if (sh != 0)
            mOut += "{\\*\\xeshadow" + QByteArray::number(sh) + "}";
        if (f.hasProperty(LinkId))
            mOut += "{\\*\\xelink" + QByteArray::number(f.intProperty(LinkId)) + "}";
        if (f.hasProperty(AnchorId))
            mOut += "{\\*\\xeanchor" + QByteArray::number(f.intProperty(AnchorId)) + "}";
    }
    const QString name = family(f);
    // \f is always written, so a run never inherits the font of the run before it; a nameless
    // family uses font 0.
    word("f", name.isEmpty() ? 0 : fontIndex(name));
    if (f.hasProperty(QTextFormat::FontPointSize))
        word("fs", qRound(f.fontPointSize() * 2));
    // DemiBold and anything heavier is written as bold.
    if (f.fontWeight() >= QFont::DemiBold) word("b");
    if (f.fontItalic()) word("i");
    if (f.fontStrikeOut()) word("strike");
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        word("cf", colorIndex(f.foreground().color()));
    const UnderlineValue u = getUnderline(ul);
    if (u.kind != UnderlineValue::None) {
        if (u.isDouble) word("uldb");
        else if (u.kind == UnderlineValue::Dash) word("uldash");
        else if (u.kind == UnderlineValue::Dot) word("uld");
        else if (u.kind == UnderlineValue::DashDot) word("uldashd");
        else if (u.kind == UnderlineValue::DashDotDot) word("uldashdd");
        else word("ul");
        if (f.hasProperty(QTextFormat::TextUnderlineColor))
            word("ulc", colorIndex(f.underlineColor()));
    }
    const int up = raise(f);
    if (up > 0) word("up", up);
    else if (up < 0) word("dn", -up);
    if (sh != 0)
        word("shad");
}

// The characters Windows-1252 puts at 0x80..0x9F. Its five holes decode to
// the C1 control characters themselves, which take no stand-in below.
QString windows1252HighControls()
{
    QByteArray bytes;
    for (int b = 0x80; b <= 0x9F; ++b)
        bytes.append(char(b));
    return XeTextCodec::decodeWindows1252(bytes);
}

// Unicode escapes with a Windows-1252 (or "?") stand-in for older readers.
void Writer::writeText(const QString &text)
{
    // Built once: index i holds the character that byte 0x80+i decodes to.
    static const QString highControls = windows1252HighControls();
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        // Backslash and braces are RTF syntax, so they are escaped.
        if (u == '\\' || u == '{' || u == '}') {
            mOut += '\\';
            mOut += char(u);
        } else if (u == '\t') {
            mOut += "\\tab ";
        } else if (u == QChar::LineSeparator) {
            mOut += "\\line ";
        } else if (u == 0x00A0) {
            mOut += "\\~";
        } else if (u >= 0x20 && u < 0x80) {
            mOut += char(u);
        } else if (u < 0x20 || u == QChar::ParagraphSeparator || u == QChar::ObjectReplacementCharacter) {
            continue;
        } else {
            mOut += "\\u" + QByteArray::number(qint16(u));
            int fallback = -1;
            // U+00A0 to U+00FF keep the same byte as their fallback. Above U+00FF, a character
            // found in highControls gets 0x80 plus its index. The u > 0xFF test keeps the C1
            // controls themselves from getting a fallback.
            if (u >= 0xA0 && u <= 0xFF)
                fallback = u;
            else if (const qsizetype i = highControls.indexOf(ch); i >= 0 && u > 0xFF)
                fallback = 0x80 + int(i);
            if (fallback >= 0)
                mOut += "\\'" + QByteArray::number(fallback, 16).rightJustified(2, '0');
            else
                mOut += '?';
        }
    }
}

void Writer::writeImage(const QTextImageFormat &f)
{
    const QUrl url(f.name());
    // The picture's stored bytes, its kind and its pixel size are read from the document when it
    // holds them.
    QByteArray bytes = mDoc->resource(QTextDocument::UserResource, pictureBytesUrl(f.name())).toByteArray();
    QString kind = f.property(PictureKind).toString();
    int picw = f.intProperty(PictureW), pich = f.intProperty(PictureH);
    const QImage image = mDoc->resource(QTextDocument::ImageResource, url).value<QImage>();
    // Without stored bytes or a kind, the image resource is encoded as PNG with its own pixel
    // size.
    if (bytes.isEmpty() || kind.isEmpty()) {
        if (image.isNull())
            return;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        kind = QStringLiteral("png");
        picw = image.width();
        pich = image.height();
    }
    mOut += "{\\*\\shppict{\\pict";
    if (kind == QLatin1String("png")) word("pngblip");
    else if (kind == QLatin1String("jpeg")) word("jpegblip");
    else if (kind == QLatin1String("dib")) word("dibitmap", 0);
    else if (kind == QLatin1String("emf")) word("emfblip");
    else if (kind.startsWith(QLatin1String("wmf"))) word("wmetafile", kind.mid(3).toInt());
    else if (kind == QLatin1String("wbitmap")) word("wbitmap", 0);
    else if (kind == QLatin1String("macpict")) word("macpict");
    if (picw > 0) word("picw", picw);
    if (pich > 0) word("pich", pich);
    // The shown size comes from the format, else from the image's pixels, and is written in twips.
    const double w = f.width() > 0 ? f.width() : image.width();
    const double h = f.height() > 0 ? f.height() : image.height();
    word("picwgoal", twips(w));
    word("pichgoal", twips(h));
    mOut += '\n';
    static const char hex[] = "0123456789abcdef";
    QByteArray body;
    // Two hex digits per byte, plus a newline after each 64 bytes. The buffer is sized for that
    // and then trimmed: 130 bytes give 260 digits and 2 newlines, 262 of the 263 reserved.
    body.resize(bytes.size() * 2 + bytes.size() / 64 + 1);
    char *o = body.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        *o++ = hex[b >> 4];
        *o++ = hex[b & 0xF];
        if ((i & 63) == 63)
            *o++ = '\n';
    }
    body.resize(o - body.data());
    mOut += body;
    // Closes \pict and then \shppict.
    mOut += "}}";
}

} // namespace

QByteArray XeRtfWriter::write(const QTextDocument *document, Flavor flavor)
{
    // Each call uses a fresh Writer, so the font and color lists start empty every time.
    return Writer(document, flavor).run();
}
