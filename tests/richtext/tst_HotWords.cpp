// Hot words and anchors: tagging, finding, listing, removing, and keeping
// them through a save and load.
#include "TestEnvironment.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichFormat.h"
#include "richtext/XeRichTextFile.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace XeRichFormat;

namespace {

// Gives a cursor anchored at from with its position at to, so it selects the characters from
// through to - 1; when from equals to nothing is selected, which the no-selection row of
// refusedIds relies on.
QTextCursor select(QTextDocument &doc, int from, int to)
{
    QTextCursor c(&doc);
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    return c;
}

} // namespace

// Each slot builds its own QTextDocument from plain text, so every position below is a character
// offset into the string it sets, with a paragraph break counting as one character.
class tst_HotWords : public QObject
{
    Q_OBJECT
private slots:
    void tagAndFind();
    void refusedIds_data();
    void refusedIds();
    void formattingInsideAHotWordKeepsItWhole();
    void removeLeavesOthers();
    void anchorsAndFreeNumber();
    void survivesAtxSaveAndLoad();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_HotWords::tagAndFind()
{
    TestEnvironment env;
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("Vai al capitolo due oppure al tre."));
    // Positions 7 to 19 cover "capitolo due", 12 characters; hotWords lists ranges in document
    // order as id, start, length and text, so this one reads {12, 7, 12, "capitolo due"}.
    QTextCursor a = select(doc, 7, 19);
    QVERIFY(XeHotWords::setHotWord(a, 12));
    QTextCursor b = select(doc, 27, 33);
    // The largest int is accepted as an id, the same as a small one.
    QVERIFY(XeHotWords::setHotWord(b, 2147483647));
    QCOMPARE(XeHotWords::hotWords(&doc),
             (QList<XeHotWords::Range>{{12, 7, 12, QStringLiteral("capitolo due")},
                                       {2147483647, 27, 6, QStringLiteral("al tre")}}));
    QCOMPARE(XeHotWords::findHotWord(&doc, 12).start, 7);
    // An id with no range in the text comes back with a length of 0.
    QCOMPARE(XeHotWords::findHotWord(&doc, 99).length, 0);
    QCOMPARE(XeHotWords::hotWordAt(&doc, 7), 12);
    QCOMPARE(XeHotWords::hotWordAt(&doc, 18), 12);
    // Position 19 is one past the last tagged character, so it reads 0 there, as untagged position
    // 0 does.
    QCOMPARE(XeHotWords::hotWordAt(&doc, 19), 0);
    QCOMPARE(XeHotWords::hotWordAt(&doc, 0), 0);
}

// Each row is an id and whether the cursor selects anything: ids 0 and NullLink are refused even
// with a selection, while the id 5 is refused only because nothing is selected.
void tst_HotWords::refusedIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("withSelection");
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("smallest 32-bit") << int(NullLink) << true;
    QTest::newRow("no selection") << 5 << false;
}

void tst_HotWords::refusedIds()
{
    QFETCH(int, id);
    QFETCH(bool, withSelection);
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("parola"));
    QTextCursor c = select(doc, withSelection ? 0 : 3, 3);
    QVERIFY(!XeHotWords::setHotWord(c, id));
    QVERIFY(XeHotWords::hotWords(&doc).isEmpty());
    // The same cursor must also be refused for an anchor, 1001 in the rows with a selection and 1
    // in the row without one, and neither call may leave an anchor behind.
    QVERIFY(!XeHotWords::setAnchor(c, withSelection ? 1001 : 1));
    QVERIFY(XeHotWords::anchors(&doc).isEmpty());
}

void tst_HotWords::formattingInsideAHotWordKeepsItWhole()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("uno due tre\nquattro"));
    // Positions 4 to 15 of "uno due tre\nquattro" are "due tre\nqua": the range starts
    // mid-paragraph and ends three characters into the next one.
    QTextCursor c = select(doc, 4, 15);
    QVERIFY(XeHotWords::setHotWord(c, 3));
    // Making the "u" of "due" bold splits the tagged run into fragments with different formats.
    QTextCursor bold = select(doc, 5, 6);
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(f);
    // Bold splits the run, the paragraph end splits the text: still one.
    const QList<XeHotWords::Range> words = XeHotWords::hotWords(&doc);
    QCOMPARE(words.size(), 1);
    QCOMPARE(words[0].text, QStringLiteral("due tre\nqua"));
    // The paragraph break inside the range counts as one character: 3 + 1 + 3 + 1 + 3 = 11.
    QCOMPARE(words[0].length, 11);
    // removeHotWord counts removed ranges, not fragments, so the tag spread over several runs and
    // two paragraphs counts once; removing it leaves the text as it was.
    QCOMPARE(XeHotWords::removeHotWord(&doc, 3), 1);
    QVERIFY(XeHotWords::hotWords(&doc).isEmpty());
    QCOMPARE(doc.toPlainText(), QStringLiteral("uno due tre\nquattro"));
}

