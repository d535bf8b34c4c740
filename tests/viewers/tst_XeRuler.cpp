// The ruler over a text editor: marker drags change the paragraph's
// indents (the left marker's two halves differently) within their limits,
// clicks add and remove tabs, the tab-kind box cycles, the tab-step button
// and the document-width marker change the document.

#include "TestEnvironment.h"
#include "XeRuler.h"
#include "richtext/XeParagraphFormat.h"
#include "richtext/XeRichFormat.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

using Attribute = XeParagraphFormat::Attribute;
using Marker = XeRuler::Marker;

namespace {

// Puts a ruler above a text editor in a shown window. attach comes after the window is exposed, so
// marker positions come from the laid-out ruler.
struct Bench
{
    QWidget window;
    XeRuler *ruler = new XeRuler;
    QTextEdit *editor = new QTextEdit;

    Bench()
    {
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(ruler);
        column->addWidget(editor);
        editor->setPlainText(QStringLiteral("Un paragrafo di prova.\nUn altro."));
        window.resize(700, 300);
        window.show();
        // qFatal ends the whole test program, since no check can run without a shown window.
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("window not shown");
        ruler->attach(editor);
    }
    // value and set act in twips on the paragraph that holds the editor's cursor.
    int value(Attribute a) const { return XeParagraphFormat::value(editor->textCursor(), a); }
    void set(Attribute a, int twips)
    {
        QTextCursor c = editor->textCursor();
        XeParagraphFormat::setValue(c, a, twips);
    }
    // Presses at `from` and releases `dx` pixels to the right.
    void drag(QPoint from, int dx)
    {
        QTest::mousePress(ruler, Qt::LeftButton, {}, from);
        // The halfway move gives the ruler a move event between the press and the release.
        QTest::mouseMove(ruler, from + QPoint(dx / 2, 0));
        QTest::mouseMove(ruler, from + QPoint(dx, 0));
        QTest::mouseRelease(ruler, Qt::LeftButton, {}, from + QPoint(dx, 0));
    }
    // Points near the marker's top or bottom edge. For a marker 10 pixels high from y 0, the
    // centre is y 4, the upper point y 0 and the lower point y 8.
    QPoint upperHalf(Marker m) const { return ruler->markerRect(m).center() - QPoint(0, ruler->markerRect(m).height() / 2 - 1); }
    QPoint lowerHalf(Marker m) const { return ruler->markerRect(m).center() + QPoint(0, ruler->markerRect(m).height() / 2 - 1); }
};

} // namespace

class tst_XeRuler : public QObject
{
    Q_OBJECT
private slots:
    void markersFollowTheParagraph();
    void indentDrags_data();
    void indentDrags();
    void rightIndentStopsShortOfTheLeftMarkers();
    void leftMarkerStopsAtTheTextEdge();
    void clicksAddAndRemoveTabs();
    void tabKindCyclesBack();
    void tabStepButton();
    void documentWidthDrag();
    void withoutAnEditorNothingHappens();

private:
    TestEnvironment mEnv;
};

void tst_XeRuler::markersFollowTheParagraph()
{
    Bench b;
    const int origin = b.ruler->origin();
    // Marker rects start HalfMarker to the left of their position, so each marker is centred on
    // it.
    QCOMPARE(b.ruler->markerRect(Marker::Left).left(), origin - XeRuler::HalfMarker);
    b.set(Attribute::LeftIndent, 567 * 2);
    b.set(Attribute::FirstLineIndent, -300);
    // At 15 twips a pixel, a 1134-twip indent is 75.6 pixels, rounded to 76. The first line's -300
    // is relative to the left indent: 834 twips, or 56 pixels.
    QCOMPARE(b.ruler->markerRect(Marker::Left).left(), origin + qRound(567 * 2 / 15.0) - XeRuler::HalfMarker);
    QCOMPARE(b.ruler->markerRect(Marker::FirstLine).left(), origin + qRound((567 * 2 - 300) / 15.0) - XeRuler::HalfMarker);
    const int width = XeRichFormat::documentWidth(b.editor->document());
    // With no right indent, the right marker sits at the document width.
    QCOMPARE(b.ruler->markerRect(Marker::Right).left(), origin + qRound(width / 15.0) - XeRuler::HalfMarker);
    // The caret in the other paragraph: its own values.
    b.editor->moveCursor(QTextCursor::End);
    QCOMPARE(b.ruler->markerRect(Marker::Left).left(), origin - XeRuler::HalfMarker);
}

