#pragma once
// "Timer": the countdown a timed pause shows beside the page, in one of
// three styles - a large number of seconds, a digital clock, or a progress
// bar. It counts once when it is activated and then every second, and hides
// itself when the time is up.

#include <QPixmap>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

// The counting, apart from the window: tests drive it tick by tick.
class TimerCountdown
{
public:
    enum Style { Classic = 1, Digital = 2, Progress = 3 };

    void SetTotalSeconds(int seconds);
    int TotalSeconds() const { return mTotal; }
    // One second passes; false once the time is up (the timer stops).
    bool Tick(int style);

    int Hours() const { return mHours; }
    int Minutes() const { return mMinutes; }
    int Seconds() const { return mSeconds; }
    // "hhmmss", each part with a leading zero.
    QString Digits() const;
    int ProgressValue() const { return mProgress; }

private:
    int mTotal = 0;
    int mHours = 0, mMinutes = 0, mSeconds = 0;
    int mProgress = 0;
};

class frmTimer : public QWidget
{
    Q_OBJECT
public:
    explicit frmTimer(QWidget *owner = nullptr);

    void SetTotalSeconds(int seconds);
    // 1 classic, 2 digital, 3 progress bar; any other style changes nothing.
    void SetStyle(int style);
    int Style() const { return mStyle; }
    const TimerCountdown &Countdown() const { return mCountdown; }

    // The digit pictures, keyed "s0" to "s9".
    static QPixmap DigitPicture(const QString &key);

    // One tick, as the one-second timer gives it.
    void Tick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showDigits();

    TimerCountdown mCountdown;
    int mStyle = TimerCountdown::Classic;
    QTimer mTimer;
    QWidget *mNormal = nullptr;
    QLabel *mLabel = nullptr;
    QWidget *mDigit = nullptr;
    QLabel *mDigits[6] = {};
    QProgressBar *mProgressBar = nullptr;
};
