#pragma once
// The recording dialog "Registrazione suono": records from the audio input,
// plays the recording back from the slider's position and saves it to
// FileName when it closes - also when it closes because it lost the focus.
// Shown without blocking; it deletes itself when closed.

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <memory>

class IAudioInput;
class IXeSound;
class QLabel;
class QPushButton;
class QSlider;
class RecSoundDevice;
class UiServices;

class frmRecSound : public QDialog
{
    Q_OBJECT
public:
    // input: nullptr for the default audio input.
    frmRecSound(UiServices &ui, QString title, std::unique_ptr<IAudioInput> input = nullptr,
                QWidget *parent = nullptr);
    ~frmRecSound() override;

    // The reader's sound control, in reader mode only.
    void SetXeSound(IXeSound *sound) { mSound = sound; }
    // Reader mode: the reader's sounds pause while the dialog is open.
    void SetPlayMode(bool play);
    // The wave file the recording is saved to; a fresh recording starts.
    void SetFileName(const QString &path);
    QString FileName() const { return mFileName; }

    RecSoundDevice &Device() { return *mDevice; }

signals:
    // After the recording was saved (or there was nothing to save).
    void Closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void record();
    void refresh();
    QString seconds(qint64 ms) const;

    UiServices &mUi;
    QString mTitle;
    std::unique_ptr<RecSoundDevice> mDevice;
    IXeSound *mSound = nullptr;
    bool mPlayMode = false;
    bool mClosing = false;
    QString mFileName;
    QTimer mStatus;
    QSlider *mSlider;
    QLabel *mPosition;
    QLabel *mLength;
    QPushButton *mSeekStart;
    QPushButton *mSeekEnd;
    QPushButton *mPlay;
    QPushButton *mStop;
    QPushButton *mRecord;
};
