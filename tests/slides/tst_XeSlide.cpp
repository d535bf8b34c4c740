// The slide display control: effects play only when asked, moving objects
// follow the clock, buttons report clicks, bad files are reported while the
// rest of the slide is still shown.
#include "TestEnvironment.h"
#include "XeColor.h"
#include "XeSlide.h"
#include "XeWindow.h"
#include "slides/XeAnimationObject.h"
#include "slides/XeImageObject.h"
#include "slides/XeShapeObject.h"
#include "slides/XeTextObject.h"
#include "slides/XeVideoObject.h"

#include <QApplication>
#include <QBuffer>
#include <QtEndian>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kRed = qRgb(255, 0, 0);

XeSlideDoc greySlide(const TestEnvironment &env)
{
    XeSlideDoc slide;
    slide.SetFileName(env.path(QStringLiteral("slide/s.ply")));
    slide.Background()->AutoSize = XeBackgroundObject::ColourOnly;
    slide.Background()->BackColor = QColor(kGrey);
    return slide;
}

XeShapeObject *redSquare(XeSlideDoc &slide, QRect twips, int effect = 0)
{
    auto shape = std::make_unique<XeShapeObject>();
    shape->SetRect(twips);
    shape->FillColor = Qt::red;
    shape->LineWidth = 0;
    shape->FxEffect.DMode = effect;
    auto *raw = shape.get();
    slide.AddObject(std::move(shape));
    return raw;
}

QRgb at(const XeSlide &view, int x, int y)
{
    return view.Image().pixel(x, y) | 0xff000000u;
}

// A small motion-JPEG AVI of solid frames, written here so that the test
// needs no outside program: what QtMultimedia plays on any Debian system.
QByteArray motionJpegAvi(const QColor &colour, int frames)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    if (jpeg.size() % 2)
        jpeg.append('\0');
    auto u32 = [](quint32 v) { QByteArray b(4, 0); qToLittleEndian(v, b.data()); return b; };
    auto u16 = [](quint16 v) { QByteArray b(2, 0); qToLittleEndian(v, b.data()); return b; };
    auto chunk = [&](const char *id, const QByteArray &data) { return QByteArray(id, 4) + u32(data.size()) + data; };
    auto list = [&](const char *type, const QByteArray &data) { return chunk("LIST", QByteArray(type, 4) + data); };
    const QByteArray avih = u32(100000) + u32(0) + u32(0) + u32(0x10) + u32(frames) + u32(0) + u32(1) + u32(0)
        + u32(64) + u32(48) + QByteArray(16, 0);
    const QByteArray strh = QByteArray("vidsMJPG", 8) + u32(0) + u16(0) + u16(0) + u32(0) + u32(1) + u32(10)
        + u32(0) + u32(frames) + u32(0) + u32(0xFFFFFFFF) + u32(0) + u16(0) + u16(0) + u16(64) + u16(48);
    const QByteArray strf = u32(40) + u32(64) + u32(48) + u16(1) + u16(24) + QByteArray("MJPG", 4)
        + u32(64 * 48 * 3) + u32(0) + u32(0) + u32(0) + u32(0);
    QByteArray movi, index;
    for (int i = 0; i < frames; ++i) {
        index += QByteArray("00dc", 4) + u32(0x10) + u32(4 + movi.size()) + u32(jpeg.size());
        movi += chunk("00dc", jpeg);
    }
    const QByteArray body = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)))
        + list("movi", movi) + chunk("idx1", index);
    return QByteArray("RIFF", 4) + u32(4 + body.size()) + QByteArray("AVI ", 4) + body;
}

} // namespace

