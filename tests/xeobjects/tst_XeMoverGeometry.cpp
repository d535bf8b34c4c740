// The selection mover's geometry: moving, sizing by each handle, the grid,
// the aspect ratio, the lock, the limits and the keyboard steps.

#include "TestEnvironment.h"
#include "XeMoverGeometry.h"

#include <QTest>

using G = XeMoverGeometry;

namespace {

// Row options, brace-initialized by position in field order, so Setup{true} turns on only the grid
// and Setup{false, 150, true} only the aspect ratio. Rows that leave maxWidth at 0 grow to a width
// of 3000 without being held back.
struct Setup
{
    bool grid = false;
    // One step serves both axes; make copies it into GridX and GridY.
    int gridStep = 150;
    bool aspect = false;
    bool locked = false;
    int minSize = 0;
    int maxWidth = 0;
};

// Every row starts from 1500,1500 with size 1500x750, a 2:1 ratio that the aspect rows keep.
XeMoverGeometry make(const Setup &s)
{
    XeMoverGeometry m;
    m.SetRect(QRect(1500, 1500, 1500, 750));
    m.GridOn = s.grid;
    m.GridX = m.GridY = s.gridStep;
    m.KeepAspectRatio = s.aspect;
    m.Locked = s.locked;
    // One minimum covers both width and height.
    m.MinWidth = m.MinHeight = s.minSize;
    m.MaxWidth = s.maxWidth;
    return m;
}

// Pressing at a handle's centre is what lets HandleAt report that handle in drag().
QPoint centreOf(const XeMoverGeometry &m, G::Handle h)
{
    return m.HandleRect(h).center();
}

} // namespace

// Registers Setup so that it can serve as a QTest data column.
Q_DECLARE_METATYPE(Setup)

class tst_XeMoverGeometry : public QObject
{
    Q_OBJECT
private slots:
    void drag_data();
    void drag();
    void keys_data();
    void keys();
    void releaseWithoutChangeIsNotModified();
    void snapping_data();
    void snapping();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_XeMoverGeometry::drag_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("handle");     // where the press starts; NoHandle = inside
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("after");

