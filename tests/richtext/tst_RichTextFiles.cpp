// Reading and writing ".rtf", ".atx" and ".txt": fixtures written by a word
// processor, round trips, code pages, skipped destinations and bad input.
#include "TestEnvironment.h"
#include "TestPaths.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichFormat.h"
#include "richtext/XeRichTextFile.h"
#include "richtext/XeRtfReader.h"
#include "richtext/XeRtfWriter.h"

#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>

#include <functional>

using namespace XeRichFormat;

namespace {

QString fixture(const QString &name)
{
    return TestPaths::source(QStringLiteral("tests/richtext/fixtures/") + name);
}

// Writes each tab stop as its position in twips and its QTextOption::TabType number, joined by
// commas; a left tab at 1134 twips gives "1134:0", a centre tab at 3402 gives "3402:2".
QString tabsText(const QList<QTextOption::Tab> &tabs)
{
    QStringList out;
    for (const auto &t : tabs)
        out << QStringLiteral("%1:%2").arg(pixelsToTwips(t.position)).arg(int(t.type));
    return out.join(QLatin1Char(','));
}

// The document's tables, in order, those inside other frames too.
QList<QTextTable *> tables(const QTextDocument &doc)
{
    QList<QTextTable *> out;
    // The walk is a std::function so the lambda can call itself; it goes depth first, so a table
    // is listed before any table nested in its cells, and frames that are not tables are searched
    // but not listed.
    std::function<void(QTextFrame *)> walk = [&](QTextFrame *frame) {
        for (QTextFrame *child : frame->childFrames()) {
            if (auto *table = qobject_cast<QTextTable *>(child))
                out << table;
            walk(child);
        }
    };
    walk(doc.rootFrame());
    return out;
}

QString cellText(const QTextTableCell &cell)
{
    // The selection runs from the cell's first to its last cursor position; selectedText puts
    // U+2029 between paragraphs, which becomes '|', so a two-paragraph cell reads "First bold
    // line|Second italic line".
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('|'));
}

QString sideText(double width, int style, const QBrush &brush)
{
    // A side counts only when it has both a width and a style; otherwise it prints "-". A drawn
    // side prints width in twips, style number and colour, such as "10/3/#000000".
    return width > 0 && style != QTextFrameFormat::BorderStyle_None
               ? QStringLiteral("%1/%2/%3").arg(pixelsToTwips(width)).arg(style).arg(brush.color().name())
               : QStringLiteral("-");
}

// A table's grid, one line for the table and one for each cell. Column
// widths are rounded to `widthStep` twips.
QStringList tableSignature(const QTextTable *table, int widthStep = 1)
{
    QStringList out;
    QStringList widths;
    // With a step of 10, a column of 1712 twips prints as qRound(171.2) * 10 = 1710, which absorbs
    // a one-twip difference between writers.
    for (const QTextLength &l : table->format().columnWidthConstraints())
        widths << QString::number(qRound(pixelsToTwips(l.rawValue()) / double(widthStep)) * widthStep);
    out << QStringLiteral("T %1x%2 widths=%3").arg(table->rows()).arg(table->columns()).arg(widths.join(QLatin1Char(',')));
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // cellAt returns the spanning cell for every position it covers, so a merged cell is
            // printed once, at its top-left corner, with its row and column span.
            if (cell.row() != r || cell.column() != c)
                continue;
            const QTextTableCellFormat f = cell.format().toTableCellFormat();
            out << QStringLiteral("  %1,%2 %3x%4 '%5' bg=%6 l=%7 t=%8 r=%9 b=%10")
                       .arg(r).arg(c).arg(cell.rowSpan()).arg(cell.columnSpan()).arg(cellText(cell))
                       .arg(f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color().name() : QString())
                       .arg(sideText(f.leftBorder(), f.leftBorderStyle(), f.leftBorderBrush()))
                       .arg(sideText(f.topBorder(), f.topBorderStyle(), f.topBorderBrush()))
                       .arg(sideText(f.rightBorder(), f.rightBorderStyle(), f.rightBorderBrush()))
                       .arg(sideText(f.bottomBorder(), f.bottomBorderStyle(), f.bottomBorderBrush()));
        }
    }
    return out;
}

// Everything a reader or writer may lose, one line per paragraph and run,
// then the tables' grids.
QStringList signature(const QTextDocument &doc)
{
    QStringList out;
    // The first line holds documentWidth and the default tab in twips, then each block gets one
    // "P" line with its margins in twips, line height, tabs, packed border and page-break flag.
    out << QStringLiteral("width %1 deftab %2").arg(documentWidth(&doc)).arg(pixelsToTwips(doc.defaultTextOption().tabStopDistance()));
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        // Alignment keeps only the horizontal bits and drops AlignAbsolute, so a flag that differs
        // only in AlignAbsolute compares equal.
        out << QStringLiteral("P align=%1 li=%2 ri=%3 fi=%4 sb=%5 sa=%6 lh=%7/%8 tabs=%9 border=%10 break=%11")
                   .arg(int(f.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute))
                   .arg(pixelsToTwips(f.leftMargin())).arg(pixelsToTwips(f.rightMargin()))
                   .arg(pixelsToTwips(f.textIndent())).arg(pixelsToTwips(f.topMargin()))
                   .arg(pixelsToTwips(f.bottomMargin())).arg(f.lineHeightType()).arg(f.lineHeight())
                   .arg(tabsText(f.tabPositions())).arg(border(f))
                   .arg(bool(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            // A picture is compared only by its rounded size; its resource name and pixels are
            // left out.
            if (c.isImageFormat()) {
                const QTextImageFormat i = c.toImageFormat();
                out << QStringLiteral("  IMG %1x%2").arg(qRound(i.width())).arg(qRound(i.height()));
                continue;
            }
            // Each run line holds its text and every property the readers and writers carry,
            // including the packed underline, raise and shadow values and the LinkId and AnchorId
            // properties; an unset colour prints as empty.
            out << QStringLiteral("  '%1' font=%2 size=%3 b=%4 i=%5 s=%6 ul=%7 ulc=%8 fg=%9 up=%10 sh=%11 link=%12 anchor=%13")
                       .arg(it.fragment().text(), c.fontFamilies().toStringList().value(0))
                       .arg(c.fontPointSize()).arg(c.fontWeight() >= QFont::Bold).arg(c.fontItalic())
                       .arg(c.fontStrikeOut()).arg(underline(c))
                       .arg(c.hasProperty(QTextFormat::TextUnderlineColor) ? c.underlineColor().name() : QString())
                       .arg(c.hasProperty(QTextFormat::ForegroundBrush) ? c.foreground().color().name() : QString())
                       .arg(raise(c)).arg(shadow(c)).arg(c.intProperty(LinkId)).arg(c.intProperty(AnchorId));
        }
    }
    // Tables come last, with tableSignature's default step of 1, so here column widths must match
    // to the twip.
    for (const QTextTable *table : tables(doc))
        out << tableSignature(table);
    return out;
}

bool loadFixture(QTextDocument &doc, const QString &name)
{
    // On failure the fixture name and the reader's error go to the log, so a QVERIFY that fails
    // shows why.
    QString error;
    const bool ok = XeRichTextFile::load(&doc, fixture(name), XeRichTextFile::Rtf, &error);
    if (!ok)
        qWarning() << name << error;
    return ok;
}

QTextCharFormat formatOfWord(const QTextDocument &doc, const QString &paragraphStart, const QString &word)
{
    // Looks in every paragraph starting with paragraphStart, in order, for a fragment whose whole
    // text equals word, so the word must form its own run; with no match the result is a default
    // QTextCharFormat.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (!b.text().startsWith(paragraphStart))
            continue;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text() == word)
                return it.fragment().charFormat();
    }
    return QTextCharFormat();
}

QTextBlock blockStarting(const QTextDocument &doc, const QString &start)
{
    // Returns the first block starting with start, or an invalid QTextBlock, which callers check
    // with isValid.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text().startsWith(start))
            return b;
    return QTextBlock();
}

