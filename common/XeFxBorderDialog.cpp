/*
 * Builds the Bordo dialog from three group boxes, and moves an XeFxBorder in and out of their
 * widgets. SetBorder loads the widgets and remembers the starting border. Border reads the widgets
 * back on top of that start, so fields that have no widget pass through. ShowDialog calls both
 * around exec and writes back only a changed, accepted border. Each colour is stored on its button
 * as a "colour" property, and the button's background shows it.
 */
#include "XeFxBorderDialog.h"

#include "OkCancelButtons.h"
#include "ui/UiServices.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox *widthBox(QWidget *parent, const char *name)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // setValue clamps any stored width outside 0 to kMaxWidth into that range.
    box->setRange(0, XeFxBorder::kMaxWidth);
    return box;
}

QComboBox *bevelBox(QWidget *parent, const char *name)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    // The item index is the stored bevel style: SetBorder selects OuterStyle or InnerStyle as an
    // index, and Border reads the index back.
    box->addItems({QStringLiteral("Nessuno"), QStringLiteral("Rialzato"), QStringLiteral("Incassato")});
    return box;
}

QPushButton *colourButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedWidth(60);
    return button;
}

} // namespace

XeFxBorderDialog::XeFxBorderDialog(UiServices &ui, QWidget *parent) : QDialog(parent), mUi(ui)
{
    setObjectName(QStringLiteral("XeFxBorderDialog"));
    setWindowTitle(QStringLiteral("Bordo"));
    setModal(true);

    auto *line = new QGroupBox(QStringLiteral("Linea"), this);
    auto *lineForm = new QFormLayout(line);
    mWidth = widthBox(line, "txtWidth");
    mColor = colourButton(line, "cmdColor");
    lineForm->addRow(QStringLiteral("&Spessore:"), mWidth);
    lineForm->addRow(QStringLiteral("&Colore:"), mColor);

    auto *bevels = new QGroupBox(QStringLiteral("Rilievo"), this);
    // SetBorder uses this object name to find the box again and disable it for shaped objects.
    bevels->setObjectName(QStringLiteral("fraBevels"));
    auto *bevelForm = new QFormLayout(bevels);
    mOuterStyle = bevelBox(bevels, "cboOuterStyle");
    mOuterWidth = widthBox(bevels, "txtOuterWidth");
    mInnerStyle = bevelBox(bevels, "cboInnerStyle");
    mInnerWidth = widthBox(bevels, "txtInnerWidth");
    bevelForm->addRow(QStringLiteral("&Esterno:"), mOuterStyle);
    bevelForm->addRow(QStringLiteral("Spessore esterno:"), mOuterWidth);
    bevelForm->addRow(QStringLiteral("&Interno:"), mInnerStyle);
    bevelForm->addRow(QStringLiteral("Spessore interno:"), mInnerWidth);

    auto *shadow = new QGroupBox(QStringLiteral("Ombra"), this);
    auto *shadowForm = new QFormLayout(shadow);
    mShadow = new QCheckBox(QStringLiteral("&Ombreggiatura"), shadow);
    mShadow->setObjectName(QStringLiteral("chkShadow"));
    mShadowColor = colourButton(shadow, "cmdShadowColor");
    mShadowDepth = widthBox(shadow, "txtShadowDepth");
    shadowForm->addRow(mShadow);
    shadowForm->addRow(QStringLiteral("Colore ombra:"), mShadowColor);
    shadowForm->addRow(QStringLiteral("&Profondità:"), mShadowDepth);

    // Both colour buttons share chooseColour; each button carries the colour being edited.
    connect(mColor, &QPushButton::clicked, this, [this] { chooseColour(mColor); });
    connect(mShadowColor, &QPushButton::clicked, this, [this] { chooseColour(mShadowColor); });

    auto *column = new QVBoxLayout(this);
    column->addWidget(line);
    column->addWidget(bevels);
    column->addWidget(shadow);
    // The confirm callback always agrees, so OK accepts at once.
    column->addWidget(OkCancelButtons(this, [] { return true; }));
}

void XeFxBorderDialog::showColour(QPushButton *button, const QColor &colour)
{
    // Border reads the colour back from the property; the style sheet only paints it.
    button->setProperty("colour", colour);
    button->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

void XeFxBorderDialog::chooseColour(QPushButton *button)
{
    // The picker starts from the button's current colour; if the picker returns nothing, the
    // button is left as it was.
    if (const auto colour = mUi.chooseColor(button->property("colour").value<QColor>()))
        showColour(button, *colour);
}

void XeFxBorderDialog::SetBorder(const XeFxBorder &border)
{
    // Kept so that Border starts from it.
    mStart = border;
    mWidth->setValue(border.Width);
    showColour(mColor, border.Color);
    // A shaped object shows no bevel style, and Border then reads 0 back. So accepting clears both
    // bevel styles, while the bevel widths keep their values.
    mOuterStyle->setCurrentIndex(mShaped ? 0 : border.OuterStyle);
    mOuterWidth->setValue(border.OuterWidth);
    mInnerStyle->setCurrentIndex(mShaped ? 0 : border.InnerStyle);
    mInnerWidth->setValue(border.InnerWidth);
    mShadow->setChecked(border.Shadow);
    showColour(mShadowColor, border.ShadowColor);
    mShadowDepth->setValue(border.ShadowDepth);
    // mShaped must be set before this call; calling SetShaped afterwards changes nothing that is
    // shown.
    findChild<QGroupBox *>(QStringLiteral("fraBevels"))->setEnabled(!mShaped);
}

XeFxBorder XeFxBorderDialog::Border() const
{
    // Fields without a widget come from the loaded border, not from a default one.
    XeFxBorder b = mStart;
    b.Width = mWidth->value();
    b.Color = mColor->property("colour").value<QColor>();
    b.OuterStyle = mOuterStyle->currentIndex();
    b.OuterWidth = mOuterWidth->value();
    b.InnerStyle = mInnerStyle->currentIndex();
    b.InnerWidth = mInnerWidth->value();
    b.Shadow = mShadow->isChecked();
    b.ShadowColor = mShadowColor->property("colour").value<QColor>();
    b.ShadowDepth = mShadowDepth->value();
    return b;
}

bool XeFxBorderDialog::ShowDialog(XeFxBorder &border)
{
    SetBorder(border);
    mModified = false;
    // A cancelled dialog leaves the border unchanged and Modified false.
    if (exec() != QDialog::Accepted)
        return false;
    const XeFxBorder edited = Border();
    // The result is compared with the caller's value, so accepting with no edits returns false.
    // For a shaped object whose bevel style was not 0, accepting alone counts as a change.
    mModified = !(edited == border);
    if (mModified)
        border = edited;
    return mModified;
}
