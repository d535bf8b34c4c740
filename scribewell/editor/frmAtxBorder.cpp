/*
 * Builds the paragraph dialog around a three-paragraph preview whose middle block holds the values
 * being edited. The constructor reads each attribute of the selection and writes it into the
 * sample and the controls. It connects the border controls only afterwards, so the read border
 * stays intact until the user touches one. Spin boxes write their own attribute to the sample,
 * while border controls rebuild the packed border from all of them through setBorderPart. values
 * reads the border back from the sample and the rest from the spin boxes, and apply writes them
 * all.
 */
#include "frmAtxBorder.h"

#include "SwDialogParts.h"
#include "SwTextEdit.h"
#include "richtext/XeParagraphFormat.h"
#include "richtext/XeRichFormat.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

using Attribute = XeParagraphFormat::Attribute;
using XeRichFormat::BorderValue;

// The spin boxes in their order, with the attribute each shows.
struct SpinRow
{
    const char *name;
    const char *label;
    Attribute attribute;
    int minimum;
};

// The order matters: values reads mSpins by these positions, the first three go to the spacing
// group and the rest to indents. Only the first-line indent may be negative.
const SpinRow kSpins[] = {
    {"txtBefore", "Prima:", Attribute::SpaceBefore, 0},
    {"txtAfter", "Dopo:", Attribute::SpaceAfter, 0},
    {"txtLineSpacing", "Interlinea:", Attribute::LineSpacing, 0},
    {"txtLeft", "A sinistra:", Attribute::LeftIndent, 0},
    {"txtRight", "A destra:", Attribute::RightIndent, 0},
    {"txtFirstLine", "Rientra di:", Attribute::FirstLineIndent, -32767},
};

const char *const kSideNames[] = {"chkLeft", "chkRight", "chkTop", "chkBottom"};
const char *const kSideLabels[] = {"Sinistro", "Destro", "Superiore", "Inferiore"};
// The bit each side's check box adds to the packed border, in the same order as kSideNames and
// mSides.
constexpr int kSideBits[] = {BorderValue::Left, BorderValue::Right, BorderValue::Top, BorderValue::Bottom};
const char *const kLineNames[] = {"optThin", "optThick", "optDouble"};
const char *const kLineLabels[] = {"Sottile", "Spessa", "Doppia"};

constexpr int kPreviewWidth = 3500;

} // namespace

frmAtxBorder::frmAtxBorder(const QTextCursor &selection, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAtxBorder"));
    setWindowTitle(QStringLiteral("Impostazioni paragrafo"));

    for (int i = 0; i < 6; ++i)
        mSpins[i] = SwDialogParts::spin(QLatin1String(kSpins[i].name), kSpins[i].minimum, 32767, 10);
    auto *indents = new QGroupBox(QStringLiteral("Rientri"));
    auto *indentsLayout = new QFormLayout(indents);
    auto *spacing = new QGroupBox(QStringLiteral("Spaziatura"));
    auto *spacingLayout = new QFormLayout(spacing);
    for (int i = 0; i < 6; ++i)
        (i < 3 ? spacingLayout : indentsLayout)->addRow(QString::fromUtf8(kSpins[i].label), mSpins[i]);
    auto *spacingPage = new QWidget;
    auto *spacingRow = new QHBoxLayout(spacingPage);
    spacingRow->addWidget(indents);
    spacingRow->addWidget(spacing);

    auto *sides = new QGroupBox(QStringLiteral("Bordi"));
    auto *sidesLayout = new QVBoxLayout(sides);
    for (int i = 0; i < 4; ++i) {
        mSides[i] = new QCheckBox(QString::fromUtf8(kSideLabels[i]));
        mSides[i]->setObjectName(QLatin1String(kSideNames[i]));
        sidesLayout->addWidget(mSides[i]);
    }
    auto *line = new QGroupBox(QStringLiteral("Riga"));
    auto *lineLayout = new QVBoxLayout(line);
    for (int i = 0; i < 3; ++i) {
        mLines[i] = new QRadioButton(QString::fromUtf8(kLineLabels[i]));
        mLines[i]->setObjectName(QLatin1String(kLineNames[i]));
        lineLayout->addWidget(mLines[i]);
    }
    mShadow = new QCheckBox(QStringLiteral("Ombra"));
    mShadow->setObjectName(QStringLiteral("chkShadow"));
    lineLayout->addWidget(mShadow);
    auto *borderPage = new QWidget;
    auto *borderRow = new QHBoxLayout(borderPage);
    borderRow->addWidget(sides);
    borderRow->addWidget(line);

    mTabs = new QTabWidget;
    mTabs->setObjectName(QStringLiteral("tabProp"));
    mTabs->addTab(spacingPage, QStringLiteral("Rientri e spaziatura"));
    mTabs->addTab(borderPage, QStringLiteral("Bordo"));

    auto *previewFrame = new QGroupBox(QStringLiteral("Anteprima"));
    mPreview = SwDialogParts::preview(previewFrame, kPreviewWidth);
    mPreview->setFixedHeight(150);
    auto *previewLayout = new QVBoxLayout(previewFrame);
    previewLayout->addWidget(mPreview);

    auto *column = new QVBoxLayout(this);
    column->addWidget(mTabs);
    column->addWidget(previewFrame);
    column->addLayout(SwDialogParts::okCancel(this));

    // The sample: the middle paragraph is the one the dialog formats.
    QTextCursor at(mPreview->document());
    QTextCharFormat sampleFont;
    sampleFont.setFontFamilies({QStringLiteral("MS Sans Serif")});
    sampleFont.setFontPointSize(8);
    at.insertText(QStringLiteral("Paragrafo precedente: "), sampleFont);
    at.insertBlock(QTextBlockFormat(), sampleFont);
    QStringList samples(5, QStringLiteral("Paragrafo di esempio."));
    at.insertText(QStringLiteral("Paragrafo selezionato ") + samples.join(QLatin1Char(' ')), sampleFont);
    at.insertBlock(QTextBlockFormat(), sampleFont);
    at.insertText(QStringLiteral("Paragrafo successivo: "), sampleFont);

    // The selection's values; one that differs over it shows 0.
    auto read = [&selection](Attribute a) {
        const int v = XeParagraphFormat::value(selection, a);
        return v == XeParagraphFormat::mixedValue(a) ? 0 : v;
    };
    const int border = read(Attribute::Border);
    QTextCursor sample = sampleParagraph();
    XeParagraphFormat::setValue(sample, Attribute::Border, border);
    // The border is decoded into the controls before their signals are connected, so checking them
    // here does not rebuild it. qBound keeps an out-of-range line type on a real button.
    const BorderValue b = XeRichFormat::getBorder(border);
    mShadow->setChecked(b.shadow == 1);
    mLines[qBound(0, b.line, 2)]->setChecked(true);
    for (int i = 0; i < 4; ++i)
        mSides[i]->setChecked(b.sides & kSideBits[i]);
    for (int i = 0; i < 6; ++i) {
        QSpinBox *box = mSpins[i];
        const Attribute a = kSpins[i].attribute;
        // This is connected before the box gets its value, so a read value that differs from the
        // box's current one reaches the sample through this slot.
        connect(box, &QSpinBox::valueChanged, this, [this, box, a](int value) {
            QTextCursor p = sampleParagraph();
            // When the preview refuses a value, the box returns to what the sample holds; line
            // spacing keeps the typed value.
            if (!XeParagraphFormat::setValue(p, a, value) && a != Attribute::LineSpacing)
                box->setValue(XeParagraphFormat::value(p, a)); // the value the preview kept
        });
        box->setValue(read(a));
        // setValue emits nothing when the value does not change, so the sample is also written
        // directly.
        XeParagraphFormat::setValue(sample, a, box->value());
    }
    for (QCheckBox *c : mSides)
        connect(c, &QCheckBox::toggled, this, &frmAtxBorder::setBorderPart);
    for (QRadioButton *r : mLines)
        connect(r, &QRadioButton::toggled, this, &frmAtxBorder::setBorderPart);
    connect(mShadow, &QCheckBox::toggled, this, &frmAtxBorder::setBorderPart);
}

