// The trail behind the back commands, and recording, saving, reading and
// replaying a navigation path.

#include "TestEnvironment.h"
#include "XeAutoRouter.h"
#include "XeTrail.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

class tst_XeTrailRouter : public QObject
{
    Q_OBJECT
private slots:
    void trailGoesBackAndForgets();
    void emptyTrailHasNothingBehind();
    void entryFieldsSurviveASeparatorInThePath();
    void recordSaveLoadReplay();
    void pathFileFaults_data();
    void pathFileFaults();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_XeTrailRouter::trailGoesBackAndForgets()
{
    XeTrail t;
    t.Add(QStringLiteral("/d/a.dmt"), 1, false);
    t.Add(QStringLiteral("/d/a.dmt"), 4, true);
    t.Add(QStringLiteral("/d/b.dmt"), 2, false);
    // Back drops the current entry and returns the one before it as path|node|flag, with the
    // section flag as 1 or 0; after three adds it yields the second entry and two remain.
    QCOMPARE(t.Back(), QStringLiteral("/d/a.dmt|4|1"));
    QCOMPARE(t.Count(), 2);
    // Back then forward: the forgotten entry does not come back.
    t.Add(QStringLiteral("/d/a.dmt"), 7, false);
    // After Back the trail is a1, a4; adding a7 makes a1, a4, a7, so Back returns a4 again and
    // then a1.
    QCOMPARE(t.Back(), QStringLiteral("/d/a.dmt|4|1"));
    QCOMPARE(t.Back(), QStringLiteral("/d/a.dmt|1|0"));
    // A copy restores a trail after a refused jump.
    XeTrail saved = t;
    t.Add(QStringLiteral("/d/a.dmt"), 9, false);
    // Assigning the saved copy restores its one entry; the later Add of node 9 does not reach the
    // copy.
    t = saved;
    QCOMPARE(t.Count(), 1);
}

void tst_XeTrailRouter::emptyTrailHasNothingBehind()
{
    XeTrail t;
    // With one entry or none, Back returns an empty string and never removes the last entry.
    QCOMPARE(t.Back(), QString());
    t.Add(QStringLiteral("/d/a.dmt"), 1, false);
    QCOMPARE(t.Back(), QString());
    QCOMPARE(t.Count(), 1);   // the only entry stays
    t.Clear();
    QVERIFY(t.IsEmpty());
}

void tst_XeTrailRouter::entryFieldsSurviveASeparatorInThePath()
{
    // Data joins path, node and flag with '|', yet DocumentOf must still return the full path when
    // the path itself contains '|'.
    const QString data = XeTrail::Entry{QStringLiteral("/d/a|b.dmt"), 12, true}.Data();
    QCOMPARE(XeTrail::DocumentOf(data), QStringLiteral("/d/a|b.dmt"));
    QCOMPARE(XeTrail::NodeOf(data), 12);
    QVERIFY(XeTrail::IsSection(data));
    QVERIFY(!XeTrail::IsSection(QStringLiteral("/d/a.dmt|3|0")));
    // Empty data counts as no section and reads as node 0.
    QVERIFY(!XeTrail::IsSection(QString()));
    QCOMPARE(XeTrail::NodeOf(QString()), 0);
}

void tst_XeTrailRouter::recordSaveLoadReplay()
{
    TestEnvironment env;
    // Dropping the last component leaves the path of the docs folder.
    const QString folder = env.path(QStringLiteral("docs/x")).section(QLatin1Char('/'), 0, -2);
    XeAutoRouter router;
    router.SetDocFolder(folder);
    router.StartRecording();
    QVERIFY(router.Recording());
    // Recorded documents are stored relative to the doc folder; one outside it gets a leading
    // "..".
    router.RecordStep(router.DocRelativePath(folder + QStringLiteral("/uno.dmt")), 1);
    // The wait makes the first step's dwell at least 30 ms, counted until the next step is
    // recorded.
    QTest::qWait(30);
    // Open windows attach to the latest step, as step 0's Windows shows.
    router.RecordOpenWindows(QStringLiteral("3|5"));
    router.RecordStep(router.DocRelativePath(env.root() + QStringLiteral("/altra cartella/due.dmt")), 4);
    router.StopRecording();
    QVERIFY(!router.Recording());
    router.RecordStep(QStringLiteral("ignored.dmt"), 9);   // no longer recording

    QCOMPARE(router.Steps().size(), 2);
    QCOMPARE(router.Steps().at(0).Document, QStringLiteral("uno.dmt"));
    QCOMPARE(router.Steps().at(0).Windows, QStringLiteral("3|5"));
    QVERIFY(router.Steps().at(0).DwellMs >= 30);
    QCOMPARE(router.Steps().at(1).Document, QStringLiteral("../altra cartella/due.dmt"));

    const QString file = folder + QStringLiteral("/giro.nav");
    QString error;
    QVERIFY2(router.SavePath(file, &error), qPrintable(error));

    XeAutoRouter player;
    QVERIFY2(player.LoadPath(file, &error), qPrintable(error));
    // Steps compare equal after the round trip, so document, dwell and windows all survive the
    // file; loading also starts playback.
    QCOMPARE(player.Steps(), router.Steps());
    QVERIFY(player.Playing());
    QSignalSpy changes(&player, &XeAutoRouter::ChangeNode);
    QSignalSpy finished(&player, &XeAutoRouter::Finished);
    // Each PlayNext emits ChangeNode with the absolute path, node and windows of the next step and
    // returns that step's dwell; past the last it returns -1, stops playing and emits Finished
    // once.
    QCOMPARE(player.PlayNext(), router.Steps().at(0).DwellMs);
    // IdleCountdown has text while playing and is empty once play ends.
    QVERIFY(!player.IdleCountdown().isEmpty());
    QCOMPARE(player.PlayNext(), router.Steps().at(1).DwellMs);
    QCOMPARE(player.PlayNext(), qint64(-1));
    QVERIFY(!player.Playing());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0), (QVariantList{folder + QStringLiteral("/uno.dmt"), 1, QStringLiteral("3|5")}));
    QCOMPARE(changes.at(1).at(0).toString(), env.root() + QStringLiteral("/altra cartella/due.dmt"));
    QCOMPARE(player.IdleCountdown(), QString());
}

