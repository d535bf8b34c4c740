#pragma once
// Where a test finds the build's programs and staged data and the source
// tree's fixtures. Only TestPaths.cpp knows the clone's folders, so that no
// other test source carries them on its compile line: a second clone of
// the same tree then hits the compiler cache.

#include <QString>

namespace TestPaths {

// The build folder ("<build>").
QString buildFolder();
// The built programs ("<build>/bin").
QString binFolder();
// A built program: binFolder() + "/" + name.
QString program(const QString &name);
// The staged data folder, as installed ("<build>/share/arvendo").
QString stagedData();
// A file of the source tree, by its path from the top ("tests/slides/fixtures/x.ply").
QString source(const QString &relative);

} // namespace TestPaths
