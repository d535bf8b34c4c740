// Link actions that command a window's viewer: which window of the node
// each one takes, what it says when there is none, and what it asks of the
// viewer (zoom levels, the scrolling step, play or stop, the anchor, the
// address or command, the note's text and font).
#include "LinkRunFixture.h"
#include "LinkViewerActions.h"
#include "TestEnvironment.h"
#include "XeWindow.h"
#include "links/LinkAction.h"

#include <QTest>

#include <memory>

class tst_LinkViewerActions : public QObject
{
    Q_OBJECT
private slots:
    void image_data();
    void image();
    void moveStepRoundsHalfToEven_data();
    void moveStepRoundsHalfToEven();
    void video_data();
    void video();
    void anchor_data();
    void anchor();
    void internetWindow_data();
    void internetWindow();
    void textNote_data();
    void textNote();
};

namespace {
// Same title and message shape as the transcript lines the viewer actions produce.
const QString kTitle = QStringLiteral("Nodeweave");
QString msg(const char *icon, const QString &text)
{
    return QStringLiteral("MESSAGE %1 %2 | %3").arg(QLatin1String(icon), kTitle, ScriptedUiServices::escaped(text));
}

// A window of `kind` on node 1; its id.
int addWindow(LinkRun &r, int kind, bool primary, bool shown)
{
    // AddWindow takes the new window and returns a pointer to it; its id is registered with the
    // stage and marked visible only when shown.
    const XeWindow *w = r.node(1).AddWindow(primary, std::make_unique<XeWindow>(kind));
    r.stage.windows.insert(w->Id);
    if (shown)
        r.stage.visible.insert(w->Id);
    return w->Id;
}

// "#" stands for the id of the window under test, "@" for the other one.
QStringList withIds(QStringList lines, int id, int other = 0)
{
    for (QString &line : lines)
        line.replace(QLatin1Char('#'), QString::number(id)).replace(QLatin1Char('@'), QString::number(other));
    return lines;
}
} // namespace

void tst_LinkViewerActions::image_data()
{
    QTest::addColumn<bool>("primary");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("zoomMode");
    QTest::addColumn<bool>("zoomOn");
    QTest::addColumn<XeLink>("link");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("log");
    // By the rows, a first field of 0 enlarges and 1 reduces by the second field: "0|10" logs zoom
    // 10, "1|5" zoom -5.
    const XeLink in(ActZoomImage, QStringLiteral("0|10"));
    // By the rows, the first field 0 moves up, 1 down, 2 left and 3 right; any other value does
    // nothing and shows nothing.
    const XeLink up(ActMoveImage, QStringLiteral("0|10"));
    const QString noZoomWindow = msg("information", "L'ingrandimento può essere effettuato solo sulla finestra Immagine del nodo.");
    const QString noMoveWindow = msg("information", "Lo spostamento può essere effettuato solo sulla finestra Immagine del nodo.");
    const QStringList none;
    // With no shown primary image the information message appears whatever the zoom state, and the
    // viewer is not asked.
    QTest::newRow("zoom, image hidden") << true << false << true << true << in << QStringList{noZoomWindow} << none;
    QTest::newRow("zoom, only a link's image shows") << false << true << true << true << in << QStringList{noZoomWindow} << none;
    // Zooming is refused outside zoom mode, and with no initial zoom a warning is shown instead.
    QTest::newRow("zoom in buttons mode") << true << true << false << false << in
        << QStringList{msg("information", "L'ingrandimento può essere effettuato solo nella modalità 'Zoom'.")} << none;
    QTest::newRow("zoom without initial zoom") << true << true << true << false << in
        << QStringList{msg("warning", "Per attivare lo zoom è necessario impostare uno zoom iniziale.")} << none;
    QTest::newRow("enlarge") << true << true << true << true << in << none << QStringList{"zoom # 10"};
    QTest::newRow("reduce") << true << true << true << true << XeLink(ActZoomImage, "1|5") << none << QStringList{"zoom # -5"};
    QTest::newRow("move, image hidden") << true << false << true << true << up << QStringList{noMoveWindow} << none;
    QTest::newRow("move, only a link's image shows") << false << true << true << true << up << QStringList{noMoveWindow} << none;
    QTest::newRow("move without initial zoom") << true << true << true << false << up
        << QStringList{msg("warning", "Per attivare lo spostamento è necessario impostare uno zoom iniziale.")} << none;
    // The window is 600 x 280 pixels: 10 per cent of a quarter is 15 and 7.
    QTest::newRow("move in buttons mode") << true << true << false << false << up << none << QStringList{"scroll # 0 -7"};
    QTest::newRow("up") << true << true << true << true << up << none << QStringList{"scroll # 0 -7"};
    QTest::newRow("down") << true << true << true << true << XeLink(ActMoveImage, "1|10") << none << QStringList{"scroll # 0 7"};
    QTest::newRow("left") << true << true << true << true << XeLink(ActMoveImage, "2|10") << none << QStringList{"scroll # -15 0"};
    // 1 per cent of a quarter of 600 is 1.5, which rounds half to even, to 2.
    QTest::newRow("right, 1.5 rounds to 2") << true << true << true << true << XeLink(ActMoveImage, "3|1") << none
                                            << QStringList{"scroll # 2 0"};
    QTest::newRow("unknown direction") << true << true << true << true << XeLink(ActMoveImage, "7|10") << none << none;
}

