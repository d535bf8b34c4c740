/*
 * A non-modal dialog that records, plays and saves sound through a RecSoundDevice, with a slider
 * and two labels for position and length in milliseconds. Button clicks and slider moves call the
 * device and then refresh, which reads length, position and mode back and sets the widgets from
 * them. The mStatus timer repeats refresh every 250 ms once SetFileName has started it. Closing,
 * whether asked for or caused by losing the focus, stops the device and saves to the file name
 * once, guarded by mClosing.
 */
#include "frmRecSound.h"

#include "IXeSound.h"
#include "RecSoundDevice.h"
#include "XeFormat.h"
#include "ui/UiServices.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {
// Makes a named dialog button; auto-default is off so Enter does not press it.
QPushButton *button(const char *name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    // Room for the whole caption in every style.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(text) + 24);
    return b;
}
} // namespace

frmRecSound::frmRecSound(UiServices &ui, QString title, std::unique_ptr<IAudioInput> input, QWidget *parent)
    : QDialog(parent)
    , mUi(ui)
    , mTitle(std::move(title))
    , mDevice(std::make_unique<RecSoundDevice>(std::move(input)))
    , mSlider(new QSlider(Qt::Horizontal, this))
    , mPosition(new QLabel(this))
    , mLength(new QLabel(this))
    , mSeekStart(button("cmdSeekStart", QStringLiteral("Cerca dall'inizio"), this))
    , mSeekEnd(button("cmdSeekEnd", QStringLiteral("Cerca dalla fine"), this))
    , mPlay(button("cmdPlay", QStringLiteral("Esegui"), this))
    , mStop(button("cmdStop", QStringLiteral("Ferma"), this))
    , mRecord(button("cmdRecord", QStringLiteral("Registra"), this))
{
    setObjectName(QStringLiteral("frmRecSound"));
    setWindowTitle(QStringLiteral("Registrazione suono"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    mSlider->setObjectName(QStringLiteral("sldPosition"));
    // Range 0 to 0 until refresh learns a length above zero.
    mSlider->setRange(0, 0);
    mPosition->setObjectName(QStringLiteral("lblPosition"));
    mLength->setObjectName(QStringLiteral("lblLength"));
    mLength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *layout = new QGridLayout(this);
    layout->addWidget(mSlider, 0, 0, 1, 2);
    layout->addWidget(mPosition, 1, 0);
    layout->addWidget(mLength, 1, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {mSeekStart, mSeekEnd, mPlay, mStop, mRecord})
        buttons->addWidget(b);
    layout->addLayout(buttons, 2, 0, 1, 2);

    connect(mRecord, &QPushButton::clicked, this, &frmRecSound::record);
    connect(mStop, &QPushButton::clicked, this, [this] {
        mDevice->Stop();
        refresh();
    });
    connect(mPlay, &QPushButton::clicked, this, [this] {
        // Playback starts at the slider's millisecond value.
        mDevice->Play(mSlider->value());
        refresh();
    });
    connect(mSeekStart, &QPushButton::clicked, this, [this] {
        mDevice->Seek(0);
        mSlider->setValue(mSlider->minimum());
        refresh();
    });
    connect(mSeekEnd, &QPushButton::clicked, this, [this] {
        // Seeking to the length puts the position at the end of the recording.
        mDevice->Seek(mDevice->LengthMs());
        mSlider->setValue(mSlider->maximum());
        refresh();
    });
    // The slider moved by the reader seeks; the timer waits while it is held.
    connect(mSlider, &QSlider::sliderMoved, this, [this](int ms) { mDevice->Seek(ms); });
    // While the slider is held the timer stops, so refresh does not pull the handle back to the
    // playing position under the drag.
    connect(mSlider, &QSlider::sliderPressed, &mStatus, &QTimer::stop);
    connect(mSlider, &QSlider::sliderReleased, this, [this] {
        mDevice->Seek(mSlider->value());
        mStatus.start();
    });
    // Groove clicks, paging and arrow keys: when this signal comes sliderPosition already holds
    // the new place but value has not changed yet, so the seek uses sliderPosition.
    connect(mSlider, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove)
            mDevice->Seek(mSlider->sliderPosition());
    });

    mStatus.setInterval(250);
    connect(&mStatus, &QTimer::timeout, this, &frmRecSound::refresh);
    refresh();
}