class tst_XeSlide : public QObject
{
    Q_OBJECT
private slots:
    void effectsPlayOnlyWhenAsked();
    void objectsAppearOneAfterTheOther();
    void skipAndTestEffect();
    void zoomSetsTheSize();
    void movingTextFollowsTheClockAndStops();
    void animationStepsThroughItsFrames();
    void buttonsReportClicksInPlayModeOnly();
    void mouseEventsAreInTwips();
    void missingPictureIsReportedOnceAndTheRestShown();
    void unreadableVideoIsReported();
    void clearKeepsOrBlanksThePicture();
    void showObjectRedrawsByIndex();
    void draggingInAPlayingSlide();
    void pictureBackgroundIsAOneObjectSlide();
    void soundsPlayAndWaitOnlyInAPlayingSlide();
    void slideLanguageUnlessTheControlHasOne();
    void nodeButtonsAndFieldsFromTheWindow();
    void videoPlaysInAPlayingSlide();

private:
    TestEnvironment mEnv;
};

// Without the third argument the square is drawn finished at once; with it the effect starts from
// the bare background and moves only when Advance moves the control's clock.
void tst_XeSlide::effectsPlayOnlyWhenAsked()
{
    XeSlideDoc slide = greySlide(mEnv);
    // Effect 1 sweeps across, so pixels on the left turn red before those on the right.
    redSquare(slide, QRect(0, 0, 1500, 1500), 1); // opens from the left
    XeSlide view;

    view.ShowSlide(1.0, false, false, slide);
    QCOMPARE(at(view, 50, 50), kRed);
    QVERIFY(!view.EffectRunning());

    // The spy is attached before the playing ShowSlide so that the single EffectsFinished at the
    // end of the sweep is counted.
    QSignalSpy finished(&view, &XeSlide::EffectsFinished);
    view.ShowSlide(1.0, false, true, slide);
    QVERIFY(view.EffectRunning());
    QCOMPARE(at(view, 50, 50), kGrey);
    // 100 pixels at 20 pixels a step, 20 ms a step: 100 ms in all.
    view.Advance(50);
    QCOMPARE(at(view, 20, 50), kRed);
    QCOMPARE(at(view, 80, 50), kGrey);
    // The clock is now at 110 ms, past the 100 ms the sweep takes, so the whole square is red and
    // the effect has stopped.
    view.Advance(60);
    QCOMPARE(at(view, 80, 50), kRed);
    QVERIFY(!view.EffectRunning());
    QCOMPARE(finished.count(), 1);
    // More clock time after the end must not raise EffectsFinished again.
    view.Advance(100);
    QCOMPARE(finished.count(), 1);
}

// The second square's delay is counted from the end of the first effect: the first runs from 0 to
// 100 ms, so the second waits until 300 and runs to 400.
void tst_XeSlide::objectsAppearOneAfterTheOther()
{
    XeSlideDoc slide = greySlide(mEnv);
    redSquare(slide, QRect(0, 0, 1500, 1500), 22);
    // The 3000-twip left edge puts this square at pixels 200 to 300, so x 250 is its centre.
    redSquare(slide, QRect(3000, 0, 1500, 1500), 22)->FxEffect.Delay = 200;
    XeSlide view;
    view.ShowSlide(1.0, false, true, slide);
    // At 150 ms the first square is open and the second is still in its delay.
    view.Advance(150);
    QCOMPARE(at(view, 50, 50), kRed);
    QCOMPARE(at(view, 250, 50), kGrey);
    view.Advance(200); // first done at 100, second starts at 300
    QCOMPARE(at(view, 250, 50), kRed); // centre already open
    QVERIFY(view.EffectRunning());
    // The clock is now at 450 ms, past the second square's end at 400, so nothing is running.
    view.Advance(100);
    QVERIFY(!view.EffectRunning());
}

