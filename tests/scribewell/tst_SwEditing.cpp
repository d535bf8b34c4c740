// Character formatting, find and symbol insertion on a text, without the
// main window: the rules of the format bar, the F&ormato menu, "Trova" and
// "Inserimento simbolo".

#include "SwCharFormat.h"
#include "SwFind.h"
#include "SwInsert.h"
#include "SwSymbolGrid.h"
#include "frmSymbols.h"
#include "richtext/XeRichFormat.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using SwCharFormat::Attribute;

namespace {

// "Ciao mondo" with "mondo" in `format`, all of it selected.
QTextCursor twoRuns(QTextDocument &doc, const QTextCharFormat &second)
{
    // Builds two runs: "Ciao " at 10 points and "mondo" in a copy of that format merged with
    // `second`, so "mondo" stays at 10 points unless `second` sets its own size; positions 0 to 4
    // are the first run and 5 to 9 the second.
    QTextCursor cursor(&doc);
    QTextCharFormat base;
    base.setFontPointSize(10);
    cursor.insertText(QStringLiteral("Ciao "), base);
    QTextCharFormat other = base;
    other.merge(second);
    cursor.insertText(QStringLiteral("mondo"), other);
    // The returned cursor spans the whole text, which is what the format-bar tests act on.
    cursor.select(QTextCursor::Document);
    return cursor;
}

QTextCursor select(QTextDocument &doc, int from, int to)
{
    // The anchor stays at `from` and the position moves to `to`, so `from == to` gives a collapsed
    // caret.
    QTextCursor cursor(&doc);
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace

// Each private slot is a QtTest case; a slot ending in _data supplies the rows for the slot of the
// same name without the suffix.
class tst_SwEditing : public QObject
{
    Q_OBJECT
private slots:
    void mixedValuesReadAsMixed_data();
    void mixedValuesReadAsMixed();
    void formatBarButtonsComplement();
    void raiseAddsUpAndMixedRaiseStartsAtZero();
    void fontSizeUpAndDown_data();
    void fontSizeUpAndDown();
    void refusedSizeChangesNothing();
    void switchCaseFollowsTheFirstCharacter_data();
    void switchCaseFollowsTheFirstCharacter();
    void clearAttributesKeepsFontAndSize();
    void alignmentOfParagraphs();
    void findForwardBackwardAndAgain_data();
    void findForwardBackwardAndAgain();
    void findProposesShortSelections();
    void symbolGridArrowKeys_data();
    void symbolGridArrowKeys();
    void symbolFontChosenAtStart();
    void symbolsInsertedInTheirFontAndTypingKeepsThePrevious();
    void dateAndTimeText();
};

void tst_SwEditing::mixedValuesReadAsMixed_data()
{
    // `attribute` holds an Attribute cast to int; `uniform` is what the first run alone reads as.
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("uniform");
    QTest::newRow("bold") << int(Attribute::Bold) << 0;
    QTest::newRow("italic") << int(Attribute::Italic) << 0;
    // The first run is 10 points, so size reads 10 on it while bold, italic and raise read 0
    // there.
    QTest::newRow("size") << int(Attribute::Size) << 10;
    QTest::newRow("raise") << int(Attribute::Raise) << 0;
}

void tst_SwEditing::mixedValuesReadAsMixed()
{
    QFETCH(int, attribute);
    QFETCH(int, uniform);
    QTextDocument doc;
    QTextCharFormat second;
    second.setFontWeight(QFont::Bold);
    second.setFontItalic(true);
    second.setFontPointSize(14);
    XeRichFormat::setRaise(second, 4);
    QTextCursor all = twoRuns(doc, second);
    // The second run differs from the first in all four attributes, so over both runs every row
    // reads Mixed.
    QCOMPARE(SwCharFormat::value(all, Attribute(attribute)), SwCharFormat::Mixed);
    // Positions 0 to 4 cover only "Ciao ", whose single format gives a definite value.
    QCOMPARE(SwCharFormat::value(select(doc, 0, 4), Attribute(attribute)), uniform);
    QCOMPARE(SwCharFormat::fontName(all), QString()); // neither run names a font: both ""
}

void tst_SwEditing::formatBarButtonsComplement()
{
    QTextDocument doc;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCursor all = twoRuns(doc, bold);
    // Partly bold: the complement of "mixed" is on.
    SwCharFormat::toggle(all, Attribute::Bold);
    // After the first toggle the whole selection is bold, which reads as -1, not 1; the second
    // toggle turns bold off everywhere, reading 0.
    QCOMPARE(SwCharFormat::value(all, Attribute::Bold), -1);
    SwCharFormat::toggle(all, Attribute::Bold);
    QCOMPARE(SwCharFormat::value(all, Attribute::Bold), 0);
    SwCharFormat::toggle(all, Attribute::Underline);
    // Toggling underline on text with none gives makeUnderline(1, 0, PaletteSize).
    QCOMPARE(SwCharFormat::value(all, Attribute::Underline), XeRichFormat::makeUnderline(1, 0, XeRichFormat::PaletteSize));
    // Toggles change formats only, never the characters.
    QCOMPARE(doc.toPlainText(), QStringLiteral("Ciao mondo"));
}

void tst_SwEditing::raiseAddsUpAndMixedRaiseStartsAtZero()
{
    QTextDocument doc;
    QTextCharFormat raised;
    // Only "mondo" is raised by 6, so the raise over the whole text starts mixed.
    XeRichFormat::setRaise(raised, 6);
    QTextCursor all = twoRuns(doc, raised);
    SwCharFormat::raiseBy(all, 2); // mixed
    // On a mixed raise the first step does not add 2 to either value; the selection reads a
    // uniform 0 after it.
    QCOMPARE(SwCharFormat::value(all, Attribute::Raise), 0);
    SwCharFormat::raiseBy(all, 2);
    SwCharFormat::raiseBy(all, 2);
    // From 0, two steps of 2 give 4, and a step of -2 takes it back to 2.
    QCOMPARE(SwCharFormat::value(all, Attribute::Raise), 4);
    SwCharFormat::raiseBy(all, -2);
    QCOMPARE(SwCharFormat::value(all, Attribute::Raise), 2);
}

void tst_SwEditing::fontSizeUpAndDown_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expected");
    QTest::newRow("grow") << 10 << 10 << 2 << 12;
    QTest::newRow("shrink") << 12 << 12 << -2 << 10;
    // Shrinking stops at 2 points: 2 - 2 would be 0, and the size stays 2.
    QTest::newRow("2 points stay") << 2 << 2 << -2 << 2;
    // When the sizes differ, both rows land two points from 10, the first and smaller size: 10 - 2
    // = 8 and 10 + 2 = 12, and the result is uniform.
    QTest::newRow("mixed shrinks to 8") << 10 << 14 << -2 << 8;
    QTest::newRow("mixed grows to 12") << 10 << 14 << 2 << 12;
}

void tst_SwEditing::fontSizeUpAndDown()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, step);
    QFETCH(int, expected);
    QTextDocument doc;
    QTextCursor all(&doc);
    QTextCharFormat f;
    f.setFontPointSize(first);
    all.insertText(QStringLiteral("ab"), f);
    f.setFontPointSize(second);
    all.insertText(QStringLiteral("cd"), f);
    all.select(QTextCursor::Document);
    SwCharFormat::growBy(all, step);
    // The size reads as a single value, so growBy wrote the same size to both runs.
    QCOMPARE(SwCharFormat::value(all, Attribute::Size), expected);
}

