// Drawing a slide to a picture: every kind lands where its twips say, a
// missing or damaged file is reported once and the rest is still drawn.
#include "TestEnvironment.h"
#include "slides/XeAnimationObject.h"
#include "slides/XeImageObject.h"
#include "slides/XeShapeObject.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeSlideRenderer.h"
#include "slides/XeTextObject.h"
#include "slides/XeVideoObject.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

namespace {

// Saves a picture of one colour under slide/ in the environment and returns its full path. The
// default size is 20 x 10 pixels.
QString solidPicture(const TestEnvironment &env, const QString &name, const QColor &color, QSize size = {20, 10})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    const QString path = env.path(QStringLiteral("slide/") + name);
    image.save(path);
    return path;
}

// A 640 x 480 slide with a plain grey background, saved beside its pictures.
XeSlideDoc plainSlide(const TestEnvironment &env)
{
    XeSlideDoc slide;
    // The slide's file name gives the folder that relative object and background file names are
    // resolved against.
    slide.SetFileName(env.path(QStringLiteral("slide/s.ply")));
    slide.Background()->AutoSize = XeBackgroundObject::ColourOnly;
    slide.Background()->BackColor = QColor(128, 128, 128);
    return slide;
}

// Sets the rectangle, hands ownership to the slide and returns the raw pointer. The test can still
// change the object's fields afterwards, as long as the slide lives.
template <class T>
T *add(XeSlideDoc &slide, std::unique_ptr<T> object, QRect twips)
{
    T *raw = object.get();
    object->SetRect(twips);
    slide.AddObject(std::move(object));
    return raw;
}

QRgb at(const QImage &image, int x, int y)
{
    // Forces alpha to opaque so pixels compare equal to qRgb values whatever alpha the image
    // format stores.
    return image.pixel(x, y) | 0xff000000u;
}

} // namespace

class tst_XeSlideRenderer : public QObject
{
    Q_OBJECT
private slots:
    void sizeFollowsZoom_data();
    void sizeFollowsZoom();
    void backgroundModes();
    void objectsLandWhereTheirTwipsSay();
    void missingAndDamagedFilesAreReportedAndTheRestDrawn();
    void transparentColourShowsWhatIsBelow();
    void shapesAreClippedToTheirOutline();
    void statesHideMoveAndReveal();
    void overlaysAreDrawnOnTop();
    void hugeSlideIsRenderedSmaller();

private:
    TestEnvironment mEnv;
};

void tst_XeSlideRenderer::sizeFollowsZoom_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1.0") << 1.0 << QSize(640, 480);
    QTest::newRow("0.5") << 0.5 << QSize(320, 240);
    // 640 x 480 scaled by 1.6 gives 1024 x 768.
    QTest::newRow("1.6") << 1.6 << QSize(1024, 768);
}

void tst_XeSlideRenderer::sizeFollowsZoom()
{
    QFETCH(double, zoom);
    QFETCH(QSize, size);
    XeSlideDoc slide = plainSlide(mEnv);
    // At zoom 1, 1500 twips is 100 pixels (15 twips a pixel), so this is a 100-pixel square at
    // (100, 100).
    auto *shape = add(slide, std::make_unique<XeShapeObject>(), QRect(1500, 1500, 1500, 1500));
    shape->FillColor = Qt::red;
    shape->LineWidth = 0;
    XeSlideRenderer renderer;
    const QImage image = renderer.Render(slide, zoom);
    QCOMPARE(image.size(), size);
    // The 100-pixel square at (100, 100) scales with the slide.
    QCOMPARE(at(image, int(150 * zoom), int(150 * zoom)), qRgb(255, 0, 0));
    // Points 10 pixels left and right of the square, scaled with it. At zoom 0.5 they fall at 45
    // and 105, outside the 50–100 square.
    QCOMPARE(at(image, int(90 * zoom), int(150 * zoom)), qRgb(128, 128, 128));
    QCOMPARE(at(image, int(210 * zoom), int(150 * zoom)), qRgb(128, 128, 128));
}