void tst_LinkViewerActions::image()
{
    QFETCH(bool, primary);
    QFETCH(bool, shown);
    QFETCH(bool, zoomMode);
    QFETCH(bool, zoomOn);
    QFETCH(XeLink, link);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, log);
    TestEnvironment env;
    LinkRun r(1);
    // A primary image that is hidden next to the one under test.
    if (!primary)
        addWindow(r, XeWindow::Image, true, false);
    const int id = addWindow(r, XeWindow::Image, primary, shown);
    // Tells the stage the viewer's zoom mode, whether an initial zoom is set, and its size, which
    // the zoom and move links read.
    r.stage.images.insert(id, {zoomMode, zoomOn, QSize(600, 280)});
    r.run({link});
    QCOMPARE(r.ui.transcript(), messages);
    QCOMPARE(r.stage.log, withIds(log, id));
}

void tst_LinkViewerActions::moveStepRoundsHalfToEven_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("percent");
    QTest::addColumn<int>("step");
    // MoveStep takes a quarter of size times percent over 100: 200 at 1 per cent is 0.5, which
    // rounds to the even 0, and 1000 gives 2.5, which rounds to 2.
    QTest::newRow("0.5 -> 0") << 200 << 1 << 0;
    QTest::newRow("1.5 -> 2") << 600 << 1 << 2;
    QTest::newRow("2.5 -> 2") << 1000 << 1 << 2;
    QTest::newRow("3.5 -> 4") << 1400 << 1 << 4;
    QTest::newRow("12.5 -> 12") << 500 << 10 << 12;
    // Values that are not exact halves round to nearest: 0.7 gives 1, 9.975 gives 10, 51.25 gives
    // 51.
    QTest::newRow("0.7 -> 1") << 280 << 1 << 1;
    QTest::newRow("9.975 -> 10") << 399 << 10 << 10;
    QTest::newRow("51.25 -> 51") << 410 << 50 << 51;
    QTest::newRow("exact") << 800 << 50 << 100;
}

void tst_LinkViewerActions::moveStepRoundsHalfToEven()
{
    QFETCH(int, size);
    QFETCH(int, percent);
    QFETCH(int, step);
    QCOMPARE(LinkViewerActions::MoveStep(size, percent), step);
}

void tst_LinkViewerActions::video_data()
{
    QTest::addColumn<bool>("primary");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("log");
    // Command "0" toggles play and pause, "1" stops and rewinds; each reaches only a shown primary
    // video.
    QTest::newRow("play or pause") << true << true << "0" << QStringList{"toggle video #"};
    QTest::newRow("stop and rewind") << true << true << "1" << QStringList{"stop video #"};
    // A hidden video, a non-primary one or an unknown command leaves the log empty, and video()
    // expects no message either.
    QTest::newRow("hidden") << true << false << "0" << QStringList{};
    QTest::newRow("a link's video") << false << true << "0" << QStringList{};
    QTest::newRow("unknown command") << true << true << "2" << QStringList{};
}