// A 5000 ms delay keeps the square hidden, so only SkipEffect can make it appear within the test.
void tst_XeSlide::skipAndTestEffect()
{
    XeSlideDoc slide = greySlide(mEnv);
    auto *square = redSquare(slide, QRect(0, 0, 1500, 1500), 3);
    square->FxEffect.Delay = 5000;
    XeSlide view;
    view.ShowSlide(1.0, false, true, slide);
    QCOMPARE(at(view, 50, 50), kGrey);
    // SkipEffect jumps straight to the end state: the object is drawn whole and no effect is left
    // running.
    view.SkipEffect();
    QCOMPARE(at(view, 50, 50), kRed);
    QVERIFY(!view.EffectRunning());

    view.TestEffect(*square); // plays again from now, without its delay
    QVERIFY(view.EffectRunning());
    QCOMPARE(at(view, 50, 90), kGrey); // opens from the top
    view.Advance(50);
    QCOMPARE(at(view, 50, 10), kRed);
    // StopEffect also leaves the object fully drawn rather than half open.
    view.StopEffect();
    QCOMPARE(at(view, 50, 90), kRed);
}

// The expected pixel sizes imply 15 twips to a pixel at zoom 1, on a 640 by 480 pixel slide.
void tst_XeSlide::zoomSetsTheSize()
{
    XeSlideDoc slide = greySlide(mEnv);
    redSquare(slide, QRect(1500, 1500, 1500, 1500));
    XeSlide view;
    view.ShowSlide(0.5, false, false, slide);
    // Zoom 0.5 halves the 640 by 480 slide to 320 by 240.
    QCOMPARE(view.size(), QSize(320, 240));
    // ObjectRect takes the object's Index, not its place in the list; 1500 twips at 15 a pixel and
    // half zoom is 50 pixels, for both the origin and the size.
    QCOMPARE(view.ObjectRect(slide.Object(2)->Index), QRect(50, 50, 50, 50));
    QCOMPARE(at(view, 75, 75), kRed);
    view.ShowSlide(2.0, false, false, slide);
    QCOMPARE(view.size(), QSize(1280, 960));
    // At zoom 2 the square covers pixels 200 to 400, so 250 falls inside it.
    QCOMPARE(at(view, 250, 250), kRed);
}

void tst_XeSlide::movingTextFollowsTheClockAndStops()
{
    XeSlideDoc slide = greySlide(mEnv);
    auto text = std::make_unique<XeTextObject>(XeSlideObject::MovingText);
    // The text starts at 3000 twips, that is x 200 pixels at zoom 1.
    text->SetRect(QRect(3000, 0, 1500, 750));
    text->Transparent = false;
    text->BackColor = Qt::red;
    text->MoveEffect.Speed = 100;
    const int index = slide.AddObject(std::move(text));
    const int id = slide.Object(index)->Index;
    XeSlide view;
    view.ShowSlide(1.0, false, false, slide);
    QCOMPARE(view.ObjectRect(id).topLeft(), QPoint(200, 0));
    // One second of clock at Speed 100 moves the text 100 pixels to the left, from x 200 to x 100,
    // so 150 is now red and the old place at 250 is grey.
    view.Advance(1000);
    QCOMPARE(view.ObjectRect(id).topLeft(), QPoint(100, 0));
    QCOMPARE(at(view, 150, 20), kRed);
    QCOMPARE(at(view, 250, 20), kGrey);

    // Stopped, the clock holds however long the events run.
    view.SetRunning(false);
    // While stopped, Clock is frozen; after SetRunning(true) it follows real time again, which is
    // why the check is a QTRY loop.
    const qint64 clock = view.Clock();
    QTest::qWait(120);
    QCOMPARE(view.Clock(), clock);
    view.SetRunning(true);
    QTRY_VERIFY(view.Clock() > clock);
    view.SetRunning(true, true); // from its place again
    QCOMPARE(view.ObjectRect(id).topLeft(), QPoint(200, 0));
}

