// The countdown of timed pauses in its three styles: how long each lasts,
// what it shows, and that it hides itself when the time is up.

#include "TestEnvironment.h"
#include "frmTimer.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>

class tst_frmTimer : public QObject
{
    Q_OBJECT
private slots:
    void lastsItsSeconds_data();
    void lastsItsSeconds();
    void digitalClockBorrows();
    void windowShowsAndHides_data();
    void windowShowsAndHides();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_frmTimer::lastsItsSeconds_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("seconds");
    for (int style : {1, 2, 3})
        for (int seconds : {0, 1, 3, 61}) {
            const QByteArray name = QByteArray::number(style) + " / " + QByteArray::number(seconds);
            QTest::newRow(name.constData()) << style << seconds;
        }
}

// The first tick comes when the window shows; the window goes when the
// timer stops, so a pause of n seconds stays up for n ticks after the first.
void tst_frmTimer::lastsItsSeconds()
{
    QFETCH(int, style);
    QFETCH(int, seconds);
    TimerCountdown c;
    c.SetTotalSeconds(seconds);
    int ticks = 0;
    while (c.Tick(style) && ticks < 10000)
        ++ticks;
    QCOMPARE(ticks, seconds);
}

void tst_frmTimer::digitalClockBorrows()
{
    TimerCountdown c;
    c.SetTotalSeconds(3661);
    QVERIFY(c.Tick(TimerCountdown::Digital));
    QCOMPARE(c.Digits(), QStringLiteral("010101"));
    c.SetTotalSeconds(60);
    QVERIFY(c.Tick(TimerCountdown::Digital));
    QCOMPARE(c.Digits(), QStringLiteral("000100"));
    QVERIFY(c.Tick(TimerCountdown::Digital));
    QCOMPARE(c.Digits(), QStringLiteral("000059"));
    c.SetTotalSeconds(3600);
    QVERIFY(c.Tick(TimerCountdown::Digital));
    QVERIFY(c.Tick(TimerCountdown::Digital));
    QCOMPARE(c.Digits(), QStringLiteral("005959"));
}

void tst_frmTimer::windowShowsAndHides_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("panel");
    QTest::newRow("classic") << 1 << QSize(136, 77) << "picNormal";
    QTest::newRow("digital") << 2 << QSize(136, 64) << "picDigit";
    QTest::newRow("progress bar") << 3 << QSize(136, 63) << "prgProgress";
}

void tst_frmTimer::windowShowsAndHides()
{
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(QString, panel);
    frmTimer timer;
    timer.SetStyle(5);                 // not a style: nothing changes
    QCOMPARE(timer.Style(), 1);
    timer.SetStyle(style);
    timer.SetTotalSeconds(2);
    QCOMPARE(timer.size(), size);
    QCOMPARE(timer.windowTitle(), QStringLiteral("Timer"));
    for (const char *name : {"picNormal", "picDigit", "prgProgress"})
        QCOMPARE(timer.findChild<QWidget *>(QString::fromLatin1(name))->isVisibleTo(&timer), panel == QLatin1String(name));

    timer.show();                      // the first tick
    QVERIFY(timer.isVisible());
    if (style == 1)
        QCOMPARE(timer.findChild<QLabel *>(QStringLiteral("lblTimer"))->text(), QStringLiteral("1"));
    if (style == 2) {
        const QString digits = timer.Countdown().Digits();
        QCOMPARE(digits, QStringLiteral("000002"));
        for (int i = 0; i < 6; ++i)
            QCOMPARE(timer.findChild<QLabel *>(QStringLiteral("imgChr%1").arg(i))->pixmap().toImage(),
                     frmTimer::DigitPicture(QStringLiteral("s") + digits.at(i)).toImage());
    }
    if (style == 3)
        QCOMPARE(timer.findChild<QProgressBar *>(QStringLiteral("prgProgress"))->value(), 1);
    timer.Tick();
    QVERIFY(timer.isVisible());
    timer.Tick();
    QVERIFY(!timer.isVisible());
}

QTEST_MAIN(tst_frmTimer)
#include "tst_frmTimer.moc"