    // The object is 1500,1500 1500x750 (right 3000, bottom 2250).
    QTest::newRow("move") << Setup{} << int(G::NoHandle) << QPoint(100, -37) << QRect(1600, 1463, 1500, 750);
    // The left edge lands at 1500 + 80 = 1580, which is 80 past the 1500 line, more than half the
    // step of 150, so it snaps to 1650; the top lands at 1570, only 70 past 1500, so it stays at
    // 1500.
    QTest::newRow("move on the grid goes to the nearest line") << Setup{true} << int(G::NoHandle) << QPoint(80, 70)
                                                               << QRect(1650, 1500, 1500, 750);
    // A side handle ignores the part of the delta across its axis, so the 999 has no effect.
    QTest::newRow("right handle") << Setup{} << int(G::Right) << QPoint(300, 999) << QRect(1500, 1500, 1800, 750);
    QTest::newRow("left handle keeps the right edge") << Setup{} << int(G::Left) << QPoint(300, 0)
                                                      << QRect(1800, 1500, 1200, 750);
    QTest::newRow("top handle keeps the bottom edge") << Setup{} << int(G::Top) << QPoint(0, -150)
                                                      << QRect(1500, 1350, 1500, 900);
    QTest::newRow("bottom-right corner") << Setup{} << int(G::BottomRight) << QPoint(-300, 150)
                                         << QRect(1500, 1500, 1200, 900);
    QTest::newRow("top-left corner") << Setup{} << int(G::TopLeft) << QPoint(-150, -150)
                                     << QRect(1350, 1350, 1650, 900);
    // The top moves down 150, leaving a height of 600, while the right edge moves out 150, giving
    // a width of 1650.
    QTest::newRow("top-right corner") << Setup{} << int(G::TopRight) << QPoint(150, 150)
                                      << QRect(1500, 1650, 1650, 600);
    QTest::newRow("bottom-left corner") << Setup{} << int(G::BottomLeft) << QPoint(150, 150)
                                        << QRect(1650, 1500, 1350, 900);
    // The height becomes 750 + 100 = 850, which is nearer 900 than 750 on a 150 grid.
    QTest::newRow("bottom handle on the grid") << Setup{true} << int(G::Bottom) << QPoint(0, 100)
                                               << QRect(1500, 1500, 1500, 900);
    // The width grows to 3000, and the height follows the 2:1 ratio to 1500.
    QTest::newRow("aspect kept from the right handle") << Setup{false, 150, true} << int(G::Right) << QPoint(1500, 0)
                                                       << QRect(1500, 1500, 3000, 1500);
    // The height drops to 375, and the width follows to 750.
    QTest::newRow("aspect kept from the bottom handle") << Setup{false, 150, true} << int(G::Bottom) << QPoint(0, -375)
                                                        << QRect(1500, 1500, 750, 375);
    // dx 300 would change the width by 300, while dy 600 changes the height by 600; the height
    // leads at 1350, and the width follows to 2700.
    QTest::newRow("aspect kept from a corner, larger change leads") << Setup{false, 150, true} << int(G::BottomRight)
                                                                   << QPoint(300, 600) << QRect(1500, 1500, 2700, 1350);
    // When locked, a press on a handle moves the whole object by the full delta, including its
    // vertical part.
    QTest::newRow("locked: a handle moves, size stays") << Setup{false, 150, false, true} << int(G::Right)
                                                        << QPoint(300, 30) << QRect(1800, 1530, 1500, 750);
    QTest::newRow("minimum size holds") << Setup{false, 150, false, false, 300} << int(G::Right) << QPoint(-5000, 0)
                                        << QRect(1500, 1500, 300, 750);
    // The left edge stops at 3000 - 300 = 2700, so the width stays at the minimum.
    QTest::newRow("minimum holds from the left, right edge stays") << Setup{false, 150, false, false, 300}
                                                                   << int(G::Left) << QPoint(5000, 0)
                                                                   << QRect(2700, 1500, 300, 750);
    // With no minimum, the height stops at 15 units, which the keyboard rows show to be one pixel.
    QTest::newRow("no minimum: never below one pixel") << Setup{} << int(G::Bottom) << QPoint(0, -9000)
                                                      << QRect(1500, 1500, 1500, 15);
    QTest::newRow("maximum width holds") << Setup{false, 150, false, false, 0, 2000} << int(G::Right)
                                         << QPoint(5000, 0) << QRect(1500, 1500, 2000, 750);
    // Whatever the 1000 grid rounds this width to, it falls below 300, and the minimum wins.
    QTest::newRow("snapped size never below the minimum") << Setup{true, 1000, false, false, 300} << int(G::Right)
                                                          << QPoint(-1900, 0) << QRect(1500, 1500, 300, 750);
    // A step of 0 with the grid on leaves the raw delta; the snapping rows show that such a step
    // returns the value unchanged.
    QTest::newRow("grid step 0: no snapping, no division") << Setup{true, 0} << int(G::NoHandle) << QPoint(7, 9)
                                                          << QRect(1507, 1509, 1500, 750);
}

void tst_XeMoverGeometry::drag()
{
    QFETCH(Setup, setup);
    QFETCH(int, handle);
    QFETCH(QPoint, delta);
    QFETCH(QRect, after);

    XeMoverGeometry m = make(setup);
    // (2000,1800) lies inside the rectangle, far from every handle, so the press starts a move.
    const QPoint press = handle == G::NoHandle ? QPoint(2000, 1800) : centreOf(m, G::Handle(handle));
    QCOMPARE(m.HandleAt(press), G::Handle(handle));
    m.ProcessMouseDown(press);
    // A locked mover takes no handle, which is why the locked row moves the object instead.
    QCOMPARE(m.UsingHandle(), setup.locked ? G::NoHandle : G::Handle(handle));
    // A halfway move comes first, so the result has to follow the release point and not add up the
    // steps.
    m.ProcessMouseMove(press + delta / 2);
    m.ProcessMouseUp(press + delta);
    QCOMPARE(m.Rect(), after);
    // After release the mover reports a change and has left both the handle and the drag.
    QVERIFY(m.Modified());
    QCOMPARE(m.UsingHandle(), G::NoHandle);
    QVERIFY(!m.Dragging());
}