void tst_XeSlide::animationStepsThroughItsFrames()
{
    // The file name inside "anim" is used only to get its folder, where the three frame pictures
    // are written.
    const QString folder = QFileInfo(mEnv.path(QStringLiteral("anim/x"))).path();
    const QList<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    QStringList frames;
    for (int i = 0; i < 3; ++i) {
        QImage frame(10, 10, QImage::Format_RGB32);
        frame.fill(colours.at(i));
        frames << folder + QStringLiteral("/f%1.png").arg(i + 1);
        QVERIFY(frame.save(frames.last()));
    }
    XeSlideDoc slide = greySlide(mEnv);
    auto animation = std::make_unique<XeAnimationObject>();
    animation->SetRect(QRect(0, 0, 1500, 1500));
    animation->FrameList = frames;
    // With a 100 ms interval each Advance(100) shows the next frame, and after the third frame it
    // wraps back to the first.
    animation->Interval = 100;
    slide.AddObject(std::move(animation));
    XeSlide view;
    view.ShowSlide(1.0, false, false, slide);
    QCOMPARE(at(view, 50, 50), qRgb(255, 0, 0));
    view.Advance(100);
    QCOMPARE(at(view, 50, 50), qRgb(0, 255, 0));
    view.Advance(100);
    QCOMPARE(at(view, 50, 50), qRgb(0, 0, 255));
    view.Advance(100);
    QCOMPARE(at(view, 50, 50), qRgb(255, 0, 0));
}

void tst_XeSlide::buttonsReportClicksInPlayModeOnly()
{
    XeSlideDoc slide = greySlide(mEnv);
    XeSlide view;
    XeSlideOverlay button;
    button.Id = 12;
    // Overlay rectangles are in twips: this button covers pixels 100 to 200 across and 100 to 150
    // down, so (150, 120) is on it.
    button.Rect = QRect(1500, 1500, 1500, 750);
    button.Caption = QStringLiteral("Avanti");
    XeSlideOverlay field;
    // The field starts at x 300 pixels; (350, 120) and (310, 110) fall inside it.
    field.Rect = QRect(4500, 1500, 1500, 400);
    field.Caption = QStringLiteral("campo");
    field.BackColor = Qt::white;
    // Buttons and fields belong to the control, not to the slide, so they are given before the
    // slide is shown.
    view.SetButtons({button});
    view.SetTextFields({field});
    view.ShowSlide(1.0, false, false, slide);
    // The control must be shown and exposed for the simulated mouse events to reach it.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicks(&view, &XeSlide::ButtonClick);

    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 120));
    QCOMPARE(clicks.count(), 0); // the editor selects buttons, it does not press them

    view.SetPlayMode(true);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 120));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().toInt(), 12);
    // Clicks on a text field or on bare background raise no ButtonClick.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(350, 120)); // on the field, not a button
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.count(), 1);
    // Pressed on the button, released elsewhere: no click.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(150, 120));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.count(), 1);

    QVERIFY(at(view, 310, 110) == qRgb(255, 255, 255)); // the text field is drawn
    // Hidden buttons and fields are neither drawn nor pressed: the field's white is gone and a
    // click on the button's place does nothing.
    view.ShowButtons(false);
    QCOMPARE(at(view, 310, 110), kGrey);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 120));
    QCOMPARE(clicks.count(), 1);
}

void tst_XeSlide::mouseEventsAreInTwips()
{
    XeSlideDoc slide = greySlide(mEnv);
    XeSlide view;
    // At zoom 0.5 a pixel is 30 twips, so the reported coordinates are 30 times the pixel
    // position.
    view.ShowSlide(0.5, false, false, slide);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy downs(&view, &XeSlide::MouseDown);
    QSignalSpy ups(&view, &XeSlide::MouseUp);
    QSignalSpy doubles(&view, &XeSlide::DblClick);
    // mouseClick sends a press and a release, so MouseDown and MouseUp each fire once; MouseDown
    // carries button, modifiers, x and y in that order.
    QTest::mouseClick(&view, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    QCOMPARE(downs.count(), 1);
    const QList<QVariant> args = downs.first();
    QCOMPARE(args.at(0).toInt(), int(Qt::RightButton));
    QCOMPARE(args.at(1).toInt(), int(Qt::ShiftModifier));
    QCOMPARE(args.at(2).toInt(), 300); // 10 pixels at half size
    QCOMPARE(args.at(3).toInt(), 600);
    QCOMPARE(ups.count(), 1);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(10, 20));
    QCOMPARE(doubles.count(), 1);
}