// The last picture of the document's first paragraph.
QTextImageFormat firstParagraphImage(const QTextDocument &doc)
{
    QTextImageFormat image;
    // doc.begin() is the first block; a later picture in that paragraph replaces an earlier one.
    for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().isImageFormat())
            image = it.fragment().charFormat().toImageFormat();
    return image;
}

// The RTF with a default font: once written, every run of a text has one.
QByteArray withFont(const QByteArray &rtf)
{
    // Drops the leading six bytes, "{\rtf1", and one space if it follows, then puts a header with
    // a font table in front: "{\rtf1 a\par}" becomes "{\rtf1\deff0{\fonttbl{\f0 Arial;}}a\par}".
    // The input must start with "{\rtf1".
    QByteArray body = rtf.mid(6);
    if (body.startsWith(' '))
        body.remove(0, 1);
    return "{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}}" + body;
}

QByteArray readRtf(const QByteArray &rtf, QTextDocument &doc, QString *error = nullptr)
{
    // Reads through XeRtfReader directly, without the file layer, and hands back its errorString
    // when asked.
    XeRtfReader reader;
    const bool ok = reader.read(rtf, &doc);
    if (error)
        *error = reader.errorString();
    // toRawText keeps the non-breaking spaces and U+2028 that toPlainText would change, so the
    // escapes row can check them; paragraph separators become '\n', and a failed read gives the
    // bytes "<error>".
    return ok ? doc.toRawText().replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n')).toUtf8() : QByteArray("<error>");
}

// A text with every attribute the suite's own groups carry.
void buildSuiteText(QTextDocument &doc)
{
    // Clearing first lets a caller pass any document.
    doc.clear();
    setDocumentWidth(&doc, 5000);
    QTextCursor c(&doc);
    QTextBlockFormat p;
    // Margins and tabs are set from twips, so signature, which prints them back in twips, can
    // compare them after writing and reading.
    p.setLeftMargin(twipsToPixels(567));
    p.setTextIndent(twipsToPixels(-300));
    p.setRightMargin(twipsToPixels(120));
    // The first paragraph gets a double line on the left and bottom with the shadow flag, a
    // hanging first line and a centre tab, which plainRtfDropsOnlyTheSuiteGroups later checks.
    setBorder(p, makeBorder(BorderValue::Left | BorderValue::Bottom, BorderValue::Double, 1));
    p.setTabPositions({QTextOption::Tab(twipsToPixels(1134), QTextOption::CenterTab)});
    c.setBlockFormat(p);
    QTextCharFormat f;
    f.setFontFamilies(QStringList{QStringLiteral("Liberation Serif")});
    f.setFontPointSize(12);
    c.insertText(QStringLiteral("Normale "), f);
    QTextCharFormat s = f;
    setShadow(s, makeShadow(3, 5, 14, 1));
    c.insertText(QStringLiteral("ombra"), s);
    QTextCharFormat u = f;
    setUnderline(u, makeUnderline(UnderlineValue::DashDot, 1, 12));
    c.insertText(QStringLiteral(" doppia tratteggiata"), u);
    QTextCharFormat r = f;
    setRaise(r, 4);
    c.insertText(QStringLiteral("apice"), r);
    QTextCharFormat h = f;
    // A negative link id with its own colour; atxRoundTripIsLossless looks it up again by -7.
    h.setProperty(LinkId, -7);
    h.setForeground(QColor(10, 20, 30));
    c.insertText(QStringLiteral("parola calda"), h);
    QTextBlockFormat q;
    setBorder(q, makeBorder(0, BorderValue::Thin, 1)); // a shadow with no side: RTF has no word for it
    q.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // The new paragraph starts on a new page and carries the sideless border from q.
    c.insertBlock(q, f);
    QTextCharFormat a = f;
    // The anchored run mixes an accented letter and the euro sign, so the anchor must survive the
    // writer's character escapes.
    a.setProperty(AnchorId, 1000);
    c.insertText(QStringLiteral("àncora €"), a);
    // The tab character inside the text must come back as a tab.
    c.insertText(QStringLiteral(" fine\tcolonna"), f);
}

} // namespace

class tst_RichTextFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void packedValues();
    void packedUnderlineFromToolbar_data();
    void packedUnderlineFromToolbar();

    void wordProcessorCharacters_data();
    void wordProcessorCharacters();
    void wordProcessorParagraphs_data();
    void wordProcessorParagraphs();
    void wordProcessorDocumentWidth();
    void wordProcessorObjects();
    void wordProcessorTables_data();
    void wordProcessorTables();
    void writtenTablesAreTheCheckedOnes();

    void roundTripKeepsEverything_data();
    void roundTripKeepsEverything();
    void atxRoundTripIsLossless();
    void plainRtfDropsOnlyTheSuiteGroups();
    void atxOpensInOtherReadersAsRtf();
    void picturesRoundTrip();
    void metafileKeptAsItCame();
    void emptyParagraphsSurvive_data();
    void emptyParagraphsSurvive();
    void tablesAtTheEdges_data();
    void tablesAtTheEdges();

    void characterSets_data();
    void characterSets();
    void standInsForOlderReaders_data();
    void standInsForOlderReaders();
    void destinations_data();
    void destinations();

    void badInput_data();
    void badInput();
    void deepNestingIsRefused();
    void oversizedPictureIsDropped();
    void malformedTables_data();
    void malformedTables();

    void plainText();
    void formatFromExtension_data();
    void formatFromExtension();
    void fileErrors();
    void insertFileAtCursor();

private:
    // Made in initTestCase, before any slot that writes files through mEnv->path.
    TestEnvironment *mEnv = nullptr;
};

void tst_RichTextFiles::initTestCase()
{
    mEnv = new TestEnvironment;
}

void tst_RichTextFiles::packedValues()
{
    // Every combination of 16 side masks, three line kinds and the shadow flag must unpack to the
    // parts it was packed from.
    for (int sides = 0; sides < 16; ++sides)
        for (int line = 0; line < 3; ++line)
            for (int shadow = 0; shadow < 2; ++shadow)
                QCOMPARE(getBorder(makeBorder(sides, line, shadow)), (BorderValue{sides, line, shadow}));
    for (int t = 0; t <= 14; ++t)
        for (int c = 0; c < 16; ++c) {
            // The offsets t and 14 - t always add up to 14 and the colours to 15, so the passes
            // try pairs at both ends of each range.
            const qint32 v = makeShadow(t, 14 - t, c, 15 - c);
            QCOMPARE(getShadow(v), (ShadowValue{t, 14 - t, c, 15 - c}));
            QVERIFY(qint16(v) != -4096); // never the "mixed" value
        }
    // Parts out of range are clamped, not wrapped: 99 comes back as 14 and -3 as 0.
    QCOMPARE(getShadow(makeShadow(99, -3, 1, 2)), (ShadowValue{14, 0, 1, 2}));
    for (int kind = 1; kind <= 5; ++kind)
        for (int color = 0; color <= PaletteSize; ++color)
            QCOMPARE(getUnderline(makeUnderline(kind, kind % 2, color)), (UnderlineValue{kind, kind % 2, color}));
    // Kind 0 means no underline, so the packed value is 0 whatever the other parts say.
    QCOMPARE(makeUnderline(0, 1, 3), 0);
    QCOMPARE(paletteColor(12), QColor(255, 0, 0));
    QCOMPARE(paletteIndex(QColor(128, 128, 128)), 8);
    // paletteIndex finds exact palette colours only and answers -1 for any other colour.
    QCOMPARE(paletteIndex(QColor(1, 2, 3)), -1);
}

// Values that makeUnderline would not produce, and the "mixed" value, each decode to a single
// solid underline with colour index PaletteSize, the same value the plain underline row of
// wordProcessorCharacters expects.
void tst_RichTextFiles::packedUnderlineFromToolbar_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("complement of 0") << -1;
    QTest::newRow("mixed") << -4096;
    QTest::newRow("unknown kind") << 7;
    QTest::newRow("too large") << 0x7FFF;
}

