// The ".ply" reader on arbitrary bytes: it must refuse or repair, never
// crash; what it accepts must draw, and must read back unchanged after
// being written.
#include "slides/XeSlideDoc.h"
#include "slides/XeSlideRenderer.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

// Fontconfig keeps its font cache for the life of the process; the leak
// checker would report it at exit.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_ply";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(app);

    XeSlideDoc slide;
    if (!slide.Read(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size))))
        return 0;
    if (slide.Count() < 1 || slide.Object(1)->ObjType() != XeSlideObject::Background)
        std::abort();

    const QByteArray written = slide.ToBytes();
    XeSlideDoc again;
    if (!again.Read(written) || again.ToBytes() != written)
        std::abort();

    XeSlideRenderer renderer;
    const QImage image = renderer.Render(slide, 0.05);
    if (image.isNull())
        std::abort();
    (void)slide.UsedFiles();
    (void)slide.HitTest(100, 100);
    return 0;
}
