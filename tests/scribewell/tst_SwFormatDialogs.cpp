// The paragraph, shadow and underline dialogs: what each opens with, what
// its controls make of the selection, and that the values survive an
// ".atx" save and reopen; the palette dialog's choice and cancel.

#include "SwCharFormat.h"
#include "SwColorSwatch.h"
#include "SwTextEdit.h"
#include "TestEnvironment.h"
#include "XeColor.h"
#include "frmAtxBorder.h"
#include "frmColor16.h"
#include "frmShadow.h"
#include "frmUnderline.h"
#include "richtext/XeParagraphFormat.h"
#include "richtext/XeRichFormat.h"
#include "richtext/XeRichTextFile.h"
#include "ui/ScriptedUiServices.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QApplication>

using namespace XeRichFormat;
using Attribute = XeParagraphFormat::Attribute;

namespace {

// Three paragraphs; the cursor selects the first two.
QTextCursor threeParagraphs(QTextDocument &doc)
{
    // insertText turns each newline into a paragraph break, so the document has three blocks.
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Primo paragrafo con un po' di testo.\nSecondo paragrafo.\nTerzo paragrafo."));
    c.setPosition(0);
    // The selection ends three characters into the second paragraph, so it touches the first two
    // paragraphs and leaves the third outside.
    c.setPosition(doc.findBlockByNumber(1).position() + 3, QTextCursor::KeepAnchor);
    return c;
}

// The text saved as ".atx" and read back, the same selection made on it.
std::unique_ptr<QTextDocument> reopened(const QTextDocument &doc, const QTextCursor &selection, QTextCursor *again)
{
    // A failed save or load returns nullptr, which every caller checks with QVERIFY before using
    // the cursor.
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("prova.atx"));
    if (!XeRichTextFile::save(&doc, path, XeRichTextFile::Atx))
        return nullptr;
    auto out = std::make_unique<QTextDocument>();
    if (!XeRichTextFile::load(out.get(), path, XeRichTextFile::Atx))
        return nullptr;
    *again = QTextCursor(out.get());
    again->setPosition(selection.selectionStart());
    again->setPosition(selection.selectionEnd(), QTextCursor::KeepAnchor);
    return out;
}

template <typename T>
T *child(QObject *parent, const QString &name)
{
    // A missing child stops the whole run with qFatal naming it, instead of a later null
    // dereference.
    T *found = parent->findChild<T *>(name);
    if (!found)
        qFatal("missing %s", qPrintable(name));
    return found;
}

} // namespace

class tst_SwFormatDialogs : public QObject
{
    Q_OBJECT
private slots:
    void paragraphValuesRoundTrip_data();
    void paragraphValuesRoundTrip();
    void paragraphOpensMixedAsZeroAndOkAppliesIt();
    void paragraphOpensWithTheSelection();
    void shadowValuesRoundTrip_data();
    void shadowValuesRoundTrip();
    void shadowOpensMixedColourAsBlack();
    void underlineValuesRoundTrip_data();
    void underlineValuesRoundTrip();
    void paletteChoiceAndCancel();

private:
    TestEnvironment mEnv;
};

void tst_SwFormatDialogs::paragraphValuesRoundTrip_data()
{
    // The spin values are twips, as the pixelsToTwips check on the preview shows.
    QTest::addColumn<QList<int>>("spins"); // before, after, line spacing, left, right, first line
    // `sides` is a bit mask in the order of sideNames: 1 left, 2 right, 4 top, 8 bottom, so 15
    // checks all four; `line` indexes thin, thick, double.
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("indents and spacing") << QList<int>{120, 240, 0, 570, 280, 300} << 0 << 0 << false;
    // A negative first-line indent against a left indent of 720 gives a hanging first line.
    QTest::newRow("hanging first line") << QList<int>{0, 0, 0, 720, 0, -360} << 0 << 0 << false;
    QTest::newRow("line spacing") << QList<int>{0, 0, 480, 0, 0, 0} << 0 << 0 << false;
    QTest::newRow("box, double, shadow") << QList<int>{60, 60, 0, 0, 0, 0} << 15 << 2 << true;
    QTest::newRow("top and bottom thick") << QList<int>{0, 0, 0, 150, 150, 0} << int(BorderValue::Top | BorderValue::Bottom) << 1 << false;
    // The shadow is kept even with no side checked: the border becomes makeBorder(0, 0, 1).
    QTest::newRow("shadow without a side") << QList<int>{0, 0, 0, 0, 0, 0} << 0 << 0 << true;
}