void tst_XeMoverGeometry::keys_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QRect>("after");

    const QRect start(1500, 1500, 1500, 750);
    // Arrows need Ctrl or Shift; alone they are not taken and change nothing.
    QTest::newRow("arrow alone does nothing") << Setup{} << int(G::KeyRight) << false << false << false << start;
    // Ctrl moves the object by one pixel, which is 15 units here.
    QTest::newRow("ctrl+right moves one pixel") << Setup{} << int(G::KeyRight) << false << true << true
                                                << QRect(1515, 1500, 1500, 750);
    QTest::newRow("ctrl+up moves one pixel") << Setup{} << int(G::KeyUp) << false << true << true
                                             << QRect(1500, 1485, 1500, 750);
    QTest::newRow("shift+right widens one pixel") << Setup{} << int(G::KeyRight) << true << false << true
                                                  << QRect(1500, 1500, 1515, 750);
    // Shift+Up takes one pixel off the height, from 750 to 735, while the top stays.
    QTest::newRow("shift+up lowers the height") << Setup{} << int(G::KeyUp) << true << false << true
                                                << QRect(1500, 1500, 1500, 735);
    // On a 400 grid, 1500 lies between the lines at 1200 and 1600: Left goes to 1200 and Right to
    // 1600.
    QTest::newRow("ctrl+left on the grid: the line below") << Setup{true, 400} << int(G::KeyLeft) << false << true
                                                            << true << QRect(1200, 1500, 1500, 750);
    QTest::newRow("ctrl+right on the grid: the line above") << Setup{true, 400} << int(G::KeyRight) << false << true
                                                             << true << QRect(1600, 1500, 1500, 750);
    // The height snaps from 750 to the next multiple of 400, 800, rather than growing by one
    // pixel.
    QTest::newRow("shift+down on the grid") << Setup{true, 400} << int(G::KeyDown) << true << false << true
                                            << QRect(1500, 1500, 1500, 800);
    // A locked mover still takes the key but sizes nothing.
    QTest::newRow("locked: shift sizes nothing") << Setup{false, 150, false, true} << int(G::KeyRight) << true << false
                                                 << true << start;
    // On a 300 grid the width goes from 1500 to 1800, and the height follows the ratio to 900.
    QTest::newRow("aspect kept by the keyboard") << Setup{true, 300, true} << int(G::KeyRight) << true << false << true
                                                 << QRect(1500, 1500, 1800, 900);
    // 735 would fall below the minimum of 750, so the key is taken but the rectangle stays as it
    // was.
    QTest::newRow("minimum holds by the keyboard") << Setup{false, 150, false, false, 750} << int(G::KeyUp) << true
                                                   << false << true << start;
}

void tst_XeMoverGeometry::keys()
{
    QFETCH(Setup, setup);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, ctrl);
    QFETCH(bool, taken);
    QFETCH(QRect, after);

    XeMoverGeometry m = make(setup);
    const QRect before = m.Rect();
    // ProcessKeyDown returns whether it took the key.
    QCOMPARE(m.ProcessKeyDown(G::Key(key), shift, ctrl), taken);
    QCOMPARE(m.Rect(), after);
    // Modified holds exactly when the rectangle changed.
    QCOMPARE(m.Modified(), after != before);
}

void tst_XeMoverGeometry::releaseWithoutChangeIsNotModified()
{
    XeMoverGeometry m = make({});
    // The press, the move 100 to the right and the release back at the start add up to no change.
    m.ProcessMouseDown(QPoint(2000, 1800));
    m.ProcessMouseMove(QPoint(2100, 1800));
    m.ProcessMouseUp(QPoint(2000, 1800));
    QVERIFY(!m.Modified());
    // A move without a press changes nothing.
    m.ProcessMouseMove(QPoint(9000, 9000));
    QCOMPARE(m.Rect(), QRect(1500, 1500, 1500, 750));
}

// SnapDown goes to the multiple at or below the value, negatives included; SnapNearest rounds,
// with an exact half going up.
void tst_XeMoverGeometry::snapping_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("nearest");
    // 250 lies exactly halfway between 200 and 300, so the nearest rule picks 300.
    QTest::newRow("250 by 100") << 250 << 100 << 200 << 300;
    QTest::newRow("249 by 100") << 249 << 100 << 200 << 200;
    // -30 floors to -100 but rounds to 0.
    QTest::newRow("negative") << -30 << 100 << -100 << 0;
    // Zero and negative steps return the value unchanged.
    QTest::newRow("step 0") << 250 << 0 << 250 << 250;
    QTest::newRow("negative step") << 250 << -10 << 250 << 250;
}

void tst_XeMoverGeometry::snapping()
{
    QFETCH(int, value);
    QFETCH(int, step);
    QFETCH(int, down);
    QFETCH(int, nearest);
    QCOMPARE(G::SnapDown(value, step), down);
    QCOMPARE(G::SnapNearest(value, step), nearest);
}

QTEST_GUILESS_MAIN(tst_XeMoverGeometry)
#include "tst_XeMoverGeometry.moc"
