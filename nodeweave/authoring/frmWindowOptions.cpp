/*
 * Two modal option dialogs. frmVideoOptions edits a video window's VideoOptions, and
 * frmZoomOptions edits an XeZoomProp. Both follow the same pattern: ShowDialog loads the values
 * into the controls, runs exec(), and writes the controls' values back to the caller's struct only
 * when the dialog is accepted and something actually changed. The result is recorded in mModified
 * and returned. The helpers in the anonymous namespace build named controls with fixed ranges, so
 * every stored value is clamped to those ranges when it is loaded.
 */
#include "frmWindowOptions.h"

#include "OkCancelButtons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QCheckBox *check(QWidget *parent, const char *name, const char *caption)
{
    auto *box = new QCheckBox(QString::fromUtf8(caption), parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QSpinBox *number(QWidget *parent, const char *name, int low, int high)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    return box;
}

QDoubleSpinBox *factor(QWidget *parent, const char *name)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // Zoom factors are limited to between 0.1 and 20.0 and change in steps of 0.1.
    box->setRange(0.1, 20.0);
    box->setSingleStep(0.1);
    return box;
}

QComboBox *choice(QWidget *parent, const char *name, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

} // namespace

frmVideoOptions::frmVideoOptions(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmVideoOptions"));
    setWindowTitle(QStringLiteral("Video"));
    setModal(true);
    mLoop = check(this, "chkLoop", "&Ripeti continuamente");
    mToolBar = check(this, "chkToolBar", "&Barra dei comandi");
    mAutoPlay = check(this, "chkAutoPlay", "&Avvio automatico");
    mStopSound = check(this, "chkStopSound", "&Sospendi il suono del nodo");
    // Speed is a percentage limited to 10–400. A stored speed outside that range is clamped by the
    // spin box when loaded.
    mSpeed = number(this, "txtSpeed", 10, 400);
    mSpeed->setSuffix(QStringLiteral(" %"));
    auto *form = new QFormLayout;
    form->addRow(mLoop);
    form->addRow(mToolBar);
    form->addRow(mAutoPlay);
    form->addRow(mStopSound);
    form->addRow(QStringLiteral("&Velocità:"), mSpeed);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(OkCancelButtons(this, [] { return true; }));
}

void frmVideoOptions::SetOptions(const VideoOptions &o)
{
    mLoop->setChecked(o.OptLoop);
    mToolBar->setChecked(o.OptToolBar);
    mAutoPlay->setChecked(o.AutoPlay);
    mStopSound->setChecked(o.StopSound);
    mSpeed->setValue(o.Speed);
}

VideoOptions frmVideoOptions::Options() const
{
    // The values are listed in the order VideoOptions takes them, with speed between the tool-bar
    // flag and the stop-sound flag. This is not the order of the controls on the form.
    return {mLoop->isChecked(), mToolBar->isChecked(), mSpeed->value(), mStopSound->isChecked(), mAutoPlay->isChecked()};
}

bool frmVideoOptions::ShowDialog(VideoOptions &options)
{
    SetOptions(options);
    // OK with unchanged values counts as not modified, and Cancel always counts as not modified.
    // In both cases the caller's struct is left untouched.
    mModified = exec() == QDialog::Accepted && !(Options() == options);
    if (mModified)
        options = Options();
    return mModified;
}

frmZoomOptions::frmZoomOptions(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZoomOptions"));
    setWindowTitle(QStringLiteral("Zoom"));
    setModal(true);
    mAction = choice(this, "cboAction", {QStringLiteral("Nessuna"), QStringLiteral("Attiva o disattiva lo zoom"),
                                         QStringLiteral("Spostamento"), QStringLiteral("Ingrandimento al clic")});
    mMove = choice(this, "cboMove", {QStringLiteral("In ogni direzione"), QStringLiteral("Solo orizzontale"),
                                     QStringLiteral("Solo verticale")});
    mZoomMode = choice(this, "cboZoomMode", {QStringLiteral("Sul punto del clic"), QStringLiteral("Al centro")});
    mActive = check(this, "chkActive", "Zoom &attivo all'apertura");
    mFactor = factor(this, "txtFactor");
    mGlassesWidth = number(this, "txtGlassesWidth", 0, 32000);
    mGlassesHeight = number(this, "txtGlassesHeight", 0, 32000);
    mGlassesFactor = factor(this, "txtGlassesFactor");
    mStep = number(this, "txtMoveStep", 1, 1000);
    mOffsetX = number(this, "txtOffsetX", -32000, 32000);
    mOffsetY = number(this, "txtOffsetY", -32000, 32000);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Azione del mouse:"), mAction);
    form->addRow(QStringLiteral("&Spostamento:"), mMove);
    form->addRow(QStringLiteral("&Modalità zoom:"), mZoomMode);
    form->addRow(mActive);
    form->addRow(QStringLiteral("&Fattore:"), mFactor);
    form->addRow(QStringLiteral("Larghezza lente:"), mGlassesWidth);
    form->addRow(QStringLiteral("Altezza lente:"), mGlassesHeight);
    form->addRow(QStringLiteral("Ingrandimento lente:"), mGlassesFactor);
    form->addRow(QStringLiteral("&Passo:"), mStep);
    form->addRow(QStringLiteral("Scostamento &X:"), mOffsetX);
    form->addRow(QStringLiteral("Scostamento &Y:"), mOffsetY);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(OkCancelButtons(this, [] { return true; }));
}

void frmZoomOptions::SetZoom(const XeZoomProp &z)
{
    // Each stored mode is clamped into its combo box's item range. For example, an ActionMode of 7
    // selects the last of the 4 items (index 3), and a negative value selects index 0.
    mAction->setCurrentIndex(qBound(0, int(z.ActionMode), mAction->count() - 1));
    mMove->setCurrentIndex(qBound(0, int(z.MoveMode), mMove->count() - 1));
    mZoomMode->setCurrentIndex(qBound(0, int(z.ZoomMode), mZoomMode->count() - 1));
    mActive->setChecked(z.Active);
    mFactor->setValue(z.Factor);
    mGlassesWidth->setValue(z.GlassesWidth);
    mGlassesHeight->setValue(z.GlassesHeight);
    mGlassesFactor->setValue(z.GlassesFactor);
    mStep->setValue(z.MoveStep);
    mOffsetX->setValue(z.OffsetX);
    mOffsetY->setValue(z.OffsetY);
}

XeZoomProp frmZoomOptions::Zoom() const
{
    XeZoomProp z;
    // Modes are read back as the combo box indexes, so the order of the item lists defines the
    // stored numbers.
    z.ActionMode = mAction->currentIndex();
    z.MoveMode = mMove->currentIndex();
    z.ZoomMode = mZoomMode->currentIndex();
    z.Active = mActive->isChecked();
    z.Factor = mFactor->value();
    z.GlassesWidth = mGlassesWidth->value();
    z.GlassesHeight = mGlassesHeight->value();
    z.GlassesFactor = mGlassesFactor->value();
    z.MoveStep = mStep->value();
    z.OffsetX = mOffsetX->value();
    z.OffsetY = mOffsetY->value();
    return z;
}

bool frmZoomOptions::ShowDialog(XeZoomProp &zoom)
{
    SetZoom(zoom);
    // As in the video dialog, the zoom is written back only when the dialog is accepted and the
    // values differ from those passed in. A clamped mode or value counts as a difference.
    mModified = exec() == QDialog::Accepted && !(Zoom() == zoom);
    if (mModified)
        zoom = Zoom();
    return mModified;
}
