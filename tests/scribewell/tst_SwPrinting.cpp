// Printing: the margin fields (typed either way, shown the Italian way,
// raised to what the printer cannot print), page ranges checked against
// the text before anything prints, a three-page text printed to PDF (all
// pages and ranges, counted with pdfinfo), the margins measured on a page
// turned into a picture with pdftoppm, and the preview drawn like the page.

#include "SwPrintSettings.h"
#include "TestEnvironment.h"
#include "frmPrint.h"
#include "richtext/XeRichTextFile.h"
#include "ui/ScriptedUiServices.h"

#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Both the dialog's caption and the expected messages use this title.
const QString kTitle = QStringLiteral("Arvendo Scribewell");

// A4 with the printer unable to print 0,5 cm round the edge.
SwPageMetrics a4WithEdge()
{
    SwPageMetrics m;
    // Sizes are in units of which 567 make a centimetre, as the frame check below uses, so 284 is
    // about half a centimetre and the printable area is the page less that edge on each side.
    m.pageWidth = 11906;
    m.pageHeight = 16838;
    m.leftOffset = m.topOffset = 284;
    m.printableWidth = m.pageWidth - 2 * 284;
    m.printableHeight = m.pageHeight - 2 * 284;
    return m;
}

// Returns -1 when pdfinfo fails, takes over 30 seconds or prints no "Pages:" line; otherwise it
// returns the page count it reports.
int pdfPages(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return -1;
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Page `page` (from 1) of the PDF as a grey picture at `dpi`.
QImage pdfPage(const QString &pdf, int page, int dpi)
{
    // With the same first and last page and -singlefile, pdftoppm writes exactly base plus ".png";
    // a failed run gives a null image.
    const QString base = pdf + QStringLiteral(".page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(page),
                                              QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile"),
                                              QStringLiteral("-png"), pdf, base});
    if (!render.waitForFinished(30000) || render.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".png"));
}

// The rectangle holding every dark pixel.
QRect inked(const QImage &image)
{
    // Starts from a null rectangle, which united with the first dark pixel becomes that pixel, so
    // a page with no pixel darker than grey 128 gives an invalid rectangle.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

struct PrintRun
{
    TestEnvironment env;
    ScriptedUiServices ui;
    // A high-resolution A4 portrait printer writing a PDF into the test environment, so nothing
    // reaches a real printer.
    QPrinter printer{QPrinter::HighResolution};
    QTextDocument text;
    SwPrintSettings settings;
    QString pdf;

    std::unique_ptr<frmPrint> dialog;

    PrintRun()
    {
        pdf = env.path(QStringLiteral("stampa.pdf"));
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    bool load(const QString &name)
    {
        // The file's format is worked out from the fixture's own path before loading.
        const QString path = QStringLiteral(ARVENDO_FIXTURES "/") + name;
        return XeRichTextFile::load(&text, path, XeRichTextFile::formatOfFile(path));
    }
    // A fresh print dialog on the text.
    frmPrint &open()
    {
        // Replacing the pointer destroys any earlier dialog; each new one works on the run's
        // printer, text and settings.
        dialog = std::make_unique<frmPrint>(ui, kTitle, printer, text, settings);
        return *dialog;
    }
    static void setField(frmPrint &dialog, const char *name, const QString &value)
    {
        dialog.findChild<QLineEdit *>(QLatin1String(name))->setText(value);
    }
    static void chooseRange(frmPrint &dialog, const QString &from, const QString &to)
    {
        // The range option is chosen before the fields are filled: Text1 holds the first page and
        // Text2 the last.
        dialog.findChild<QRadioButton *>(QStringLiteral("optRange"))->setChecked(true);
        setField(dialog, "Text1", from);
        setField(dialog, "Text2", to);
    }
};

} // namespace

class tst_SwPrinting : public QObject
{
    Q_OBJECT
private slots:
    void marginFields_data();
    void marginFields();
    void marginsAreRaisedToWhatThePrinterCannotPrint();
    void rangesTheTextCannotPrint_data();
    void rangesTheTextCannotPrint();
    void threePagesToPdf_data();
    void threePagesToPdf();
    void wrongRangePrintsNothingAndSaysWhy_data();
    void wrongRangePrintsNothingAndSaysWhy();
    void marginsOnThePrintedPage();
    void previewShowsWhatPrints();
    void badMarginIsSaid();
    void aBorderStartingAPageStaysOnIt();

private:
    TestEnvironment mEnv;
};

void tst_SwPrinting::marginFields_data()
{
    QTest::addColumn<QString>("typed");
    // Either separator is accepted and blanks are trimmed, and an accepted value is shown with a
    // comma and two decimals; negatives, a second separator, thousands grouping, words and empty
    // text are refused.
    QTest::addColumn<double>("value"); // -1: refused
    QTest::addColumn<QString>("shown");
    QTest::newRow("comma") << "2,5" << 2.5 << "2,50";
    QTest::newRow("point") << "2.5" << 2.5 << "2,50";
    QTest::newRow("whole, blanks") << " 3 " << 3.0 << "3,00";
    QTest::newRow("two decimals") << "0,42" << 0.42 << "0,42";
    QTest::newRow("trailing separator") << "1." << 1.0 << "1,00";
    QTest::newRow("negative") << "-1" << -1.0 << "";
    QTest::newRow("two separators") << "1,2,3" << -1.0 << "";
    QTest::newRow("thousands") << "1.000,5" << -1.0 << "";
    QTest::newRow("letters") << "due" << -1.0 << "";
    QTest::newRow("empty") << "" << -1.0 << "";
}

void tst_SwPrinting::marginFields()
{
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, shown);
    // An empty optional is a refusal, so the shown text is only checked for accepted values.
    const auto read = SwPrintSettings::parseCentimetres(typed);
    QCOMPARE(read.has_value(), value >= 0);
    if (read) {
        QCOMPARE(*read, value);
        QCOMPARE(SwPrintSettings::formatCentimetres(*read), shown);
    }
}