void tst_SwFormatDialogs::paragraphValuesRoundTrip()
{
    QFETCH(QList<int>, spins);
    QFETCH(int, sides);
    QFETCH(int, line);
    QFETCH(bool, shadow);
    QTextDocument doc;
    QTextCursor selection = threeParagraphs(doc);
    frmAtxBorder dialog(selection);
    const char *names[] = {"txtBefore", "txtAfter", "txtLineSpacing", "txtLeft", "txtRight", "txtFirstLine"};
    for (int i = 0; i < 6; ++i)
        child<QSpinBox>(&dialog, QLatin1String(names[i]))->setValue(spins.at(i));
    const char *sideNames[] = {"chkLeft", "chkRight", "chkTop", "chkBottom"};
    for (int i = 0; i < 4; ++i)
        child<QCheckBox>(&dialog, QLatin1String(sideNames[i]))->setChecked(sides & (1 << i));
    const char *lineNames[] = {"optThin", "optThick", "optDouble"};
    child<QRadioButton>(&dialog, QLatin1String(lineNames[line]))->setChecked(true);
    child<QCheckBox>(&dialog, QStringLiteral("chkShadow"))->setChecked(shadow);

    // The preview's middle paragraph shows the values as they are set.
    const QTextBlock sample = dialog.preview()->document()->findBlockByNumber(1);
    // The preview takes each control's value as it changes, before anything is applied.
    QCOMPARE(border(sample.blockFormat()), makeBorder(sides, line, shadow ? 1 : 0));
    // The preview margin is in pixels, so it is converted back to twips to compare with the spin
    // value.
    QCOMPARE(XeRichFormat::pixelsToTwips(sample.blockFormat().leftMargin()), spins.at(3));

    // apply writes the dialog's values onto the selected paragraphs; the document is then saved
    // and reloaded to check the file keeps them.
    frmAtxBorder::apply(selection, dialog.values());
    QTextCursor again;
    const auto back = reopened(doc, selection, &again);
    QVERIFY(back);
    const Attribute order[] = {Attribute::SpaceBefore, Attribute::SpaceAfter, Attribute::LineSpacing,
                               Attribute::LeftIndent, Attribute::RightIndent, Attribute::FirstLineIndent};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(XeParagraphFormat::value(again, order[i]), spins.at(i));
    QCOMPARE(XeParagraphFormat::value(again, Attribute::Border), makeBorder(sides, line, shadow ? 1 : 0));
    // The paragraph outside the selection kept its own values.
    QTextCursor third(back->findBlockByNumber(2));
    // Left indent and border, both untouched, read 0 in the third paragraph.
    QCOMPARE(XeParagraphFormat::value(third, Attribute::LeftIndent), 0);
    QCOMPARE(XeParagraphFormat::value(third, Attribute::Border), 0);
}