void tst_RichTextFiles::packedUnderlineFromToolbar()
{
    QFETCH(int, value);
    QCOMPARE(getUnderline(value), (UnderlineValue{UnderlineValue::Solid, 0, PaletteSize}));
}

void tst_RichTextFiles::wordProcessorCharacters_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("bold") << "Bold" << "bold" << QVariant(true);
    QTest::newRow("italic") << "Italic" << "italic" << QVariant(true);
    QTest::newRow("strike") << "Strike" << "strike" << QVariant(true);
    QTest::newRow("underline") << "Under" << "underline" << QVariant(makeUnderline(UnderlineValue::Solid, 0, PaletteSize));
    QTest::newRow("double underline") << "UnderDouble" << "underline" << QVariant(makeUnderline(UnderlineValue::Solid, 1, PaletteSize));
    QTest::newRow("dash underline") << "UnderDash" << "underline" << QVariant(makeUnderline(UnderlineValue::Dash, 0, PaletteSize));
    QTest::newRow("dot underline") << "UnderDot" << "underline" << QVariant(makeUnderline(UnderlineValue::Dot, 0, PaletteSize));
    QTest::newRow("dash-dot underline") << "UnderDashDot" << "underline" << QVariant(makeUnderline(UnderlineValue::DashDot, 0, PaletteSize));
    QTest::newRow("dash-dot-dot underline") << "UnderDashDotDot" << "underline" << QVariant(makeUnderline(UnderlineValue::DashDotDot, 0, PaletteSize));
    QTest::newRow("underline colour") << "UnderRed" << "underline" << QVariant(makeUnderline(UnderlineValue::Solid, 0, 12));
    QTest::newRow("colour") << "Blue" << "color" << QVariant(QColor(0, 0, 255));
    QTest::newRow("size") << "Size18" << "size" << QVariant(18.0);
    QTest::newRow("font") << "Mono" << "font" << QVariant(QStringLiteral("Liberation Mono"));
    // The Bold run, which sets only its weight, is expected to read as Liberation Sans at 10
    // points.
    QTest::newRow("plain font") << "Bold" << "font" << QVariant(QStringLiteral("Liberation Sans"));
    QTest::newRow("plain size") << "Bold" << "size" << QVariant(10.0);
    // Raised and lowered text is stored through raise as +7 and -7.
    QTest::newRow("raised") << "Super" << "raise" << QVariant(7);
    QTest::newRow("lowered") << "Sub" << "raise" << QVariant(-7);
    // The fixture's shadowed word is expected to read as makeShadow(1, 1, 15, 8), and a run
    // without a shadow as 0.
    QTest::newRow("shadow") << "Shadow" << "shadow" << QVariant(makeShadow(1, 1, 15, 8));
    QTest::newRow("no shadow elsewhere") << "Bold" << "shadow" << QVariant(0);
}

void tst_RichTextFiles::wordProcessorCharacters()
{
    QFETCH(QString, word);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    QTextDocument doc;
    QVERIFY(loadFixture(doc, QStringLiteral("characters.rtf")));
    // Each fixture paragraph begins with the word and a colon, so "Bold:" finds the paragraph and
    // "Bold" its run; QVERIFY2 names the word when no run matched.
    const QTextCharFormat f = formatOfWord(doc, word + QLatin1Char(':'), word);
    QVERIFY2(f.isValid(), qPrintable(word));
    QVariant actual;
    // key picks the one property compared; an unknown key would leave actual empty, and the
    // comparison would fail.
    if (key == QLatin1String("bold")) actual = f.fontWeight() >= QFont::Bold;
    else if (key == QLatin1String("italic")) actual = f.fontItalic();
    else if (key == QLatin1String("strike")) actual = f.fontStrikeOut();
    else if (key == QLatin1String("underline")) actual = underline(f);
    else if (key == QLatin1String("color")) actual = f.foreground().color();
    else if (key == QLatin1String("size")) actual = f.fontPointSize();
    else if (key == QLatin1String("font")) actual = f.fontFamilies().toStringList().value(0);
    else if (key == QLatin1String("raise")) actual = raise(f);
    else if (key == QLatin1String("shadow")) actual = shadow(f);
    QCOMPARE(actual, expected);
    // The words around keep the plain look.
    const QTextCharFormat after = formatOfWord(doc, word + QLatin1Char(':'), QStringLiteral(" fine"));
    QCOMPARE(underline(after), 0);
    QCOMPARE(after.fontWeight() >= QFont::Bold, false);
}

void tst_RichTextFiles::wordProcessorParagraphs_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("left") << "Left" << "align" << QVariant(int(Qt::AlignLeft));
    QTest::newRow("right") << "Right" << "align" << QVariant(int(Qt::AlignRight));
    QTest::newRow("centre") << "Center" << "align" << QVariant(int(Qt::AlignHCenter));
    QTest::newRow("justify") << "Justify" << "align" << QVariant(int(Qt::AlignJustify));
    QTest::newRow("left indent") << "Indents" << "li" << QVariant(567);
    QTest::newRow("right indent") << "Indents" << "ri" << QVariant(1134);
    QTest::newRow("first line") << "Indents" << "fi" << QVariant(283);
    QTest::newRow("hanging") << "Hanging" << "fi" << QVariant(-567);
    QTest::newRow("hanging left") << "Hanging" << "li" << QVariant(1134);
    QTest::newRow("space before") << "Spacing" << "sb" << QVariant(283);
    QTest::newRow("space after") << "Spacing" << "sa" << QVariant(567);
    QTest::newRow("line at least") << "LineExact" << "line" << QVariant(QStringLiteral("%1:%2").arg(int(QTextBlockFormat::MinimumHeight)).arg(283));
    QTest::newRow("line double") << "LineDouble" << "line" << QVariant(QStringLiteral("%1:200").arg(int(QTextBlockFormat::ProportionalHeight)));
    // The four stops are expected as left, centre, right and delimiter tabs, TabType 0, 2, 1 and
    // 3.
    QTest::newRow("tabs") << "a\tb" << "tabs" << QVariant(QStringLiteral("1134:0,3402:2,5669:1,6803:3"));
    // 15 sets every bit of the 0 to 15 side mask that packedValues runs through.
    QTest::newRow("box") << "BoxThin" << "border" << QVariant(makeBorder(15, BorderValue::Thin, 0));
    QTest::newRow("thick top and bottom") << "TopBottomThick" << "border" << QVariant(makeBorder(BorderValue::Top | BorderValue::Bottom, BorderValue::Thick, 0));
    QTest::newRow("double left") << "LeftDouble" << "border" << QVariant(makeBorder(BorderValue::Left, BorderValue::Double, 0));
    QTest::newRow("no border") << "Left" << "border" << QVariant(0);
    QTest::newRow("page break") << "PageBreak" << "break" << QVariant(true);
    QTest::newRow("no page break") << "Spacing" << "break" << QVariant(false);
}