void tst_SwPrinting::marginsAreRaisedToWhatThePrinterCannotPrint()
{
    const SwPageMetrics page = a4WithEdge();
    // The margins go left, top, right, bottom; left 0.2 and right 0.0 are raised to the
    // unprintable edge, and since 284 units need not be exactly 0.5 cm they are compared as shown
    // text, while top and bottom stay as given.
    const SwMargins m = SwPrintSettings::validated({0.2, 3.0, 0.0, 0.5}, page);
    QCOMPARE(SwPrintSettings::formatCentimetres(m.left), QStringLiteral("0,50"));
    QCOMPARE(m.top, 3.0);
    QCOMPARE(SwPrintSettings::formatCentimetres(m.right), QStringLiteral("0,50"));
    QCOMPARE(m.bottom, 0.5);
    // The frame follows, and is proposed again the next time.
    SwPrintSettings settings;
    // The text width is the page less both side margins: 11906 − 1418 − 1134 = 9354; margins of 10
    // and 11 cm, below, take 11907 units, one more than the page is wide, so setFrame refuses
    // them.
    QVERIFY(settings.setFrame({2.5, 2.0, 2.0, 2.0}, page));
    QCOMPARE(settings.docWidth, 11906 - qRound(2.5 * 567) - 2 * 567);
    // The margins proposed from the stored width come back as they were entered.
    const SwMargins again = settings.proposedMargins(page, settings.docWidth);
    QCOMPARE(SwPrintSettings::formatCentimetres(again.left), QStringLiteral("2,50"));
    QCOMPARE(SwPrintSettings::formatCentimetres(again.right), QStringLiteral("2,00"));
    QCOMPARE(SwPrintSettings::formatCentimetres(again.bottom), QStringLiteral("2,00"));
    // No room left for the text.
    QVERIFY(!settings.setFrame({10.0, 2.0, 11.0, 2.0}, page));
}

void tst_SwPrinting::rangesTheTextCannotPrint_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("corrected");
    using F = SwPrintSettings::RangeFault;
    QTest::newRow("all, whatever the fields hold") << true << 9 << 2 << int(F::None) << 0;
    QTest::newRow("2 to the end") << false << 2 << -1 << int(F::None) << 0;
    QTest::newRow("to beyond the end") << false << 2 << 9 << int(F::None) << 0;
    // A first page beyond the end becomes 3, the last page; 0 becomes 1; a last page before the
    // first, including any value below -1, becomes the first page.
    QTest::newRow("from beyond the end") << false << 5 << -1 << int(F::FromBeyondEnd) << 3;
    QTest::newRow("from 0") << false << 0 << 2 << int(F::FromBelowOne) << 1;
    QTest::newRow("reversed") << false << 3 << 2 << int(F::ToBeforeFrom) << 3;
    QTest::newRow("to below -1") << false << 2 << -4 << int(F::ToBeforeFrom) << 2;
}

