// What the suite draws over QTextDocument: paragraph borders and shadows,
// the two-colour character shadow, the second line of a double underline.
#include "TestEnvironment.h"
#include "richtext/XeRichFormat.h"
#include "richtext/XeRichTextPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QTextLayout>
#include <functional>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace XeRichFormat;

namespace {

QImage render(QTextDocument &doc)
{
    doc.setTextWidth(300);
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    XeRichTextPainter::draw(&painter, &doc);
    painter.end();
    return image;
}

void fillText(QTextDocument &doc, const QTextCharFormat &format, const QTextBlockFormat &block = QTextBlockFormat())
{
    doc.clear();
    doc.setDocumentMargin(20);
    QTextCursor c(&doc);
    c.setBlockFormat(block);
    QTextCharFormat f = format;
    f.setFontPointSize(20);
    c.insertText(QStringLiteral("MMMM HHHH"), f);
}

int countPixels(const QImage &image, const std::function<bool(QColor)> &match, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += match(image.pixelColor(x, y));
    return n;
}

bool isDark(QColor c) { return c.lightness() < 100; }

// Text with the given formats in the second cell of a one-row table; returns
// that cell's first block.
QTextBlock fillCell(QTextDocument &doc, const QTextCharFormat &format, const QTextBlockFormat &block)
{
    doc.clear();
    doc.setDocumentMargin(20);
    QTextCursor c(&doc);
    QTextTableFormat table;
    table.setBorder(0);
    table.setCellPadding(4);
    table.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 110)});
    QTextTable *t = c.insertTable(1, 2, table);
    QTextCursor cell = t->cellAt(0, 1).firstCursorPosition();
    cell.setBlockFormat(block);
    QTextCharFormat f = format;
    f.setFontPointSize(16);
    cell.insertText(QStringLiteral("MM HH"), f);
    return cell.block();
}

} // namespace

class tst_RichTextPainter : public QObject
{
    Q_OBJECT
private slots:
    void borderSides_data();
    void borderSides();
    void paragraphShadow();
    void characterShadowUsesBothColours();
    void doubleUnderlineAddsASecondLine_data();
    void doubleUnderlineAddsASecondLine();
    void insideTableCells();
    void aScreenDoesNotLayOutTheWholeText();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_RichTextPainter::borderSides_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("spacing"); // before and after the paragraph
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("left thin") << int(BorderValue::Left) << 0 << 0;
    QTest::newRow("top and bottom thick") << int(BorderValue::Top | BorderValue::Bottom) << 1 << 0;
    QTest::newRow("box double") << 15 << 2 << 0;
    // The space before and after stays outside the box, never inside the lines.
    QTest::newRow("box with spacing") << 15 << 0 << 12;
}

void tst_RichTextPainter::borderSides()
{
    QFETCH(int, sides);
    QFETCH(int, line);
    QFETCH(int, spacing);
    QTextDocument doc;
    QTextBlockFormat block;
    block.setTopMargin(spacing);
    block.setBottomMargin(spacing);
    block.setLeftMargin(30);
    block.setRightMargin(30);
    setBorder(block, makeBorder(sides, line, 0));
    fillText(doc, QTextCharFormat(), block);
    const QImage image = render(doc);
    const QRectF r = doc.documentLayout()->blockBoundingRect(doc.begin());
    const int midY = int(r.center().y());
    const int midX = 250; // right of the text, left of the right indent
    const int left = 20 + 30 - 2, right = 300 - 20 - 30 + 2;
    // Sample a short span across each side's position.
    auto darkAcrossX = [&](int x) { return countPixels(image, isDark, QRect(x - 1, midY, 3, 1)) > 0; };
    auto darkAcrossY = [&](int y) { return countPixels(image, isDark, QRect(midX, y - 1, 1, 3)) > 0; };
    QCOMPARE(darkAcrossX(left), bool(sides & BorderValue::Left));
    QCOMPARE(darkAcrossX(right), bool(sides & BorderValue::Right));
    QCOMPARE(darkAcrossY(int(r.top()) - 1), bool(sides & BorderValue::Top));
    QCOMPARE(darkAcrossY(int(r.bottom()) + 1), bool(sides & BorderValue::Bottom));
    if (line == BorderValue::Double) // a second line three pixels inside
        QVERIFY(countPixels(image, isDark, QRect(left + 3, midY, 1, 1)) == 1);
}

void tst_RichTextPainter::paragraphShadow()
{
    QTextDocument doc;
    QTextBlockFormat block;
    setBorder(block, makeBorder(15, BorderValue::Thin, 1));
    fillText(doc, QTextCharFormat(), block);
    const QImage shaded = render(doc);
    setBorder(block, makeBorder(15, BorderValue::Thin, 0));
    fillText(doc, QTextCharFormat(), block);
    const QImage plain = render(doc);
    auto grey = [](QColor c) { return c == QColor(128, 128, 128); };
    QVERIFY(countPixels(shaded, grey) > 100);
    QCOMPARE(countPixels(plain, grey), 0);
}

