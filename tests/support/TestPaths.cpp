/*
 * Joins compile-time folder macros with fixed subpaths; nothing checks that the result exists.
 */
#include "TestPaths.h"

namespace TestPaths {

QString buildFolder() { return QStringLiteral(ARVENDO_BUILD_DIR); }
QString binFolder() { return buildFolder() + QStringLiteral("/bin"); }
QString program(const QString &name) { return binFolder() + QLatin1Char('/') + name; }
QString stagedData() { return buildFolder() + QStringLiteral("/share/arvendo"); }
// Adjacent literals join at compile time, so the macro must be a string literal.
QString source(const QString &relative) { return QStringLiteral(ARVENDO_SOURCE_DIR "/") + relative; }

} // namespace TestPaths
