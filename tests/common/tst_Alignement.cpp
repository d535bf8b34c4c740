// The Format menu's routines on small selections, including the rounding
// of centres and gaps (halves to the even neighbour).

#include "TestEnvironment.h"
#include "Alignement.h"

#include <QTest>

using Rects = QList<QRect>;
// Registers QList<QRect> with the meta-type system so it can fill a QTest data column and come
// back out through QFETCH.
Q_DECLARE_METATYPE(Rects)

namespace {

// Stored in the data table as an int; apply casts it back.
enum Routine { Center, Centres, SameSize, Snap, Edges, Spread };

// Each routine gets fixed extra arguments: a 1000 by 800 container for centring, and grid steps of
// 100 across and 50 down for snapping, as the snap rows show.
Rects apply(Routine routine, int code, const Rects &rects)
{
    switch (routine) {
    case Center: return Alignement::CenterInContainer(code, rects, QSize(1000, 800));
    case Centres: return Alignement::AlignCentres(code, rects);
    case SameSize: return Alignement::MakeSameSize(code, rects);
    case Snap: return Alignement::SnapToGrid(code, rects, 100, 50);
    case Edges: return Alignement::AlignEdges(code, rects);
    case Spread: return Alignement::Distribute(code, rects);
    }
    // Reached only for an int outside the enumerators; the rectangles are then returned as they
    // are.
    return rects;
}

} // namespace

