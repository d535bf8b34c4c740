/*
 * Data-driven checks of the number and date helpers: the text a stored number gets, integer
 * parsing with hex and octal prefixes, half-to-even rounding, pattern formatting of numbers and
 * dates, and picking one language's part of a tagged text or file name. Each test slot reads the
 * rows of its matching _data slot through QFETCH, so a row added to a table runs with no other
 * change. The expected strings follow Italian conventions: a dot groups thousands, a comma marks
 * decimals, and month and weekday names are Italian.
 */
#include "TestEnvironment.h"
#include "XeFormat.h"
#include "XeLanguage.h"
#include "XeNumber.h"

#include <QTest>

// QTest runs each slot once per row of the slot with the same name plus _data.
class tst_XeNumberFormat : public QObject
{
    Q_OBJECT
private slots:
    void storedNumberText_data();
    void storedNumberText();
    void parseInteger_data();
    void parseInteger();
    void roundHalfEven_data();
    void roundHalfEven();
    void numberPatterns_data();
    void numberPatterns();
    void datePatterns_data();
    void datePatterns();
    void languages_data();
    void languages();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_XeNumberFormat::storedNumberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // A leading blank stands where a minus sign would, so 120 gives " 120" and -50 gives "-50",
    // both four characters wide.
    QTest::newRow("positive") << 120.0 << " 120";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative") << -50.0 << "-50";
    QTest::newRow("fraction") << 1.5 << " 1.5";
    QTest::newRow("negative fraction") << -0.25 << "-0.25";
}

void tst_XeNumberFormat::storedNumberText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(XeNumber::toText(value), text);
    // The integer overload is checked only for whole values; for 1.5, qint64(1.5) is 1, the test
    // fails and only the double overload is compared.
    if (value == qint64(value))
        QCOMPARE(XeNumber::toText(qint64(value)), text);
}

void tst_XeNumberFormat::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("value");
    // A leading blank is accepted, matching the text toText produces above.
    QTest::newRow("decimal with blank") << " 120" << true << qint64(120);
    QTest::newRow("negative") << "-50" << true << qint64(-50);
    // &H marks hexadecimal and &O octal, in either case; &H00008000 is 0x8000, 32768, and a
    // trailing & is allowed.
    QTest::newRow("hex colour") << "&H00008000" << true << qint64(32768);
    QTest::newRow("hex lower case, trailing &") << "&hff&" << true << qint64(255);
    // The digit count sets the width: up to four hex digits are read as 16-bit, so FFFF is -1,
    // eight as 32-bit, so FFFFFFFF is also -1, and nine are rejected.
    QTest::newRow("short hex is 16-bit") << "&HFFFF" << true << qint64(-1);
    QTest::newRow("long hex is 32-bit") << "&HFFFFFFFF" << true << qint64(-1);
    QTest::newRow("octal") << "&O17" << true << qint64(15);
    // Fractional text is accepted and rounded half to even, 2.5 to 2 and 3.5 to 4.
    QTest::newRow("half to even down") << "2.5" << true << qint64(2);
    QTest::newRow("half to even up") << "3.5" << true << qint64(4);
    QTest::newRow("words") << "abc" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("hex without digits") << "&H" << false << qint64(0);
    // Any leftover character after the number makes the whole text invalid.
    QTest::newRow("trailing garbage") << "12abc" << false << qint64(0);
    QTest::newRow("hex too long") << "&H1FFFFFFFF" << false << qint64(0);
}

void tst_XeNumberFormat::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, value);
    const auto parsed = XeNumber::parseInteger(text);
    // The optional is dereferenced only for valid rows, so the 0 in invalid rows is never
    // compared.
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(*parsed, value);
}

void tst_XeNumberFormat::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("expected");
    // Exact halves go to the even neighbour: 0.5 to 0, 1.5 to 2, -2.5 to -2; 2.6 is no half and
    // rounds to 3.
    QTest::newRow("0.5") << 0.5 << 0 << 0.0;
    QTest::newRow("1.5") << 1.5 << 0 << 2.0;
    QTest::newRow("-2.5") << -2.5 << 0 << -2.0;
    QTest::newRow("2.675 at 2") << 2.665 << 2 << 2.66;
    QTest::newRow("not a half") << 2.6 << 0 << 3.0;
}

void tst_XeNumberFormat::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, expected);
    // QCOMPARE on doubles compares fuzzily, so results need only be very close to the expected
    // values.
    QCOMPARE(XeNumber::roundHalfEven(value, decimals), expected);
}

