/*
 * Shows the preferences held by classAppEnvirom in one dialog and hands edited values back. The
 * constructor builds the controls, fills them from preferenceValues() and then clears the modified
 * flag. After that, each control's change signal and each completed editor or colour choice sets
 * the flag again. values() reads the controls back, but takes the editor path and the colour from
 * mEditorPath and mColour rather than from the widgets. edit() runs the whole cycle and stores the
 * values through applyPreferences only when the dialog was confirmed after a change.
 */
#include "frmAppEnvirom.h"

#include "XeColor.h"
#include "XeFileDialog.h"
#include "XeUtility.h"
#include "ui/UiServices.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Length passed to CompactPath for the editor box; the full path stays in mEditorPath, so the
// shortened text is only for display.
constexpr int kShownPathLength = 25;

QSpinBox *gridSpin(const char *name)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(QLatin1String(name));
    // Grid steps outside 0 to 100 coming from the settings are clamped by QSpinBox when showValues
    // sets them, and are then stored clamped if the dialog is confirmed after a change.
    spin->setRange(0, 100);
    return spin;
}
} // namespace

frmAppEnvirom::frmAppEnvirom(classAppEnvirom &settings, UiServices &ui, QWidget *parent)
    : QDialog(parent), mSettings(settings), mUi(ui)
{
    setObjectName(QStringLiteral("frmAppEnvirom"));
    setWindowTitle(QStringLiteral("Preferenze"));
    buildControls();
    showValues(settings.preferenceValues());
    // showValues fires valueChanged and toggled on the controls connected in buildControls, which
    // marks the dialog modified; clearing the flag here makes only the user's own changes count.
    mModified = false;
}

