// The selection mover's drawing and the movers collection: a window's
// control follows the mover, handles sit round the object, and the
// collection keeps one item whatever is removed.

#include "XeMoverSet.h"
#include "XeTwips.h"

#include <QTest>
#include <QWidget>

class tst_XeMover : public QObject
{
    Q_OBJECT
private slots:
    void controlFollowsAndHandlesSurround();
    void drawnObjectKeepsItsControl();
    void collectionKeepsOneItem();
    void gridGoesToEveryItem();
};

void tst_XeMover::controlFollowsAndHandlesSurround()
{
    QWidget surface;
    surface.resize(400, 300);
    auto *control = new QWidget(&surface);
    XeMover mover(&surface);
    // The rect is given in twips. true makes the control's geometry follow the mover, as the next
    // check shows in pixels.
    mover.SetControl(control, XeTwips::FromPixels(QRect(20, 30, 100, 50)), true);
    QCOMPARE(control->geometry(), QRect(20, 30, 100, 50));
    mover.ShowHandles(true);
    // The test relies on the handles widget being the surface's last child.
    auto *handles = surface.findChildren<QWidget *>().last();
    QVERIFY(handles != control);
    QVERIFY(handles->isVisibleTo(&surface));
    QVERIFY(handles->geometry().contains(QRect(20, 30, 100, 50)));
    // The handles let mouse events pass through to whatever lies under them.
    QVERIFY(handles->testAttribute(Qt::WA_TransparentForMouseEvents));

    mover.ProcessMouseDown(QPoint(50, 50) * XeTwips::PerPixel);
    mover.ProcessMouseMove(QPoint(60, 70) * XeTwips::PerPixel);
    // The pointer moved 10 pixels across and 20 down, so the control goes from (20, 30) to (30,
    // 50) and keeps its size.
    QCOMPARE(control->geometry(), QRect(30, 50, 100, 50));
    mover.ProcessMouseUp(QPoint(60, 70) * XeTwips::PerPixel);
    QVERIFY(mover.Modified());

    mover.Release();
    QVERIFY(!mover.HasControl());
    QVERIFY(!handles->isVisibleTo(&surface));
}

void tst_XeMover::drawnObjectKeepsItsControl()
{
    QWidget surface;
    auto *viewer = new QWidget(&surface);
    viewer->setGeometry(0, 0, 300, 200);
    XeMover mover(&surface);
    // With false the mover's rect moves, but the widget keeps its own geometry.
    mover.SetControl(viewer, XeTwips::FromPixels(QRect(10, 10, 40, 20)), false);
    mover.ProcessMouseDown(QPoint(20, 20) * XeTwips::PerPixel);
    mover.ProcessMouseMove(QPoint(40, 30) * XeTwips::PerPixel);
    mover.ProcessMouseUp(QPoint(40, 30) * XeTwips::PerPixel);
    // A drag of (20, 10) pixels moves the rect from (10, 10) to (30, 20).
    QCOMPARE(mover.Rect(), XeTwips::FromPixels(QRect(30, 20, 40, 20)));
    QCOMPARE(viewer->geometry(), QRect(0, 0, 300, 200));
}

void tst_XeMover::collectionKeepsOneItem()
{
    QWidget surface;
    XeMoverSet set;
    set.SetSurface(&surface);
    QVERIFY(set.Empty());
    auto *a = new QWidget(&surface);
    // First works on an empty set, whose Count is still 1.
    set.First().SetControl(a, QRect(0, 0, 300, 300), false);
    set.First().ControlData = 1;
    XeMover &second = set.Add();
    second.SetControl(a, QRect(600, 0, 300, 300), false);
    second.ControlData = 2;
    // IndexOf finds an item by its ControlData and counts from 1.
    QCOMPARE(set.IndexOf(2), 2);
    // Removing the first selected object leaves the second as item 1.
    set.Remove(1);
    QCOMPARE(set.Count(), 1);
    QCOMPARE(set.First().ControlData, QVariant(2));
    QVERIFY(!set.Empty());
    // Removing the only item keeps it, now empty; Clear does the same after an Add.
    set.Remove(1);
    QCOMPARE(set.Count(), 1);
    set.Add();
    set.Clear();
    QCOMPARE(set.Count(), 1);
    QVERIFY(set.Empty());
}

void tst_XeMover::gridGoesToEveryItem()
{
    XeMoverSet set;
    // Grid settings given before Add reach the new item, and First keeps them too.
    set.SetGrid(true, 0, 300);
    const XeMover &added = set.Add();
    QVERIFY(added.GridOn);
    QCOMPARE(added.GridX, 0);
    QCOMPARE(set.First().GridY, 300);
}

QTEST_MAIN(tst_XeMover)
#include "tst_XeMover.moc"