void tst_RichTextFiles::wordProcessorParagraphs()
{
    QFETCH(QString, start);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    QTextDocument doc;
    QVERIFY(loadFixture(doc, QStringLiteral("paragraphs.rtf")));
    const QTextBlock b = blockStarting(doc, start);
    QVERIFY2(b.isValid(), qPrintable(start));
    const QTextBlockFormat f = b.blockFormat();
    QVariant actual;
    // Alignment drops AlignAbsolute, as in signature, so the value equals the plain Qt flag of the
    // rows.
    if (key == QLatin1String("align")) actual = int(f.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
    else if (key == QLatin1String("li")) actual = pixelsToTwips(f.leftMargin());
    else if (key == QLatin1String("ri")) actual = pixelsToTwips(f.rightMargin());
    else if (key == QLatin1String("fi")) actual = pixelsToTwips(f.textIndent());
    else if (key == QLatin1String("sb")) actual = pixelsToTwips(f.topMargin());
    else if (key == QLatin1String("sa")) actual = pixelsToTwips(f.bottomMargin());
    else if (key == QLatin1String("line"))
        actual = QStringLiteral("%1:%2").arg(f.lineHeightType()).arg(f.lineHeightType() == QTextBlockFormat::MinimumHeight
                                                                       ? pixelsToTwips(f.lineHeight()) : qRound(f.lineHeight()));
    else if (key == QLatin1String("tabs")) actual = tabsText(f.tabPositions());
    else if (key == QLatin1String("border")) actual = border(f);
    else if (key == QLatin1String("break")) actual = bool(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    QCOMPARE(actual, expected);
}

void tst_RichTextFiles::wordProcessorDocumentWidth()
{
    QTextDocument doc;
    QVERIFY(loadFixture(doc, QStringLiteral("paragraphs.rtf")));
    // The expected width is the fixture's page width less its left and right margins: 10205 - 850
    // - 1417 = 7938.
    QCOMPARE(documentWidth(&doc), 10205 - 850 - 1417);
    // The fixture's default tab is expected to read back as 709 twips.
    QCOMPARE(pixelsToTwips(doc.defaultTextOption().tabStopDistance()), 709);
}

void tst_RichTextFiles::wordProcessorObjects()
{
    QTextDocument doc;
    QVERIFY(loadFixture(doc, QStringLiteral("objects.rtf")));
    // In plain text each table cell is its own paragraph, so the four cell texts take paragraphs 2
    // to 5 and "End" is paragraph 6.
    const QStringList paragraphs = doc.toPlainText().split(QLatin1Char('\n'));
    // One picture, taken once although the file also carries a fallback copy.
    QCOMPARE(doc.toPlainText().count(QChar(QChar::ObjectReplacementCharacter)), 1);
    QCOMPARE(paragraphs.value(0), QStringLiteral("Before ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" after"));
    // Fields and links by their shown result; the table as a table.
    QCOMPARE(paragraphs.value(1), QStringLiteral("Date: 2/3/01 and link example."));
    QCOMPARE(paragraphs.mid(2, 4), (QStringList{"c11", "c12", "c21", "c22"}));
    QCOMPARE(paragraphs.value(6), QStringLiteral("End"));
    QCOMPARE(tables(doc).size(), 1);
    // The default step of 1 applies here, so widths must match to the twip.
    QCOMPARE(tableSignature(tables(doc).first()).value(0), QStringLiteral("T 2x2 widths=4819,4819"));

    const QTextImageFormat image = firstParagraphImage(doc);
    QVERIFY(image.isValid());
    QCOMPARE(pixelsToTwips(image.width()), 1134); // 2 cm
    QCOMPARE(pixelsToTwips(image.height()), 567); // 1 cm
    // The pixels are looked up by the resource name the picture's format carries; the fixture's
    // 8x4 image has a red pixel at (3, 2).
    const QImage pixels = doc.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
    QCOMPARE(pixels.size(), QSize(8, 4));
    QCOMPARE(pixels.pixelColor(3, 2), QColor(255, 0, 0));
}

void tst_RichTextFiles::wordProcessorTables_data()
{
    QTest::addColumn<QString>("name");
    // Both rows must give the same grids, so a table written here and passed through another word
    // processor keeps its shape.
    QTest::newRow("written by LibreOffice") << "tables.rtf";
    QTest::newRow("ours, read and written again by LibreOffice") << "tables-written-by-lo.rtf";
}

void tst_RichTextFiles::wordProcessorTables()
{
    QFETCH(QString, name);
    QTextDocument doc;
    QVERIFY(loadFixture(doc, name));
    QStringList outside;
    // The root frame's own iterator yields a table as one frame and skips its cells, so the blocks
    // collected are those outside every table.
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (!it.currentFrame())
            outside << it.currentBlock().text();
    QCOMPARE(outside, (QStringList{"Before the table", "Between", "End"}));
    const QList<QTextTable *> found = tables(doc);
    QCOMPARE(found.size(), 2);
    // Column widths 3, 5 and 4 cm; a heading over two columns; a cell two
    // rows tall; a yellow cell; a cell with only a thick red bottom rule;
    // two paragraphs with their own formatting in one cell.
    const QString box = QStringLiteral("l=10/3/#000000 t=10/3/#000000 r=10/3/#000000 b=10/3/#000000");
    // LibreOffice keeps widths in its own units: a twip either way.
    QCOMPARE(tableSignature(found[0], 10), (QStringList{
        "T 3x3 widths=1710,2830,2270",
        "  0,0 1x2 'Merged heading' bg= " + box,
        "  0,2 1x1 'Yellow' bg=#ffff00 " + box,
        "  1,0 2x1 'Tall' bg= " + box,
        "  1,1 1x1 'First bold line|Second italic line' bg= " + box,
        "  1,2 1x1 'Red rule' bg= l=- t=- r=- b=30/3/#ff0000",
        "  2,1 1x1 'b3' bg= " + box,
        "  2,2 1x1 'città' bg= " + box}));
    // The second table has no drawn sides at all, and its last cell is empty.
    QCOMPARE(tableSignature(found[1], 10), (QStringList{
        "T 2x2 widths=4820,4820",
        "  0,0 1x1 'x1' bg= l=- t=- r=- b=-",
        "  0,1 1x1 'y1' bg= l=- t=- r=- b=-",
        "  1,0 1x1 'x2' bg= l=- t=- r=- b=-",
        "  1,1 1x1 '' bg= l=- t=- r=- b=-"}));
    // The cell at row 1, column 1 holds two paragraphs; its first block must be the bold line
    // alone.
    const QTextTableCell twoParagraphs = found[0]->cellAt(1, 1);
    QTextBlock first = doc.findBlock(twoParagraphs.firstPosition());
    QCOMPARE(first.text(), QStringLiteral("First bold line"));
    QVERIFY(formatOfWord(doc, QStringLiteral("First"), QStringLiteral("bold")).fontWeight() >= QFont::Bold);
    QVERIFY(formatOfWord(doc, QStringLiteral("Second"), QStringLiteral("italic")).fontItalic());
    // The merged heading's paragraph is expected to be centred.
    QVERIFY(doc.findBlock(found[0]->cellAt(0, 0).firstPosition()).blockFormat().alignment() & Qt::AlignHCenter);
}

void tst_RichTextFiles::writtenTablesAreTheCheckedOnes()
{
    // LibreOffice read tables-written.rtf into tables-written-by-lo.rtf, which
    // wordProcessorTables checks; the writer must still write those bytes.
    // After a change to how tables are written, make both again as
    // fixtures/README.md says.
    QTextDocument doc;
    QVERIFY(loadFixture(doc, QStringLiteral("tables.rtf")));
    QFile checked(fixture(QStringLiteral("tables-written.rtf")));
    QVERIFY(checked.open(QIODevice::ReadOnly));
    // Compared byte for byte, so any change in the writer's table output fails here before the
    // fixtures are made again.
    QCOMPARE(XeRtfWriter::write(&doc), checked.readAll());
}

void tst_RichTextFiles::roundTripKeepsEverything_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format");
    // Each fixture runs twice, once saved as ".rtf" and once as ".atx", eight rows in all.
    for (const char *name : {"characters.rtf", "paragraphs.rtf", "objects.rtf", "tables.rtf"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 as rtf").arg(QLatin1String(name)))) << name << int(XeRichTextFile::Rtf);
        QTest::newRow(qPrintable(QStringLiteral("%1 as atx").arg(QLatin1String(name)))) << name << int(XeRichTextFile::Atx);
    }
}

void tst_RichTextFiles::roundTripKeepsEverything()
{
    QFETCH(QString, name);
    QFETCH(int, format);
    QTextDocument original;
    QVERIFY(loadFixture(original, name));
    // Each row writes its own file under round/, so rows do not overwrite each other.
    const QString path = mEnv->path(QStringLiteral("round/") + name + (format == XeRichTextFile::Atx ? ".atx" : ".rtf"));
    QString error;
    QVERIFY(XeRichTextFile::save(&original, path, XeRichTextFile::Format(format), &error));
    QTextDocument again;
    QVERIFY2(XeRichTextFile::load(&again, path, XeRichTextFile::Format(format), &error), qPrintable(error));
    // signature covers every attribute the suite reads and writes, so any loss shows as a
    // differing line.
    QCOMPARE(signature(again), signature(original));
    // Writing what was read gives the same bytes: nothing drifts.
    QCOMPARE(XeRichTextFile::toBytes(&again, XeRichTextFile::Format(format)),
             XeRichTextFile::toBytes(&original, XeRichTextFile::Format(format)));
}

void tst_RichTextFiles::atxRoundTripIsLossless()
{
    QTextDocument doc;
    // buildSuiteText puts hot words and anchors in format properties, which only the ".atx" groups
    // carry through a file.
    buildSuiteText(doc);
    const QString path = mEnv->path(QStringLiteral("suite.atx"));
    QVERIFY(XeRichTextFile::save(&doc, path, XeRichTextFile::Atx));
    QTextDocument again;
    QVERIFY(XeRichTextFile::load(&again, path, XeRichTextFile::Atx));
    QCOMPARE(signature(again), signature(doc));
    QCOMPARE(XeHotWords::hotWords(&again), XeHotWords::hotWords(&doc));
    QCOMPARE(XeHotWords::anchors(&again), XeHotWords::anchors(&doc));
    // Looking both up by number checks that each id and the text it covers came back together,
    // accent and euro sign included.
    QCOMPARE(XeHotWords::findHotWord(&again, -7).text, QStringLiteral("parola calda"));
    QCOMPARE(XeHotWords::findAnchor(&again, 1000).text, QStringLiteral("àncora €"));
}

void tst_RichTextFiles::plainRtfDropsOnlyTheSuiteGroups()
{
    QTextDocument doc;
    buildSuiteText(doc);
    const QByteArray rtf = XeRichTextFile::toBytes(&doc, XeRichTextFile::Rtf);
    // No control word starting with "\xe" may appear in plain RTF output.
    QVERIFY(!rtf.contains("\\xe"));
    QTextDocument again;
    QVERIFY(XeRichTextFile::loadBytes(&again, rtf, XeRichTextFile::Rtf));
    // Dropping the groups must not lose text: the hot word and anchor text stay as ordinary runs.
    QCOMPARE(again.toPlainText(), doc.toPlainText());
    QVERIFY(XeHotWords::hotWords(&again).isEmpty());
    QVERIFY(XeHotWords::anchors(&again).isEmpty());
    // What plain RTF can say survives: the shadow as a shadow, the double
    // underline as double, the border sides and line.
    const QTextCharFormat shadowed = formatOfWord(again, QStringLiteral("Normale"), QStringLiteral("ombra"));
    QVERIFY(shadow(shadowed) != 0);
    const QTextCharFormat underlined = formatOfWord(again, QStringLiteral("Normale"), QStringLiteral(" doppia tratteggiata"));
    // Only the double flag is checked; the dash-dot kind set in buildSuiteText is not compared
    // here.
    QCOMPARE(getUnderline(underline(underlined)).isDouble, 1);
    QCOMPARE(getBorder(border(again.begin().blockFormat())).sides, BorderValue::Left | BorderValue::Bottom);
    QCOMPARE(getBorder(border(again.begin().blockFormat())).line, int(BorderValue::Double));
}

void tst_RichTextFiles::atxOpensInOtherReadersAsRtf()
{
    // An ".atx" is RTF: it starts as one, and a reader that skips the
    // suite's groups sees only the text.
    QTextDocument doc;
    buildSuiteText(doc);
    const QByteArray atx = XeRichTextFile::toBytes(&doc, XeRichTextFile::Atx);
    // An ".atx" begins with the same header as RTF.
    QVERIFY(atx.startsWith("{\\rtf1"));
    // The link is written as its own empty group, not around the text, so the text it marks lies
    // outside the group.
    QVERIFY(atx.contains("{\\*\\xelink-7}"));
    QByteArray stripped = atx;
    // Renaming every "\*\xe" group to an unknown ignorable destination mimics a reader that does
    // not know them; it must skip them and still find the whole text.
    stripped.replace("\\*\\xe", "\\*\\unknownxe");
    QTextDocument other;
    QVERIFY(XeRichTextFile::loadBytes(&other, stripped, XeRichTextFile::Rtf));
    QCOMPARE(other.toPlainText(), doc.toPlainText());
}

void tst_RichTextFiles::picturesRoundTrip()
{
    QTextDocument doc;
    // The picture is 5x3 pixels but shown at 50x30, so the shown size and the pixel size differ
    // and both must survive.
    QImage image(5, 3, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 255));
    // One pixel has another colour, so a flipped or shifted copy would not compare equal.
    image.setPixelColor(4, 2, QColor(1, 2, 3));
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("mine")), image);
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("x"));
    QTextImageFormat f;
    f.setName(QStringLiteral("mine"));
    f.setWidth(50);
    f.setHeight(30);
    c.insertImage(f);
    // Inserting the same picture twice must give two pictures on reading.
    c.insertImage(f);
    QTextDocument again;
    QVERIFY(XeRichTextFile::loadBytes(&again, XeRichTextFile::toBytes(&doc, XeRichTextFile::Atx), XeRichTextFile::Atx));
    QCOMPARE(again.toPlainText().count(QChar(QChar::ObjectReplacementCharacter)), 2);
    const QTextImageFormat read = firstParagraphImage(again);
    QCOMPARE(read.width(), 50.0);
    QCOMPARE(read.height(), 30.0);
    const QImage back = again.resource(QTextDocument::ImageResource, QUrl(read.name())).value<QImage>();
    // The reader may return another pixel format, so the copy is converted to RGB32 before
    // comparing with the original.
    QCOMPARE(back.convertToFormat(QImage::Format_RGB32), image);
}