void tst_XeRuler::indentDrags_data()
{
    QTest::addColumn<int>("marker");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("firstLine");
    QTest::addColumn<int>("right");
    // Each drag is 38 pixels (570 twips) to the right, from left 1134,
    // first line 0, right 600.
    QTest::newRow("first line") << int(Marker::FirstLine) << true << 1134 << 570 << 600;
    // The upper half moves only the left indent. The first-line indent is relative to it, so -570
    // keeps the first line where it was.
    QTest::newRow("left, upper half: the first line stays") << int(Marker::Left) << true << 1134 + 570 << -570 << 600;
    // The lower half moves both: the left indent grows by 570 and the first line keeps its
    // relative 0.
    QTest::newRow("left, lower half: both move") << int(Marker::Left) << false << 1134 + 570 << 0 << 600;
    // Dragging the right marker 38 pixels left widens the right indent by 570 twips.
    QTest::newRow("right indent, to the left") << int(Marker::Right) << true << 1134 << 0 << 600 + 570;
}

void tst_XeRuler::indentDrags()
{
    QFETCH(int, marker);
    QFETCH(bool, upper);
    QFETCH(int, left);
    QFETCH(int, firstLine);
    QFETCH(int, right);
    Bench b;
    b.set(Attribute::LeftIndent, 1134);
    b.set(Attribute::RightIndent, 600);
    const Marker m = Marker(marker);
    // Only the right marker is dragged leftward.
    b.drag(upper ? b.upperHalf(m) : b.lowerHalf(m), marker == int(Marker::Right) ? -38 : 38);
    QCOMPARE(b.value(Attribute::LeftIndent), left);
    QCOMPARE(b.value(Attribute::FirstLineIndent), firstLine);
    QCOMPARE(b.value(Attribute::RightIndent), right);
}

void tst_XeRuler::rightIndentStopsShortOfTheLeftMarkers()
{
    Bench b;
    b.set(Attribute::LeftIndent, 1500);
    b.set(Attribute::FirstLineIndent, 600); // the first line lies further right
    const QRect first = b.ruler->markerRect(Marker::FirstLine);
    // The 2000-pixel drag would cross both left markers. The right marker stops MinimumGap pixels
    // past the first-line marker, which is the further right of the two.
    b.drag(b.upperHalf(Marker::Right), -2000);
    QCOMPARE(b.ruler->markerRect(Marker::Right).left(), first.left() + XeRuler::MinimumGap);
    const int width = XeRichFormat::documentWidth(b.editor->document());
    // Turns that marker's centre back into twips from the text origin; the right indent is
    // measured back from the document width.
    const int rightEdge = (first.left() + XeRuler::MinimumGap + XeRuler::HalfMarker - b.ruler->origin()) * 15;
    QCOMPARE(b.value(Attribute::RightIndent), width - rightEdge);
}

void tst_XeRuler::leftMarkerStopsAtTheTextEdge()
{
    Bench b;
    b.set(Attribute::LeftIndent, 600);
    // From 600 twips (40 pixels), a 300-pixel drag left would pass the origin, so both indents
    // stop at 0.
    b.drag(b.lowerHalf(Marker::Left), -300);
    QCOMPARE(b.value(Attribute::LeftIndent), 0);
    QCOMPARE(b.value(Attribute::FirstLineIndent), 0);
}

