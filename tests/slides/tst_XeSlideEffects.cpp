// Effect numbers and their families, the reveal of each family, the
// movement of moving texts and animations, and animation frames.
#include "TestEnvironment.h"
#include "XeFxEffect.h"
#include "slides/XeAnimationObject.h"
#include "XeEffectCatalog.h"
#include "slides/XeMoveEffect.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using C = XeEffectCatalog;

class tst_XeSlideEffects : public QObject
{
    Q_OBJECT
private slots:
    void familyOfNumbers_data();
    void familyOfNumbers();
    void everyNumberInExactlyOneFamily();
    void revealGrowsFromTheRightPlace_data();
    void revealGrowsFromTheRightPlace();
    void effectDuration();
    void movement_data();
    void movement();
    void rotationTurnsIntoItsAngle();
    void frameSequence_data();
    void frameSequence();
    void frameAt_data();
    void frameAt();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

// Each row pairs an effect number with the family name expected for it. Several numbers share a
// family, as 1 and 102 do for OpenLeftEf. Numbers 51 and 71 fall inside the range but show at
// once, and numbers past the range or below zero also give NoneEf.
void tst_XeSlideEffects::familyOfNumbers_data()
{
    QTest::addColumn<int>("effect");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "NoneEf";
    QTest::newRow("1") << 1 << "OpenLeftEf";
    QTest::newRow("102") << 102 << "OpenLeftEf";
    QTest::newRow("2") << 2 << "OpenRightEf";
    QTest::newRow("37") << 37 << "OpenTopEf";
    QTest::newRow("50") << 50 << "OpenBottomEf";
    QTest::newRow("112") << 112 << "DoubleCloseVerticalEf";
    QTest::newRow("49") << 49 << "OpenVerticalEf";
    QTest::newRow("113") << 113 << "DoubleCloseHorizontalEf";
    QTest::newRow("109") << 109 << "OpenHorizontalEf";
    QTest::newRow("76") << 76 << "OpenTopLeftDiagEf";
    QTest::newRow("78") << 78 << "OpenBottomLeftDiagEf";
    QTest::newRow("20") << 20 << "OpenTopRightDiagEf";
    QTest::newRow("19") << 19 << "OpenBottomRightDiagEf";
    QTest::newRow("111") << 111 << "OpenCentralEf";
    QTest::newRow("81") << 81 << "DoubleVerticalVenetianEf";
    QTest::newRow("80") << 80 << "DoubleHorizontalVenetianEf";
    QTest::newRow("51 shows at once") << 51 << "NoneEf";
    QTest::newRow("71 shows at once") << 71 << "NoneEf";
    QTest::newRow("114 beyond") << 114 << "NoneEf";
    QTest::newRow("negative") << -3 << "NoneEf";
}

void tst_XeSlideEffects::familyOfNumbers()
{
    QFETCH(int, effect);
    QFETCH(QString, name);
    // The check compares the family's name text, so a renamed family or a number moved to another
    // family both fail here.
    QCOMPARE(C::EffectName(effect), name);
}

// Walks every family from NoneEf to DoubleHorizontalVenetianEf by integer, so those two must be
// the first and last and the values between them must be consecutive.
void tst_XeSlideEffects::everyNumberInExactlyOneFamily()
{
    QList<int> seen;
    int noneCount = 0;
    for (int f = C::NoneEf; f <= C::DoubleHorizontalVenetianEf; ++f) {
        const QList<int> numbers = C::Effects(C::Family(f));
        for (int n : numbers) {
            // A number listed by two families fails here when it appears the second time.
            QVERIFY(!seen.contains(n));
            // The per-family lists and FamilyOf must agree in both directions.
            QCOMPARE(C::FamilyOf(n), C::Family(f));
            seen.append(n);
        }
        if (f == C::NoneEf)
            noneCount = int(numbers.size());
    }
    // 113 distinct numbers across all families, counting the two that NoneEf lists.
    QCOMPARE(seen.size(), 113);
    QCOMPARE(noneCount, 2); // 51 and 71
    // IsDouble separates the two-sided families: the venetians count as double, the central
    // opening does not.
    QVERIFY(C::IsDouble(C::DoubleHorizontalVenetianEf));
    QVERIFY(!C::IsDouble(C::OpenCentralEf));
}

void tst_XeSlideEffects::revealGrowsFromTheRightPlace_data()
{
    // A 100 x 100 object, a third revealed: one point that must already
    // show and one that must not yet.
    QTest::addColumn<int>("family");
    QTest::addColumn<QPointF>("shown");
    QTest::addColumn<QPointF>("hidden");
    QTest::newRow("left") << int(C::OpenLeftEf) << QPointF(10, 50) << QPointF(90, 50);
    QTest::newRow("right") << int(C::OpenRightEf) << QPointF(90, 50) << QPointF(10, 50);
    QTest::newRow("top") << int(C::OpenTopEf) << QPointF(50, 10) << QPointF(50, 90);
    QTest::newRow("bottom") << int(C::OpenBottomEf) << QPointF(50, 90) << QPointF(50, 10);
    // The double-close rows reveal the far edges first and keep the middle hidden. The open
    // vertical and open horizontal rows are the reverse and grow out from the centre line.
    QTest::newRow("double close vertical") << int(C::DoubleCloseVerticalEf) << QPointF(95, 50) << QPointF(50, 50);
    QTest::newRow("open vertical") << int(C::OpenVerticalEf) << QPointF(50, 50) << QPointF(5, 50);
    QTest::newRow("double close horizontal") << int(C::DoubleCloseHorizontalEf) << QPointF(50, 95) << QPointF(50, 50);
    QTest::newRow("open horizontal") << int(C::OpenHorizontalEf) << QPointF(50, 50) << QPointF(50, 5);
    QTest::newRow("top left") << int(C::OpenTopLeftDiagEf) << QPointF(10, 10) << QPointF(90, 90);
    QTest::newRow("bottom left") << int(C::OpenBottomLeftDiagEf) << QPointF(10, 90) << QPointF(90, 10);
    QTest::newRow("top right") << int(C::OpenTopRightDiagEf) << QPointF(90, 10) << QPointF(10, 90);
    QTest::newRow("bottom right") << int(C::OpenBottomRightDiagEf) << QPointF(90, 90) << QPointF(10, 10);
    QTest::newRow("central") << int(C::OpenCentralEf) << QPointF(50, 50) << QPointF(5, 5);
    // For the venetians, the shown and hidden points sit at the same distance from one edge but in
    // different strips, so a third of the reveal covers one and not the other.
    QTest::newRow("vertical venetian") << int(C::DoubleVerticalVenetianEf) << QPointF(95, 95) << QPointF(95, 5);
    QTest::newRow("horizontal venetian") << int(C::DoubleHorizontalVenetianEf) << QPointF(95, 95) << QPointF(5, 95);
}

// Checks each family at four stages. At 0.34 the reveal must start from the right side. At 0
// nothing is revealed, at 1.0 everything is, and at 0.9 most points are covered.
void tst_XeSlideEffects::revealGrowsFromTheRightPlace()
{
    QFETCH(int, family);
    QFETCH(QPointF, shown);
    QFETCH(QPointF, hidden);
    const QRectF rect(0, 0, 100, 100);
    const auto f = C::Family(family);
    // 0.34 is just over a third, so a point a tenth of the way in is surely covered and one
    // nine-tenths in surely is not.
    const QPainterPath third = C::RevealPath(f, rect, 0.34);
    QVERIFY(third.contains(shown));
    QVERIFY(!third.contains(hidden));
    const QPainterPath none = C::RevealPath(f, rect, 0);
    // A 10 x 10 grid of cell centres, 5, 15, … 95, used as 100 sample points.
    for (int y = 5; y < 100; y += 10)
        for (int x = 5; x < 100; x += 10)
            QVERIFY(!none.contains(QPointF(x, y)));
    const QPainterPath all = C::RevealPath(f, rect, 1.0);
    // Points one unit in from each corner check that the full reveal reaches every edge, and the
    // centre checks the middle is not left out.
    for (const QPointF p : {QPointF(1, 1), QPointF(99, 1), QPointF(1, 99), QPointF(99, 99), QPointF(50, 50)})
        QVERIFY(all.contains(p));
    // Almost done, almost everything shows (the diagonals sweep the far corner last).
    const QPainterPath nearly = C::RevealPath(f, rect, 0.9);
    int inside = 0;
    for (int y = 5; y < 100; y += 10)
        for (int x = 5; x < 100; x += 10)
            inside += nearly.contains(QPointF(x, y)) ? 1 : 0;
    // At least 75 of the 100 grid points must show. On failure the actual count is printed.
    QVERIFY2(inside >= 75, qPrintable(QString::number(inside)));
}

void tst_XeSlideEffects::effectDuration()
{
    // A default effect has no display mode, so its duration is 0.
    XeFxEffect effect;
    QCOMPARE(effect.DurationMs(640), 0); // no effect, no wait
    effect.DMode = 1;
    QCOMPARE(effect.DurationMs(640), 640); // 32 steps of 20 pixels, 20 ms each
    // With Grain 1, the duration for 100000 stops at a ceiling of 10000 ms. With Grain 640 on a
    // size of 10, it is lifted to a floor of 100 ms.
    effect.Grain = 1;
    QCOMPARE(effect.DurationMs(100000), 10000); // capped
    effect.Grain = 640;
    QCOMPARE(effect.DurationMs(10), 100); // never a flash
}

void tst_XeSlideEffects::movement_data()
{
    // A 1500-twip object at left 3000 on a 9000 x 6000 slide, 100 pixels a
    // second = 1500 twips a second.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QPointF>("expected");
    // Still ignores time, so after 5000 ms the object is where it began.
    QTest::newRow("still") << int(XeMoveEffect::Still) << true << 5000 << true << QPointF(3000, 1000);
    QTest::newRow("start") << int(XeMoveEffect::RightToLeft) << true << 0 << true << QPointF(3000, 1000);
    // RightToLeft at 1500 twips a second moves the left edge from 3000 to 1500 after one second.
    QTest::newRow("to the left") << int(XeMoveEffect::RightToLeft) << true << 1000 << true << QPointF(1500, 1000);
    // After 3000 ms the left edge is at 3000 - 4500 = -1500, so the right edge touches 0 and the
    // object has fully left the slide. With Loop it re-enters with its left edge at the slide's
    // right edge, 9000.
    QTest::newRow("left edge out, enters right") << int(XeMoveEffect::RightToLeft) << true << 3000 << true
                                                 << QPointF(9000, 1000);
    QTest::newRow("gone without loop") << int(XeMoveEffect::RightToLeft) << false << 3000 << false << QPointF();
    // After 2900 ms the left edge is at 3000 - 4350 = -1350, leaving 150 twips still on the slide.
    QTest::newRow("not yet gone") << int(XeMoveEffect::RightToLeft) << false << 2900 << true << QPointF(-1350, 1000);
    QTest::newRow("to the right") << int(XeMoveEffect::LeftToRight) << true << 2000 << true << QPointF(6000, 1000);
    // After 4000 ms the left edge would be at 3000 + 6000 = 9000, just off the right, so it wraps
    // to -1500, just off the left.
    QTest::newRow("right wraps") << int(XeMoveEffect::LeftToRight) << true << 4000 << true << QPointF(-1500, 1000);
    // Vertical moves use the top edge: 1000 - 750 = 250 going up after half a second, and 1000 +
    // 3000 = 4000 going down after two seconds.
    QTest::newRow("up") << int(XeMoveEffect::BottomToTop) << true << 500 << true << QPointF(3000, 250);
    QTest::newRow("down") << int(XeMoveEffect::TopToBottom) << true << 2000 << true << QPointF(3000, 4000);
    // One cycle is the slide width plus the object width, 10500 twips or 7000 ms, so the object
    // returns to its start.
    QTest::newRow("full round trip") << int(XeMoveEffect::RightToLeft) << true << 7000 << true << QPointF(3000, 1000);
}

void tst_XeSlideEffects::movement()
{
    QFETCH(int, mode);
    QFETCH(bool, loop);
    QFETCH(int, ms);
    QFETCH(bool, visible);
    QFETCH(QPointF, expected);
    XeMoveEffect move;
    move.MoveMode = mode;
    move.Speed = 100;
    move.Loop = loop;
    // PositionAt returns the top-left in twips, or no value when the object is not shown at all.
    const auto at = move.PositionAt(ms, QRectF(3000, 1000, 1500, 1500), QRectF(0, 0, 9000, 6000));
    QCOMPARE(at.has_value(), visible);
    if (visible)
        QCOMPARE(*at, expected);
}

// With the default RotationMode, the object keeps the given angle of 90 from the start. With
// Rotate it starts at 0, reaches 45 after 500 ms and stays at 90 once reached.
void tst_XeSlideEffects::rotationTurnsIntoItsAngle()
{
    XeMoveEffect move;
    QCOMPARE(move.RotationAt(0, 90), 90.0);
    move.RotationMode = XeMoveEffect::Rotate;
    QCOMPARE(move.RotationAt(0, 90), 0.0);
    QCOMPARE(move.RotationAt(500, 90), 45.0);
    QCOMPARE(move.RotationAt(5000, 90), 90.0);
}

void tst_XeSlideEffects::frameSequence_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("expected");
    // Starting at f0007, each number up to 55 (49 numbers) is tried and missing ones are skipped.
    // So f0056 lies beyond the tries, and f0006, below the start, is never included.
    QTest::newRow("gaps skipped, 49 numbers tried")
        << QStringList{"f0007.bmp", "f0008.bmp", "f0010.bmp", "f0055.bmp", "f0056.bmp", "f0006.bmp"}
        << "f0007.bmp" << QStringList{"f0007.bmp", "f0008.bmp", "f0010.bmp", "f0055.bmp"};
    // A first name with no trailing digits gives just that one file, even when a numbered
    // neighbour exists.
    QTest::newRow("no digits: one frame") << QStringList{"palla.bmp", "palla1.bmp"} << "palla.bmp"
                                          << QStringList{"palla.bmp"};
    // Only the last four digits are counted: x12345 is the prefix x1 with 2345, and the next one
    // tried is x12346.
    QTest::newRow("at most four digits") << QStringList{"x12345.bmp", "x12346.bmp"} << "x12345.bmp"
                                         << QStringList{"x12345.bmp", "x12346.bmp"};
    // The following numbers keep the first name's digit count as a minimum, so 9 is followed by
    // a10 and a09 is never produced.
    QTest::newRow("width kept") << QStringList{"a9.jpg", "a10.jpg", "a09.jpg"} << "a9.jpg" << QStringList{"a9.jpg", "a10.jpg"};
    // A missing first file with no digits yields an empty list.
    QTest::newRow("missing first, no digits") << QStringList{} << "nulla.bmp" << QStringList{};
}

