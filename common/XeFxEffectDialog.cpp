/*
 * Builds the Effetto dialog and moves an XeFxEffect in and out of its widgets. SetEffect fills the
 * effect combo with one of two lists: the window effects, stored in Mode, or the catalogue, stored
 * in DMode. It also enables only the controls that list uses. Effect reads the widgets back on top
 * of the loaded value, writing that list's fields plus delay and sound. ShowDialog calls both
 * around exec and writes back only a changed, accepted effect.
 */
#include "XeFxEffectDialog.h"

#include "OkCancelButtons.h"
#include "ui/UiServices.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

XeFxEffectDialog::XeFxEffectDialog(UiServices &ui, QWidget *parent) : QDialog(parent), mUi(ui)
{
    setObjectName(QStringLiteral("XeFxEffectDialog"));
    setWindowTitle(QStringLiteral("Effetto"));
    setModal(true);
    mEffect = new QComboBox(this);
    mEffect->setObjectName(QStringLiteral("cboEffect"));
    mDelay = new QSpinBox(this);
    mDelay->setObjectName(QStringLiteral("txtDelay"));
    // setValue clamps any stored delay into 0 to kMaxDelay.
    mDelay->setRange(0, XeFxEffect::kMaxDelay);
    mDelay->setSuffix(QStringLiteral(" ms"));
    mGrain = new QSpinBox(this);
    mGrain->setObjectName(QStringLiteral("txtGrain"));
    // Grain goes from 1 to 1000. A stored grain outside that range is clamped on load, so
    // accepting a catalogue effect stores the clamped value.
    mGrain->setRange(1, 1000);
    mText = new QComboBox(this);
    mText->setObjectName(QStringLiteral("cboTextEffect"));
    // The item index is the stored TEffect; the move list below works the same way for MEffect.
    mText->addItems({QStringLiteral("Nessuno"), QStringLiteral("Lettera per lettera"), QStringLiteral("Parola per parola")});
    mMove = new QComboBox(this);
    mMove->setObjectName(QStringLiteral("cboMoveEffect"));
    mMove->addItems({QStringLiteral("Nessuno"), QStringLiteral("Da sinistra"), QStringLiteral("Da destra"),
                     QStringLiteral("Dall'alto"), QStringLiteral("Dal basso")});
    mSound = new QLineEdit(this);
    mSound->setObjectName(QStringLiteral("txtSound"));
    auto *browse = new QPushButton(QStringLiteral("S&foglia..."), this);
    browse->setObjectName(QStringLiteral("cmdSound"));
    // Asks the UI for a file with a WAV filter and an all-files filter. If no file is returned,
    // the sound text stays as it was.
    connect(browse, &QPushButton::clicked, this, [this] {
        FileDialogRequest request;
        request.title = QStringLiteral("Scegli il suono da associare all'effetto");
        request.filters = parseFileFilters(QStringLiteral("File Audio (*.wav)|*.wav|Tutti i file|*.*|"));
        if (const auto file = mUi.chooseFile(request))
            mSound->setText(*file);
    });
    auto *soundRow = new QHBoxLayout;
    // The stretch factor gives the path field the row's spare width.
    soundRow->addWidget(mSound, 1);
    soundRow->addWidget(browse);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&Effetto:"), mEffect);
    form->addRow(QStringLiteral("&Ritardo:"), mDelay);
    form->addRow(QStringLiteral("&Grana:"), mGrain);
    form->addRow(QStringLiteral("Effetto &testo:"), mText);
    form->addRow(QStringLiteral("&Movimento:"), mMove);
    form->addRow(QStringLiteral("&Suono:"), soundRow);
    auto *column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(OkCancelButtons(this, [] { return true; }));
}