void tst_RichTextFiles::metafileKeptAsItCame()
{
    // No reader here draws metafiles: shown as a box, written back unchanged.
    const QByteArray rtf = "{\\rtf1 a{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 0102030405ff}b}";
    QTextDocument doc;
    QVERIFY(XeRichTextFile::loadBytes(&doc, rtf, XeRichTextFile::Rtf));
    QCOMPARE(doc.toPlainText(), QStringLiteral("a") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("b"));
    const QByteArray out = XeRichTextFile::toBytes(&doc, XeRichTextFile::Rtf);
    // The metafile's control words and hex data must come back exactly, with the hex after a line
    // break.
    QVERIFY(out.contains("\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\n0102030405ff}"));
}

void tst_RichTextFiles::emptyParagraphsSurvive_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("one line") << "a";
    QTest::newRow("trailing empty") << "a\n";
    QTest::newRow("leading empty") << "\na";
    QTest::newRow("only empties") << "\n\n";
    QTest::newRow("middle empty") << "a\n\nb";
}

// Leading, trailing and consecutive empty paragraphs must keep their count through both formats,
// and a text with no characters must stay empty.
void tst_RichTextFiles::emptyParagraphsSurvive()
{
    QFETCH(QString, text);
    QTextDocument doc;
    // setPlainText treats each '\n' as a paragraph break, so "a\n" is two paragraphs, the second
    // empty.
    doc.setPlainText(text);
    for (auto format : {XeRichTextFile::Rtf, XeRichTextFile::Atx}) {
        QTextDocument again;
        QVERIFY(XeRichTextFile::loadBytes(&again, XeRichTextFile::toBytes(&doc, format), format));
        QCOMPARE(again.toPlainText(), text);
    }
}