void tst_XeTrailRouter::pathFileFaults_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("steps");
    // A header line comes first; each step line is node, dwell, windows and document, separated by
    // tabs, and CRLF ends are accepted.
    QTest::newRow("header only") << QByteArray("ArvendoNav 1\n") << true << 0;
    QTest::newRow("windows line endings") << QByteArray("ArvendoNav 1\r\n2\t10\t\ta.dmt\r\n") << true << 1;
    // Fields after the third all belong to the document, so a tab inside a name is kept.
    QTest::newRow("tab inside a document name") << QByteArray("ArvendoNav 1\n2\t10\t1|2\ta\tb.dmt\n") << true << 1;
    QTest::newRow("not a path") << QByteArray("{\"format\":\"arvendo-document\"}") << false << 0;
    // Node must be above 0 and dwell not negative; a bad or missing field rejects the whole file
    // and no steps are returned.
    QTest::newRow("node 0") << QByteArray("ArvendoNav 1\n0\t10\t\ta.dmt\n") << false << 0;
    QTest::newRow("negative dwell") << QByteArray("ArvendoNav 1\n1\t-10\t\ta.dmt\n") << false << 0;
    QTest::newRow("missing fields") << QByteArray("ArvendoNav 1\n1\t10\n") << false << 0;
    QTest::newRow("words for numbers") << QByteArray("ArvendoNav 1\nuno\tdieci\t\ta.dmt\n") << false << 0;
}

void tst_XeTrailRouter::pathFileFaults()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, accepted);
    QFETCH(int, steps);
    QList<XeAutoRouter::Step> read;
    QString error;
    QCOMPARE(XeAutoRouter::Parse(text, &read, &error), accepted);
    // The error text is empty exactly when parsing succeeds.
    QCOMPARE(error.isEmpty(), accepted);
    QCOMPARE(read.size(), steps);
    if (steps == 1 && text.contains("a\tb"))
        QCOMPARE(read.first().Document, QStringLiteral("a\tb.dmt"));
}

QTEST_GUILESS_MAIN(tst_XeTrailRouter)
#include "tst_XeTrailRouter.moc"
