// Drawing a slide of 200 objects at 1024 x 768, 100 frames: the time one
// frame takes, for a still slide (the renderer) and for a running one in
// the display control (moving texts, animations, effects under way).
#include "XeSlide.h"
#include "slides/XeAnimationObject.h"
#include "slides/XeImageObject.h"
#include "slides/XeShapeObject.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeSlideRenderer.h"
#include "slides/XeTextObject.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Set by main before the benchmarks run; picture and twoHundredObjects write into it.
QTemporaryDir *gFolder = nullptr;

// Returns the bare name rather than the full path, unlike the saved file's location. The slide
// stores only that name, while its own file name is set in the same folder.
QString picture(const QString &name, const QColor &colour)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(8, 8, 30, 20, Qt::white);
    painter.end();
    const QString path = gFolder->filePath(name);
    image.save(path);
    return name;
}

// 640 x 480 slide shown at 1.6 = 1024 x 768; 200 objects of every drawn kind.
XeSlideDoc twoHundredObjects()
{
    // Also writes the background, two animation frames and one photo. Every image object shares
    // that photo, and every animation uses the same two frames.
    XeSlideDoc slide;
    slide.SetFileName(gFolder->filePath(QStringLiteral("bench.ply")));
    slide.Background()->FileName = picture(QStringLiteral("sfondo.png"), QColor(40, 90, 160));
    const QStringList frames = {picture(QStringLiteral("a1.png"), Qt::red), picture(QStringLiteral("a2.png"), Qt::green)};
    const QString photo = picture(QStringLiteral("foto.png"), QColor(200, 120, 40));
    for (int i = 0; i < 200; ++i) {
        // The grid has 20 columns 450 apart and 10 rows 700 apart. Each object is 900 wide, so
        // horizontal neighbours overlap by half. For example, i = 45 sits at (2250, 1400).
        const QRect place((i % 20) * 450, (i / 20) * 700, 900, 600);
        std::unique_ptr<XeSlideObject> object;
        // i % 6 picks the kind. Since 200 = 6 * 33 + 2, kinds 0 and 1 get 34 objects each and the
        // other four get 33.
        switch (i % 6) {
        case 0: {
            auto shape = std::make_unique<XeShapeObject>();
            // i is a multiple of 6 here, so i % 16 takes only even values. For example, i = 0, 6,
            // ..., 42 give 0, 6, 12, 2, 8, 14, 4, 10, and i = 48 wraps back to 0.
            shape->Shape = i % 16;
            object = std::move(shape);
            break;
        }
        case 1: {
            auto text = std::make_unique<XeTextObject>();
            text->Text = QStringLiteral("Testo numero %1").arg(i);
            text->FontSize = 10;
            object = std::move(text);
            break;
        }
        case 2: {
            auto image = std::make_unique<XeImageObject>();
            image->FileName = photo;
            image->FxBorder.Width = 2;
            object = std::move(image);
            break;
        }
        case 3: {
            auto animation = std::make_unique<XeAnimationObject>();
            animation->FrameList = frames;
            object = std::move(animation);
            break;
        }
        case 4: {
            auto text = std::make_unique<XeTextObject>(XeSlideObject::MovingText);
            text->Text = QStringLiteral("In movimento %1").arg(i);
            text->FontSize = 10;
            object = std::move(text);
            break;
        }
        default:
            object = std::make_unique<XeShapeObject>(true);
            break;
        }
        object->SetRect(place);
        // The value runs from 1 to 113 for i below 113, then starts again at 1 (i = 199 gives 87).
        object->FxEffect.DMode = 1 + i % 113;
        slide.AddObject(std::move(object));
    }
    return slide;
}

void BM_SlideWithEffectsUnderWay(benchmark::State &state)
{
    // Every object revealing at once: each frame clips all 200 objects.
    XeSlideDoc slide = twoHundredObjects();
    // Objects are numbered from 1 to Count, not from 0.
    for (int i = 1; i <= slide.Count(); ++i)
        slide.Object(i)->FxEffect.Grain = 1;
    XeSlide view;
    // The third argument is true here and false in BM_RunningSlide; the rest of the call is the
    // same.
    view.ShowSlide(1.6, false, true, slide);
    view.SetRunning(false);
    for (int i = 1; i <= slide.Count(); ++i)
        view.TestEffect(*slide.Object(i));
    // Repeated after the TestEffect calls, so the view is stopped whatever those calls left behind
    // before the timed loop begins.
    view.SetRunning(false);
    for (auto _ : state) {
        // Each frame moves the view's clock by 16, so the 100 frames cover 1600 in all.
        view.Advance(16);
        const QImage frame = view.Image();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_SlideWithEffectsUnderWay)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_RenderStillSlide(benchmark::State &state)
{
    // The slide is built once and is const. The renderer paints it onto the same image every
    // iteration without clearing it in between.
    const XeSlideDoc slide = twoHundredObjects();
    XeSlideRenderer renderer;
    QImage frame(1024, 768, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A new painter each iteration, ended before the bits are read, so every frame's drawing
        // is finished inside the timed step.
        QPainter painter(&frame);
        renderer.Paint(painter, slide, 1.6);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_RenderStillSlide)->Iterations(100)->Unit(benchmark::kMillisecond);

void BM_RunningSlide(benchmark::State &state)
{
    // Every object shown, moving texts moving and animations stepping.
    const XeSlideDoc slide = twoHundredObjects();
    XeSlide view;
    view.ShowSlide(1.6, false, false, slide);
    view.SetRunning(false); // the benchmark moves the clock itself
    for (auto _ : state) {
        view.Advance(16);
        const QImage frame = view.Image();
        benchmark::DoNotOptimize(frame.constBits());
    }
}
BENCHMARK(BM_RunningSlide)->Iterations(100)->Unit(benchmark::kMillisecond);

} // namespace

// QT_QPA_PLATFORM keeps any value already set and falls back to offscreen. folder is declared
// after app, so it is removed before the application goes away. gFolder is set before any
// benchmark builds a slide.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir folder;
    gFolder = &folder;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Printed once, after every benchmark has finished.
    std::printf("Time per frame: the Time column above (milliseconds per frame, 100 frames at 1024 x 768).\n");
    return 0;
}