class tst_Alignement : public QObject
{
    Q_OBJECT
private slots:
    void routines_data();
    void routines();
    void zeroGridLeavesValues();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_Alignement::routines_data()
{
    // The routine and code columns are ints; code picks the variant inside each routine, e.g. 1
    // across and 2 down.
    QTest::addColumn<int>("routine");
    QTest::addColumn<int>("code");
    QTest::addColumn<Rects>("before");
    QTest::addColumn<Rects>("after");

    // One object, reused by the rows below that centre it and that check that lone objects stay
    // put.
    const Rects one{QRect(250, 130, 201, 75)};
    // (1000 - 201) / 2 = 399.5, which rounds to 400, the even neighbour; the top is not touched.
    QTest::newRow("centre one object across") << int(Center) << 1 << one << Rects{QRect(400, 130, 201, 75)};
    // (800 - 75) / 2 = 362.5 -> 362, the even neighbour.
    QTest::newRow("centre one object down, half to even") << int(Center) << 2 << one << Rects{QRect(250, 362, 201, 75)};
    // (1000 - 993) / 2 = 3.5 rounds up to 4, so a half does not always go down.
    QTest::newRow("centre, 3.5 rounds up to 4") << int(Center) << 1 << Rects{QRect(0, 0, 993, 10)}
                                                << Rects{QRect(4, 0, 993, 10)};

    // Centres 100+50=150 then 150 + 300+25=475: sum 475, / 2 = 237.5 -> 238;
    // lefts 238-50=188 and 238-25=213.
    QTest::newRow("centres on a vertical line") << int(Centres) << 1
                                                << Rects{QRect(100, 0, 100, 10), QRect(300, 40, 50, 10)}
                                                << Rects{QRect(188, 0, 100, 10), QRect(213, 40, 50, 10)};
    // Running sum: 0 + 10 + 2.5 = 12.5 -> 12; 12 + 20 + 2.5 = 34.5 -> 34; / 2 = 17;
    // tops 17 - 2.5 = 14.5 -> 14.
    QTest::newRow("centres, running sum rounded each time") << int(Centres) << 2
                                                            << Rects{QRect(0, 10, 9, 5), QRect(9, 20, 9, 5)}
                                                            << Rects{QRect(0, 14, 9, 5), QRect(9, 14, 9, 5)};

    // The last selected, (900, 900, 40, 60), is the reference for the same-size rows.
    const Rects three{QRect(0, 0, 100, 200), QRect(500, 0, 300, 50), QRect(900, 900, 40, 60)};
    // Code 1 copies the width 40 of the last selected; every height is kept.
    QTest::newRow("same width as the last selected") << int(SameSize) << 1 << three
        << Rects{QRect(0, 0, 40, 200), QRect(500, 0, 40, 50), QRect(900, 900, 40, 60)};
    QTest::newRow("same height") << int(SameSize) << 2 << three
        << Rects{QRect(0, 0, 100, 60), QRect(500, 0, 300, 60), QRect(900, 900, 40, 60)};
    // Code 3 copies both measures, 40 by 60.
    QTest::newRow("same size, both") << int(SameSize) << 3 << three
        << Rects{QRect(0, 0, 40, 60), QRect(500, 0, 40, 60), QRect(900, 900, 40, 60)};
    // A lone object is its own reference.
    QTest::newRow("same size of one object changes nothing") << int(SameSize) << 3 << one << one;

    // Code 1 snaps only the position, rounding down: 250 becomes 200 with a step of 100, and 149
    // becomes 100 with a step of 50.
    QTest::newRow("snap position goes down, 250 -> 200") << int(Snap) << 1 << Rects{QRect(250, 149, 30, 30)}
                                                        << Rects{QRect(200, 100, 30, 30)};
    // Code 2 snaps only the size: 199 becomes 100 and 99 becomes 50, and the position stays.
    QTest::newRow("snap size goes down") << int(Snap) << 2 << Rects{QRect(250, 149, 199, 99)}
                                        << Rects{QRect(250, 149, 100, 50)};

    // Lefts move to 0, the smallest left of the three.
    QTest::newRow("left edges") << int(Edges) << 1 << three
        << Rects{QRect(0, 0, 100, 200), QRect(0, 0, 300, 50), QRect(0, 900, 40, 60)};
    // Rights move to 940, the largest right (900 + 40): 840 + 100 and 640 + 300.
    QTest::newRow("right edges") << int(Edges) << 2 << three
        << Rects{QRect(840, 0, 100, 200), QRect(640, 0, 300, 50), QRect(900, 900, 40, 60)};
    QTest::newRow("top edges") << int(Edges) << 3 << three
        << Rects{QRect(0, 0, 100, 200), QRect(500, 0, 300, 50), QRect(900, 0, 40, 60)};
    // Bottoms move to 960, the largest bottom (900 + 60): 760 + 200 and 910 + 50.
    QTest::newRow("bottom edges") << int(Edges) << 4 << three
        << Rects{QRect(0, 760, 100, 200), QRect(500, 910, 300, 50), QRect(900, 900, 40, 60)};
    QTest::newRow("edges of one object change nothing") << int(Edges) << 2 << one << one;

    // Start 0, end 940, widths 440: gap (940 - 440) / 2 = 250.
    QTest::newRow("spread across") << int(Spread) << 1 << three
        << Rects{QRect(0, 0, 100, 200), QRect(350, 0, 300, 50), QRect(900, 900, 40, 60)};
    // Gap (31 - 10 - 10 - 10) / 2 = 0.5 -> 0, the even neighbour.
    QTest::newRow("spread, gap half to even") << int(Spread) << 1
        << Rects{QRect(0, 0, 10, 1), QRect(21, 0, 10, 1), QRect(5, 0, 10, 1)}
        << Rects{QRect(0, 0, 10, 1), QRect(20, 0, 10, 1), QRect(10, 0, 10, 1)};
    // Start 0, end 120, heights 40: gap 40. Equal tops keep the order of
    // selection: the first selected of the two goes first.
    QTest::newRow("spread down, equal tops in selection order") << int(Spread) << 2
        << Rects{QRect(0, 100, 5, 10), QRect(0, 100, 5, 20), QRect(0, 0, 5, 10)}
        << Rects{QRect(0, 50, 5, 10), QRect(0, 100, 5, 20), QRect(0, 0, 5, 10)};
    QTest::newRow("spread of one object changes nothing") << int(Spread) << 1 << one << one;
    // An empty selection gives back an empty list.
    QTest::newRow("nothing selected") << int(Spread) << 2 << Rects{} << Rects{};
}

void tst_Alignement::routines()
{
    QFETCH(int, routine);
    QFETCH(int, code);
    QFETCH(Rects, before);
    QFETCH(Rects, after);
    // The whole list is compared, so order and every field count.
    QCOMPARE(apply(Routine(routine), code, before), after);
}

// A grid step of zero, or a negative one, leaves position and size unchanged for both codes.
void tst_Alignement::zeroGridLeavesValues()
{
    const Rects rects{QRect(251, 149, 33, 77)};
    QCOMPARE(Alignement::SnapToGrid(1, rects, 0, 0), rects);
    QCOMPARE(Alignement::SnapToGrid(2, rects, 0, -5), rects);
}

// Runs with a QCoreApplication only, since no widget is needed.
QTEST_GUILESS_MAIN(tst_Alignement)
#include "tst_Alignement.moc"