void tst_RichTextPainter::characterShadowUsesBothColours()
{
    QTextDocument doc;
    QTextCharFormat f;
    setShadow(f, makeShadow(2, 3, 12, 9)); // red above, blue below
    fillText(doc, f);
    const QImage image = render(doc);
    auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
    QVERIFY(countPixels(image, red) > 20);
    QVERIFY(countPixels(image, blue) > 20);
    // The text itself stays on top, in its own colour.
    QVERIFY(countPixels(image, isDark) > 100);
    fillText(doc, QTextCharFormat());
    QCOMPARE(countPixels(render(doc), red), 0);
}

void tst_RichTextPainter::doubleUnderlineAddsASecondLine_data()
{
    QTest::addColumn<int>("color");
    QTest::newRow("palette black") << 0;
    QTest::newRow("the text's colour") << PaletteSize;
}

void tst_RichTextPainter::doubleUnderlineAddsASecondLine()
{
    QFETCH(int, color);
    QTextDocument doc;
    QTextCharFormat single;
    setUnderline(single, makeUnderline(UnderlineValue::Solid, 0, color));
    fillText(doc, single);
    const QImage one = render(doc);
    QTextCharFormat twice;
    setUnderline(twice, makeUnderline(UnderlineValue::Solid, 1, color));
    fillText(doc, twice);
    const QImage two = render(doc);
    // Only rows below the first underline differ, by a line as long as the text.
    int firstDifferentRow = -1, extra = 0;
    for (int y = 0; y < one.height(); ++y) {
        const int a = countPixels(one, isDark, QRect(0, y, one.width(), 1));
        const int b = countPixels(two, isDark, QRect(0, y, two.width(), 1));
        if (a != b && firstDifferentRow < 0)
            firstDifferentRow = y;
        extra += b - a;
    }
    QVERIFY(firstDifferentRow > 0);
    const QTextLine line = doc.begin().layout()->lineAt(0);
    QVERIFY(firstDifferentRow > doc.begin().layout()->position().y() + line.ascent());
    QVERIFY(extra > 80);
}

void tst_RichTextPainter::insideTableCells()
{
    // Borders and shadows of a paragraph in a cell are drawn round that
    // paragraph, not where the cell's own layout would put it in the text.
    QTextDocument doc;
    QTextBlockFormat boxed;
    setBorder(boxed, makeBorder(15, BorderValue::Thin, 1));
    QTextCharFormat shadowed;
    setShadow(shadowed, makeShadow(2, 3, 12, 9));
    const QTextBlock block = fillCell(doc, shadowed, boxed);
    const QImage image = render(doc);
    const QRectF r = doc.documentLayout()->blockBoundingRect(block);
    QVERIFY(r.left() > 100); // the second cell
    const QRect around = r.adjusted(-6, -6, 6, 6).toAlignedRect();
    auto red = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    auto blue = [](QColor c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; };
    QVERIFY(countPixels(image, red, around) > 20);
    QVERIFY(countPixels(image, blue, around) > 20);
    QCOMPARE(countPixels(image, red), countPixels(image, red, around));
    // The box's sides just outside the cell's text area, which ends well
    // before the text width does.
    const int midY = int(r.center().y());
    QVERIFY(r.right() < 240);
    QVERIFY(countPixels(image, isDark, QRect(int(r.left()) - 3, midY, 3, 1)) > 0);
    QVERIFY(countPixels(image, isDark, QRect(int(r.right()), midY, 4, 1)) > 0);
    QCOMPARE(countPixels(image, isDark, QRect(int(r.right()) + 8, 0, 300 - int(r.right()), image.height())), 0);
    auto grey = [](QColor c) { return c == QColor(128, 128, 128); };
    QVERIFY(countPixels(image, grey, around) > 20);
}

void tst_RichTextPainter::aScreenDoesNotLayOutTheWholeText()
{
    // A long text with a border and a double underline near its end: the
    // first screen draws without laying the rest out.
    QTextDocument doc;
    QTextCursor c(&doc);
    for (int i = 0; i < 3000; ++i)
        c.insertText(QStringLiteral("Riga %1 di un testo lungo.\n").arg(i));
    QTextBlockFormat boxed;
    setBorder(boxed, makeBorder(15, 0, 1));
    c.setBlockFormat(boxed);
    QTextCharFormat doubled;
    setUnderline(doubled, makeUnderline(UnderlineValue::Solid, 1, 9));
    c.insertText(QStringLiteral("Fine"), doubled);
    doc.setTextWidth(300);
    QImage image(320, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    XeRichTextPainter::drawBehind(&painter, &doc, QRectF(0, 0, 320, 200));
    XeRichTextPainter::drawOver(&painter, &doc, QRectF(0, 0, 320, 200));
    painter.end();
    QCOMPARE(doc.lastBlock().layout()->lineCount(), 0);
    QVERIFY(doc.begin().layout()->lineCount() > 0);
}

QTEST_MAIN(tst_RichTextPainter)
#include "tst_RichTextPainter.moc"