void tst_SwFormatDialogs::paragraphOpensMixedAsZeroAndOkAppliesIt()
{
    QTextDocument doc;
    QTextCursor selection = threeParagraphs(doc);
    // Only the first paragraph gets these values, so the selection's left indent and border differ
    // between its two paragraphs.
    QTextCursor first(doc.begin());
    XeParagraphFormat::setValue(first, Attribute::LeftIndent, 600);
    XeParagraphFormat::setValue(first, Attribute::Border, makeBorder(15, 0, 0));
    QCOMPARE(XeParagraphFormat::value(selection, Attribute::LeftIndent), XeParagraphFormat::MixedIndent);
    frmAtxBorder dialog(selection);
    // A mixed indent opens as 0 and a mixed border with its sides unchecked.
    QCOMPARE(child<QSpinBox>(&dialog, QStringLiteral("txtLeft"))->value(), 0);
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("chkLeft"))->isChecked());
    // Applying the opened values writes those zeros to both paragraphs, replacing the mixed state.
    frmAtxBorder::apply(selection, dialog.values());
    QCOMPARE(XeParagraphFormat::value(selection, Attribute::LeftIndent), 0);
    QCOMPARE(XeParagraphFormat::value(selection, Attribute::Border), 0);
}

void tst_SwFormatDialogs::paragraphOpensWithTheSelection()
{
    QTextDocument doc;
    QTextCursor selection = threeParagraphs(doc);
    // Both selected paragraphs get the same values, so they read as uniform and fill the controls.
    XeParagraphFormat::setValue(selection, Attribute::FirstLineIndent, -300);
    // Only the bottom side, line index 1 (the thick radio button) and a shadow.
    XeParagraphFormat::setValue(selection, Attribute::Border, makeBorder(BorderValue::Bottom, 1, 1));
    frmAtxBorder dialog(selection);
    QCOMPARE(child<QSpinBox>(&dialog, QStringLiteral("txtFirstLine"))->value(), -300);
    QVERIFY(child<QCheckBox>(&dialog, QStringLiteral("chkBottom"))->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, QStringLiteral("chkTop"))->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, QStringLiteral("optThick"))->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, QStringLiteral("chkShadow"))->isChecked());
    // Only the first-line indent may be negative.
    QCOMPARE(child<QSpinBox>(&dialog, QStringLiteral("txtLeft"))->minimum(), 0);
    // The values the dialog returns carry the -300 unchanged.
    QCOMPARE(dialog.values().firstLineIndent, -300);
}

void tst_SwFormatDialogs::shadowValuesRoundTrip_data()
{
    // Upper and lower shadow sizes with a palette index for each colour, plus the text colour
    // picked in the standard colour dialog.
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upperColor");
    QTest::addColumn<int>("lowerColor");
    QTest::addColumn<QColor>("text");
    QTest::newRow("the button's shadow") << 1 << 1 << 15 << 8 << QColor(Qt::black);
    QTest::newRow("thick, coloured, red text") << 14 << 3 << 12 << 1 << QColor(200, 0, 0);
    QTest::newRow("lower only") << 0 << 2 << 0 << 9 << QColor(0, 0, 128);
    QTest::newRow("none") << 0 << 0 << 0 << 0 << QColor(Qt::black);
}

void tst_SwFormatDialogs::shadowValuesRoundTrip()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(int, upperColor);
    QFETCH(int, lowerColor);
    QFETCH(QColor, text);
    QTextDocument doc;
    QTextCursor selection = threeParagraphs(doc);
    ScriptedUiServices ui;
    // The queued answer is what the colour request from the text swatch returns.
    ui.queueAnswer(text.name());
    frmShadow dialog(ui, selection, 0xFFFFFF);
    child<QSpinBox>(&dialog, QStringLiteral("txtUpper"))->setValue(upper);
    child<QSpinBox>(&dialog, QStringLiteral("txtLower"))->setValue(lower);
    child<SwColorSwatch>(&dialog, QStringLiteral("lblUpperColor"))->setIndex(upperColor);
    child<SwColorSwatch>(&dialog, QStringLiteral("lblLowerColor"))->setIndex(lowerColor);
    child<SwColorSwatch>(&dialog, QStringLiteral("lblTextColor"))->click(); // the standard colour dialog
    // The transcript's first entry records the request: the dialog opened at #000000 and the
    // queued answer came back.
    QCOMPARE(ui.transcript().value(0), QStringLiteral("COLOR #000000 -> %1").arg(text.name()));
    QTextCursor sample(dialog.preview()->document());
    sample.select(QTextCursor::Document);
    // The preview's text takes the chosen colour, compared in the form XeColor::toStored gives.
    QCOMPARE(SwCharFormat::value(sample, SwCharFormat::Attribute::Color), XeColor::toStored(text));

    frmShadow::apply(selection, dialog.values());
    QTextCursor again;
    const auto back = reopened(doc, selection, &again);
    QVERIFY(back);
    // Sizes and colour indices come back together as one makeShadow value after the save and
    // reload.
    QCOMPARE(SwCharFormat::value(again, SwCharFormat::Attribute::Shadow), makeShadow(upper, lower, upperColor, lowerColor));
    QCOMPARE(SwCharFormat::value(again, SwCharFormat::Attribute::Color), XeColor::toStored(text));
}

