/*
 * Exercises the viewer widgets a window shows, one for each XeWindow kind, along with the plain
 * helpers beside them: window-effect geometry, the browser list file and internet addresses. Each
 * viewer test builds a XeWindow with windowOf, points it at a file written inside its own
 * TestEnvironment, calls Load, and checks geometry, signals and state. XeWindow sizes and button
 * positions are in twips, while the viewer's own rects and mouse points are in pixels. A failed
 * load reports through FileError as the path, a blank line and a message, as well as returning
 * false.
 */
#include "RecordingSound.h"
#include "TestEnvironment.h"
#include "XeBrowserList.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "XeWinBrowser.h"
#include "XeWinImage.h"
#include "XeWinInternet.h"
#include "XeWinMovie.h"
#include "XeWinOle.h"
#include "XeWinText.h"
#include "XeWindow.h"
#include "XeWindowEffect.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"

#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Writes a solid picture under the environment's root, creating its folders; QImage picks the
// format from the name's suffix.
QString picture(const TestEnvironment &env, const QString &name, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = env.path(name);
    image.save(path);
    return path;
}

// The window is returned by pointer, and tests keep a reference to it to change its fields and
// Load it again.
std::unique_ptr<XeWindow> windowOf(int kind, const QString &file, int width = 3000, int height = 3000)
{
    auto window = std::make_unique<XeWindow>(kind);
    window->FileName = file;
    window->Width = width;
    window->Height = height;
    return window;
}

} // namespace

class tst_XeWinViewers : public QObject
{
    Q_OBJECT
private slots:
    void namesAndKinds();
    void windowEffects_data();
    void windowEffects();
    void browserListRoundTrip();
    void imageLoadsAndReportsMissingFiles();
    void imageZoomStaysInsideThePicture();
    void imageGlassOnlyInReaderMode();
    void imageButtonsClick();
    void imageRemanentButtonsAndClickSound();
    void textHotWordsAndColour();
    void textScrollBars_data();
    void textScrollBars();
    void browserFramesSelectAndMerge();
    void oleOpensOnDoubleClick();
    void movieSettingsAndMissingFile();
    void internetAddresses_data();
    void internetAddresses();
};

void tst_XeWinViewers::namesAndKinds()
{
    XeWinImage image;
    XeWinText text;
    XeWinBrowser browser;
    XeWinMovie movie;
    XeWinInternet internet;
    XeWinOle ole;
    // Each viewer is paired with the kind it should report; names follows the same order.
    const QList<std::pair<IXeViewer *, int>> viewers{{&image, XeWindow::Image}, {&text, XeWindow::Text},
                                                     {&browser, XeWindow::Browser}, {&movie, XeWindow::Video},
                                                     {&internet, XeWindow::Internet}, {&ole, XeWindow::Ole}};
    const QStringList names{"xewImage", "xewText", "xewBrowser", "xewMovie", "xewInternet", "xewOle"};
    for (int i = 0; i < viewers.size(); ++i) {
        QCOMPARE(viewers[i].first->objectName(), names[i]);
        QCOMPARE(viewers[i].first->Kind(), viewers[i].second);
    }
}

void tst_XeWinViewers::windowEffects_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QRect>("revealed");

    // Every row uses a 200 by 100 window. Slides keep the whole rect revealed and move it; opens
    // keep it in place and reveal part of it.
    const QRect whole(0, 0, 200, 100);
    // At progress 0 the window sits its full width, 200 pixels, to the right.
    QTest::newRow("slide from the right, start") << 1 << 0.0 << QPoint(200, 0) << whole;
    // Halfway in from the left, it is still 100 pixels off to the left.
    QTest::newRow("slide from the left, half") << 2 << 0.5 << QPoint(-100, 0) << whole;
    // Halfway in from the corner leaves half of each side to go: (100, 50).
    QTest::newRow("slide from the bottom-right corner") << 19 << 0.5 << QPoint(100, 50) << whole;
    // Half of each side, 100 by 50, centred at (50, 25).
    QTest::newRow("open from the centre, half") << 5 << 0.5 << QPoint() << QRect(50, 25, 100, 50);
    // A quarter of the width, 50 pixels, against the right edge at x 150.
    QTest::newRow("open from the right, quarter") << 6 << 0.25 << QPoint() << QRect(150, 0, 50, 100);
    QTest::newRow("horizontal middle line") << 10 << 0.5 << QPoint() << QRect(0, 25, 200, 50);
    // Half of each side, anchored at the bottom-right corner.
    QTest::newRow("bottom-right diagonal") << 15 << 0.5 << QPoint() << QRect(100, 50, 100, 50);
    QTest::newRow("any effect at its end") << 16 << 1.0 << QPoint() << whole;
}

