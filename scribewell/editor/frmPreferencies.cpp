/*
 * Builds the preferences dialog around a working copy of SwPreferences. The constructor lays out
 * the font button, the colour button and the backup combo, and showValues copies the copy's values
 * into them. The font and colour buttons open pickers through UiServices; a choice is written into
 * the copy and the buttons are redrawn. The backup level is read from the combo only when OK is
 * pressed. edit runs the dialog modally and returns the copy only when it is accepted.
 */
#include "frmPreferencies.h"

#include "SwBackups.h"
#include "XeColor.h"
#include "ui/UiServices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmPreferencies::frmPreferencies(const SwPreferences &preferences, UiServices &ui, QWidget *parent)
    : QDialog(parent), mUi(ui), mValues(preferences)
{
    setObjectName(QStringLiteral("frmPreferencies"));
    setWindowTitle(QStringLiteral("Preferenze"));
    mFont = new QPushButton;
    mFont->setObjectName(QStringLiteral("cmdFont"));
    mColour = new QPushButton;
    mColour->setObjectName(QStringLiteral("cmdBackColor"));
    mColour->setMinimumWidth(80);
    mBackups = new QComboBox;
    mBackups->setObjectName(QStringLiteral("cboBackUp"));
    // The combo's index is used as the backup level itself, both when shown and when read back on
    // OK, so the order of levelTexts is the level numbering.
    mBackups->addItems(SwBackups::levelTexts());

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Carattere predefinito:"), mFont);
    form->addRow(QStringLiteral("Colore di sfondo:"), mColour);
    form->addRow(QStringLiteral("File di backup:"), mBackups);
    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(buttons);

    connect(mFont, &QPushButton::clicked, this, &frmPreferencies::chooseFont);
    connect(mColour, &QPushButton::clicked, this, &frmPreferencies::chooseColour);
    // The backup level enters the copy only here, while font and colour are already in it; on
    // Cancel, edit discards the whole copy.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        mValues.backupLevel = mBackups->currentIndex();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    showValues();
}

QString frmPreferencies::fontCaption(const QString &name, int size)
{
    // Names of up to 10 characters are kept whole. Example: "Times New Roman" at 12 gives "Times
    // New ... 12", and "Arial" at 10 gives "Arial 10".
    const QString shown = name.size() > 10 ? name.left(10) + QStringLiteral("... ") : name + QLatin1Char(' ');
    return shown + QString::number(size);
}

void frmPreferencies::showValues()
{
    mFont->setText(fontCaption(mValues.fontName, mValues.fontSize));
    mColour->setStyleSheet(QStringLiteral("background-color: %1").arg(XeColor::fromStored(mValues.backColor).name()));
    // A stored level outside 0..kMaxBackupLevel is clamped for display, and the clamped index is
    // what OK writes back.
    mBackups->setCurrentIndex(qBound(0, mValues.backupLevel, SwPreferences::kMaxBackupLevel));
}

void frmPreferencies::chooseFont()
{
    // A cancelled picker gives an empty optional and leaves the copy as it was.
    if (const auto font = mUi.chooseFont(mValues.defaultFont())) {
        mValues.setDefaultFont(*font);
        showValues();
    }
}

void frmPreferencies::chooseColour()
{
    if (const auto colour = mUi.chooseColor(XeColor::fromStored(mValues.backColor))) {
        mValues.backColor = XeColor::toStored(*colour);
        showValues();
    }
}

std::optional<SwPreferences> frmPreferencies::edit(const SwPreferences &preferences, UiServices &ui, QWidget *parent)
{
    frmPreferencies dialog(preferences, ui, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    SwPreferences values = dialog.values();
    // changed is set on every confirmed return, even when no value differs from the input.
    values.changed = true;
    return values;
}