void tst_HotWords::removeLeavesOthers()
{
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("aa bb cc dd"));
    // Ids 1, 2 and 1 go on "aa", "bb" and "cc", so id 1 has two separate ranges.
    for (auto [from, id] : {std::pair{0, 1}, {3, 2}, {6, 1}}) {
        QTextCursor c = select(doc, from, from + 2);
        QVERIFY(XeHotWords::setHotWord(c, id));
    }
    QTextCursor anchor = select(doc, 9, 11);
    // Anchor 1 shares its number with hot word 1 but must be untouched when that hot word is
    // removed.
    QVERIFY(XeHotWords::setAnchor(anchor, 1));
    // Both "aa" and "cc" carry id 1, so two ranges go and only "bb" with id 2 stays.
    QCOMPARE(XeHotWords::removeHotWord(&doc, 1), 2);
    QCOMPARE(XeHotWords::hotWords(&doc), (QList<XeHotWords::Range>{{2, 3, 2, QStringLiteral("bb")}}));
    QCOMPARE(XeHotWords::anchors(&doc).size(), 1);
    // Once id 1 is gone, a second removal finds nothing and returns 0.
    QCOMPARE(XeHotWords::removeHotWord(&doc, 1), 0);
}

void tst_HotWords::anchorsAndFreeNumber()
{
    QTextDocument doc;
    // 1100 characters give the last loop room for a one-character range for each number up to
    // MaxAnchor.
    doc.setPlainText(QStringLiteral("x").repeated(1100));
    QCOMPARE(XeHotWords::firstFreeAnchor(&doc), 1);
    for (int n : {1, 2, 4}) {
        QTextCursor c = select(doc, n * 2, n * 2 + 1);
        QVERIFY(XeHotWords::setAnchor(c, n));
    }
    // Anchors 1, 2 and 4 are taken, so the smallest free number is 3; after 2 is removed it
    // becomes 2.
    QCOMPARE(XeHotWords::firstFreeAnchor(&doc), 3);
    QCOMPARE(XeHotWords::findAnchor(&doc, 4).start, 8);
    QCOMPARE(XeHotWords::anchorAt(&doc, 8), 4);
    QCOMPARE(XeHotWords::removeAnchor(&doc, 2), 1);
    QCOMPARE(XeHotWords::firstFreeAnchor(&doc), 2);
    // Every number taken: none is free.
    for (int n = 1; n <= MaxAnchor; ++n) {
        QTextCursor c = select(doc, n, n + 1);
        QVERIFY(XeHotWords::setAnchor(c, n));
    }
    QCOMPARE(XeHotWords::firstFreeAnchor(&doc), 0);
}

void tst_HotWords::survivesAtxSaveAndLoad()
{
    TestEnvironment env;
    QTextDocument doc;
    // The braces and backslash are characters RTF has to escape, and the tags sit on and after
    // them: the hot word at 6..17 is "{paragrafo}" and the anchor at 19..26 is "secondo", in the
    // second paragraph.
    doc.setPlainText(QStringLiteral("Primo {paragrafo}\\\nsecondo paragrafo"));
    QTextCursor h = select(doc, 6, 17);
    // A negative id is accepted for a hot word.
    QVERIFY(XeHotWords::setHotWord(h, -5));
    QTextCursor a = select(doc, 19, 26);
    QVERIFY(XeHotWords::setAnchor(a, 7));
    QTextCursor both = select(doc, 0, 5);
    // The first five characters carry hot word 9 and anchor 8 at once, so both tags must survive
    // on the same run.
    QVERIFY(XeHotWords::setHotWord(both, 9));
    QVERIFY(XeHotWords::setAnchor(both, 8));
    const QString path = env.path(QStringLiteral("testo.atx"));
    QVERIFY(XeRichTextFile::save(&doc, path, XeRichTextFile::Atx));
    QTextDocument again;
    QVERIFY(XeRichTextFile::load(&again, path, XeRichTextFile::Atx));
    QCOMPARE(again.toPlainText(), doc.toPlainText());
    QCOMPARE(XeHotWords::hotWords(&again), XeHotWords::hotWords(&doc));
    QCOMPARE(XeHotWords::anchors(&again), XeHotWords::anchors(&doc));
}

QTEST_MAIN(tst_HotWords)
#include "tst_HotWords.moc"
