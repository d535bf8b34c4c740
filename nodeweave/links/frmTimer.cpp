/*
 * Shows a one-second countdown in one of three styles: a classic panel with an hourglass and a
 * seconds number, a six-digit seven-segment clock, or a progress bar. TimerCountdown keeps the
 * count each style reads: total seconds, hours/minutes/seconds, or progress. frmTimer's Tick
 * advances the count on each QTimer timeout, updates the views and hides the window when the count
 * returns false. SetStyle sizes the window and picks the visible view. SetTotalSeconds belongs
 * before showing, because showing ticks at once.
 */
#include "frmTimer.h"

#include "XeTwips.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>

namespace {

// Segments a to g of a seven-segment digit, as bits 0 to 6.
constexpr int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
// The digit pictures and the separator share this height so the row lines up.
constexpr QSize kDigitSize(16, 28);

QPixmap drawDigit(int digit)
{
    QPixmap pixmap(kDigitSize);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // t is the segment thickness and m the margin from the picture edge. Vertical segments split
    // the height at h / 2, and horizontal ones start at m + t = 5 and are 16 - 10 = 6 pixels wide.
    const int w = kDigitSize.width(), h = kDigitSize.height(), t = 3, m = 2;
    const QRect segments[7] = {
        {m + t, m, w - 2 * (m + t), t},                     // a: top
        {w - m - t, m + t, t, h / 2 - m - t - 1},           // b: top right
        {w - m - t, h / 2 + 1, t, h / 2 - m - t - 1},       // c: bottom right
        {m + t, h - m - t, w - 2 * (m + t), t},             // d: bottom
        {m, h / 2 + 1, t, h / 2 - m - t - 1},               // e: bottom left
        {m, m + t, t, h / 2 - m - t - 1},                   // f: top left
        {m + t, h / 2 - t / 2, w - 2 * (m + t), t},         // g: middle
    };
    // Bit s of the digit's table entry picks bright red or a dim red, so unlit segments stay
    // faintly visible.
    for (int s = 0; s < 7; ++s)
        p.fillRect(segments[s], (kSegments[digit] >> s) & 1 ? QColor(255, 40, 30) : QColor(50, 12, 10));
    return pixmap;
}

QPixmap drawSeparator()
{
    QPixmap pixmap(QSize(6, kDigitSize.height()));
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    // Two dots form the colon between hours, minutes and seconds.
    p.fillRect(QRect(2, 8, 2, 3), QColor(255, 40, 30));
    p.fillRect(QRect(2, 18, 2, 3), QColor(255, 40, 30));
    return pixmap;
}

// The classic panel's hourglass.
QPixmap drawHourglass()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 20), 2));
    p.drawLine(6, 3, 26, 3);
    p.drawLine(6, 29, 26, 29);
    const QPolygonF glass({QPointF(8, 4), QPointF(24, 4), QPointF(17, 16), QPointF(24, 28), QPointF(8, 28), QPointF(15, 16)});
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(220, 235, 250));
    p.drawPolygon(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 180, 60));
    p.drawPolygon(QPolygonF({QPointF(11, 8), QPointF(21, 8), QPointF(16, 15)}));
    p.drawPolygon(QPolygonF({QPointF(16, 21), QPointF(22, 27), QPointF(10, 27)}));
    return pixmap;
}

QSize twipsToPixels(int w, int h)
{
    // Window sizes are given in twips and converted here.
    return QSize(XeTwips::ToPixels(w), XeTwips::ToPixels(h));
}

} // namespace

// Example: 125 seconds gives mSeconds 6, mMinutes 2 and mHours 0, and the immediate first tick
// shows 00:02:05. Minutes wrap at 60 and the hours hold the rest.
void TimerCountdown::SetTotalSeconds(int seconds)
{
    mTotal = seconds;
    // The first tick comes as soon as the window shows, so the seconds start
    // one above what the reader is first shown.
    mSeconds = seconds % 60 + 1;
    mMinutes = seconds / 60 % 60;
    mHours = seconds / 3600;
    mProgress = 0;
}

bool TimerCountdown::Tick(int style)
{
    switch (style) {
    case Classic:
        // Starting at 3, the ticks leave 2, 1 and 0, and the fourth tick goes below zero and ends
        // the count.
        return --mTotal >= 0;
    case Digital:
        // The tick that reaches 00:00:00 returns false, so a count of 0 seconds (stored as seconds
        // 1) ends on the first tick.
        if (mHours == 0 && mMinutes == 0 && mSeconds == 0)
            return false;
        // Borrows like a clock: 01:00:00 ticks to 00:59:59.
        if (--mSeconds < 0) {
            mSeconds = 59;
            if (--mMinutes < 0) {
                mMinutes = 59;
                --mHours;
            }
        }
        return !(mHours == 0 && mMinutes == 0 && mSeconds == 0);
    case Progress:
        // One step per tick up to mTotal: with mTotal 3 the ticks give 1, 2 and 3, and the fourth
        // ends the count.
        if (mProgress + 1 > mTotal)
            return false;
        ++mProgress;
        return true;
    default:
        // An unknown style ends the count at once.
        return false;
    }
}