void tst_XeSlideRenderer::backgroundModes()
{
    const QString picture = solidPicture(mEnv, QStringLiteral("blu.png"), Qt::blue, {20, 10});
    XeSlideDoc slide = plainSlide(mEnv);
    slide.Background()->FileName = QStringLiteral("blu.png"); // relative to the slide
    XeSlideRenderer renderer;

    // Stretched fills the whole slide, so even the bottom-right pixel is blue.
    slide.Background()->AutoSize = XeBackgroundObject::Stretched;
    QImage image = renderer.Render(slide);
    QCOMPARE(at(image, 639, 479), qRgb(0, 0, 255));

    // Original draws the 20 x 10 picture once at the top-left, so x = 25 is past it and shows the
    // grey background.
    slide.Background()->AutoSize = XeBackgroundObject::Original;
    image = renderer.Render(slide);
    QCOMPARE(at(image, 5, 5), qRgb(0, 0, 255));
    QCOMPARE(at(image, 25, 5), qRgb(128, 128, 128));

    // Centred puts the picture in the middle and leaves the corners grey.
    slide.Background()->AutoSize = XeBackgroundObject::Centred;
    image = renderer.Render(slide);
    QCOMPARE(at(image, 320, 240), qRgb(0, 0, 255));
    QCOMPARE(at(image, 5, 5), qRgb(128, 128, 128));

    // Tiled repeats the picture out to the far corner.
    slide.Background()->AutoSize = XeBackgroundObject::Tiled;
    image = renderer.Render(slide);
    QCOMPARE(at(image, 635, 475), qRgb(0, 0, 255));

    // The gradient runs from BackColor at the top to BackColor2 at the bottom.
    slide.Background()->AutoSize = XeBackgroundObject::Gradient;
    slide.Background()->BackColor = Qt::black;
    slide.Background()->BackColor2 = Qt::white;
    image = renderer.Render(slide);
    QVERIFY(qGray(at(image, 10, 5)) < 10);
    QVERIFY(qGray(at(image, 10, 475)) > 245);
    // The relative background name was found beside the slide, so no errors were recorded.
    QVERIFY(renderer.Errors().isEmpty());
    Q_UNUSED(picture);
}

void tst_XeSlideRenderer::objectsLandWhereTheirTwipsSay()
{
    solidPicture(mEnv, QStringLiteral("verde.png"), Qt::green);
    solidPicture(mEnv, QStringLiteral("f1.png"), Qt::red);
    solidPicture(mEnv, QStringLiteral("f2.png"), Qt::yellow);
    XeSlideDoc slide = plainSlide(mEnv);
    // Objects placed in pixels: the image at (0, 0) is 100 x 100, the text at (200, 0) is 200 x
    // 100, the animation at (0, 200) and the line at (200, 200) is 200 x 10.
    auto *image = add(slide, std::make_unique<XeImageObject>(), QRect(0, 0, 1500, 1500));
    image->FileName = QStringLiteral("verde.png");
    image->FxBorder.Width = 2;
    image->FxBorder.Color = Qt::black;
    auto *text = add(slide, std::make_unique<XeTextObject>(), QRect(3000, 0, 3000, 1500));
    // The text holds an Italian part and an English part. The English part is only spaces.
    text->Text = QStringLiteral("[ITA]MMMM[ENG]    ");
    text->Transparent = false;
    text->BackColor = Qt::white;
    text->ForeColor = Qt::black;
    auto *animation = add(slide, std::make_unique<XeAnimationObject>(), QRect(0, 3000, 1500, 1500));
    animation->FrameList = {QStringLiteral("f1.png"), QStringLiteral("f2.png")};
    // frameIndex is one-based, so 2 picks f2.png, the yellow frame.
    animation->frameIndex = 2;
    auto *line = add(slide, std::make_unique<XeShapeObject>(true), QRect(3000, 3000, 3000, 150));
    line->LineColor = Qt::blue;
    line->LineWidth = 4;

    XeSlideRenderer renderer;
    QImage picture = renderer.Render(slide);
    QCOMPARE(at(picture, 50, 50), qRgb(0, 255, 0));       // image content
    // The 2-pixel black border covers the image's left column.
    QCOMPARE(at(picture, 0, 50), qRgb(0, 0, 0));          // its border
    // Low in the text box, below the glyphs, where only the white fill shows.
    QCOMPARE(at(picture, 250, 95), qRgb(255, 255, 255));  // text box filled
    QCOMPARE(at(picture, 50, 250), qRgb(255, 255, 0));    // animation shows frameIndex 2
    // The line runs along the middle of its 10-pixel-tall box, at y = 205. y = 215 is below the
    // box.
    QCOMPARE(at(picture, 300, 205), qRgb(0, 0, 255));     // line along the middle
    QCOMPARE(at(picture, 300, 215), qRgb(128, 128, 128));
    int dark = 0;
    // Counts dark pixels in the upper 60 rows of the text box, where the MMMM glyphs land.
    for (int x = 200; x < 300; ++x)
        for (int y = 0; y < 60; ++y)
            dark += qGray(at(picture, x, y)) < 100 ? 1 : 0;
    QVERIFY2(dark > 50, "the Italian text is drawn");

    // Language 2 selects the English part, so nothing dark may be drawn.
    renderer.SetLanguage(2); // the English part is blank
    picture = renderer.Render(slide);
    dark = 0;
    for (int x = 200; x < 300; ++x)
        for (int y = 0; y < 60; ++y)
            dark += qGray(at(picture, x, y)) < 100 ? 1 : 0;
    QCOMPARE(dark, 0);
}