void tst_SwFormatDialogs::shadowOpensMixedColourAsBlack()
{
    QTextDocument doc;
    QTextCursor selection = threeParagraphs(doc);
    QTextCursor part(&doc);
    part.setPosition(0);
    part.setPosition(5, QTextCursor::KeepAnchor);
    // Only the first five characters get blue and a shadow, so across the selection both are
    // mixed.
    SwCharFormat::setValue(part, SwCharFormat::Attribute::Color, XeColor::toStored(QColor(0, 0, 255)));
    SwCharFormat::setValue(part, SwCharFormat::Attribute::Shadow, makeShadow(2, 2, 1, 1));
    ScriptedUiServices ui;
    frmShadow dialog(ui, selection, SwCharFormat::Mixed);
    // A mixed colour opens as black and a mixed shadow with its upper size at 0.
    QCOMPARE(child<SwColorSwatch>(&dialog, QStringLiteral("lblTextColor"))->color(), QColor(Qt::black));
    QCOMPARE(child<QSpinBox>(&dialog, QStringLiteral("txtUpper"))->value(), 0);
    QCOMPARE(dialog.preview()->palette().color(QPalette::Base), QColor(Qt::white));
    frmShadow::apply(selection, dialog.values());
    // Applying the values as opened writes 0 for colour and shadow across the whole selection, the
    // blue part included.
    QCOMPARE(SwCharFormat::value(selection, SwCharFormat::Attribute::Color), 0);
    QCOMPARE(SwCharFormat::value(selection, SwCharFormat::Attribute::Shadow), 0);
}

void tst_SwFormatDialogs::underlineValuesRoundTrip_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("isDouble");
    QTest::addColumn<int>("color"); // 16: the text's own
    // Kind 0 expects 0, whatever `isDouble` and `color` hold.
    QTest::newRow("none") << 0 << false << 16;
    QTest::newRow("solid") << 1 << false << 16;
    QTest::newRow("double solid blue") << 1 << true << 9;
    QTest::newRow("double dash red") << 2 << true << 12;
    QTest::newRow("dot") << 3 << false << 4;
    QTest::newRow("dash dot dot, double") << 5 << true << 0;
}

