// Viewers as the page uses them: made by the factory from a window kind,
// loaded from a window through IXeViewer, placed in twips, bound to windows
// by handle and unbound when their node is replaced.
#include "TestEnvironment.h"
#include "XeColor.h"
#include "XeDocumentController.h"
#include "XeSlide.h"
#include "XeViewerFactory.h"
#include "XeViewerSet.h"
#include "XeWindow.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A background window over an 8 x 8 green picture stretched to 3000 x 2250
// twips, with one button.
std::unique_ptr<XeWindow> backgroundWindow(const TestEnvironment &env)
{
    QImage green(8, 8, QImage::Format_RGB32);
    green.fill(QColor(0, 200, 0));
    const QString file = env.path(QStringLiteral("nodo/verde.png"));
    green.save(file);
    auto window = std::make_unique<XeWindow>(XeWindow::Background);
    window->FileName = file;
    window->Left = 750;
    window->top = 300;
    window->Width = 3000;
    window->Height = 2250;
    XeButton button;
    button.Id = 5;
    button.Left = 0;
    button.top = 0;
    button.Width = 1500;
    button.Height = 750;
    button.BackColor = XeColor::toStored(Qt::white);
    window->AddButton(button);
    return window;
}

} // namespace

class tst_XeViewers : public QObject
{
    Q_OBJECT
private slots:
    void factoryMakesTheViewerOfEachKind_data();
    void factoryMakesTheViewerOfEachKind();
    void backgroundLoadsFromItsWindow();
    void missingFileIsReportedOnce();
    void viewersAreUnboundWhenTheirNodeIsReplaced();
};

void tst_XeViewers::factoryMakesTheViewerOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    for (int kind = XeWindow::kFirstKind; kind <= XeWindow::kLastKind; ++kind)
        QTest::newRow(qPrintable(XeWindow::KindTitle(kind))) << kind;
    QTest::newRow("unknown") << 9;
    QTest::newRow("negative") << -1;
}

void tst_XeViewers::factoryMakesTheViewerOfEachKind()
{
    QFETCH(int, kind);
    QWidget page;
    const std::unique_ptr<IXeViewer> viewer = XeViewerFactory::Create(kind, &page);
    QCOMPARE(bool(viewer), XeViewerFactory::HasViewer(kind));
    if (!XeWindow::IsValidKind(kind))
        QVERIFY(!viewer);
    if (kind == XeWindow::Background)
        QVERIFY(qobject_cast<XeSlide *>(viewer.get()));
    if (viewer) {
        QCOMPARE(viewer->Kind(), kind);
        QCOMPARE(viewer->parentWidget(), &page);
        QVERIFY(!viewer->Window().IsValid());
    }
}

void tst_XeViewers::backgroundLoadsFromItsWindow()
{
    TestEnvironment env;
    const auto window = backgroundWindow(env);
    QWidget page;
    page.resize(400, 300);
    const std::unique_ptr<IXeViewer> viewer = XeViewerFactory::Create(XeWindow::Background, &page);
    QSignalSpy errors(viewer.get(), &IXeViewer::FileError);
    QSignalSpy clicks(viewer.get(), &IXeViewer::ButtonClick);
    QSignalSpy downs(viewer.get(), &IXeViewer::MouseDown);
    QVERIFY(viewer->Load(*window));
    QCOMPARE(errors.size(), 0);
    QCOMPARE(viewer->GeometryTwips(), QRect(750, 300, 3000, 2250));
    QCOMPARE(viewer->geometry(), QRect(50, 20, 200, 150));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage shown = static_cast<XeSlide *>(viewer.get())->Image();
    QCOMPARE(shown.pixel(150, 100) | 0xff000000u, qRgb(0, 200, 0));      // the picture
    QCOMPARE(shown.pixel(50, 25) | 0xff000000u, qRgb(255, 255, 255));    // the button

    // The editor's page: a press is reported in twips, no button is pressed.
    QTest::mouseClick(viewer.get(), Qt::LeftButton, {}, QPoint(50, 25));
    QCOMPARE(clicks.size(), 0);
    QCOMPARE(downs.size(), 1);
    QCOMPARE(downs.first().at(2).toInt(), 750);
    QCOMPARE(downs.first().at(3).toInt(), 375);
    viewer->SetPlayMode(true);
    QVERIFY(viewer->PlayMode());
    QTest::mouseClick(viewer.get(), Qt::LeftButton, {}, QPoint(50, 25));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.first().first().toInt(), 5);

    // Moving in twips, as the position mode will.
    viewer->MoveTwips(QRect(1500, 1500, 1500, 1500));
    QCOMPARE(viewer->geometry(), QRect(100, 100, 100, 100));
    viewer->Clear();
    QVERIFY(static_cast<XeSlide *>(viewer.get())->Slide().Count() <= 1);
}

