// A slide holding every kind of object, shown in a real window, looks the
// same as the picture the renderer makes of it (what exports and captures
// save). Under an X server the window is grabbed from the screen; set
// ARVENDO_SCREENSHOT to keep that picture.
#include "TestEnvironment.h"
#include "TestPaths.h"
#include "XeSlide.h"
#include "slides/XeSlideRenderer.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QWindow>

class tst_XeSlideScreen : public QObject
{
    Q_OBJECT
private slots:
    void shownAsRendered_data();
    void shownAsRendered();

private:
    TestEnvironment mEnv;
};

void tst_XeSlideScreen::shownAsRendered_data()
{
    QTest::addColumn<double>("zoom");
    QTest::newRow("1.0") << 1.0;
    QTest::newRow("1.6") << 1.6;
    QTest::newRow("0.5") << 0.5;
}

void tst_XeSlideScreen::shownAsRendered()
{
    QFETCH(double, zoom);
    XeSlideDoc slide;
    QVERIFY2(slide.Load(TestPaths::source(QStringLiteral("tests/slides/fixtures/every-kind/every-kind.ply"))), qPrintable(slide.ErrorText()));
    QSet<int> kinds;
    for (int i = 1; i <= slide.Count(); ++i)
        kinds.insert(slide.Object(i)->ObjType());
    QCOMPARE(kinds.size(), 9);

    XeSlide view;
    view.setWindowFlag(Qt::FramelessWindowHint);
    view.ShowSlide(zoom, false, false, slide);
    view.SetRunning(false); // moving objects held where the picture has them
    view.move(0, 0);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(200);

    QImage shown;
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        shown = view.screen()->grabWindow(view.winId()).toImage();
    else
        shown = view.grab().toImage();
    shown = shown.convertToFormat(QImage::Format_RGB32);
    const QByteArray keep = qgetenv("ARVENDO_SCREENSHOT");
    if (!keep.isEmpty() && zoom == 1.0)
        shown.save(QString::fromLocal8Bit(keep));

    XeSlideRenderer renderer;
    const QImage rendered = renderer.Render(slide, zoom).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(renderer.Errors().isEmpty(), qPrintable(renderer.Errors().value(0).Message()));
    QCOMPARE(shown.size() / shown.devicePixelRatio(), rendered.size());

    int different = 0;
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x) {
            const QRgb a = shown.pixel(x, y), b = rendered.pixel(x, y);
            if (qAbs(qRed(a) - qRed(b)) > 16 || qAbs(qGreen(a) - qGreen(b)) > 16 || qAbs(qBlue(a) - qBlue(b)) > 16)
                ++different;
        }
    QVERIFY2(different <= rendered.width() * rendered.height() / 200,
             qPrintable(QStringLiteral("%1 pixels differ").arg(different)));
}

QTEST_MAIN(tst_XeSlideScreen)
#include "tst_XeSlideScreen.moc"