void tst_XeSlide::missingPictureIsReportedOnceAndTheRestShown()
{
    XeSlideDoc slide = greySlide(mEnv);
    auto image = std::make_unique<XeImageObject>();
    image->SetRect(QRect(0, 0, 1500, 1500));
    // A relative name is looked up in the slide's folder, so the error names the full path under
    // "slide".
    image->FileName = QStringLiteral("assente.png");
    slide.AddObject(std::move(image));
    redSquare(slide, QRect(3000, 0, 1500, 1500));
    XeSlide view;
    QSignalSpy errors(&view, &XeSlide::FileError);
    view.ShowSlide(1.0, false, false, slide);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The report may come after painting, so the count is waited for with QTRY.
    view.repaint();
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
             mEnv.path(QStringLiteral("slide/assente.png")) + QStringLiteral("\n\nFile non trovato."));
    // A second repaint must not report the same missing file again.
    view.repaint();
    QTest::qWait(20);
    QCOMPARE(errors.count(), 1);
    // The red square at 3000 twips, pixels 200 to 300, is still drawn beside the missing picture.
    QCOMPARE(at(view, 250, 50), kRed);
}

void tst_XeSlide::unreadableVideoIsReported()
{
    const QString path = mEnv.path(QStringLiteral("slide/rotto.avi"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' are written so that a file exists but cannot be read as video.
    file.write(QByteArray(4096, 'x'));
    file.close();
    XeSlideDoc slide = greySlide(mEnv);
    auto video = std::make_unique<XeVideoObject>();
    video->SetRect(QRect(0, 0, 3000, 3000));
    video->FileName = QStringLiteral("rotto.avi");
    slide.AddObject(std::move(video));
    redSquare(slide, QRect(4500, 0, 1500, 1500));
    XeSlide view;
    QSignalSpy errors(&view, &XeSlide::FileError);
    // The second argument true plays the slide, which is when the video is opened; the error can
    // arrive late, so up to ten seconds are allowed.
    view.ShowSlide(1.0, true, false, slide);
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 10000);
    QCOMPARE(errors.first().first().toString(), path + QStringLiteral("\n\nErrore nel caricamento del file."));
    // The square at 4500 twips covers pixels 300 to 400 and is drawn despite the broken video.
    QCOMPARE(at(view, 350, 50), kRed);
    view.StopMedia();
}

void tst_XeSlide::clearKeepsOrBlanksThePicture()
{
    XeSlideDoc first = greySlide(mEnv);
    first.Background()->BackColor = Qt::red;
    XeSlideDoc second = greySlide(mEnv);
    second.Background()->FxEffect.DMode = 1;
    XeSlide view;
    // The first slide is a red background and the second a grey one that opens with effect 1.
    view.ShowSlide(1.0, true, false, first);
    // ClearSlide(false) keeps the old picture on screen, so the new background opens over the red
    // slide.
    view.ClearSlide(false);
    view.ShowSlide(1.0, true, true, second);
    QCOMPARE(at(view, 600, 50), kRed); // the new background is still opening over the old slide
    view.SkipEffect();
    QCOMPARE(at(view, 600, 50), kGrey);

    // ClearSlide(true) blanks the picture to black, so the second slide now opens over black
    // instead of red.
    view.ClearSlide(true);
    QCOMPARE(view.Image().pixel(10, 10) | 0xff000000u, qRgb(0, 0, 0));
    view.ShowSlide(1.0, true, true, second);
    QCOMPARE(at(view, 600, 50), qRgb(0, 0, 0));
}

void tst_XeSlide::showObjectRedrawsByIndex()
{
    XeSlideDoc slide = greySlide(mEnv);
    auto *square = redSquare(slide, QRect(0, 0, 1500, 1500));
    XeSlide view;
    view.ShowSlide(1.0, false, false, slide);
    // false makes a shape rather than a line.
    XeShapeObject changed(false);
    // Initialize copies the square's settings but not its Index, so the Index is set afterwards to
    // make ShowObject replace the square.
    changed.Initialize(*square);
    changed.Index = square->Index;
    changed.FillColor = Qt::blue;
    // An object whose Index is already on the slide replaces that object: the count stays at
    // background plus square.
    view.ShowObject(1.0, false, false, false, changed);
    QCOMPARE(view.Slide().Count(), 2);
    QCOMPARE(at(view, 50, 50), qRgb(0, 0, 255));

    XeShapeObject added(false);
    added.SetRect(QRect(3000, 0, 1500, 1500));
    added.FillColor = Qt::green;
    added.LineWidth = 0;
    // With the third argument true and a fresh Index the object is added, raising the count to 3;
    // it is drawn at pixels 200 to 300.
    view.ShowObject(1.0, false, true, false, added);
    QCOMPARE(view.Slide().Count(), 3);
    QCOMPARE(at(view, 250, 50), qRgb(0, 255, 0));
}

void tst_XeSlide::draggingInAPlayingSlide()
{
    XeSlideDoc slide = greySlide(mEnv);
    auto *square = redSquare(slide, QRect(0, 0, 1500, 1500));
    square->DragDrop.Enabled = true;
    // The drop target is 4500 to 7500 twips, pixels 300 to 500 at zoom 1; the two empty members
    // are left unset.
    slide.DragSettings.Entries = {{square->Index, QRect(4500, 4500, 3000, 3000), {}, {}}};
    XeSlide view;
    // The second argument true makes this a playing slide, where dragging is allowed.
    view.ShowSlide(1.0, true, false, slide);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Dropped in the wrong place: back where it started.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&view, QPoint(150, 60));
    // The object follows the pointer: a move of (100, 10) from the press takes its top-left from
    // (0, 0) to (100, 10).
    QCOMPARE(view.ObjectRect(square->Index).topLeft(), QPoint(100, 10));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(150, 60));
    QCOMPARE(view.ObjectRect(square->Index).topLeft(), QPoint(0, 0));

    // Dropped on its target: it stays.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&view, QPoint(400, 400));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(400, 400));
    // A move of (350, 350) puts the top-left at (350, 350), inside the 300 to 500 target, so the
    // object stays.
    QCOMPARE(view.ObjectRect(square->Index).topLeft(), QPoint(350, 350));
    // OnBackspace puts the dropped object back at its start.
    view.OnBackspace();
    QCOMPARE(view.ObjectRect(square->Index).topLeft(), QPoint(0, 0));

    // The editor shows the same slide without letting it be dragged.
    view.ShowSlide(1.0, false, false, slide);
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
    QTest::mouseMove(&view, QPoint(150, 60));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(150, 60));
    QCOMPARE(view.ObjectRect(square->Index).topLeft(), QPoint(0, 0));
}

