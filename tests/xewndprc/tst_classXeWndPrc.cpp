/*
 * Qt Test cases for classXeWndPrc, checked through a real QMainWindow. Picture keys are tied to
 * menu captions with AddMenuIcon. SetMenuIcon then installs on a window with an XeImageList,
 * giving matching menu actions their pictures. Drag and drop can be switched on only after that
 * installation, and ResetMenu takes back both. The helpers in the anonymous namespace make
 * solid-colour pictures and read an icon's centre pixel to tell which picture an action got. They
 * also send drag-enter and drop events the way a desktop drag does.
 */
#include "TestEnvironment.h"
#include "classXeWndPrc.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

// One colour over the whole 16x16 picture, so a single pixel is enough to tell which picture an
// action carries.
QIcon solid(const QColor &colour)
{
    QPixmap p(16, 16);
    p.fill(colour);
    return QIcon(p);
}

// The order of adding matters: "Check" comes first, and checkedItemShowsTheFirstPicture expects
// the first picture of the list on a checked item.
XeImageList images()
{
    XeImageList list;
    list.add(QStringLiteral("Check"), solid(Qt::green));
    list.add(QStringLiteral("Nuovo"), solid(Qt::red));
    list.add(QStringLiteral("Apri"), solid(Qt::blue));
    return list;
}

// Renders the icon at 16x16 in the given mode and state and samples pixel (8, 8), the middle of a
// solid picture.
QColor centre(const QIcon &icon, QIcon::Mode mode = QIcon::Normal, QIcon::State state = QIcon::Off)
{
    return icon.pixmap(16, 16, mode, state).toImage().pixelColor(8, 8);
}

// Sends a drop of `paths` on the window the way the desktop does.
bool drop(QWidget *window, const QStringList &paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    // The drop is sent only if the window accepted the enter event, as a desktop drag would stop
    // there too. The return value therefore tells the caller whether the window took the drag at
    // all.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &dropEvent);
    return true;
}

} // namespace

class tst_classXeWndPrc : public QObject
{
    Q_OBJECT
private slots:
    void duplicateCaptionIsRefused();
    void captionFindsItsPictureBeforeTheTab_data();
    void captionFindsItsPictureBeforeTheTab();
    void menusGetPicturesWhenTheyOpen();
    void checkedItemShowsTheFirstPicture();
    void disabledLookIsEmbossed();
    void dragDropOnlyAfterInstalling();
    void onlyTheFirstDroppedFileIsReported();
    void resetMenuUninstalls();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

// A caption may be registered only once. The second "&Nuovo" is refused and the first key stays,
// and an empty caption is refused too.
void tst_classXeWndPrc::duplicateCaptionIsRefused()
{
    classXeWndPrc w;
    QVERIFY(w.AddMenuIcon(QStringLiteral("Nuovo"), QStringLiteral("&Nuovo")));
    QVERIFY(!w.AddMenuIcon(QStringLiteral("Apri"), QStringLiteral("&Nuovo")));
    QCOMPARE(w.imageKeyFor(QStringLiteral("&Nuovo")), QStringLiteral("Nuovo"));
    QVERIFY(!w.AddMenuIcon(QStringLiteral("Apri"), QString()));
}

// The lookup compares the caption only up to a tab, so a shortcut after it does not matter. The
// ampersand must stand where it was registered: "A&pri..." finds nothing, just like an
// unregistered caption.
void tst_classXeWndPrc::captionFindsItsPictureBeforeTheTab_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key");
    QTest::newRow("exact") << "&Apri..." << "Apri";
    QTest::newRow("with shortcut") << "&Apri...\tCtrl+O" << "Apri";
    QTest::newRow("other ampersand") << "A&pri..." << "";
    QTest::newRow("unregistered") << "&Esci" << "";
}

void tst_classXeWndPrc::captionFindsItsPictureBeforeTheTab()
{
    QFETCH(QString, caption);
    QFETCH(QString, key);
    classXeWndPrc w;
    w.AddMenuIcon(QStringLiteral("Apri"), QStringLiteral("&Apri..."));
    QCOMPARE(w.imageKeyFor(caption), key);
}

// Installing gives the actions that already exist their pictures at once, matched by caption. An
// action whose caption has no key keeps a null icon.
void tst_classXeWndPrc::menusGetPicturesWhenTheyOpen()
{
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *open = file->addAction(QStringLiteral("&Apri..."));
    QAction *exit = file->addAction(QStringLiteral("&Esci"));
    classXeWndPrc w;
    w.AddMenuIcon(QStringLiteral("Apri"), QStringLiteral("&Apri..."));
    w.SetMenuIcon(&window, images());
    QCOMPARE(centre(open->icon()), QColor(Qt::blue));
    QVERIFY(exit->icon().isNull());
    // A menu made after installation gets its pictures when it opens.
    QMenu *later = window.menuBar()->addMenu(QStringLiteral("&Altro"));
    QAction *again = later->addAction(QStringLiteral("&Apri..."));
    // Popping the menu up counts as opening it. It is hidden again straight away, before its
    // action's icon is read.
    later->popup(QPoint(0, 0));
    later->hide();
    QCOMPARE(centre(again->icon()), QColor(Qt::blue));
}