void tst_SwEditing::refusedSizeChangesNothing()
{
    QTextDocument doc;
    // An empty merged format leaves both runs at the 10 points twoRuns sets.
    QTextCursor all = twoRuns(doc, QTextCharFormat());
    // Empty, non-numeric, zero, negative and too large input each make setFontSize return false;
    // the failure message names the refused input.
    for (const char *typed : {"", "abc", "0", "-4", "5000"})
        QVERIFY2(!SwCharFormat::setFontSize(all, QString::fromLatin1(typed)), typed);
    // After every refusal the size is still 10, so a refused call writes nothing.
    QCOMPARE(SwCharFormat::value(all, Attribute::Size), 10);
    // Surrounding spaces are accepted and the number inside them applied.
    QVERIFY(SwCharFormat::setFontSize(all, QStringLiteral(" 18 ")));
    QCOMPARE(SwCharFormat::value(all, Attribute::Size), 18);
}

void tst_SwEditing::switchCaseFollowsTheFirstCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only the first character decides: lower case turns the whole text to upper case, anything
    // else, a digit included, turns it to lower case.
    QTest::newRow("a: upper") << "abc Def" << "ABC DEF";
    QTest::newRow("A: lower") << "Abc Def" << "abc def";
    QTest::newRow("digit: lower") << "1 ABC" << "1 abc";
    // The rule covers accented letters as well as ASCII ones.
    QTest::newRow("accented: upper") << "èra" << "ÈRA";
}