QStringList XeFxEffectDialog::WindowEffectNames()
{
    return {QStringLiteral("Nessuno"),
            QStringLiteral("Scorrimento da destra"), QStringLiteral("Scorrimento da sinistra"),
            QStringLiteral("Scorrimento dal basso"), QStringLiteral("Scorrimento dall'alto"),
            QStringLiteral("Apertura centrale"), QStringLiteral("Apertura da destra"),
            QStringLiteral("Apertura da sinistra"), QStringLiteral("Apertura dal basso"),
            QStringLiteral("Apertura dall'alto"), QStringLiteral("Apertura orizzontale"),
            QStringLiteral("Apertura verticale"), QStringLiteral("Diagonale dall'alto a sinistra"),
            QStringLiteral("Diagonale dall'alto a destra"), QStringLiteral("Diagonale dal basso a sinistra"),
            QStringLiteral("Diagonale dal basso a destra"), QStringLiteral("Scorrimento dall'angolo in alto a sinistra"),
            QStringLiteral("Scorrimento dall'angolo in alto a destra"),
            QStringLiteral("Scorrimento dall'angolo in basso a sinistra"),
            QStringLiteral("Scorrimento dall'angolo in basso a destra")};
}

void XeFxEffectDialog::SetEffect(const XeFxEffect &effect, bool windowEffect)
{
    mStart = effect;
    mWindowEffect = windowEffect;
    // The combo is rebuilt on every load because the two lists differ.
    mEffect->clear();
    if (windowEffect) {
        mEffect->addItems(WindowEffectNames());
        // Mode is used directly as the index, clamped to 0..kLastWindowMode. An out-of-range mode
        // is shown clamped, and accepting stores the clamped index.
        mEffect->setCurrentIndex(qBound(0, effect.Mode, XeFxEffect::kLastWindowMode));
    } else {
        mEffect->addItem(QStringLiteral("Nessuno"));
        // Each catalogue number n is labelled "Effetto n" and follows Nessuno at index 0. DMode is
        // then selected as an index clamped to 0..kLast.
        for (int n = XeEffectCatalog::kFirst; n <= XeEffectCatalog::kLast; ++n)
            mEffect->addItem(QStringLiteral("Effetto %1").arg(n));
        mEffect->setCurrentIndex(qBound(0, effect.DMode, XeEffectCatalog::kLast));
    }
    mDelay->setValue(effect.Delay);
    mGrain->setValue(effect.Grain);
    mText->setCurrentIndex(effect.TEffect);
    // The text effect can be edited only for catalogue effects whose TEffectEnabled is set; a
    // disabled combo still shows the loaded value.
    mText->setEnabled(!windowEffect && effect.TEffectEnabled);
    mMove->setCurrentIndex(effect.MEffect);
    // Move effect and grain are catalogue-only settings, so they are disabled for window effects.
    mMove->setEnabled(!windowEffect);
    mGrain->setEnabled(!windowEffect);
    mSound->setText(effect.SndFile);
}

XeFxEffect XeFxEffectDialog::Effect() const
{
    // Fields without a widget, and the fields of the list not shown, come from the loaded effect.
    XeFxEffect e = mStart;
    // A window effect writes only Mode; grain, text and move keep their loaded values whatever the
    // disabled controls show.
    if (mWindowEffect)
        e.Mode = mEffect->currentIndex();
    else {
        e.DMode = mEffect->currentIndex();
        e.Grain = mGrain->value();
        e.TEffect = mText->currentIndex();
        e.MEffect = mMove->currentIndex();
    }
    e.Delay = mDelay->value();
    // The path is trimmed, so blanks around a stored path alone make the result differ.
    e.SndFile = mSound->text().trimmed();
    return e;
}

bool XeFxEffectDialog::ShowDialog(XeFxEffect &effect, bool windowEffect)
{
    SetEffect(effect, windowEffect);
    mModified = false;
    if (exec() != QDialog::Accepted)
        return false;
    const XeFxEffect edited = Effect();
    // Accepting with no edits returns false and writes nothing; Modified gives the same answer
    // afterwards.
    mModified = !(edited == effect);
    if (mModified)
        effect = edited;
    return mModified;
}
