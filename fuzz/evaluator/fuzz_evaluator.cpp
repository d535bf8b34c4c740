// Conditions come from documents on disk: any text must evaluate to 1, 0 or
// -1, and the same text must always give the same answer.
#include "XeEvaluator.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString condition = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    XeEvaluator e;
    e.SetValue(QStringLiteral("Punti"), QStringLiteral("12"));
    e.SetValue(QStringLiteral("Nome"), QStringLiteral("Mario"));
    e.SetValue(QStringLiteral("Media"), QStringLiteral("7,5"));
    const int result = e.Evaluate(condition);
    if (result < -1 || result > 1 || e.Evaluate(condition) != result)
        std::abort();
    return 0;
}