void tst_XeWinViewers::windowEffects()
{
    QFETCH(int, mode);
    QFETCH(double, progress);
    QTEST(XeWindowEffect::Offset(mode, QSize(200, 100), progress), "offset");
    QTEST(XeWindowEffect::Revealed(mode, QSize(200, 100), progress), "revealed");
}

void tst_XeWinViewers::browserListRoundTrip()
{
    TestEnvironment env;
    // The variable a holds b.png and b holds a.png, so frame order follows file names rather than
    // creation order.
    const QString a = picture(env, QStringLiteral("Corso/foto/b.png"), QSize(4, 4), Qt::red);
    const QString b = picture(env, QStringLiteral("Corso/foto/a.png"), QSize(4, 4), Qt::blue);
    // A file that is not a picture, and so is left out of the list below.
    QFile::copy(a, env.path(QStringLiteral("Corso/foto/note.txt")));

    const auto frames = XeBrowserList::FromFolder(env.path(QStringLiteral("Corso/foto")));
    QCOMPARE(frames.size(), 2);
    QCOMPARE(frames[0].Picture, b);
    // The caption defaults to the file name without its suffix.
    QCOMPARE(frames[0].Caption, QStringLiteral("a"));

    XeBrowserList list;
    list.Frames = frames;
    list.Frames[1].Caption = QStringLiteral("Rosso|vivo");
    list.Frames[1].LinkId = 7;
    const QString file = env.path(QStringLiteral("Corso/galleria.brw"));
    QVERIFY(list.Write(file));
    // Paths are written relative to the list's folder and fields are split by '|'. A '|' inside a
    // caption becomes a space, and the link id comes last.
    QCOMPARE(XeUtility::ReadTextFile(file), QStringLiteral("foto/a.png|a|0\nfoto/b.png|Rosso vivo|7\n"));
    XeBrowserList back;
    QVERIFY(back.Read(file));
    QCOMPARE(back.Frames.size(), 2);
    // Read turns the relative path back into the full one.
    QCOMPARE(back.Frames[1].Picture, a);
    QCOMPARE(back.Frames[1].LinkId, qint16(7));

    QString error;
    // A missing file fails, and its message comes back in error.
    QVERIFY(!back.Read(env.path(QStringLiteral("Corso/manca.brw")), &error));
    QCOMPARE(error, QStringLiteral("File non trovato."));
}

