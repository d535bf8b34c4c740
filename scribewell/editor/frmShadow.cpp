/*
 * Builds the "Colore e Ombra" dialog: a text-colour swatch, an upper and a lower shadow row
 * (thickness 0 to 14 and a palette swatch each), and a preview edit whose sample is restyled
 * whenever a control changes. The constructor reads the selection's shadow and colour, reading a
 * Mixed value as 0, and fills the controls before connecting their signals. values() packs the
 * controls into the stored forms. The static apply writes a Values onto any cursor as one undo
 * step.
 */
#include "frmShadow.h"

#include "SwCharFormat.h"
#include "SwColorSwatch.h"
#include "SwDialogParts.h"
#include "SwTextEdit.h"
#include "XeColor.h"
#include "richtext/XeRichFormat.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QSpinBox>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

using Attribute = SwCharFormat::Attribute;

// The spin box and swatch are reparented into the returned group box's form layout, so the group
// box owns them and the caller keeps only its pointers.
QGroupBox *shadowFrame(const QString &title, QSpinBox *thickness, SwColorSwatch *color)
{
    auto *frame = new QGroupBox(title);
    auto *layout = new QFormLayout(frame);
    layout->addRow(QStringLiteral("Spessore:"), thickness);
    layout->addRow(QStringLiteral("Colore:"), color);
    return frame;
}

} // namespace

frmShadow::frmShadow(UiServices &ui, const QTextCursor &selection, qint32 background, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmShadow"));
    setWindowTitle(QStringLiteral("Colore e Ombra"));

    mTextColor = new SwColorSwatch(QStringLiteral("lblTextColor"));
    mUpper = SwDialogParts::spin(QStringLiteral("txtUpper"), 0, 14, 1);
    mLower = SwDialogParts::spin(QStringLiteral("txtLower"), 0, 14, 1);
    mUpperColor = new SwColorSwatch(QStringLiteral("lblUpperColor"));
    mLowerColor = new SwColorSwatch(QStringLiteral("lblLowerColor"));
    mUpperColor->choosesFromPalette();
    mLowerColor->choosesFromPalette();

    auto *textColor = new QGroupBox(QStringLiteral("Colore testo"));
    auto *textColorLayout = new QVBoxLayout(textColor);
    textColorLayout->addWidget(mTextColor);
    auto *previewFrame = new QGroupBox(QStringLiteral("Anteprima"));
    mPreview = SwDialogParts::preview(previewFrame, 3000);
    mPreview->setFixedSize(230, 70);
    auto *previewLayout = new QVBoxLayout(previewFrame);
    previewLayout->addWidget(mPreview);

    auto *grid = new QGridLayout;
    grid->addWidget(textColor, 0, 0);
    grid->addWidget(previewFrame, 0, 1);
    grid->addWidget(shadowFrame(QStringLiteral("Ombra superiore"), mUpper, mUpperColor), 1, 0);
    grid->addWidget(shadowFrame(QStringLiteral("Ombra inferiore"), mLower, mLowerColor), 1, 1);
    auto *column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addLayout(SwDialogParts::okCancel(this));

    // The sample, on the text's background.
    QTextCharFormat sampleFont;
    sampleFont.setFontPointSize(22);
    sampleFont.setFontWeight(QFont::Bold);
    // Size and weight are set only here; refresh later changes only Color and Shadow, so the
    // sample stays 22-point bold.
    QTextCursor(mPreview->document()).insertText(QStringLiteral("  AaBbCcDd "), sampleFont);
    QPalette colours = mPreview->palette();
    // A background that differs over the selection arrives as Mixed and is shown as white; any
    // other value goes through XeColor::fromStored.
    colours.setColor(QPalette::Base, background == SwCharFormat::Mixed ? QColor(Qt::white) : XeColor::fromStored(background));
    mPreview->setPalette(colours);

    // SwCharFormat::value gives Mixed when the selection disagrees; both readings then fall back
    // to 0, giving colour 0 and the shadow unpacked from 0.
    const int shadow = SwCharFormat::value(selection, Attribute::Shadow);
    const int color = SwCharFormat::value(selection, Attribute::Color);
    mTextColor->setColor(XeColor::fromStored(color == SwCharFormat::Mixed ? 0 : color));
    const XeRichFormat::ShadowValue s = XeRichFormat::getShadow(shadow == SwCharFormat::Mixed ? 0 : shadow);
    mUpper->setValue(s.upper);
    mLower->setValue(s.lower);
    mUpperColor->setIndex(s.upperColor);
    mLowerColor->setIndex(s.lowerColor);
    // Runs once with the values just set; the connections below come after, so the four setters
    // above do not each trigger a refresh.
    refresh();

    connect(mUpper, &QSpinBox::valueChanged, this, &frmShadow::refresh);
    connect(mLower, &QSpinBox::valueChanged, this, &frmShadow::refresh);
    connect(mUpperColor, &SwColorSwatch::colorChosen, this, &frmShadow::refresh);
    connect(mLowerColor, &SwColorSwatch::colorChosen, this, &frmShadow::refresh);
    // The lambda keeps a reference to ui, so the UiServices must outlive the dialog. The wait
    // cursor is restored whether or not a colour was chosen, and an empty result leaves the swatch
    // and preview as they were.
    connect(mTextColor, &QPushButton::clicked, this, [this, &ui] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto chosen = ui.chooseColor(mTextColor->color());
        QApplication::restoreOverrideCursor();
        if (chosen) {
            mTextColor->setColor(*chosen);
            refresh();
        }
    });
}

frmShadow::Values frmShadow::values() const
{
    return {XeRichFormat::makeShadow(mUpper->value(), mLower->value(), mUpperColor->index(), mLowerColor->index()),
            XeColor::toStored(mTextColor->color())};
}

// Selects the whole preview document and sets the same two attributes that apply writes, then
// repaints the viewport.
void frmShadow::refresh()
{
    QTextCursor all(mPreview->document());
    all.select(QTextCursor::Document);
    const Values v = values();
    SwCharFormat::setValue(all, Attribute::Color, v.color);
    SwCharFormat::setValue(all, Attribute::Shadow, v.shadow);
    mPreview->viewport()->update();
}

// An attribute is written only when its value is not the Mixed marker, so that attribute keeps its
// per-character values. The edit block makes both changes a single undo step.
void frmShadow::apply(QTextCursor &selection, const Values &v)
{
    selection.beginEditBlock();
    if (v.shadow != SwCharFormat::Mixed)
        SwCharFormat::setValue(selection, Attribute::Shadow, v.shadow);
    if (v.color != SwCharFormat::Mixed)
        SwCharFormat::setValue(selection, Attribute::Color, v.color);
    selection.endEditBlock();
}