void tst_XeViewers::missingFileIsReportedOnce()
{
    TestEnvironment env;
    auto window = backgroundWindow(env);
    window->FileName = env.path(QStringLiteral("nodo/manca.ply"));
    const std::unique_ptr<IXeViewer> viewer = XeViewerFactory::Create(XeWindow::Background);
    QSignalSpy errors(viewer.get(), &IXeViewer::FileError);
    QVERIFY(!viewer->Load(*window));
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().first().toString().startsWith(window->FileName + QStringLiteral("\n\n")));
    // The window's place is still taken, its buttons still drawn.
    QCOMPARE(viewer->GeometryTwips(), QRect(750, 300, 3000, 2250));
}

void tst_XeViewers::viewersAreUnboundWhenTheirNodeIsReplaced()
{
    TestEnvironment env;
    XeDocumentController document;
    document.Reset([](XeDocument &d) {
        d.AddNode();
        d.AddNode();
    });
    const XeWindowHandle first = document.AddWindow(1, true, backgroundWindow(env));
    const XeWindowHandle second = document.AddWindow(2, true, backgroundWindow(env));
    QWidget page;
    XeViewerSet viewers;
    const std::unique_ptr<IXeViewer> a = XeViewerFactory::Create(XeWindow::Background, &page);
    const std::unique_ptr<IXeViewer> b = XeViewerFactory::Create(XeWindow::Background, &page);
    viewers.Bind(first, a.get());
    viewers.Bind(second, b.get());
    QCOMPARE(viewers.Viewer(first), a.get());
    QCOMPARE(viewers.WindowOf(b.get()), second);
    QCOMPARE(a->Window(), first);

    // The page lets go of a node's viewers before the node is replaced and
    // binds them again afterwards; the other node's viewers are untouched.
    QList<IXeViewer *> let;
    QObject::connect(&document, &XeDocumentController::nodeAboutToBeReplaced, &page,
                     [&](int node) { let = viewers.UnbindNode(node); });
    document.SaveUndo(1);
    QVERIFY(document.RemoveWindow(first));
    QVERIFY(document.UndoNode());
    QCOMPARE(let, QList<IXeViewer *>{a.get()});
    QVERIFY(!a->Window().IsValid());
    QVERIFY(!viewers.Viewer(first));
    QCOMPARE(viewers.Viewer(second), b.get());
    QVERIFY(document.Model().Window(first));
    viewers.Bind(first, a.get());
    QCOMPARE(viewers.Viewer(first), a.get());

    // A viewer that goes away drops out by itself.
    IXeViewer *loose = XeViewerFactory::Create(XeWindow::Background, &page).release();
    viewers.Bind({2, 99}, loose);
    QCOMPARE(viewers.Count(), 3);
    delete loose;
    QCOMPARE(viewers.Count(), 2);

    // Unbinding by the viewer's own handle, which unbinding clears.
    viewers.Unbind(b->Window());
    QVERIFY(!viewers.Viewer(second));
    QCOMPARE(viewers.Count(), 1);
    QVERIFY(!viewers.Viewer({2, 99}));
}

QTEST_MAIN(tst_XeViewers)
#include "tst_XeViewers.moc"