void tst_XeSlide::pictureBackgroundIsAOneObjectSlide()
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = mEnv.path(QStringLiteral("nodo/sfondo.png"));
    QVERIFY(picture.save(path));
    XeWindow window(XeWindow::Background);
    window.FxEffect.DMode = 22;
    XeSlideDoc slide;
    // 600 by 400 pixels at 15 twips each; the window's effect is handed to the new background.
    QVERIFY(slide.LoadBackground(path, 600 * 15, 400 * 15, window.FxEffect));
    QCOMPARE(slide.Count(), 1);
    // Effect mode 22 belongs to the central-opening family.
    QCOMPARE(slide.Background()->FxEffect.Family(), XeEffectCatalog::OpenCentralEf);
    XeSlide view;
    // SetSlide with Show is another path to display than ShowSlide; the size comes from the
    // background's twips.
    view.SetSlide(slide);
    view.Show(false);
    QCOMPARE(view.size(), QSize(600, 400));
    // The bottom-right pixel is red, so the 40 by 30 picture fills the whole 600 by 400 slide.
    QCOMPARE(at(view, 599, 399), kRed);

    const QString ply = mEnv.path(QStringLiteral("nodo/rotta.ply"));
    QFile damaged(ply);
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("{");
    damaged.close();
    XeSlideDoc fromPly;
    // LoadBackground also reads ".ply" files, and a damaged one is refused with the format
    // message.
    QVERIFY(!fromPly.LoadBackground(ply, 9000, 6000));
    QCOMPARE(fromPly.ErrorText(), ply + QStringLiteral("\n\nFormato del file non valido."));
}