void tst_SwPrinting::rangesTheTextCannotPrint()
{
    QFETCH(bool, all);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, fault);
    QFETCH(int, corrected);
    SwPrintSettings settings;
    settings.setPages(all, from, to);
    const SwPrintSettings::RangeCheck check = settings.checkRange(3);
    QCOMPARE(int(check.fault), fault);
    // The corrected value means something only when there is a fault.
    if (check.fault != SwPrintSettings::RangeFault::None)
        QCOMPARE(check.correctedValue, corrected);
}

void tst_SwPrinting::threePagesToPdf_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("pages");
    // With "Tutte" the fields hold a reversed range that must be ignored, and 3 to 7 is cut to the
    // one page that exists.
    QTest::newRow("Tutte") << true << "3" << "2" << 3;
    QTest::newRow("1 to -1 is all") << false << "1" << "-1" << 3;
    QTest::newRow("2 to the end") << false << "2" << "-1" << 2;
    QTest::newRow("2 to 2") << false << "2" << "2" << 1;
    QTest::newRow("3 to beyond") << false << "3" << "7" << 1;
}

void tst_SwPrinting::threePagesToPdf()
{
    QFETCH(bool, all);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, pages);
    PrintRun run;
    QVERIFY(run.load(QStringLiteral("decorated.atx")));
    frmPrint &dialog = run.open();
    // For "Tutte" the fields are filled but the range option is not chosen, so the test shows that
    // they are ignored.
    if (all) {
        PrintRun::setField(dialog, "Text1", from);
        PrintRun::setField(dialog, "Text2", to);
    } else {
        PrintRun::chooseRange(dialog, from, to);
    }
    QVERIFY(dialog.print());
    QCOMPARE(pdfPages(run.pdf), pages);
    // A correct range prints with no message.
    QVERIFY(run.ui.transcript().isEmpty());
}

void tst_SwPrinting::wrongRangePrintsNothingAndSaysWhy_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("corrected");
    QTest::addColumn<QString>("message");
    QTest::newRow("from beyond the end") << "5" << "-1" << "Text1" << "3"
                                         << "Il testo ha 3 pagine: la stampa non può iniziare dopo l'ultima.";
    QTest::newRow("reversed") << "3" << "2" << "Text2" << "3" << "L'ultima pagina da stampare non può precedere la prima.";
    // "tre" is no number, so the first page is reset to 1.
    QTest::newRow("not a number") << "tre" << "-1" << "Text1" << "1" << "La prima pagina del testo è la pagina 1.";
}

void tst_SwPrinting::wrongRangePrintsNothingAndSaysWhy()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, field);
    QFETCH(QString, corrected);
    QFETCH(QString, message);
    PrintRun run;
    QVERIFY(run.load(QStringLiteral("decorated.atx")));
    // Each attempt opens a fresh dialog, so both preview and print meet the same wrong range and
    // must each correct the field and warn once.
    for (int attempt = 0; attempt < 2; ++attempt) { // "Anteprima", then "&Stampa"
        frmPrint &dialog = run.open();
        PrintRun::chooseRange(dialog, from, to);
        if (attempt == 0)
            dialog.preview();
        else
            QVERIFY(!dialog.print());
        QCOMPARE(dialog.findChild<QLineEdit *>(field)->text(), corrected);
        QCOMPARE(run.ui.transcript(), QStringList{QStringLiteral("MESSAGE warning %1 | %2").arg(kTitle, message)});
        run.ui.clearTranscript();
    }
    // Neither attempt may have written the PDF.
    QVERIFY(!QFile::exists(run.pdf));
}

void tst_SwPrinting::marginsOnThePrintedPage()
{
    PrintRun run;
    // Left-aligned lines of capitals fill the frame's top left corner.
    QTextCursor c(&run.text);
    QTextCharFormat f;
    f.setFontPointSize(12);
    for (int i = 0; i < 10; ++i)
        c.insertText(QStringLiteral("HHHHHHHH HHHHHHHH\n"), f);
    frmPrint &dialog = run.open();
    // The left margin is typed with a point and the top one with a comma; after printing, the left
    // one is shown again the Italian way.
    PrintRun::setField(dialog, "Text3", QStringLiteral("3.5"));
    PrintRun::setField(dialog, "Text4", QStringLiteral("5,0"));
    QVERIFY(dialog.print());
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("Text3"))->text(), QStringLiteral("3,50"));
    const QImage page = pdfPage(run.pdf, 1, 72);
    QVERIFY(!page.isNull());
    QCOMPARE(page.width(), 595); // A4 at 72 dots an inch
    const QRect ink = inked(page);
    // At 72 dots an inch a centimetre is about 28.35 dots, so the ink should start about 99 dots
    // from the left and about 142 from the top.
    const double dotsPerCm = 72 / 2.54;
    QVERIFY2(qAbs(ink.left() - 3.5 * dotsPerCm) <= 3, qPrintable(QString::number(ink.left())));
    // The capitals start below the line's top by the font's ascent less their height.
    QVERIFY2(ink.top() >= 5.0 * dotsPerCm - 1 && ink.top() <= 5.0 * dotsPerCm + 6, qPrintable(QString::number(ink.top())));
}