void tst_LinkViewerActions::video()
{
    QFETCH(bool, primary);
    QFETCH(bool, shown);
    QFETCH(QString, command);
    QFETCH(QStringList, log);
    TestEnvironment env;
    LinkRun r(1);
    const int id = addWindow(r, XeWindow::Video, primary, shown);
    r.run({XeLink(ActPlayVideo, command)});
    QCOMPARE(r.stage.log, withIds(log, id));
    QVERIFY(r.ui.transcript().isEmpty());
}

void tst_LinkViewerActions::anchor_data()
{
    QTest::addColumn<bool>("ownTextShown");
    QTest::addColumn<bool>("setShowsText");      // the set shows the link's text before the jump
    QTest::addColumn<bool>("linkTextShown");     // the link's text shows before the set runs
    QTest::addColumn<QList<int>>("linkAnchors");
    QTest::addColumn<QList<int>>("ownAnchors");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("messages");
    const QString notFound = msg("warning", "Riferimento all'interno del testo non trovato.");
    const QString noText = msg("warning", "Nessuna finestra testo presente nel nodo.");
    const QList<int> five{5};
    // "#" the node's own text, "@" the text a link shows.
    QTest::newRow("the set's text") << true << true << false << five << five << QStringList{"show @", "anchor @ 5"} << QStringList{};
    QTest::newRow("the set's text lacks it") << true << true << false << QList<int>{} << five
                                             << QStringList{"show @", "anchor @ 5"} << QStringList{notFound};
    // Without such a set, the node's own shown text receives the anchor.
    QTest::newRow("the node's own text") << true << false << false << five << five << QStringList{"anchor # 5"} << QStringList{};
    QTest::newRow("the node's own text lacks it") << true << false << false << five << QList<int>{}
                                                  << QStringList{"anchor # 5"} << QStringList{notFound};
    QTest::newRow("no text shows") << false << false << false << five << five << QStringList{} << QStringList{noText};
    // A text shown before the set runs is not chosen: with the node's own text hidden, the link
    // reports that the node has no text window.
    QTest::newRow("a text shown by an earlier set") << false << false << true << five << five << QStringList{}
                                                    << QStringList{noText};
}

void tst_LinkViewerActions::anchor()
{
    QFETCH(bool, ownTextShown);
    QFETCH(bool, setShowsText);
    QFETCH(bool, linkTextShown);
    QFETCH(QList<int>, linkAnchors);
    QFETCH(QList<int>, ownAnchors);
    QFETCH(QStringList, log);
    QFETCH(QStringList, messages);
    TestEnvironment env;
    LinkRun r(1);
    const int own = addWindow(r, XeWindow::Text, true, ownTextShown);
    const int other = addWindow(r, XeWindow::Text, false, linkTextShown);
    // Tells the stage which anchors each text window holds, so a lookup can fail.
    r.stage.anchors.insert(own, QSet<int>(ownAnchors.cbegin(), ownAnchors.cend()));
    r.stage.anchors.insert(other, QSet<int>(linkAnchors.cbegin(), linkAnchors.cend()));
    XeLinkSet set;
    if (setShowsText)
        set.Add(XeLink(ActShowWindow, QStringLiteral("1|%1|testo.atx||0|3|0|").arg(other)));
    set.Add(XeLink(ActAnchorText, QStringLiteral("5")));
    r.linker.SetLinks(set);
    r.linker.ExecuteLink();
    QCOMPARE(r.stage.log, withIds(log, own, other));
    QCOMPARE(r.ui.transcript(), messages);
}

