/*
 * The "Sottolineatura" dialog: six radio buttons choose the kind by index 0 to 5, and a palette
 * swatch and "Linea doppia" complete the underline. value() packs these with
 * XeRichFormat::makeUnderline, and kind 0 gives 0 whatever the colour or the check box. The
 * constructor unpacks the selection's underline, reading Mixed as 0, checks the matching controls
 * and previews. Every later change restyles the whole preview through refresh.
 */
#include "frmUnderline.h"

#include "SwCharFormat.h"
#include "SwColorSwatch.h"
#include "SwDialogParts.h"
#include "SwTextEdit.h"
#include "richtext/XeRichFormat.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// A label's position is the kind number that value() passes to makeUnderline; index 0, "Nessuna",
// means no underline.
const char *const kKinds[] = {"Nessuna", "Continua", "Tratto", "Punto", "Tratto punto", "Tratto punto punto"};

} // namespace

frmUnderline::frmUnderline(const QTextCursor &selection, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUnderline"));
    setWindowTitle(QStringLiteral("Sottolineatura"));

    auto *kinds = new QGroupBox(QStringLiteral("Sottolineatura"));
    auto *kindsLayout = new QVBoxLayout(kinds);
    // The count 6 must match both kKinds and mKinds.
    for (int i = 0; i < 6; ++i) {
        mKinds[i] = new QRadioButton(QString::fromUtf8(kKinds[i]));
        mKinds[i]->setObjectName(QStringLiteral("Tipo%1").arg(i));
        kindsLayout->addWidget(mKinds[i]);
    }
    auto *previewFrame = new QGroupBox(QStringLiteral("Anteprima"));
    mPreview = SwDialogParts::preview(previewFrame, 3000);
    mPreview->setFixedSize(230, 60);
    auto *previewLayout = new QVBoxLayout(previewFrame);
    previewLayout->addWidget(mPreview);
    auto *line = new QGroupBox(QStringLiteral("Colore linea"));
    mColor = new SwColorSwatch(QStringLiteral("lblColor"));
    mColor->choosesFromPalette();
    mDouble = new QCheckBox(QStringLiteral("Linea doppia"));
    mDouble->setObjectName(QStringLiteral("chkDouble"));
    auto *lineLayout = new QFormLayout(line);
    lineLayout->addRow(QStringLiteral("Colore:"), mColor);
    lineLayout->addRow(mDouble);

    auto *right = new QVBoxLayout;
    right->addWidget(previewFrame);
    right->addWidget(line);
    auto *row = new QHBoxLayout;
    row->addWidget(kinds);
    row->addLayout(right);
    auto *column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addLayout(SwDialogParts::okCancel(this));

    QTextCharFormat sampleFont;
    sampleFont.setFontPointSize(18);
    QTextCursor(mPreview->document()).insertText(QStringLiteral("Testo di   Prova "), sampleFont);

    const int current = SwCharFormat::value(selection, SwCharFormat::Attribute::Underline);
    const XeRichFormat::UnderlineValue u = XeRichFormat::getUnderline(current == SwCharFormat::Mixed ? 0 : current);
    mColor->setIndex(u.color);
    // The clamp keeps the index inside mKinds: an unpacked kind of 7 checks "Tratto punto punto",
    // and a negative one checks "Nessuna".
    mKinds[qBound(0, u.kind, 5)]->setChecked(true);
    // Only an isDouble of exactly 1 ticks the box.
    mDouble->setChecked(u.isDouble == 1);
    refresh();

    // toggled fires for the button that turns off as well as for the one that turns on, so one
    // switch runs refresh twice.
    for (QRadioButton *kind : mKinds)
        connect(kind, &QRadioButton::toggled, this, &frmUnderline::refresh);
    connect(mDouble, &QCheckBox::toggled, this, &frmUnderline::refresh);
    connect(mColor, &SwColorSwatch::colorChosen, this, &frmUnderline::refresh);
}

int frmUnderline::value() const
{
    // If no button is checked, kind stays 0 and the value is 0.
    int kind = 0;
    for (int i = 0; i < 6; ++i)
        if (mKinds[i]->isChecked())
            kind = i;
    return kind == 0 ? 0 : XeRichFormat::makeUnderline(kind, mDouble->isChecked() ? 1 : 0, mColor->index());
}

void frmUnderline::refresh()
{
    QTextCursor all(mPreview->document());
    all.select(QTextCursor::Document);
    SwCharFormat::setValue(all, SwCharFormat::Attribute::Underline, value());
    mPreview->viewport()->update();
}

// Writes the value as given, 0 included, which removes the underline; no Mixed check is made here.
void frmUnderline::apply(QTextCursor &selection, int underline)
{
    SwCharFormat::setValue(selection, SwCharFormat::Attribute::Underline, underline);
}