void tst_XeNumberFormat::numberPatterns_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // In a pattern # is an optional digit, 0 a required one, ',' a grouping point and '.' the
    // decimal point; 12345.5 with ##,##0.### gives 12.345,5, with trailing decimal zeros dropped,
    // and 3.0 gives 3.
    QTest::newRow("KB with grouping") << 12345.5 << "##,##0.###" << "12.345,5";
    QTest::newRow("KB small") << 0.25 << "##,##0.###" << "0,25";
    QTest::newRow("KB whole") << 3.0 << "##,##0.###" << "3";
    // Three # after the point cap decimals at three: 1.23456 becomes 1,235.
    QTest::newRow("MB three decimals") << 1.23456 << "###,##0.###" << "1,235";
    QTest::newRow("millions") << 1234567.0 << "###,###,##0" << "1.234.567";
    QTest::newRow("fixed two decimals") << 2.5 << "##0.00" << "2,50";
    QTest::newRow("one decimal seconds") << 12.345 << "0.0" << "12,3";
    // A leading 0 sets a minimum width equal to the pattern's digit count: 0## pads 7 to 007, 0###
    // pads 12 to 0012, and 12345 is not cut.
    QTest::newRow("three digits") << 7.0 << "0##" << "007";
    QTest::newRow("at least four digits") << 12.0 << "0###" << "0012";
    QTest::newRow("four digits stays wider") << 12345.0 << "0###" << "12345";
    QTest::newRow("two digits") << 3.0 << "0#" << "03";
    QTest::newRow("plain 0") << 42.0 << "0" << "42";
    QTest::newRow("0000") << 1.0 << "0000" << "0001";
    QTest::newRow("negative") << -1234.0 << "##,##0" << "-1.234";
    // Rounding to decimals is half to even as well: 0.0625 at three decimals gives 0,062.
    QTest::newRow("half even on decimals") << 0.0625 << "0.000" << "0,062";
    // Characters that are no pattern symbol, here " KB", are copied unchanged.
    QTest::newRow("suffix copied") << 5.0 << "0 KB" << "5 KB";
}

void tst_XeNumberFormat::numberPatterns()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(XeFormat::number(value, pattern), expected);
}

void tst_XeNumberFormat::datePatterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // d and dd are the day, mmmm the month name, yy and yyyy the year, and mm reads as minutes
    // right after an hour, as month otherwise.
    QTest::newRow("long date") << "d mmmm yyyy" << "5 marzo 2026";
    QTest::newRow("short date") << "dd/mm/yy" << "05/03/26";
    QTest::newRow("full year") << "dd/mm/yyyy" << "05/03/2026";
    QTest::newRow("minutes after hours") << "hh:mm" << "09:07";
    // The first mm follows hh and gives minutes; the second follows dd and gives the month again.
    QTest::newRow("minutes then month") << "hh:mm dd-mm-yyyy" << "09:07 05-03-2026";
    QTest::newRow("time with dots") << "dd/mm/yy hh.mm.ss" << "05/03/26 09.07.04";
    QTest::newRow("year only") << "yy" << "26";
    QTest::newRow("weekday") << "dddd d" << QString::fromUtf8("giovedì 5");
}

void tst_XeNumberFormat::datePatterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    // Day, month, hour, minute and second are all single-digit, so the padding of dd, mm, hh and
    // ss shows in every row.
    const QDateTime when(QDate(2026, 3, 5), QTime(9, 7, 4));
    QCOMPARE(XeFormat::dateTime(when, pattern), expected);
}

void tst_XeNumberFormat::languages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");
    // Code 1 picks the [ITA] part and 2 the [ENG] part; 0 and a language with no part fall back to
    // the first part, and untagged text comes back as is.
    QTest::newRow("untagged") << "Ciao" << 2 << "Ciao";
    QTest::newRow("english part") << "[ITA]Ciao[ENG]Hello" << 2 << "Hello";
    QTest::newRow("italian part") << "[ITA]Ciao[ENG]Hello" << 1 << "Ciao";
    QTest::newRow("no choice reads italian") << "[ITA]Ciao[ENG]Hello" << 0 << "Ciao";
    QTest::newRow("missing language falls back to first") << "[ITA]Ciao[ENG]Hello" << 4 << "Ciao";
}

void tst_XeNumberFormat::languages()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QFETCH(QString, expected);
    QCOMPARE(XeLanguage::LocalizedText(text, code), expected);
    // In file names the [ITA] tag is swapped for the chosen language's: [ENG] for 2, [DEU] for 4,
    // while 0 and 1 keep [ITA]; code 4 changes the name even though the sample text has no part
    // for it.
    QCOMPARE(XeLanguage::LocalizedFile(QStringLiteral("Prodotti[ITA].txt"), code),
             code == 2 ? QStringLiteral("Prodotti[ENG].txt")
                       : code == 4 ? QStringLiteral("Prodotti[DEU].txt") : QStringLiteral("Prodotti[ITA].txt"));
}

// QTEST_GUILESS_MAIN builds main on a QCoreApplication, so no display is needed; the .moc include
// supplies the meta-object for the Q_OBJECT class defined here.
QTEST_GUILESS_MAIN(tst_XeNumberFormat)
#include "tst_XeNumberFormat.moc"