void tst_LinkViewerActions::internetWindow_data()
{
    QTest::addColumn<bool>("ownShown");
    QTest::addColumn<bool>("linkShown");
    QTest::addColumn<XeLink>("link");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("messages");
    const XeLink refresh(ActWebCommand, QStringLiteral("2"));
    // "#" the node's own Internet window, "@" one a link shows.
    QTest::newRow("command: the node's own window first") << true << true << refresh << QStringList{"web # 2"} << QStringList{};
    QTest::newRow("command: else a link's window") << false << true << refresh << QStringList{"web @ 2"} << QStringList{};
    QTest::newRow("command: none shows") << false << false << refresh << QStringList{} << QStringList{};
    const XeLink url(ActLinkURL, QStringLiteral("https://esempio.it/b?c=1|1"));
    // An address goes only into the node's own window: a shown link window never receives it, even
    // when the own window is hidden.
    QTest::newRow("address into the node's window") << true << true << url << QStringList{"address # https://esempio.it/b?c=1"}
                                                    << QStringList{};
    QTest::newRow("address: the node's window hidden") << false << true << url << QStringList{} << QStringList{};
    // The file address is refused with a warning although the node's own window shows.
    QTest::newRow("address refused") << true << false << XeLink(ActLinkURL, QStringLiteral("file:///etc/passwd|1"))
                                     << QStringList{} << QStringList{msg("warning", "Impossibile avviare il browser Internet.")};
}

void tst_LinkViewerActions::internetWindow()
{
    QFETCH(bool, ownShown);
    QFETCH(bool, linkShown);
    QFETCH(XeLink, link);
    QFETCH(QStringList, log);
    QFETCH(QStringList, messages);
    TestEnvironment env;
    LinkRun r(1);
    // The link's window is added first and non-primary; the node's own is added second and
    // primary.
    const int other = addWindow(r, XeWindow::Internet, false, linkShown);
    const int own = addWindow(r, XeWindow::Internet, true, ownShown);
    r.run({link});
    QCOMPARE(r.stage.log, withIds(log, own, other));
    // Nothing goes to the desktop's browser.
    QCOMPARE(r.ui.transcript(), messages);
}

void tst_LinkViewerActions::textNote_data()
{
    QTest::addColumn<int>("country");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("log");
    // Colours are stored 0x00BBGGRR: 255 is red, 14811135 a pale yellow.
    const QString styled = QStringLiteral("nota.txt|0|Arial|12|1|0|1|0|255|14811135");
    // Country 1 picks the note file's [ITA] section; the note sits at the linker's mouse position.
    QTest::newRow("Italian") << 1 << styled
                             << QStringList{"note \"Ciao a tutti\" at 1500,900 in Arial 12pt [bold struck] #ff0000 on #ffffe1"};
    QTest::newRow("English") << 2 << styled
                             << QStringList{"note \"Hello all\" at 1500,900 in Arial 12pt [bold struck] #ff0000 on #ffffe1"};
    // Country 0 falls back to the Italian text; flags written as False or True read like 0 and 1,
    // in the order bold, italic, struck, underlined.
    QTest::newRow("not chosen reads as Italian, Boolean text") << 0 << QStringLiteral("nota.txt|0|Times|9|False|True|0|True|0|0")
        << QStringList{"note \"Ciao a tutti\" at 1500,900 in Times 9pt [italic underlined] #000000 on #000000"};
    // A note whose file holds only whitespace logs nothing.
    QTest::newRow("blank note") << 1 << QStringLiteral("vuota.txt|0|Arial|12|1|0|1|0|255|0") << QStringList{};
}

void tst_LinkViewerActions::textNote()
{
    QFETCH(int, country);
    QFETCH(QString, data);
    QFETCH(QStringList, log);
    TestEnvironment env;
    // The document path puts the document's folder at Corso, where the note files are written
    // next.
    LinkRun r(1, env.path(QStringLiteral("Corso/a.dmt")));
    QVERIFY(TestEnvironment::writeFile(env.path(QStringLiteral("Corso/nota.txt")), "[ITA]Ciao a tutti[ENG]Hello all"));
    QVERIFY(TestEnvironment::writeFile(env.path(QStringLiteral("Corso/vuota.txt")), " \n\t"));
    r.language.SetCountry(country);
    // The mouse position set here becomes the note's place, 1500,900 in every row.
    r.linker.SetMouseX(1500);
    r.linker.SetMouseY(900);
    r.run({XeLink(ActTextNote, data)});
    QCOMPARE(r.stage.log, log);
    QVERIFY(r.ui.transcript().isEmpty());
}

QTEST_MAIN(tst_LinkViewerActions)
#include "tst_LinkViewerActions.moc"