void tst_XeSlide::soundsPlayAndWaitOnlyInAPlayingSlide()
{
    XeSlideDoc slide = greySlide(mEnv);
    auto *first = redSquare(slide, QRect(0, 0, 1500, 1500), 22);
    // The sound file is missing and the object waits two seconds for it before the next object
    // starts.
    first->FXSound.SndFile = QStringLiteral("gong.wav"); // not there
    first->FXSound.Wait = XeSoundSettings::WaitSeconds;
    first->FXSound.WaitTime = 2;
    redSquare(slide, QRect(3000, 0, 1500, 1500), 22);
    XeSlide view;
    QSignalSpy errors(&view, &XeSlide::FileError);

    // In the editor's test the sound is neither played nor waited for, so the second square has
    // opened by 150 ms and no error is raised.
    view.ShowSlide(1.0, false, true, slide); // the editor's test: no sound, no wait
    view.Advance(150);
    QCOMPARE(at(view, 250, 50), kRed);
    QTest::qWait(20);
    QCOMPARE(errors.count(), 0);

    view.ShowSlide(1.0, true, true, slide); // the player
    // In the player the missing sound is reported as soon as the slide is shown.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
             mEnv.path(QStringLiteral("slide/gong.wav")) + QStringLiteral("\n\nFile non trovato."));
    view.Advance(1500);
    QCOMPARE(at(view, 50, 50), kRed);
    // At 1500 ms the first square is open but the second is still held by the two-second wait.
    QCOMPARE(at(view, 250, 50), kGrey); // still waiting the two seconds
    // At 2200 ms in all the wait is over and the second square has opened past x 250.
    view.Advance(700);
    QCOMPARE(at(view, 250, 50), kRed);
}

void tst_XeSlide::slideLanguageUnlessTheControlHasOne()
{
    XeSlideDoc slide = greySlide(mEnv);
    auto text = std::make_unique<XeTextObject>();
    text->SetRect(QRect(0, 0, 3000, 1500));
    // Language tags split the text: the Italian part has letters and the English part is empty.
    text->Text = QStringLiteral("[ITA]MMMMMM[ENG]");
    text->FontSize = 30;
    slide.AddObject(std::move(text));
    // Counts nearly black pixels in the 200 by 100 pixel area the text box covers.
    auto darkPixels = [](const QImage &image) {
        int dark = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                dark += qGray(image.pixel(x, y)) < 60 ? 1 : 0;
        return dark;
    };
    // The slide's own language, country 2, selects the empty English part.
    slide.Source().Language.SetCountry(2);
    XeSlide view;
    view.ShowSlide(1.0, false, false, slide);
    QCOMPARE(darkPixels(view.Image()), 0); // English: empty
    // SetLanguage(1) chooses Italian for the control, overriding the slide's own setting.
    view.SetLanguage(1);
    QVERIFY(darkPixels(view.Image()) > 100);
    // A language set on the control outlasts showing the slide again.
    view.ShowSlide(1.0, false, false, slide); // the control's own choice stays
    QVERIFY(darkPixels(view.Image()) > 100);
}