void tst_SwPrinting::previewShowsWhatPrints()
{
    PrintRun run;
    QVERIFY(run.load(QStringLiteral("decorated.atx")));
    frmPrint &dialog = run.open();
    PrintRun::chooseRange(dialog, QStringLiteral("2"), QStringLiteral("3"));
    dialog.preview();
    // The preview's first page is text page 2 of 3, as the label says.
    QCOMPARE(dialog.previewPage(), 1);
    QCOMPARE(dialog.pageLabel(), QStringLiteral("Pag.: 2  di: 3"));
    const QImage preview = dialog.fullPage();
    QVERIFY(dialog.print());
    // The first printed page is the previewed one, at the preview's size.
    const QImage printed = pdfPage(run.pdf, 1, 96);
    // (the page's size in whole points may round a pixel away)
    QVERIFY(qAbs(printed.width() - preview.width()) <= 1 && qAbs(printed.height() - preview.height()) <= 1);
    const QRect a = inked(preview);
    const QRect b = inked(printed);
    // A valid box rules out an empty preview matching an empty print.
    QVERIFY(a.isValid());
    for (int d : {a.left() - b.left(), a.top() - b.top(), a.right() - b.right(), a.bottom() - b.bottom()})
        QVERIFY2(qAbs(d) <= 3, qPrintable(QStringLiteral("preview %1,%2 %3x%4 printed %5,%6 %7x%8")
                                              .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
                                              .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height())));
}

void tst_SwPrinting::badMarginIsSaid()
{
    PrintRun run;
    QVERIFY(run.load(QStringLiteral("decorated.atx")));
    frmPrint &dialog = run.open();
    // Text5 is a margin field, and a word there stops printing with one warning and no PDF.
    PrintRun::setField(dialog, "Text5", QStringLiteral("due"));
    QVERIFY(!dialog.print());
    QCOMPARE(run.ui.transcript(),
             QStringList{QStringLiteral("MESSAGE warning %1 | Il margine indicato non è valido: indicare i centimetri, per esempio 2,50.").arg(kTitle)});
    QVERIFY(!QFile::exists(run.pdf));
}

void tst_SwPrinting::aBorderStartingAPageStaysOnIt()
{
    PrintRun run;
    QVERIFY(run.load(QStringLiteral("decorated.atx")));
    frmPrint &dialog = run.open();
    PrintRun::setField(dialog, "Text4", QStringLiteral("2"));
    QVERIFY(dialog.print());
    const double dotsPerCm = 72 / 2.54;
    // Page 1 holds four short paragraphs: nothing of page 2 at its foot.
    const QRect first = inked(pdfPage(run.pdf, 1, 72));
    // A4 is 842 points high, so ink that ends above 421 dots shows that page 2 did not spill onto
    // the foot of page 1.
    QVERIFY2(first.bottom() < 842 / 2, qPrintable(QString::number(first.bottom())));
    // Page 2 opens with the top line of its paragraph's box.
    const QImage second = pdfPage(run.pdf, 2, 72);
    const QRect ink = inked(second);
    // The top margin of 2 cm is about 57 dots, and page 2's first ink must be within 2 dots of it.
    QVERIFY2(qAbs(ink.top() - 2 * dotsPerCm) <= 2, qPrintable(QString::number(ink.top())));
    // Counting the dark pixels along the first inked row tells a box's straight top line, which
    // covers more than half the width, from the tops of letters.
    int dark = 0;
    for (int x = ink.left(); x <= ink.right(); ++x)
        dark += qGray(second.pixel(x, ink.top())) < 128;
    QVERIFY2(dark > ink.width() / 2, "the first inked row is the box's top line");
}

QTEST_MAIN(tst_SwPrinting)
#include "tst_SwPrinting.moc"