QTextCursor frmAtxBorder::sampleParagraph() const
{
    // Selects the middle block from its start to its end, so setValue and value act on that whole
    // paragraph.
    QTextCursor c(mPreview->document()->findBlockByNumber(1));
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    return c;
}

void frmAtxBorder::setBorderPart()
{
    int sides = 0;
    for (int i = 0; i < 4; ++i)
        if (mSides[i]->isChecked())
            sides |= kSideBits[i];
    // The radio buttons are exclusive, so the last checked is the only one; with none checked the
    // line stays 0 (thin).
    int line = 0;
    for (int i = 0; i < 3; ++i)
        if (mLines[i]->isChecked())
            line = i;
    QTextCursor p = sampleParagraph();
    XeParagraphFormat::setValue(p, Attribute::Border, XeRichFormat::makeBorder(sides, line, mShadow->isChecked() ? 1 : 0));
    // The border is drawn in SwTextEdit::paintEvent, so a repaint of the viewport shows the
    // change.
    mPreview->viewport()->update();
}

frmAtxBorder::Values frmAtxBorder::values() const
{
    Values v;
    // The sample holds the border as read, or as the controls last built it.
    v.border = XeParagraphFormat::value(sampleParagraph(), Attribute::Border);
    v.spaceBefore = mSpins[0]->value();
    v.spaceAfter = mSpins[1]->value();
    v.lineSpacing = mSpins[2]->value();
    v.leftIndent = mSpins[3]->value();
    v.rightIndent = mSpins[4]->value();
    v.firstLineIndent = mSpins[5]->value();
    return v;
}

void frmAtxBorder::apply(QTextCursor &selection, const Values &v)
{
    // A single edit block makes the whole change one undo step. Every attribute is written,
    // changed or not.
    selection.beginEditBlock();
    XeParagraphFormat::setValue(selection, Attribute::Border, v.border);
    XeParagraphFormat::setValue(selection, Attribute::SpaceBefore, v.spaceBefore);
    XeParagraphFormat::setValue(selection, Attribute::SpaceAfter, v.spaceAfter);
    XeParagraphFormat::setValue(selection, Attribute::LeftIndent, v.leftIndent);
    XeParagraphFormat::setValue(selection, Attribute::RightIndent, v.rightIndent);
    XeParagraphFormat::setValue(selection, Attribute::FirstLineIndent, v.firstLineIndent);
    XeParagraphFormat::setValue(selection, Attribute::LineSpacing, v.lineSpacing);
    selection.endEditBlock();
}