void tst_XeSlide::nodeButtonsAndFieldsFromTheWindow()
{
    QImage red(8, 8, QImage::Format_RGB32), blue(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const QString redFile = mEnv.path(QStringLiteral("nodo/rosso.png"));
    const QString blueFile = mEnv.path(QStringLiteral("nodo/blu.png"));
    QVERIFY(red.save(redFile) && blue.save(blueFile));

    XeWindow window(XeWindow::Background);
    XeButton button;
    button.Left = 1500;
    button.top = 1500;
    button.Width = 1500;
    button.Height = 750;
    // Colours are stored through XeColor::toStored before being given to the window.
    button.BackColor = XeColor::toStored(QColor(0, 200, 0));
    button.DownImage = blueFile;
    button.Caption = QStringLiteral("Avanti");
    // The id AddButton returns is the one ButtonClick reports later.
    const qint16 storedId = window.AddButton(button);
    QVERIFY(storedId > 0);
    XeTextField field;
    field.Left = 4500;
    field.top = 1500;
    field.Width = 1500;
    field.Height = 600;
    field.BackColor = XeColor::toStored(Qt::white);
    field.FxBorder.Width = 2;
    field.FxBorder.Color = Qt::red;
    QVERIFY(window.AddTextField(field));
    XeImageField image;
    image.Left = 0;
    image.top = 4500;
    image.FileName = redFile;
    QVERIFY(window.AddImageField(image));

    XeSlideDoc slide = greySlide(mEnv);
    XeSlide view;
    // The window's buttons, text fields and image fields are handed to the control, which draws
    // them in twips like the slide's own objects.
    view.SetButtons(window.Btn());
    view.SetTextFields(window.Txf());
    view.SetImageFields(window.Imf());
    view.SetPlayMode(true);
    view.ShowSlide(1.0, false, false, slide);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The button covers pixels 100 to 200 across and 100 to 150 down; (105, 140) is on its face.
    QCOMPARE(at(view, 105, 140), qRgb(0, 200, 0));     // the button's face
    // The field's red 2-pixel border runs along its left edge at x 300.
    QCOMPARE(at(view, 300, 120), kRed);                // the field's border
    QCOMPARE(at(view, 350, 110), qRgb(255, 255, 255)); // inside the field
    QCOMPARE(at(view, 50, 350), kRed);                 // the image field's picture

    QSignalSpy clicks(&view, &XeSlide::ButtonClick);
    // While pressed the button shows its DownImage, the blue picture, and after release its green
    // face comes back.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(150, 125));
    QCOMPARE(at(view, 105, 140), qRgb(0, 0, 255)); // drawn pressed
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(150, 125));
    QCOMPARE(at(view, 105, 140), qRgb(0, 200, 0));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.first().first().toInt(), int(storedId));
}

void tst_XeSlide::videoPlaysInAPlayingSlide()
{
    const QString path = mEnv.path(QStringLiteral("slide/verde.avi"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 30 frames of solid green in the motion-JPEG file built above.
    file.write(motionJpegAvi(QColor(0, 220, 0), 30));
    file.close();
    XeSlideDoc slide = greySlide(mEnv);
    auto video = std::make_unique<XeVideoObject>();
    // 960 by 720 twips is 64 by 48 pixels, the size of the video's frames.
    video->SetRect(QRect(0, 0, 960, 720));
    video->FileName = QStringLiteral("verde.avi");
    video->Loop = true;
    slide.AddObject(std::move(video));
    XeSlide view;
    QSignalSpy errors(&view, &XeSlide::FileError);

    // The editor shows a still frame without playing, so after 300 ms the corner is still not
    // green.
    view.ShowSlide(1.0, false, false, slide); // the editor: a still frame, no playing
    QTest::qWait(300);
    QVERIFY(qGreen(at(view, 5, 5)) < 150);

    view.ShowSlide(1.0, true, false, slide);
    // Thresholds rather than exact colours allow for JPEG colour loss; playback can start late, so
    // up to ten seconds are allowed.
    QTRY_VERIFY_WITH_TIMEOUT(qGreen(at(view, 5, 5)) > 180 && qRed(at(view, 5, 5)) < 60, 10000);
    QCOMPARE(errors.count(), 0);
    view.StopMedia();
}

QTEST_MAIN(tst_XeSlide)
#include "tst_XeSlide.moc"
