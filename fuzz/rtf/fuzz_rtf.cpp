// Any byte string through the RTF reader, then what was read back through
// the writer and the reader again: no crash, no runaway memory.
#include "richtext/XeRtfReader.h"
#include "richtext/XeRtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(app);

    XeRtfReader::Limits limits;
    limits.maxPictureBytes = 1 << 20;
    limits.maxPicturePixels = 1 << 20;
    XeRtfReader reader(limits);
    QTextDocument doc;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (reader.read(bytes, &doc)) {
        QTextDocument again;
        reader.read(XeRtfWriter::write(&doc, XeRtfWriter::Flavor::Atx), &again);
    }
    return 0;
}