void tst_XeWinViewers::imageLoadsAndReportsMissingFiles()
{
    TestEnvironment env;
    XeWinImage viewer;
    QSignalSpy errors(&viewer, &IXeViewer::FileError);
    const QString path = picture(env, QStringLiteral("a.png"), QSize(120, 80), Qt::green);
    // Load takes the whole XeWindow; NaturalSize is the picture's own size in pixels.
    QVERIFY(viewer.Load(*windowOf(XeWindow::Image, path)));
    QCOMPARE(viewer.NaturalSize(), QSize(120, 80));
    QCOMPARE(errors.count(), 0);

    const QString missing = env.path(QStringLiteral("manca.png"));
    QVERIFY(!viewer.Load(*windowOf(XeWindow::Image, missing)));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), missing + QStringLiteral("\n\nFile non trovato."));

    QFile broken(env.path(QStringLiteral("rotto.png")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // A file that exists but does not decode gives a different message from a missing one; last()
    // is this second error.
    QVERIFY(!viewer.Load(*windowOf(XeWindow::Image, broken.fileName())));
    QCOMPARE(errors.last().first().toString(), broken.fileName() + QStringLiteral("\n\nErrore nel caricamento del file."));
}

void tst_XeWinViewers::imageZoomStaysInsideThePicture()
{
    TestEnvironment env;
    XeWinImage viewer;
    viewer.resize(200, 100);
    auto windowPtr = windowOf(XeWindow::Image, picture(env, QStringLiteral("a.png"), QSize(400, 200), Qt::blue));
    XeWindow &window = *windowPtr;
    // Factor 1 fits the 400 by 200 picture into the 200 by 100 viewer, so factor 2 shows it at 400
    // by 200.
    window.ImageMode = XeWinImage::ZoomMode;
    window.ZoomProp.Active = true;
    window.ZoomProp.Factor = 2.0;
    window.ZoomProp.OffsetX = 5000;
    window.ZoomProp.OffsetY = -20;
    window.ScrollBars = 3;
    QVERIFY(viewer.Load(window));
    // The picture overhangs by 200 pixels across and 100 down, so OffsetX 5000 is held to 200 and
    // OffsetY -20 to 0.
    QCOMPARE(viewer.PictureRect(), QRect(-200, 0, 400, 200));

    viewer.SetZoomOffset(50, 30);
    // Offsets inside the overhang are kept, and the picture moves up and left by them.
    QCOMPARE(viewer.PictureRect().topLeft(), QPoint(-50, -30));
    viewer.SetZoomFactor(1.0);
    QCOMPARE(viewer.PictureRect(), QRect(0, 0, 200, 100));
    viewer.SetZoomFactor(100.0);
    // A factor of 100 comes back as 16.
    QCOMPARE(viewer.Zoom().Factor, 16.0);

    // Move mode 1 moves only sideways.
    viewer.SetZoomFactor(2.0);
    viewer.SetZoomOffset(0, 0);
    // Load reads the zoom from the window, so the viewer's current zoom is copied back before the
    // move mode changes.
    window.ZoomProp = viewer.Zoom();
    window.ZoomProp.MoveMode = XeWinImage::MoveHorizontal;
    viewer.Load(window);
    viewer.MoveBy(30, 40);
    // A move of (30, 40) shifts the picture 30 pixels left and not at all vertically.
    QCOMPARE(viewer.PictureRect().topLeft(), QPoint(-30, 0));
}

void tst_XeWinViewers::imageGlassOnlyInReaderMode()
{
    TestEnvironment env;
    XeWinImage viewer;
    viewer.resize(200, 100);
    auto windowPtr = windowOf(XeWindow::Image, picture(env, QStringLiteral("a.png"), QSize(200, 100), Qt::red));
    XeWindow &window = *windowPtr;
    viewer.Load(window);
    // At 15 twips a pixel, these sizes give the 60 by 40 pixel glass checked below.
    viewer.SetGlassesProp(600, 900, 3.0);   // twips
    viewer.show();
    QTest::mouseMove(&viewer, QPoint(100, 50));
    // Outside play mode, a move shows no glass.
    QVERIFY(viewer.GlassRect().isEmpty());
    viewer.SetPlayMode(true);
    QTest::mouseMove(&viewer, QPoint(101, 50));
    // In play mode the glass is centred on the pointer.
    QCOMPARE(viewer.GlassRect().size(), QSize(60, 40));
    QCOMPARE(viewer.GlassRect().center(), QPoint(101, 50));
}

void tst_XeWinViewers::imageButtonsClick()
{
    TestEnvironment env;
    XeWinImage viewer;
    viewer.resize(200, 100);
    auto windowPtr = windowOf(XeWindow::Image, picture(env, QStringLiteral("a.png"), QSize(200, 100), Qt::red));
    XeWindow &window = *windowPtr;
    XeButton button;
    button.Id = 4;
    button.Left = XeTwips::FromPixels(10);
    button.top = XeTwips::FromPixels(10);
    button.Width = XeTwips::FromPixels(50);
    button.Height = XeTwips::FromPixels(20);
    window.AddButton(button);
    viewer.Load(window);
    QCOMPARE(viewer.ButtonCount(), 1);
    // The button covers pixels 10 to 60 across and 10 to 30 down. ButtonAt gives its Id inside
    // that area and 0 outside it.
    QCOMPARE(viewer.ButtonAt(QPoint(20, 20)), 4);
    QCOMPARE(viewer.ButtonAt(QPoint(100, 80)), 0);

    viewer.show();
    QSignalSpy clicks(&viewer, &IXeViewer::ButtonClick);
    QSignalSpy downs(&viewer, &IXeViewer::MouseDown);
    QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().toInt(), 4);
    // MouseDown reports the click point in twips.
    QCOMPARE(downs.first().at(2).toInt(), XeTwips::FromPixels(20));
    QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(100, 80));
    // A click away from every button emits no ButtonClick.
    QCOMPARE(clicks.count(), 1);
}