void tst_XeSlideEffects::frameSequence()
{
    QFETCH(QStringList, present);
    QFETCH(QString, first);
    QFETCH(QStringList, expected);
    // A TestEnvironment local to the row, so files written by earlier rows are not in this folder.
    TestEnvironment env;
    const QString folder = QFileInfo(env.path(QStringLiteral("frames/x"))).path();
    for (const QString &name : present) {
        QFile file(folder + QLatin1Char('/') + name);
        // Opening for writing creates an empty file; only the names matter to FrameSequence.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QStringList got = XeAnimationObject::FrameSequence(folder + QLatin1Char('/') + first);
    // Reduced to bare file names so the comparison does not depend on the folder.
    for (QString &name : got)
        name = QFileInfo(name).fileName();
    QCOMPARE(got, expected);
}

void tst_XeSlideEffects::frameAt_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("frame");
    // Three frames 100 ms apart. At 300 ms, 300 / 100 = 3 wraps to frame 0 when looping. Without
    // Loop, 1000 ms stays on the last frame, 2.
    QTest::newRow("start") << true << 0 << 0;
    QTest::newRow("second") << true << 100 << 1;
    QTest::newRow("wraps") << true << 300 << 0;
    QTest::newRow("no loop stays on last") << false << 1000 << 2;
}

void tst_XeSlideEffects::frameAt()
{
    QFETCH(bool, loop);
    QFETCH(int, ms);
    QFETCH(int, frame);
    XeAnimationObject animation;
    animation.FrameList = {"a", "b", "c"};
    animation.Interval = 100;
    animation.Loop = loop;
    QCOMPARE(animation.FrameAt(ms), frame);
    // FrameFile reads frameIndex as one-based, so 2 gives the second name. 4 is past the three
    // names and gives an empty string.
    animation.frameIndex = 2;
    QCOMPARE(animation.FrameFile(), QStringLiteral("b"));
    animation.frameIndex = 4;
    QCOMPARE(animation.FrameFile(), QString());
}

// Runs without a GUI application object; only paths and numbers are tested here.
QTEST_GUILESS_MAIN(tst_XeSlideEffects)
#include "tst_XeSlideEffects.moc"