void tst_SwFormatDialogs::underlineValuesRoundTrip()
{
    QFETCH(int, kind);
    QFETCH(bool, isDouble);
    QFETCH(int, color);
    QTextDocument doc;
    QTextCursor selection = threeParagraphs(doc);
    // A double kind-4 underline with colour 3 is set first, so the dialog must open with it and
    // the new values must replace it.
    SwCharFormat::setValue(selection, SwCharFormat::Attribute::Underline, makeUnderline(4, 1, 3)); // something to replace
    frmUnderline dialog(selection);
    QVERIFY(child<QRadioButton>(&dialog, QStringLiteral("Tipo4"))->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, QStringLiteral("chkDouble"))->isChecked());
    // The radio buttons are named "Tipo" plus the kind number.
    child<QRadioButton>(&dialog, QStringLiteral("Tipo%1").arg(kind))->setChecked(true);
    child<QCheckBox>(&dialog, QStringLiteral("chkDouble"))->setChecked(isDouble);
    child<SwColorSwatch>(&dialog, QStringLiteral("lblColor"))->setIndex(color);
    child<QCheckBox>(&dialog, QStringLiteral("chkDouble"))->toggle(); // the preview follows each click
    // The second toggle restores `isDouble`, so the expected value is unchanged by the pair.
    child<QCheckBox>(&dialog, QStringLiteral("chkDouble"))->toggle();
    const int expected = kind == 0 ? 0 : makeUnderline(kind, isDouble ? 1 : 0, color);
    // value() is what apply writes below.
    QCOMPARE(dialog.value(), expected);
    QTextCursor sample(dialog.preview()->document());
    sample.select(QTextCursor::Document);
    QCOMPARE(SwCharFormat::value(sample, SwCharFormat::Attribute::Underline), expected);

    frmUnderline::apply(selection, dialog.value());
    QTextCursor again;
    const auto back = reopened(doc, selection, &again);
    QVERIFY(back);
    QCOMPARE(SwCharFormat::value(again, SwCharFormat::Attribute::Underline), expected);
}

void tst_SwFormatDialogs::paletteChoiceAndCancel()
{
    {
        // The constructor argument is the starting palette index.
        frmColor16 dialog(0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Black, where a choice starts, is not marked; a press marks a swatch.
        QVERIFY(!child<QFrame>(&dialog, QStringLiteral("ColSel"))->isVisible());
        // Pressing a swatch label selects its index at once and shows the marker frame.
        QTest::mousePress(child<QLabel>(&dialog, QStringLiteral("lblColor6")), Qt::LeftButton);
        QCOMPARE(dialog.index(), 6);
        QVERIFY(child<QFrame>(&dialog, QStringLiteral("ColSel"))->isVisible());
    }
    {
        frmColor16 dialog(9);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Opened at index 9, the marker is visible from the start and its geometry encloses
        // lblColor9.
        const QFrame *marker = child<QFrame>(&dialog, QStringLiteral("ColSel"));
        QVERIFY(marker->isVisible());
        QVERIFY(marker->geometry().contains(child<QLabel>(&dialog, QStringLiteral("lblColor9"))->geometry()));
    }
    // Cancelled: the swatch keeps its colour.
    SwColorSwatch swatch(QStringLiteral("lblColor"));
    // After choosesFromPalette a click opens frmColor16 as a modal dialog, as the timers below
    // expect; index 3 is the starting choice.
    swatch.choosesFromPalette();
    swatch.setIndex(3);
    // The zero-delay timer fires once click's modal dialog is running its event loop; it presses
    // swatch 12 and then cancels.
    QTimer::singleShot(0, [] {
        if (auto *open = qobject_cast<frmColor16 *>(QApplication::activeModalWidget())) {
            QTest::mousePress(child<QLabel>(open, QStringLiteral("lblColor12")), Qt::LeftButton);
            open->reject();
        }
    });
    swatch.click();
    // A cancelled dialog leaves the index at 3 even though 12 was pressed inside it.
    QCOMPARE(swatch.index(), 3);
    QTimer::singleShot(0, [] {
        if (auto *open = qobject_cast<frmColor16 *>(QApplication::activeModalWidget())) {
            QTest::mousePress(child<QLabel>(open, QStringLiteral("lblColor12")), Qt::LeftButton);
            open->accept();
        }
    });
    swatch.click();
    // Accepting takes the pressed index, and the swatch colour follows it to palette entry 12.
    QCOMPARE(swatch.index(), 12);
    QCOMPARE(swatch.color(), paletteColor(12));
}

// QTEST_MAIN supplies main() and the application the dialogs need; the .moc include is required
// for the Q_OBJECT class declared here.
QTEST_MAIN(tst_SwFormatDialogs)
#include "tst_SwFormatDialogs.moc"