// A checkable item gets a two-state icon. The Off state shows its own picture (red for "Nuovo"),
// and the On state shows the first picture of the list, the green "Check".
void tst_classXeWndPrc::checkedItemShowsTheFirstPicture()
{
    QMainWindow window;
    QMenu *view = window.menuBar()->addMenu(QStringLiteral("&Vista"));
    QAction *item = view->addAction(QStringLiteral("&Nuovo"));
    item->setCheckable(true);
    classXeWndPrc w;
    w.AddMenuIcon(QStringLiteral("Nuovo"), QStringLiteral("&Nuovo"));
    w.SetMenuIcon(&window, images());
    QCOMPARE(centre(item->icon(), QIcon::Normal, QIcon::Off), QColor(Qt::red));
    QCOMPARE(centre(item->icon(), QIcon::Normal, QIcon::On), QColor(Qt::green));
}

void tst_classXeWndPrc::disabledLookIsEmbossed()
{
    // A dark square on white: the shape takes the shadow colour, its copy
    // one pixel right and down the highlight colour; nothing else shows.
    QPixmap picture(16, 16);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.fillRect(4, 4, 6, 6, Qt::black);
    }
    const QColor light(250, 250, 250), dark(100, 100, 100);
    const QImage out = classXeWndPrc::embossed(picture, light, dark).toImage();
    // The square covers 4 to 9 and its copy 5 to 10. (10, 10) lies only in the copy, so it is
    // light. (5, 5) lies in both and comes out dark, so the shape is drawn over its copy.
    QCOMPARE(out.pixelColor(5, 5), dark);
    QCOMPARE(out.pixelColor(10, 10), light);
    QCOMPARE(out.pixelColor(1, 1).alpha(), 0); // white background dropped
    // Every pixel must be transparent or exactly one of the two colours, with no grey from the
    // white background or from smoothing.
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const QColor c = out.pixelColor(x, y);
            QVERIFY(c.alpha() == 0 || c == light || c == dark);
        }
}

// EnableDragDrop called before SetMenuIcon has no effect, and the window still refuses drops.
// After installation the same call takes effect, and one drop emits FileDropped once.
void tst_classXeWndPrc::dragDropOnlyAfterInstalling()
{
    QMainWindow window;
    classXeWndPrc w;
    QSignalSpy dropped(&w, &classXeWndPrc::FileDropped);
    w.EnableDragDrop(&window, true);
    QVERIFY(!window.acceptDrops());
    QVERIFY(!w.dragDropEnabled());
    w.SetMenuIcon(&window, images());
    // The window does not accept the enter event here, so the helper sends no drop and returns
    // false.
    QVERIFY(!drop(&window, {QStringLiteral("/tmp/a.ply")}));
    w.EnableDragDrop(&window, true);
    QVERIFY(window.acceptDrops());
    QVERIFY(drop(&window, {QStringLiteral("/tmp/a.ply")}));
    QCOMPARE(dropped.count(), 1);
}

// Three files dropped together give one FileDropped signal, carrying only the first path.
void tst_classXeWndPrc::onlyTheFirstDroppedFileIsReported()
{
    QMainWindow window;
    classXeWndPrc w;
    w.SetMenuIcon(&window, images());
    w.EnableDragDrop(&window, true);
    QSignalSpy dropped(&w, &classXeWndPrc::FileDropped);
    // The whole path is kept, however long.
    const QString longPath = QStringLiteral("/tmp/") + QString(300, QLatin1Char('x')) + QStringLiteral("/documento con spazi.frt");
    QVERIFY(drop(&window, {longPath, QStringLiteral("/tmp/b.frt"), QStringLiteral("/tmp/c.frt")}));
    QCOMPARE(dropped.count(), 1);
    // The first argument of the first signal must equal the first path in full, 300-character
    // folder name and spaces included.
    QCOMPARE(dropped.first().first().toString(), longPath);
}

// ResetMenu must undo installation and drag and drop together. The window no longer counts as
// installed, the action loses its picture, drops are refused and no signal is sent.
void tst_classXeWndPrc::resetMenuUninstalls()
{
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *open = file->addAction(QStringLiteral("&Apri..."));
    classXeWndPrc w;
    w.AddMenuIcon(QStringLiteral("Apri"), QStringLiteral("&Apri..."));
    w.SetMenuIcon(&window, images());
    w.EnableDragDrop(&window, true);
    w.ResetMenu();
    QVERIFY(!w.isInstalled());
    QVERIFY(open->icon().isNull());
    QVERIFY(!window.acceptDrops());
    QSignalSpy dropped(&w, &classXeWndPrc::FileDropped);
    QVERIFY(!drop(&window, {QStringLiteral("/tmp/a.ply")}));
    QCOMPARE(dropped.count(), 0);
}

// QTEST_MAIN makes a QApplication here, which the menus and windows need.
QTEST_MAIN(tst_classXeWndPrc)
#include "tst_classXeWndPrc.moc"