// In reader mode a remanent button saved pressed shows pressed, one clicked
// stays pressed, and the click sounds through the reader's sound control.
void tst_XeWinViewers::imageRemanentButtonsAndClickSound()
{
    TestEnvironment env;
    const QString click = env.path(QStringLiteral("clic.wav"));
    // An empty file, so that the sound path names something that exists.
    QFile(click).open(QIODevice::WriteOnly);
    XeWinImage viewer;
    viewer.resize(200, 100);
    auto window = windowOf(XeWindow::Image, picture(env, QStringLiteral("a.png"), QSize(200, 100), Qt::red));
    for (int i = 0; i < 3; ++i) {
        XeButton b;
        b.Id = qint16(i + 1);
        // Buttons sit at x 10, 70 and 130, each 50 wide, so the clicks at 80 and 140 hit buttons 2
        // and 3.
        b.Left = XeTwips::FromPixels(10 + 60 * i);
        b.top = XeTwips::FromPixels(10);
        b.Width = XeTwips::FromPixels(50);
        b.Height = XeTwips::FromPixels(20);
        b.Remanent = i < 2;     // 1 and 2 remanent, 3 plain
        b.Value = i == 0;       // 1 saved pressed
        window->AddButton(b);
    }
    RecordingSound sound;
    XeViewerEnvironment environment;
    environment.ButtonSound = click;
    environment.Sound = &sound;
    viewer.SetEnvironment(environment);
    viewer.SetPlayMode(true);
    viewer.Load(*window);
    // Shows the saved Value of each remanent button, so only button 1 starts pressed.
    viewer.ShowAllRemanentButtons();
    QVERIFY(viewer.ButtonDown(1));
    QVERIFY(!viewer.ButtonDown(2));
    viewer.show();
    QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(80, 20));
    QTest::mouseClick(&viewer, Qt::LeftButton, {}, QPoint(140, 20));
    QVERIFY(viewer.ButtonDown(2));
    QVERIFY(!viewer.ButtonDown(3));
    // Each click plays the environment's button sound once through the recording control.
    QCOMPARE(sound.log, (QStringList{QStringLiteral("button ") + click, QStringLiteral("button ") + click}));
}

void tst_XeWinViewers::textHotWordsAndColour()
{
    TestEnvironment env;
    QTextDocument source;
    source.setPlainText(QStringLiteral("Vai al capitolo due"));
    QTextCursor cursor(&source);
    cursor.setPosition(7);
    // Positions 7 to 15 select "capitolo", which is marked as hot word 12 and saved in Atx form.
    cursor.setPosition(15, QTextCursor::KeepAnchor);
    QVERIFY(XeHotWords::setHotWord(cursor, 12));
    const QString path = env.path(QStringLiteral("testo.atx"));
    QVERIFY(XeRichTextFile::save(&source, path, XeRichTextFile::Atx));

    XeWinText viewer;
    viewer.resize(300, 200);
    XeViewerEnvironment environment;
    environment.HotWordColor = QColor(0, 128, 0);
    viewer.SetEnvironment(environment);
    QVERIFY(viewer.Load(*windowOf(XeWindow::Text, path)));
    QVERIFY(viewer.FindHTag(12));
    QVERIFY(viewer.HasLinkId(12));
    QVERIFY(!viewer.FindHTag(13));
    const auto selections = viewer.findChild<QTextEdit *>()->extraSelections();
    QCOMPARE(selections.size(), 1);
    QCOMPARE(selections.first().cursor.selectedText(), QStringLiteral("capitolo"));
    // The hot word shows as one extra selection coloured with the environment's HotWordColor.
    QCOMPARE(selections.first().format.foreground().color(), QColor(0, 128, 0));

    // Without the setting hot words keep the text's own colour.
    viewer.SetEnvironment({});
    // With a default environment, ColourHotWords removes the extra selection and the text stays
    // unmodified.
    viewer.ColourHotWords();
    QVERIFY(viewer.findChild<QTextEdit *>()->extraSelections().isEmpty());
    QVERIFY(!viewer.Modified());

    QSignalSpy errors(&viewer, &IXeViewer::FileError);
    QVERIFY(!viewer.Load(*windowOf(XeWindow::Text, env.path(QStringLiteral("manca.atx")))));
    QCOMPARE(errors.count(), 1);
}