void tst_XeSlideRenderer::missingAndDamagedFilesAreReportedAndTheRestDrawn()
{
    XeSlideDoc slide = plainSlide(mEnv);
    QFile damaged(mEnv.path(QStringLiteral("slide/rotto.png")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Starts with the PNG signature and then junk, so the file exists but fails to load, unlike
    // the missing one.
    damaged.write("\x89PNG\r\n\x1a\n not really a picture");
    damaged.close();
    auto *missing = add(slide, std::make_unique<XeImageObject>(), QRect(0, 0, 1500, 1500));
    missing->FileName = QStringLiteral("manca.png");
    auto *broken = add(slide, std::make_unique<XeImageObject>(), QRect(1500, 0, 1500, 1500));
    broken->FileName = QStringLiteral("rotto.png");
    auto *video = add(slide, std::make_unique<XeVideoObject>(), QRect(3000, 0, 1500, 1500));
    video->FileName = QStringLiteral("film.avi");
    auto *shape = add(slide, std::make_unique<XeShapeObject>(), QRect(0, 3000, 1500, 1500));
    shape->FillColor = Qt::red;

    XeSlideRenderer renderer;
    const QImage first = renderer.Render(slide);
    // Drawing again must not add the same errors a second time.
    renderer.Render(slide); // drawn twice, reported once
    // Errors carry the full path resolved against the slide's folder and appear in the order the
    // objects were added; the video is checked for existence too.
    const QList<XeSlideError> expected = {
        {mEnv.path(QStringLiteral("slide/manca.png")), QStringLiteral("File non trovato.")},
        {mEnv.path(QStringLiteral("slide/rotto.png")), QStringLiteral("Errore nel caricamento del file.")},
        {mEnv.path(QStringLiteral("slide/film.avi")), QStringLiteral("File non trovato.")},
    };
    QCOMPARE(renderer.Errors(), expected);
    // Message joins the path and the text with a blank line between them.
    QCOMPARE(renderer.Errors().first().Message(),
             mEnv.path(QStringLiteral("slide/manca.png")) + QStringLiteral("\n\nFile non trovato."));
    QCOMPARE(at(first, 50, 250), qRgb(255, 0, 0)); // the rest is drawn
    // Inside the missing picture's square, a light grey frame is drawn instead.
    QCOMPARE(at(first, 80, 30), qRgb(235, 235, 235)); // an empty frame in place of the picture
    renderer.ClearErrors();
    QVERIFY(renderer.Errors().isEmpty());
}

void tst_XeSlideRenderer::transparentColourShowsWhatIsBelow()
{
    solidPicture(mEnv, QStringLiteral("bianco.png"), Qt::white);
    XeSlideDoc slide = plainSlide(mEnv);
    auto *image = add(slide, std::make_unique<XeImageObject>(), QRect(0, 0, 1500, 1500));
    image->FileName = QStringLiteral("bianco.png");
    XeSlideRenderer renderer;
    QCOMPARE(at(renderer.Render(slide), 50, 50), qRgb(255, 255, 255));
    // With white as the transparent colour, the all-white picture drops out and the grey
    // background shows.
    image->Transparent = true;
    image->TransparentColor = Qt::white;
    QCOMPARE(at(renderer.Render(slide), 50, 50), qRgb(128, 128, 128));
}

void tst_XeSlideRenderer::shapesAreClippedToTheirOutline()
{
    XeSlideDoc slide = plainSlide(mEnv);
    // 3000 x 1500 twips is 200 x 100 pixels. The Circle shape fits a circle of diameter 100,
    // centred, in that box.
    auto *circle = add(slide, std::make_unique<XeShapeObject>(), QRect(0, 0, 3000, 1500));
    circle->Shape = XeShapeObject::Circle;
    circle->FillColor = Qt::red;
    circle->LineWidth = 0;
    XeSlideRenderer renderer;
    const QImage image = renderer.Render(slide);
    QCOMPARE(at(image, 100, 50), qRgb(255, 0, 0));     // centre of the circle
    // x = 10 would be inside an oval filling the whole box, but is outside the circle, which spans
    // 50 to 150.
    QCOMPARE(at(image, 10, 50), qRgb(128, 128, 128));  // a circle, not the oval
    // Inside the circle's bounding square but outside the circle.
    QCOMPARE(at(image, 52, 2), qRgb(128, 128, 128));   // corner of its square
}

void tst_XeSlideRenderer::statesHideMoveAndReveal()
{
    XeSlideDoc slide = plainSlide(mEnv);
    auto *shape = add(slide, std::make_unique<XeShapeObject>(), QRect(0, 0, 1500, 1500));
    shape->FillColor = Qt::red;
    shape->LineWidth = 0;
    shape->FxEffect.DMode = 1; // from the left
    XeSlideRenderer renderer;
    // Per-object state keyed by the object's Index, passed to Paint in place of the slide's own
    // settings.
    QHash<int, XeObjectState> states;
    QImage image(640, 480, QImage::Format_ARGB32_Premultiplied);
    auto paint = [&] {
        // Paint draws the grey background itself, so no white may remain where the shape is not
        // drawn.
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.Paint(painter, slide, 1.0, &states);
    };

    // Hidden skips the object entirely.
    states[shape->Index].Hidden = true;
    paint();
    QCOMPARE(at(image, 50, 50), qRgb(128, 128, 128));

    // Each case resets the state to its defaults first, so a flag from the previous case does not
    // carry over.
    states[shape->Index] = {};
    // Half revealed from the left: the left 50 pixels of the 100-pixel square show, the right half
    // does not.
    states[shape->Index].Reveal = 0.5;
    paint();
    QCOMPARE(at(image, 25, 50), qRgb(255, 0, 0));
    QCOMPARE(at(image, 75, 50), qRgb(128, 128, 128));

    states[shape->Index] = {};
    // Position is in twips: 3000 twips is 200 pixels, so the square moves to (200, 200).
    states[shape->Index].Position = QPointF(3000, 3000);
    paint();
    QCOMPARE(at(image, 50, 50), qRgb(128, 128, 128));
    QCOMPARE(at(image, 250, 250), qRgb(255, 0, 0));
}

void tst_XeSlideRenderer::overlaysAreDrawnOnTop()
{
    XeSlideDoc slide = plainSlide(mEnv);
    auto *shape = add(slide, std::make_unique<XeShapeObject>(), QRect(0, 0, 3000, 3000));
    shape->FillColor = Qt::red;
    XeSlideOverlay button;
    button.Id = 7;
    // In pixels, the button is at (50, 50) and 100 x 50, inside the red 200 x 200 shape.
    button.Rect = QRect(750, 750, 1500, 750);
    button.BackColor = QColor(0, 200, 0);
    button.Caption = QStringLiteral("Avanti");
    XeSlideRenderer renderer;
    renderer.SetOverlays({button});
    QCOMPARE(at(renderer.Render(slide), 55, 55), qRgb(0, 200, 0));
    // With overlays switched off, the shape below shows again.
    renderer.SetShowOverlays(false);
    QCOMPARE(at(renderer.Render(slide), 55, 55), qRgb(255, 0, 0));
}

void tst_XeSlideRenderer::hugeSlideIsRenderedSmaller()
{
    XeSlideDoc slide = plainSlide(mEnv);
    // At zoom 4 these twips would give an image about 26667 pixels wide. The width is held to
    // kMaxRenderSide and the height keeps the 2 : 1 ratio.
    slide.Background()->Width = 100000;
    slide.Background()->Height = 50000;
    XeSlideRenderer renderer;
    const QImage image = renderer.Render(slide, 4.0);
    QCOMPARE(image.width(), XeSlideRenderer::kMaxRenderSide);
    QCOMPARE(image.height(), XeSlideRenderer::kMaxRenderSide / 2);
}

// With the Gui module in use, QTEST_MAIN starts a QGuiApplication, which the picture and text
// drawing here run under.
QTEST_MAIN(tst_XeSlideRenderer)
#include "tst_XeSlideRenderer.moc"