void tst_RichTextFiles::tablesAtTheEdges_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("count");
    // Rows put tables at the start, the end, alone and back to back; the last two add cell
    // formatting, a picture, a hot word and merged cells. count is the number of tables expected.
    QTest::newRow("table first") << QByteArray("{\\rtf1\\trowd\\cellx1000\\intbl a\\cell\\row\\pard b\\par}") << 1;
    QTest::newRow("table last") << QByteArray("{\\rtf1 a\\par\\trowd\\cellx1000\\intbl b\\cell\\row}") << 1;
    QTest::newRow("only a table") << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row}") << 1;
    QTest::newRow("two tables, an empty paragraph between")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\intbl a\\cell\\row\\pard\\par\\trowd\\cellx1000\\intbl b\\cell\\row}") << 2;
    QTest::newRow("formatting and a picture in a cell")
        << QByteArray("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\trowd\\clcbpat1\\clvertalc\\cellx3000\\intbl{\\b bold} "
                      "{\\pict\\pngblip 89504e470d0a1a0a0000000d49484452000000010000000108020000009077"
                      "53de0000000c4944415408d763f8cfc0000003010100c9fe92ef0000000049454e44ae426082}\\par\\qc\\li300 "
                      "{\\*\\xelink7 hot}\\cell\\row}") << 1;
    QTest::newRow("two rows tall and two columns wide")
        << QByteArray("{\\rtf1\\trowd\\clvmgf\\cellx2000\\cellx3000\\intbl a\\cell b\\cell\\row"
                      "\\trowd\\clvmrg\\cellx2000\\cellx3000\\intbl\\cell c\\cell\\row"
                      "\\trowd\\cellx3000\\intbl d\\cell\\row}") << 1;
}

void tst_RichTextFiles::tablesAtTheEdges()
{
    // Qt keeps a paragraph before a table that starts the text and after
    // one that ends it: writing and reading again adds no further ones.
    QFETCH(QByteArray, rtf);
    QFETCH(int, count);
    // withFont gives every run a font from the start, so the first write adds none and the bytes
    // compared at the end can match.
    rtf = withFont(rtf);
    QTextDocument doc;
    // Reading as ".atx" keeps the hot word group of the cell-formatting row, which a plain RTF
    // read would drop.
    QVERIFY(XeRichTextFile::loadBytes(&doc, rtf, XeRichTextFile::Atx));
    QCOMPARE(tables(doc).size(), count);
    for (auto format : {XeRichTextFile::Rtf, XeRichTextFile::Atx}) {
        const QByteArray written = XeRichTextFile::toBytes(&doc, format);
        QTextDocument again;
        QVERIFY(XeRichTextFile::loadBytes(&again, written, format));
        QCOMPARE(again.toPlainText(), doc.toPlainText());
        // Only ".atx" keeps everything, so only it is compared by signature; plain RTF is checked
        // for its text and table count.
        if (format == XeRichTextFile::Atx)
            QCOMPARE(signature(again), signature(doc));
        else
            QCOMPARE(tables(again).size(), count);
        // A second write of what was read must match the first, so no paragraph is added around a
        // table at the edge on each pass.
        QCOMPARE(XeRichTextFile::toBytes(&again, format), written);
    }
}

void tst_RichTextFiles::characterSets_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // \'hh escapes map through the code page named by \ansicpg, 1252 here and 1250 in the next row
    // but one; \fcharset204 on a font reads that font's bytes as Cyrillic.
    QTest::newRow("Windows-1252") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 perch\\'e8 \\'80\\'96\\'93}") << QStringLiteral("perchè €–“");
    QTest::newRow("raw high bytes") << QByteArray("{\\rtf1\\ansi citt\xe0}") << QStringLiteral("città");
    QTest::newRow("Windows-1250 code page") << QByteArray("{\\rtf1\\ansi\\ansicpg1250 \\'9a\\'e8}") << QStringLiteral("šč");
    QTest::newRow("Cyrillic font") << QByteArray("{\\rtf1{\\fonttbl{\\f1\\fcharset204 Arial;}}{\\f1 \\'c4\\'e0}}") << QStringLiteral("Да");
    QTest::newRow("unicode with stand-in") << QByteArray("{\\rtf1 \\u8364\\'80 x}") << QStringLiteral("€ x");
    QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-4064?}") << QString(QChar(0xF020));
    QTest::newRow("two stand-ins") << QByteArray("{\\rtf1\\uc2 \\u955 ab c}") << QStringLiteral("λ c");
    QTest::newRow("stand-in count is scoped") << QByteArray("{\\rtf1{\\uc0 \\u955}\\u955?}") << QStringLiteral("λλ");
    // Two negative codes form a surrogate pair: -10179 + 65536 = 0xD83D and -8704 + 65536 =
    // 0xDE00, together U+1F600.
    QTest::newRow("surrogate pair") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QString::fromUcs4(U"\U0001F600");
    // \~ is a non-breaking space and \line a line separator, U+2028, both of which readRtf keeps.
    QTest::newRow("escapes") << QByteArray("{\\rtf1 \\{a\\}\\\\\\~b\\tab c\\line d}") << QStringLiteral("{a}\\\u00A0b\tc\u2028d");
    QTest::newRow("symbols") << QByteArray("{\\rtf1 \\lquote x\\rquote \\ldblquote \\emdash\\bullet}") << QStringLiteral("‘x’“—•");
}

void tst_RichTextFiles::characterSets()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    QCOMPARE(QString::fromUtf8(readRtf(rtf, doc)), text);
    // Whatever was read is written back and read the same.
    QTextDocument again;
    QCOMPARE(QString::fromUtf8(readRtf(XeRtfWriter::write(&doc), again)), text);
}

void tst_RichTextFiles::standInsForOlderReaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("Latin-1") << QStringLiteral("é") << QByteArray("\\u233\\'e9");
    QTest::newRow("euro in the 1252 block") << QStringLiteral("€") << QByteArray("\\u8364\\'80");
    QTest::newRow("last of the 1252 block") << QStringLiteral("Ÿ") << QByteArray("\\u376\\'9f");
    QTest::newRow("outside 1252") << QStringLiteral("λ") << QByteArray("\\u955?");
    // U+0081 falls in a position Windows-1252 leaves undefined, so it gets '?'.
    QTest::newRow("C1 control in a 1252 hole") << QString(QChar(0x81)) << QByteArray("\\u129?");
    // Codes above 32767 are written negative: 0xF020 - 65536 = -4064.
    QTest::newRow("negative code") << QString(QChar(0xF020)) << QByteArray("\\u-4064?");
}

void tst_RichTextFiles::standInsForOlderReaders()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, written);
    QTextDocument doc;
    doc.setPlainText(text);
    const QByteArray rtf = XeRtfWriter::write(&doc);
    // The escape is expected right after a space and right before a closing brace; the whole
    // output is shown when it is missing.
    QVERIFY2(rtf.contains(" " + written + "}"), rtf.constData());
}

void tst_RichTextFiles::destinations_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    // \* marks a group to skip whole, nested groups too; an unknown control word without \* is
    // dropped but its text kept.
    QTest::newRow("ignorable unknown") << QByteArray("{\\rtf1 a{\\*\\unknowndest hidden {nested}}b}") << "ab";
    QTest::newRow("unknown word keeps text") << QByteArray("{\\rtf1 a\\madeupword12 b{\\otherword c}}") << "abc";
    QTest::newRow("style sheet and info") << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}x}") << "x";
    QTest::newRow("header and footer") << QByteArray("{\\rtf1{\\header head}{\\footer foot}{\\footnote note}x}") << "x";
    // A field shows its \fldrslt text, not its instruction.
    QTest::newRow("field result") << QByteArray("{\\rtf1{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}}") << "7";
    QTest::newRow("object result") << QByteArray("{\\rtf1{\\object\\objemb{\\*\\objclass Equation}{\\*\\objdata 0102}{\\result shown}}}") << "shown";
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 a{\\v hidden}b}") << "ab";
    // \bin3 takes the next three raw bytes, "xyz", even outside a picture.
    QTest::newRow("bin outside picture") << QByteArray("{\\rtf1 a\\bin3 xyzb}") << "ab";
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1 a\\par b\\par}") << "a\nb";
    QTest::newRow("page break splits") << QByteArray("{\\rtf1 a\\page b}") << "a\nb";
    // Text after the outer group closes is ignored.
    QTest::newRow("text after the end") << QByteArray("{\\rtf1 a}b{c}") << "a";
    // A file that never closes its groups keeps what was read.
    QTest::newRow("unterminated") << QByteArray("{\\rtf1 a{\\b b") << "ab";
    QTest::newRow("list text kept") << QByteArray("{\\rtf1{\\listtext \\bullet\\tab}item}") << "•\titem";
}