void tst_SwEditing::switchCaseFollowsTheFirstCharacter()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The first two characters are bold and the rest plain, to check that the case change keeps
    // each character's own format.
    cursor.insertText(text.left(2), bold);
    cursor.insertText(text.mid(2), QTextCharFormat());
    cursor.select(QTextCursor::Document);
    SwCharFormat::switchCase(cursor);
    QCOMPARE(doc.toPlainText(), expected);
    // The bold boundary at position 2 survives the rewrite.
    QCOMPARE(SwCharFormat::value(select(doc, 0, 2), Attribute::Bold), -1); // formats stay
    QCOMPARE(SwCharFormat::value(select(doc, 2, 3), Attribute::Bold), 0);
    // The cursor still selects the whole rewritten text.
    QCOMPARE(cursor.selectedText(), expected);
}

void tst_SwEditing::clearAttributesKeepsFontAndSize()
{
    QTextDocument doc;
    QTextCharFormat loud;
    loud.setFontWeight(QFont::Bold);
    loud.setFontItalic(true);
    loud.setFontStrikeOut(true);
    loud.setForeground(Qt::red);
    loud.setFontFamilies(QStringList{QStringLiteral("Courier New")});
    XeRichFormat::setUnderline(loud, XeRichFormat::makeUnderline(2, 1, 3));
    XeRichFormat::setShadow(loud, XeRichFormat::makeShadow(1, 1, 15, 8));
    XeRichFormat::setRaise(loud, 4);
    QTextCursor all = twoRuns(doc, loud);
    // Only "mondo" carries the loud attributes, so each check below reads 0 rather than Mixed only
    // if that run was cleared.
    SwCharFormat::clearAttributes(all);
    for (Attribute a : {Attribute::Bold, Attribute::Italic, Attribute::Strike, Attribute::Color, Attribute::Underline,
                        Attribute::Shadow, Attribute::Raise})
        QCOMPARE(SwCharFormat::value(all, a), 0);
    // Positions 6 to 8 lie inside "mondo", the only run given a font family, and that family
    // survives the clearing.
    QCOMPARE(SwCharFormat::fontName(select(doc, 6, 8)), QStringLiteral("Courier New"));
    QCOMPARE(SwCharFormat::value(all, Attribute::Size), 10);
}

void tst_SwEditing::alignmentOfParagraphs()
{
    QTextDocument doc;
    // setPlainText makes one paragraph per line: "uno" at 0 to 2, "due" at 4 to 6, "tre" at 8 to
    // 10.
    doc.setPlainText(QStringLiteral("uno\ndue\ntre"));
    // A one-character selection still sets the alignment of the whole paragraph it lies in.
    QTextCursor first = select(doc, 0, 1);
    SwCharFormat::setAlignment(first, 2);
    QCOMPARE(SwCharFormat::alignment(first), 2);
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    // The first paragraph now differs from the other two, so the whole text reads MixedAlignment.
    QCOMPARE(SwCharFormat::alignment(all), SwCharFormat::MixedAlignment);
    SwCharFormat::setAlignment(all, 1);
    QCOMPARE(SwCharFormat::alignment(all), 1);
    SwCharFormat::setAlignment(all, 3);
    // A collapsed caret at 5, inside "due", reads the alignment of its paragraph.
    QCOMPARE(SwCharFormat::alignment(select(doc, 5, 5)), 3);
}

void tst_SwEditing::findForwardBackwardAndAgain_data()
{
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("again");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("expected");
    // "Casa casa CASA casa": matches at 0, 5, 10, 15.
    QTest::newRow("forward from 0") << true << false << false << 0 << 0;
    // With `again` the caret selects the current match, and the search starts past it, finding 5.
    QTest::newRow("forward again passes the match") << true << false << true << 0 << 5;
    // Matching case skips "Casa" and "CASA", so after the match at 5 the next lower-case one is at
    // 15.
    QTest::newRow("forward, case") << true << true << true << 5 << 15;
    QTest::newRow("backward from the current match") << false << false << true << 10 << 5;
    // Backward from a collapsed caret at 15 does not return the match starting there; the
    // lower-case match before it is at 5.
    QTest::newRow("backward, case") << false << true << false << 15 << 5;
    // The search does not wrap: forward past the last match returns -1.
    QTest::newRow("nothing after the last") << true << false << true << 15 << -1;
}

void tst_SwEditing::findForwardBackwardAndAgain()
{
    QFETCH(bool, forward);
    QFETCH(bool, matchCase);
    QFETCH(bool, again);
    QFETCH(int, caret);
    QFETCH(int, expected);
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Casa casa CASA casa"));
    SwFindState state;
    state.text = QStringLiteral("casa");
    state.forward = forward;
    state.matchCase = matchCase;
    // With `again`, the selection spans one match length (4) from the caret, as a previous find
    // leaves it.
    const QTextCursor at = select(doc, caret, caret + (again ? 4 : 0));
    // The last argument false makes startPosition start from the caret.
    QCOMPARE(SwFind::search(at, state, SwFind::startPosition(at, state, again, false)), expected);
    // From the start of the text, whatever the caret.
    QCOMPARE(SwFind::search(at, state, SwFind::startPosition(at, state, again, true)),
             forward ? (matchCase ? 5 : 0) : 15);
}