void tst_XeWinViewers::textScrollBars_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<Qt::ScrollBarPolicy>("horizontal");
    QTest::addColumn<Qt::ScrollBarPolicy>("vertical");

    // A value of 1 gives a horizontal bar, 2 a vertical one and 3 both, each shown only as needed;
    // 0 turns both off.
    QTest::newRow("none") << 0 << Qt::ScrollBarAlwaysOff << Qt::ScrollBarAlwaysOff;
    QTest::newRow("horizontal") << 1 << Qt::ScrollBarAsNeeded << Qt::ScrollBarAlwaysOff;
    QTest::newRow("vertical") << 2 << Qt::ScrollBarAlwaysOff << Qt::ScrollBarAsNeeded;
    QTest::newRow("both") << 3 << Qt::ScrollBarAsNeeded << Qt::ScrollBarAsNeeded;
}

void tst_XeWinViewers::textScrollBars()
{
    QFETCH(int, bars);
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("lungo.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 200 long lines make the text taller than the 150-pixel viewer, so there is something to
    // scroll.
    for (int i = 0; i < 200; ++i)
        file.write("Una riga del testo abbastanza lunga da andare a capo\n");
    file.close();

    XeWinText viewer;
    viewer.resize(200, 150);
    auto windowPtr = windowOf(XeWindow::Text, path);
    XeWindow &window = *windowPtr;
    window.ScrollBars = bars;
    window.ScrollVValue = 120;
    viewer.show();
    QVERIFY(viewer.Load(window));
    auto *edit = viewer.findChild<QTextEdit *>();
    QTEST(edit->horizontalScrollBarPolicy(), "horizontal");
    QTEST(edit->verticalScrollBarPolicy(), "vertical");
    // QTRY waits for the layout, since the saved value 120 can only apply after it.
    QTRY_COMPARE(viewer.VScrollValue(), 120);   // restored once laid out

    viewer.SetTranspBackg(true);
    QCOMPARE(edit->palette().color(QPalette::Base).alpha(), 0);
    // A transparent background clears the alpha of the Base colour and stops the viewport from
    // filling itself.
    QVERIFY(!edit->viewport()->autoFillBackground());
}

void tst_XeWinViewers::browserFramesSelectAndMerge()
{
    TestEnvironment env;
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        picture(env, QStringLiteral("Corso/foto/%1.png").arg(name), QSize(30, 20), Qt::darkCyan);
    XeBrowserList list;
    list.Frames = XeBrowserList::FromFolder(env.path(QStringLiteral("Corso/foto")));
    list.Frames[1].LinkId = 3;
    list.Frames[2].LinkId = 9;
    const QString file = env.path(QStringLiteral("Corso/galleria.brw"));
    QVERIFY(list.Write(file));

    XeWinBrowser viewer;
    viewer.resize(400, 200);
    auto windowPtr = windowOf(XeWindow::Browser, file);
    XeWindow &window = *windowPtr;
    window.FrameWidth = XeTwips::FromPixels(100);
    window.SlideWidth = XeTwips::FromPixels(80);
    window.SlideHeight = XeTwips::FromPixels(60);
    window.FrameDistance = XeTwips::FromPixels(10);
    QVERIFY(viewer.Load(window));
    QCOMPARE(viewer.Frames().size(), 3);
    // With 100-pixel frames and 10 pixels between them, frame 1 starts at 10 + 110 = 120 across
    // and 10 down.
    QCOMPARE(viewer.FrameRect(1).topLeft(), QPoint(120, 10));
    // Nothing is selected after Load: both frame and link are -1.
    QCOMPARE(viewer.SelectedFrame(), -1);
    QCOMPARE(viewer.FindSelectedLink(), -1);

    viewer.show();
    QSignalSpy frames(&viewer, &XeWinBrowser::FrameClick);
    QSignalSpy links(&viewer, &IXeViewer::ButtonClick);
    QTest::mouseClick(&viewer, Qt::LeftButton, {}, viewer.FrameRect(1).center());
    QCOMPARE(viewer.SelectedFrame(), 1);
    QCOMPARE(viewer.FindSelectedLink(), 3);
    QCOMPARE(frames.count(), 1);
    // FrameClick carries the frame's link id as its second argument.
    QCOMPARE(frames.first().at(1).toInt(), 3);
    QCOMPARE(links.count(), 0);   // the editor only selects
    viewer.SetPlayMode(true);
    QTest::mouseClick(&viewer, Qt::LeftButton, {}, viewer.FrameRect(2).center());
    // In play mode, a click on a frame sends the frame's link id through ButtonClick.
    QCOMPARE(links.count(), 1);
    QCOMPARE(links.first().first().toInt(), 9);

    // Merging with {3} keeps link 3 and drops 9, which is not in the list.
    viewer.MergeLinkIds({3});
    QVERIFY(viewer.HasLinkId(3));
    QVERIFY(!viewer.HasLinkId(9));
}

void tst_XeWinViewers::oleOpensOnDoubleClick()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("listino.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the header line is written, and Load succeeds with it.
    file.write("%PDF-1.4\n");
    file.close();
    XeWinOle viewer;
    viewer.resize(150, 100);
    QVERIFY(viewer.Load(*windowOf(XeWindow::Ole, path)));
    QCOMPARE(viewer.FileName(), path);
    viewer.show();
    QSignalSpy opens(&viewer, &XeWinOle::OpenRequested);
    QTest::mouseDClick(&viewer, Qt::LeftButton, {}, QPoint(75, 50));
    QCOMPARE(opens.count(), 1);
    // The request carries the path that was given to Load.
    QCOMPARE(opens.first().first().toString(), path);

    QSignalSpy errors(&viewer, &IXeViewer::FileError);
    QVERIFY(!viewer.Load(*windowOf(XeWindow::Ole, env.path(QStringLiteral("manca.doc")))));
    QCOMPARE(errors.count(), 1);
}

void tst_XeWinViewers::movieSettingsAndMissingFile()
{
    TestEnvironment env;
    XeWinMovie viewer;
    QSignalSpy errors(&viewer, &IXeViewer::FileError);
    const QString missing = env.path(QStringLiteral("film.mp4"));
    auto windowPtr = windowOf(XeWindow::Video, missing);
    XeWindow &window = *windowPtr;
    window.OptLoop = true;
    window.OptToolBar = true;
    window.Speed = 1000;
    // The load fails on the missing file, but the window's options still reach the viewer.
    QVERIFY(!viewer.Load(window));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), missing + QStringLiteral("\n\nFile non trovato."));
    QVERIFY(viewer.OptLoop());
    QVERIFY(viewer.OptToolBar());
    // A Speed of 1000 comes back as 400.
    QCOMPARE(viewer.Speed(), 400);
    // With no file there is no natural size.
    QVERIFY(viewer.NaturalSize().isEmpty());
}

void tst_XeWinViewers::internetAddresses_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QUrl>("address");

    QTest::newRow("web page") << "https://www.example.org/a?b=1" << QUrl("https://www.example.org/a?b=1");
    QTest::newRow("plain http") << "http://example.org" << QUrl("http://example.org");
    // A plain path becomes a file URL.
    QTest::newRow("local file") << "/tmp/pagina.htm" << QUrl::fromLocalFile("/tmp/pagina.htm");
    // A javascript: address is taken as a local file name, not as a web address.
    QTest::newRow("other schemes are files") << "javascript:alert(1)" << QUrl::fromLocalFile("javascript:alert(1)");
}

void tst_XeWinViewers::internetAddresses()
{
    QFETCH(QString, file);
    QTEST(XeWinInternet::Address(file), "address");
}

QTEST_MAIN(tst_XeWinViewers)
#include "tst_XeWinViewers.moc"