void tst_RichTextFiles::destinations()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument doc;
    QCOMPARE(QString::fromUtf8(readRtf(rtf, doc)), text);
}

void tst_RichTextFiles::badInput_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("plain text") << QByteArray("Caro diario,\n") << "Il file non è in formato RTF.";
    QTest::newRow("empty") << QByteArray() << "Il file non è in formato RTF.";
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n") << "Il file non è in formato RTF.";
    QTest::newRow("almost") << QByteArray("{\\rt") << "Il file non è in formato RTF.";
    // Rows with an empty error are damaged but still RTF: the load must succeed without a message,
    // while rows with a message must fail.
    QTest::newRow("bin past the end") << QByteArray("{\\rtf1{\\pict\\pngblip\\bin999999999 ab}}") << "";
    QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999999\\li-99999999999\\u99999999999 x}") << "";
    QTest::newRow("odd hex digits") << QByteArray("{\\rtf1{\\pict\\pngblip abc}}") << "";
    QTest::newRow("broken png") << QByteArray("{\\rtf1{\\pict\\pngblip 89504e470d0a1a0a0000}}") << "";
    QTest::newRow("broken dib") << QByteArray("{\\rtf1{\\pict\\dibitmap0 28000000ffffff7fffffff7f01002000}}") << "";
    QTest::newRow("many tabs") << QByteArray("{\\rtf1" + QByteArray("\\tx100").repeated(5000) + " x}") << "";
    QTest::newRow("closing first") << QByteArray("{\\rtf1}}}}{{{") << "";
    QTest::newRow("lone backslash") << QByteArray("{\\rtf1 a\\") << "";
    // Without the "{\rtf1" header the bytes are not RTF, whatever group they hold.
    QTest::newRow("xe group outside") << QByteArray("{\\*\\xelink 5}") << "Il file non è in formato RTF.";
    // Anchor 5000 lies outside the allowed range and must be dropped, which the last check of
    // badInput covers.
    QTest::newRow("anchor out of range") << QByteArray("{\\rtf1{{\\*\\xeanchor 5000}x}}") << "";
}

void tst_RichTextFiles::badInput()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTextDocument doc;
    // The document holds text beforehand, so a failed load is seen to empty it rather than leave
    // the old text.
    doc.setPlainText(QStringLiteral("vecchio"));
    QString why;
    const bool ok = XeRichTextFile::loadBytes(&doc, bytes, XeRichTextFile::Rtf, &why);
    QCOMPARE(why, error);
    QCOMPARE(ok, error.isEmpty());
    if (!ok)
        QVERIFY(doc.isEmpty());
    QVERIFY(XeHotWords::anchors(&doc).isEmpty());
}

void tst_RichTextFiles::malformedTables_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("grid"); // each table's rows x columns
    QTest::newRow("row without cells") << QByteArray("{\\rtf1 a\\par\\trowd\\cellx1000\\row\\pard b}") << "a\nb" << "";
    // Cells with no \trowd still make a table of one row and two cells; the leading "\n" is the
    // paragraph kept before a table that starts the text.
    QTest::newRow("cells without a row") << QByteArray("{\\rtf1 a\\cell b\\cell\\pard c\\par}") << "\na\nb\nc" << "1x2";
    QTest::newRow("unclosed row at the end") << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b") << "\na\nb\n" << "1x2";
    QTest::newRow("unclosed row, then text") << QByteArray("{\\rtf1\\trowd\\cellx1000\\intbl a\\cell\\pard b\\par}") << "\na\nb" << "1x1";
    QTest::newRow("table paragraphs, no cell") << QByteArray("{\\rtf1\\intbl a\\par b\\par\\pard c}") << "a\nb\nc" << "";
    QTest::newRow("text after the last cell") << QByteArray("{\\rtf1\\trowd\\cellx1000\\intbl a\\cell b\\row}") << "\na\nb\n" << "1x2";
    QTest::newRow("more cells than edges") << QByteArray("{\\rtf1\\trowd\\cellx1000\\intbl a\\cell b\\cell c\\cell\\row}") << "\na\nb\nc\n" << "1x3";
    // Edges that go backwards, are negative or reach the largest int still give one column for
    // each \cell, four in all.
    QTest::newRow("edges going back") << QByteArray("{\\rtf1\\trowd\\cellx500\\cellx400\\cellx-7\\cellx2147483647\\intbl a\\cell b\\cell c\\cell d\\cell\\row}")
                                      << "\na\nb\nc\nd\n" << "1x4";
    QTest::newRow("merges with nothing to merge with")
        << QByteArray("{\\rtf1\\trowd\\clmrg\\clvmrg\\cellx1000\\clmrg\\cellx2000\\intbl a\\cell b\\cell\\row}") << "\na\nb\n" << "1x1";
    // Rows with edges 1000, 3000 and 2000, 3000 share one grid of the edges 1000, 2000 and 3000,
    // so the table is two rows of three columns.
    QTest::newRow("rows of other edges") << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx3000\\intbl a\\cell b\\cell\\row"
                                                      "\\trowd\\cellx2000\\cellx3000\\intbl c\\cell d\\cell\\row}")
                                         << "\na\nb\nc\nd\n" << "2x3";
    // The nested table's cells are joined by a tab in the outer cell's first paragraph, leaving
    // one cell.
    QTest::newRow("nested table inside its cell")
        << QByteArray("{\\rtf1\\intbl a\\nestcell b\\nestcell{\\*\\nesttableprops\\trowd\\cellx100\\nestrow}{\\nonesttables\\par}c\\cell\\row}")
        << "\na\tb\nc\n" << "1x1";
    QByteArray wide = "{\\rtf1\\trowd";
    QStringList numbers;
    for (int i = 1; i <= 100; ++i) {
        wide += "\\cellx" + QByteArray::number(i * 100);
        numbers << QString::number(i);
    }
    wide += "\\intbl ";
    for (int i = 1; i <= 100; ++i)
        wide += QByteArray::number(i) + "\\cell ";
    wide += "\\row}";
    // Only 63 columns are made, yet the texts of all 100 cells stay in the document.
    QTest::newRow("more cells than a row may have") << wide << "\n" + numbers.join(QLatin1Char('\n')) + "\n" << "1x63";
}

void tst_RichTextFiles::malformedTables()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QString, grid);
    // withFont gives every run a font, so the ".atx" round trip at the end compares like with
    // like.
    rtf = withFont(rtf);
    QTextDocument doc;
    QString error;
    QVERIFY(XeRichTextFile::loadBytes(&doc, rtf, XeRichTextFile::Rtf, &error));
    QCOMPARE(doc.toPlainText(), text);
    QStringList grids;
    for (const QTextTable *table : tables(doc))
        grids << QStringLiteral("%1x%2").arg(table->rows()).arg(table->columns());
    QCOMPARE(grids.join(QLatin1Char(' ')), grid);
    // What was read is written and read again as it is.
    QTextDocument again;
    QVERIFY(XeRichTextFile::loadBytes(&again, XeRichTextFile::toBytes(&doc, XeRichTextFile::Atx), XeRichTextFile::Atx));
    // The reread text must have the same signature, so a repaired table is written as it was read.
    QCOMPARE(signature(again), signature(doc));
}

void tst_RichTextFiles::deepNestingIsRefused()
{
    const QByteArray deep = "{\\rtf1 " + QByteArray("{").repeated(100000) + "x" + QByteArray("}").repeated(100000) + "}";
    QTextDocument doc;
    QString error;
    // Far past any sensible depth, the read fails and readRtf gives "<error>" along with the
    // nesting message.
    QCOMPARE(readRtf(deep, doc, &error), QByteArray("<error>"));
    QCOMPARE(error, QStringLiteral("Il file RTF è danneggiato: troppi gruppi annidati."));
    // Nesting a word processor writes is fine.
    const QByteArray fair = "{\\rtf1 " + QByteArray("{").repeated(150) + "x" + QByteArray("}").repeated(150) + "}";
    QCOMPARE(readRtf(fair, doc), QByteArray("x"));
}