void tst_SwEditing::findProposesShortSelections()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("una parola\nseconda riga lunga lunga lunghissima"));
    // Positions 4 to 10 select exactly "parola", which is proposed as the search text.
    QCOMPARE(SwFind::proposal(select(doc, 4, 10)), QStringLiteral("parola"));
    QCOMPARE(SwFind::proposal(select(doc, 4, 4)), QString());
    QCOMPARE(SwFind::proposal(select(doc, 11, 45)), QString()); // 30 characters or more
    QCOMPARE(SwFind::proposal(select(doc, 4, 15)), QString());  // across paragraphs
}

void tst_SwEditing::symbolGridArrowKeys_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // A grid row holds 28 cells: up from 30 gives 30 - 28 = 2, down from 195 gives 223, and the
    // cells run from 0 to 223.
    QTest::newRow("left") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("left at 0") << 0 << int(Qt::Key_Left) << 0;
    QTest::newRow("up") << 30 << int(Qt::Key_Up) << 2;
    // 27 is the last cell of the first row, so up has nowhere to go and the selection stays.
    QTest::newRow("up in the first row") << 27 << int(Qt::Key_Up) << 27;
    QTest::newRow("right") << 222 << int(Qt::Key_Right) << 223;
    QTest::newRow("right at the last") << 223 << int(Qt::Key_Right) << 223;
    QTest::newRow("down") << 195 << int(Qt::Key_Down) << 223;
    // 196 + 28 = 224 lies past the last cell, so down from the last row leaves the selection where
    // it was.
    QTest::newRow("down in the last row") << 196 << int(Qt::Key_Down) << 196;
}

void tst_SwEditing::symbolGridArrowKeys()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    QCOMPARE(SwSymbolGrid::moved(from, key), to);
    SwSymbolGrid grid;
    grid.select(from);
    // A real key press on the widget, so its key handling must agree with `moved`.
    QTest::keyClick(&grid, Qt::Key(key));
    QCOMPARE(grid.selected(), to);
}

void tst_SwEditing::symbolFontChosenAtStart()
{
    // Returns the index of the "symbol" entry when there is one, otherwise 0, and -1 for an empty
    // list.
    QCOMPARE(frmSymbols::initialFamily({"Arial", "symbol", "Times"}), 1);
    QCOMPARE(frmSymbols::initialFamily({"Arial", "Times"}), 0);
    QCOMPARE(frmSymbols::initialFamily({}), -1);
    // At both ends the character is the index plus 32; cell 96 is the exception checked below.
    QCOMPARE(SwSymbolGrid::character(0), QChar(32));
    QCOMPARE(SwSymbolGrid::character(223), QChar(255));
    QCOMPARE(SwSymbolGrid::character(128 - 32), QChar(0x20AC)); // the euro sign
}

void tst_SwEditing::symbolsInsertedInTheirFontAndTypingKeepsThePrevious()
{
    QTextDocument doc;
    QTextCursor cursor(&doc);
    QTextCharFormat arial;
    arial.setFontFamilies(QStringList{QStringLiteral("Arial")});
    cursor.insertText(QStringLiteral("ab"), arial);
    cursor.setPosition(1);
    cursor.setPosition(2, QTextCursor::KeepAnchor); // "b" selected: replaced
    // The first symbol replaces the selected "b" and the second follows it, both in the Symbol
    // family.
    SwInsert::symbol(cursor, QChar(0xB1), QStringLiteral("Symbol"));
    SwInsert::symbol(cursor, QChar(0xB0), QStringLiteral("Symbol"));
    // Plain typing after the symbols goes back to the Arial format the text had before them.
    cursor.insertText(QStringLiteral("c"));
    QCOMPARE(doc.toPlainText(), QString::fromUtf8("a±°c"));
    QCOMPARE(SwCharFormat::fontName(select(doc, 1, 3)), QStringLiteral("Symbol"));
    QCOMPARE(SwCharFormat::fontName(select(doc, 3, 4)), QStringLiteral("Arial"));
}

void tst_SwEditing::dateAndTimeText()
{
    // The time comes first as hours:minutes, then day-month-year joined by hyphens, each field but
    // the year zero-padded to two digits, and a trailing space ends the text.
    QCOMPARE(SwInsert::dateTimeText(QDateTime(QDate(2026, 3, 7), QTime(9, 5))), QStringLiteral("09:05 07-03-2026 "));
}

// QTEST_MAIN supplies main() with an application object; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_SwEditing)
#include "tst_SwEditing.moc"