void frmAppEnvirom::buildControls()
{
    auto *editorFrame = new QGroupBox(QStringLiteral("Editor grafico"));
    editorFrame->setObjectName(QStringLiteral("fraGraphEditor"));
    mEditorBox = new QLineEdit;
    mEditorBox->setObjectName(QStringLiteral("txtGraphEditor"));
    // Read-only, because the path changes only through chooseEditor, which keeps mEditorPath and
    // the box in step.
    mEditorBox->setReadOnly(true);
    auto *choose = new QPushButton(QStringLiteral("Scegli..."));
    choose->setObjectName(QStringLiteral("cmdGraphEditor"));
    auto *editorRow = new QHBoxLayout;
    editorRow->addWidget(mEditorBox, 1);
    editorRow->addWidget(choose);
    auto *editorLayout = new QVBoxLayout(editorFrame);
    editorLayout->addWidget(new QLabel(QStringLiteral("Programma da utilizzare:")));
    editorLayout->addLayout(editorRow);

    auto *gridFrame = new QGroupBox(QStringLiteral("Griglia"));
    gridFrame->setObjectName(QStringLiteral("fraGrid"));
    mGridX = gridSpin("txtGridX");
    mGridY = gridSpin("txtGridY");
    mGridOn = new QCheckBox(QStringLiteral("Allinea gli oggetti alla griglia"));
    mGridOn->setObjectName(QStringLiteral("chkGridOn"));
    auto *gridLayout = new QFormLayout(gridFrame);
    gridLayout->addRow(QStringLiteral("Passo griglia orizzontale:"), mGridX);
    gridLayout->addRow(QStringLiteral("Passo griglia verticale:"), mGridY);
    gridLayout->addRow(mGridOn);

    auto *workFrame = new QGroupBox(QStringLiteral("Ambiente di lavoro"));
    workFrame->setObjectName(QStringLiteral("fraEnvironment"));
    mNavigatorBar = new QCheckBox(QStringLiteral("Pulsantiera in modalità Lettore"));
    mNavigatorBar->setObjectName(QStringLiteral("chkShowNavigatorBar"));
    mAutoColour = new QCheckBox(QStringLiteral("Colora le parole calde in:"));
    mAutoColour->setObjectName(QStringLiteral("chkAutoHtxLinkColor"));
    // Has no text: setColourButton paints its background with the chosen colour.
    mColourButton = new QPushButton;
    mColourButton->setObjectName(QStringLiteral("cmdHtxLinkColor"));
    mColourButton->setFixedWidth(48);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(mAutoColour);
    colourRow->addWidget(mColourButton);
    colourRow->addStretch();
    auto *workLayout = new QVBoxLayout(workFrame);
    workLayout->addWidget(mNavigatorBar);
    workLayout->addLayout(colourRow);

    auto *buttons = new QDialogButtonBox;
    auto *ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    auto *cancel = buttons->addButton(QStringLiteral("&Annulla"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(editorFrame);
    layout->addWidget(gridFrame);
    layout->addWidget(workFrame);
    layout->addWidget(buttons);

    connect(choose, &QPushButton::clicked, this, &frmAppEnvirom::chooseEditor);
    connect(mColourButton, &QPushButton::clicked, this, &frmAppEnvirom::chooseColour);
    // Any edit marks the dialog modified, even one later undone, so edit() then stores the values
    // anyway.
    for (QSpinBox *spin : {mGridX, mGridY})
        connect(spin, &QSpinBox::valueChanged, this, &frmAppEnvirom::markModified);
    for (QCheckBox *box : {mGridOn, mNavigatorBar, mAutoColour})
        connect(box, &QCheckBox::toggled, this, &frmAppEnvirom::markModified);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmAppEnvirom::showValues(const PreferenceValues &v)
{
    mEditorPath = v.graphEditor;
    mEditorBox->setText(XeUtility::CompactPath(v.graphEditor, kShownPathLength));
    mGridX->setValue(v.gridStepX);
    mGridY->setValue(v.gridStepY);
    mGridOn->setChecked(v.gridOn);
    mNavigatorBar->setChecked(v.showNavigatorBar);
    mAutoColour->setChecked(v.autoHtxLinkColor);
    setColourButton(v.htxLinkColor);
}

void frmAppEnvirom::setColourButton(qint32 stored)
{
    // The stored form is kept as is so values() returns it unchanged; XeColor converts it only to
    // build the style sheet.
    mColour = stored;
    mColourButton->setStyleSheet(
        QStringLiteral("background-color: %1;").arg(XeColor::fromStored(stored).name()));
}

PreferenceValues frmAppEnvirom::values() const
{
    PreferenceValues v;
    // The full path, not the shortened text shown in the box.
    v.graphEditor = mEditorPath;
    v.gridStepX = mGridX->value();
    v.gridStepY = mGridY->value();
    v.gridOn = mGridOn->isChecked();
    v.showNavigatorBar = mNavigatorBar->isChecked();
    v.autoHtxLinkColor = mAutoColour->isChecked();
    v.htxLinkColor = mColour;
    return v;
}

void frmAppEnvirom::chooseEditor()
{
    XeFileDialog dialog(mUi);
    dialog.SetTitle(QStringLiteral("Scegli il programma da usare come editor grafico"));
    // Programs here carry no extension: every file is offered.
    dialog.AddFilter(QStringLiteral("Programma"), QStringLiteral("*"));
    // With no editor chosen yet, no start folder is set on the file dialog.
    if (!mEditorPath.isEmpty())
        dialog.SetInitDir(XeUtility::GetFolder(mEditorPath));
    // Cancelling leaves the path, the box and the modified flag untouched.
    if (!dialog.Show())
        return;
    mEditorPath = dialog.FileName();
    mEditorBox->setText(XeUtility::CompactPath(mEditorPath, kShownPathLength));
    markModified();
}

void frmAppEnvirom::chooseColour()
{
    const auto colour = mUi.chooseColor(XeColor::fromStored(mColour));
    // An empty result means the colour dialog was cancelled, so the colour and the flag stay as
    // they were.
    if (!colour)
        return;
    setColourButton(XeColor::toStored(*colour));
    markModified();
}

std::optional<PreferenceValues> frmAppEnvirom::edit(classAppEnvirom &settings, UiServices &ui, QWidget *parent)
{
    frmAppEnvirom dialog(settings, ui, parent);
    // Cancel and an unchanged OK both return nothing and store nothing.
    if (dialog.exec() != QDialog::Accepted || !dialog.Modified())
        return std::nullopt;
    const PreferenceValues values = dialog.values();
    // The values are stored before they are returned, so the caller receives exactly what
    // classAppEnvirom now holds.
    settings.applyPreferences(values);
    return values;
}