frmRecSound::~frmRecSound() = default;

void frmRecSound::SetPlayMode(bool play)
{
    mPlayMode = play;
    if (play && mSound)
        mSound->PauseDirectSound(true);
}

void frmRecSound::SetFileName(const QString &path)
{
    mFileName = path;
    mDevice->Reset();
    // Polling starts only once a file name is set; until then the widgets show what the
    // constructor's refresh found.
    mStatus.start();
    refresh();
}

void frmRecSound::record()
{
    // true only when the slider stands at its minimum; from any later position the device is told
    // false.
    const bool fresh = mSlider->value() <= mSlider->minimum();
    QString error;
    if (!mDevice->Record(fresh, error))
        mUi.showMessage(MessageIcon::Warning, mTitle, error);
    refresh();
}

QString frmRecSound::seconds(qint64 ms) const
{
    // 1500 ms becomes 1.5 before it is formatted with the "0.0" pattern.
    return XeFormat::number(double(ms) / 1000.0, QStringLiteral("0.0")) + QStringLiteral(" sec");
}

void frmRecSound::refresh()
{
    const qint64 length = mDevice->LengthMs();
    const qint64 position = mDevice->PositionMs();
    // Each seek button works only when there is somewhere to go: to the start from a position
    // above 0, to the end from a position before the length.
    mSeekStart->setEnabled(position > 0);
    mSeekEnd->setEnabled(length > position);
    mLength->setText(seconds(length));
    mPosition->setText(seconds(position));
    // Skipped during a drag so the handle stays where the user holds it; with a length of 0 the
    // previous maximum is kept.
    if (!mSlider->isSliderDown()) {
        if (length > 0)
            mSlider->setMaximum(int(length));
        mSlider->setValue(int(position));
    }
    // Stop is offered only while the device records or plays, Play only while it is stopped.
    const bool running = mDevice->CurrentMode() != RecSoundDevice::Mode::Stopped;
    mStop->setEnabled(running);
    mPlay->setEnabled(!running);
}

// The close on losing the focus is queued so the deactivation event finishes first; mClosing keeps
// a close already under way from being asked again.
bool frmRecSound::event(QEvent *event)
{
    // Losing the focus closes the dialog, which saves the recording.
    if (event->type() == QEvent::WindowDeactivate && isVisible() && !mClosing)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return QDialog::event(event);
}

void frmRecSound::closeEvent(QCloseEvent *event)
{
    // A second close, such as a queued one arriving after closing began, only passes on to
    // QDialog, so the recording is saved once.
    if (mClosing) {
        QDialog::closeEvent(event);
        return;
    }
    mClosing = true;
    mStatus.stop();
    mDevice->Stop();
    QString error;
    // No file name means nothing to save; a failed save is reported with the device's reason when
    // there is one, and the dialog closes anyway.
    if (!mFileName.isEmpty() && !mDevice->Save(mFileName, &error))
        mUi.showMessage(MessageIcon::Warning, mTitle,
                        mFileName + QStringLiteral("\n\nNon è stato possibile salvare il suono registrato.")
                            + (error.isEmpty() ? QString() : QLatin1Char('\n') + error));
    // Undoes the pause that SetPlayMode put on the reader's sounds.
    if (mPlayMode && mSound)
        mSound->PauseDirectSound(false);
    // Closed comes after the save, so a receiver can already read the file.
    emit Closed();
    QDialog::closeEvent(event);
}