QString TimerCountdown::Digits() const
{
    // Each field is zero-padded to two digits, giving the HHMMSS characters that showDigits reads
    // one by one.
    return QStringLiteral("%1%2%3").arg(mHours, 2, 10, QLatin1Char('0')).arg(mMinutes, 2, 10, QLatin1Char('0'))
        .arg(mSeconds, 2, 10, QLatin1Char('0'));
}

QPixmap frmTimer::DigitPicture(const QString &key)
{
    // Built on first use and shared by every timer window. The keys are 's' followed by the digit.
    static QHash<QString, QPixmap> pictures;
    if (pictures.isEmpty())
        for (int d = 0; d <= 9; ++d)
            pictures.insert(QStringLiteral("s%1").arg(d), drawDigit(d));
    // An unknown key yields a null pixmap.
    return pictures.value(key);
}

frmTimer::frmTimer(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmTimer"));
    setWindowTitle(QStringLiteral("Timer"));
    setAttribute(Qt::WA_ShowWithoutActivating, false);

    mNormal = new QWidget(this);
    mNormal->setObjectName(QStringLiteral("picNormal"));
    auto *normal = new QHBoxLayout(mNormal);
    normal->setContentsMargins(6, 4, 8, 4);
    auto *icon = new QLabel;
    icon->setPixmap(drawHourglass());
    mLabel = new QLabel;
    mLabel->setObjectName(QStringLiteral("lblTimer"));
    QFont big = mLabel->font();
    big.setPointSize(18);
    big.setBold(true);
    mLabel->setFont(big);
    mLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    normal->addWidget(icon);
    normal->addWidget(mLabel, 1);

    mDigit = new QWidget(this);
    mDigit->setObjectName(QStringLiteral("picDigit"));
    mDigit->setAutoFillBackground(true);
    QPalette black = mDigit->palette();
    black.setColor(QPalette::Window, Qt::black);
    mDigit->setPalette(black);
    auto *digits = new QHBoxLayout(mDigit);
    digits->setSpacing(2);
    // Six digit labels, with a separator before the third and the fifth, lay out HH:MM:SS.
    for (int i = 0; i < 6; ++i) {
        if (i == 2 || i == 4) {
            auto *separator = new QLabel;
            separator->setPixmap(drawSeparator());
            digits->addWidget(separator);
        }
        mDigits[i] = new QLabel;
        mDigits[i]->setObjectName(QStringLiteral("imgChr%1").arg(i));
        digits->addWidget(mDigits[i]);
    }

    mProgressBar = new QProgressBar(this);
    mProgressBar->setObjectName(QStringLiteral("prgProgress"));
    mProgressBar->setTextVisible(false);

    mTimer.setObjectName(QStringLiteral("tmrTimer"));
    mTimer.setInterval(1000);
    connect(&mTimer, &QTimer::timeout, this, &frmTimer::Tick);
    // Classic is the style until SetStyle picks another.
    SetStyle(TimerCountdown::Classic);
}

void frmTimer::SetTotalSeconds(int seconds)
{
    mCountdown.SetTotalSeconds(seconds);
    // Negative seconds give the bar a maximum of 0 rather than a negative range.
    mProgressBar->setMaximum(std::max(0, seconds));
    mProgressBar->setValue(0);
    // The classic label first shows the full count; each later tick shows it already decreased.
    mLabel->setText(QString::number(seconds));
    showDigits();
}

void frmTimer::SetStyle(int style)
{
    QSize size;
    switch (style) {
    case TimerCountdown::Classic: size = twipsToPixels(2050, 1160); break;
    case TimerCountdown::Digital: size = twipsToPixels(2050, 960); break;
    case TimerCountdown::Progress: size = twipsToPixels(2050, 945); break;
    // An unknown style leaves the window, its size and mStyle as they were.
    default: return;
    }
    mStyle = style;
    setFixedSize(size);
    // All three views share this rectangle, one pixel inside the border; the progress bar keeps
    // only the middle third of its height.
    const QRect inside(1, 1, size.width() - 2, size.height() - 2);
    mNormal->setGeometry(inside);
    mDigit->setGeometry(inside);
    mProgressBar->setGeometry(inside.adjusted(4, inside.height() / 3, -4, -inside.height() / 3));
    mNormal->setVisible(style == TimerCountdown::Classic);
    mDigit->setVisible(style == TimerCountdown::Digital);
    mProgressBar->setVisible(style == TimerCountdown::Progress);
}

void frmTimer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first tick comes the moment the window shows, which is why TimerCountdown adds one to
    // the seconds. A count already over hides the window inside Tick, so the timer starts only if
    // the window is still visible.
    Tick();
    if (isVisible())
        mTimer.start();
}

void frmTimer::Tick()
{
    const bool going = mCountdown.Tick(mStyle);
    // When the classic count ends, the label keeps its last value, 0.
    if (mStyle == TimerCountdown::Classic && going)
        mLabel->setText(QString::number(mCountdown.TotalSeconds()));
    // Every view is updated whatever the style; the hidden ones are simply not seen.
    showDigits();
    mProgressBar->setValue(mCountdown.ProgressValue());
    if (!going) {
        mTimer.stop();
        hide();
    }
}

void frmTimer::showDigits()
{
    const QString digits = mCountdown.Digits();
    // Character i of the HHMMSS string picks the picture of label i.
    for (int i = 0; i < 6; ++i)
        mDigits[i]->setPixmap(DigitPicture(QStringLiteral("s") + digits.at(i)));
}