void tst_XeRuler::clicksAddAndRemoveTabs()
{
    Bench b;
    const int origin = b.ruler->origin();
    // 100 pixels from the origin is 1500 twips. With no tab kind chosen yet, the tab is kind 0.
    const QPoint at(origin + 100, 12);
    QTest::mouseClick(b.ruler, Qt::LeftButton, {}, at);
    QCOMPARE(XeParagraphFormat::tabs(b.editor->textCursor()), (QList<XeParagraphFormat::Tab>{{1500, 0}}));
    // A centred tab next.
    QTest::mouseClick(b.ruler, Qt::LeftButton, {}, b.ruler->tabKindBox().center());
    // This click is 160 pixels from the origin (2400 twips), with the kind that the box click
    // moved to 1.
    QTest::mouseClick(b.ruler, Qt::LeftButton, {}, at + QPoint(60, 0));
    QCOMPARE(XeParagraphFormat::tabs(b.editor->textCursor()), (QList<XeParagraphFormat::Tab>{{1500, 0}, {2400, 1}}));
    // A right click near a tab removes it; far from every tab, nothing.
    QTest::mouseClick(b.ruler, Qt::RightButton, {}, at + QPoint(2, 0));
    QCOMPARE(XeParagraphFormat::tabs(b.editor->textCursor()), (QList<XeParagraphFormat::Tab>{{2400, 1}}));
    // 300 pixels is 4500 twips, far from the remaining 2400-twip tab.
    QTest::mouseClick(b.ruler, Qt::RightButton, {}, at + QPoint(200, 0));
    QCOMPARE(XeParagraphFormat::tabs(b.editor->textCursor()).size(), 1);
}

void tst_XeRuler::tabKindCyclesBack()
{
    Bench b;
    QCOMPARE(b.ruler->nextTabKind(), 0);
    for (int expected : {1, 2, 0}) {
        QTest::mouseClick(b.ruler, Qt::LeftButton, {}, b.ruler->tabKindBox().center());
        QCOMPARE(b.ruler->nextTabKind(), expected);
    }
    // Clicks on the kind box add no tab.
    QVERIFY(XeParagraphFormat::tabs(b.editor->textCursor()).isEmpty());
}

void tst_XeRuler::tabStepButton()
{
    Bench b;
    XeParagraphFormat::setTabStep(b.editor->document(), 720);
    const QRect button = b.ruler->tabStepButton();
    // The button's right end raises the step by 30 twips. Its left end lowers it by 30, twice
    // here, so 750 becomes 690.
    QTest::mouseClick(b.ruler, Qt::LeftButton, {}, QPoint(button.right() - 1, button.center().y()));
    QCOMPARE(XeParagraphFormat::tabStep(b.editor->document()), 750);
    QTest::mouseClick(b.ruler, Qt::LeftButton, {}, QPoint(button.left() + 1, button.center().y()));
    QTest::mouseClick(b.ruler, Qt::LeftButton, {}, QPoint(button.left() + 1, button.center().y()));
    QCOMPARE(XeParagraphFormat::tabStep(b.editor->document()), 690);
}

void tst_XeRuler::documentWidthDrag()
{
    Bench b;
    b.set(Attribute::RightIndent, 300);
    QSignalSpy changed(b.ruler, &XeRuler::documentWidthChanged);
    const int width = XeRichFormat::documentWidth(b.editor->document());
    // 20 pixels left takes 300 twips off the width and emits one signal.
    b.drag(b.ruler->markerRect(Marker::DocumentWidth).center(), -20);
    QCOMPARE(XeRichFormat::documentWidth(b.editor->document()), width - 300);
    QCOMPARE(changed.count(), 1);
    // The right indent is from the width: it keeps its value.
    QCOMPARE(b.value(Attribute::RightIndent), 300);
    // The width change marks the document modified.
    QVERIFY(b.editor->document()->isModified());
}

void tst_XeRuler::withoutAnEditorNothingHappens()
{
    Bench b;
    b.ruler->attach(nullptr);
    // Without an editor the ruler is disabled, so the click below adds no tab even after the
    // editor is attached again.
    QVERIFY(!b.ruler->isEnabled());
    QTest::mouseClick(b.ruler, Qt::LeftButton, {}, QPoint(200, 12));
    b.ruler->attach(b.editor);
    QVERIFY(XeParagraphFormat::tabs(b.editor->textCursor()).isEmpty());
    // A text edit that goes away leaves the ruler without one.
    delete b.editor;
    // Cleared so that nothing in Bench reaches the deleted editor.
    b.editor = nullptr;
    QVERIFY(!b.ruler->editor());
    QVERIFY(!b.ruler->isEnabled());
}

QTEST_MAIN(tst_XeRuler)
#include "tst_XeRuler.moc"
