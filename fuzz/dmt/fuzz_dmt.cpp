// The ".dmt" reader on arbitrary bytes: it must never crash, a refused input
// must leave the open document untouched, and whatever it accepts must write
// back to a file that reads again to the same document.
#include "XeDocument.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString folder = QStringLiteral("/fuzz/doc");
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    XeDocument doc;
    doc.AddNode()->AddWindow(true, std::make_unique<XeWindow>(XeWindow::Background));
    const QByteArray before = doc.ToJson(folder);
    if (!doc.FromJson(bytes, folder)) {
        if (doc.LastError().isEmpty() || doc.ToJson(folder) != before || doc.NodeCount() != 1)
            std::abort();
        return 0;
    }
    if (doc.NodeCount() < 1)
        std::abort();

    const QByteArray written = doc.ToJson(folder);
    XeDocument again;
    if (!again.FromJson(written, folder) || again.ToJson(folder) != written)
        std::abort();
    return 0;
}