void tst_RichTextFiles::oversizedPictureIsDropped()
{
    XeRtfReader::Limits limits;
    // Small limits: at most 16 bytes of picture data and 4 pixels.
    limits.maxPictureBytes = 16;
    limits.maxPicturePixels = 4;
    XeRtfReader reader(limits);
    QTextDocument doc;
    // 17 bytes of data: over the limit, dropped; the text around stays.
    QVERIFY(reader.read("{\\rtf1 a{\\pict\\pngblip 000102030405060708090a0b0c0d0e0f10}b}", &doc));
    QCOMPARE(doc.toPlainText(), QStringLiteral("ab"));
    // A real picture with more pixels than allowed is not decoded.
    QImage big(3, 3, QImage::Format_RGB32);
    big.fill(Qt::red);
    QTextDocument src;
    src.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("p")), big);
    QTextImageFormat f;
    f.setName(QStringLiteral("p"));
    QTextCursor(&src).insertImage(f);
    // Raising the byte limit leaves only the pixel limit, which the 3x3 picture, 9 pixels,
    // exceeds.
    limits.maxPictureBytes = 1 << 20;
    XeRtfReader small(limits);
    QVERIFY(small.read(XeRtfWriter::write(&src), &doc));
    const QTextImageFormat read = firstParagraphImage(doc);
    const QImage shown = doc.resource(QTextDocument::ImageResource, QUrl(read.name())).value<QImage>();
    // The picture the document holds under that name is not the red one from the written RTF.
    QVERIFY(shown.pixelColor(1, 1) != QColor(Qt::red));
}

void tst_RichTextFiles::plainText()
{
    QTextDocument doc;
    // CRLF line ends split paragraphs and the final one adds no empty paragraph; the lone byte
    // 0xE9 is expected as "é".
    QVERIFY(XeRichTextFile::loadBytes(&doc, "riga uno\r\nperch\xe9\r\n\r\nfine\r\n", XeRichTextFile::PlainText));
    QCOMPARE(doc.toPlainText(), QStringLiteral("riga uno\nperché\n\nfine"));
    // A UTF-8 byte order mark is dropped, the text is read as UTF-8, and a lone CR also ends a
    // line.
    QVERIFY(XeRichTextFile::loadBytes(&doc, "\xEF\xBB\xBF" "citt\xC3\xA0" "\rvecchio Mac", XeRichTextFile::PlainText));
    QCOMPARE(doc.toPlainText(), QStringLiteral("città\nvecchio Mac"));
    const QString path = mEnv->path(QStringLiteral("t.txt"));
    QVERIFY(XeRichTextFile::save(&doc, path, XeRichTextFile::PlainText));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved file is UTF-8 without byte order mark, with LF line ends and a final LF.
    QCOMPARE(file.readAll(), QByteArray("citt\xC3\xA0\nvecchio Mac\n"));
}

void tst_RichTextFiles::formatFromExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("save");
    QTest::newRow("atx") << "/a/b.atx" << int(XeRichTextFile::Atx) << int(XeRichTextFile::Atx);
    // Extensions compare without regard to case.
    QTest::newRow("upper ATX") << "/a/b.ATX" << int(XeRichTextFile::Atx) << int(XeRichTextFile::Atx);
    QTest::newRow("rtf") << "/a/b.rtf" << int(XeRichTextFile::Rtf) << int(XeRichTextFile::Rtf);
    QTest::newRow("txt") << "b.txt" << int(XeRichTextFile::PlainText) << int(XeRichTextFile::PlainText);
    // Any other extension, or none, opens as RTF and saves as plain text.
    QTest::newRow("doc opens as RTF, saves as text") << "b.doc" << int(XeRichTextFile::Rtf) << int(XeRichTextFile::PlainText);
    QTest::newRow("no extension") << "LEGGIMI" << int(XeRichTextFile::Rtf) << int(XeRichTextFile::PlainText);
}

void tst_RichTextFiles::formatFromExtension()
{
    QFETCH(QString, path);
    QFETCH(int, open);
    QFETCH(int, save);
    QCOMPARE(int(XeRichTextFile::formatForOpen(path)), open);
    QCOMPARE(int(XeRichTextFile::formatForSave(path)), save);
}

void tst_RichTextFiles::fileErrors()
{
    QTextDocument doc;
    QString error;
    QVERIFY(!XeRichTextFile::load(&doc, mEnv->path(QStringLiteral("missing.atx")), XeRichTextFile::Atx, &error));
    // A missing file gives its own message, not the format one.
    QCOMPARE(error, QStringLiteral("File non trovato."));

    const QString notRtf = mEnv->path(QStringLiteral("note.rtf"));
    // The empty document saved as plain text under an ".rtf" name must be refused by the RTF
    // reader.
    QVERIFY(XeRichTextFile::save(&doc, notRtf, XeRichTextFile::PlainText));
    QVERIFY(!XeRichTextFile::load(&doc, notRtf, XeRichTextFile::Rtf, &error));
    QCOMPARE(error, QStringLiteral("Il file non è in formato RTF."));

    // A save that cannot happen says so.
    const QString blocker = mEnv->path(QStringLiteral("plain"));
    // A regular file named "plain" sits where the next save needs a folder, so that save must fail
    // and say so.
    QVERIFY(XeRichTextFile::save(&doc, blocker, XeRichTextFile::PlainText));
    QVERIFY(!XeRichTextFile::save(&doc, blocker + QStringLiteral("/kept.atx"), XeRichTextFile::Atx, &error));
    QCOMPARE(error, QStringLiteral("Errore nel salvataggio del file."));
}

void tst_RichTextFiles::insertFileAtCursor()
{
    QTextDocument part;
    buildSuiteText(part);
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // Both documents hold a different picture under the same resource name "xepict:1": blue here,
    // green in the target.
    part.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("xepict:1")), image);
    QTextImageFormat f;
    f.setName(QStringLiteral("xepict:1"));
    QTextCursor(&part).insertImage(f);
    const QString path = mEnv->path(QStringLiteral("part.atx"));
    QVERIFY(XeRichTextFile::save(&part, path, XeRichTextFile::Atx));

    QTextDocument doc;
    QImage other(2, 2, QImage::Format_RGB32);
    other.fill(Qt::green);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("xepict:1")), other);
    QTextCursor c(&doc);
    c.insertImage(f);
    c.insertText(QStringLiteral("[]"));
    // The target reads picture, "[" and "]", so position 2 is between the brackets.
    c.setPosition(2);
    QVERIFY(XeRichTextFile::insert(c, path, XeRichTextFile::Atx));
    QVERIFY(doc.toPlainText().contains(QStringLiteral("parola calda")));
    // The inserted text keeps its hot word, found again by its id -7.
    QCOMPARE(XeHotWords::findHotWord(&doc, -7).text, QStringLiteral("parola calda"));
    // Both pictures keep their own pixels.
    QStringList names;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    // In document order the target's own picture comes first and the inserted one second, so the
    // first name must still show green and the second blue: the insertion must not overwrite the
    // existing resource.
    QCOMPARE(names.size(), 2);
    QCOMPARE(doc.resource(QTextDocument::ImageResource, QUrl(names[0])).value<QImage>().pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(doc.resource(QTextDocument::ImageResource, QUrl(names[1])).value<QImage>().pixelColor(0, 0), QColor(Qt::blue));

    // Tables come along as tables, their merged cells merged.
    QTextCursor at(&doc);
    at.movePosition(QTextCursor::End);
    // Inserting at the end brings the fixture's two tables as real tables with their spans, such
    // as the cell at row 1, column 0 being two rows tall.
    QVERIFY(XeRichTextFile::insert(at, fixture(QStringLiteral("tables.rtf")), XeRichTextFile::Rtf));
    QCOMPARE(tables(doc).size(), 2);
    QCOMPARE(tables(doc).first()->cellAt(1, 0).rowSpan(), 2);
    QCOMPARE(cellText(tables(doc).first()->cellAt(0, 2)), QStringLiteral("Yellow"));
}

QTEST_MAIN(tst_RichTextFiles)
#include "tst_RichTextFiles.moc"
