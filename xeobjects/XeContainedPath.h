#pragma once
// The one rule for names that come from outside (an archive entry, a file
// a downloaded document names): they must stay inside a given folder. A
// name is refused when it is empty, absolute, carries a drive letter or a
// ".." step, or passes through a symbolic link already in that folder.

#include <QString>

namespace XeContainedPath {

// The full path of `name` inside `folder`; "" when the name is refused.
// "\" is read as a separator, as in stored names.
QString resolve(const QString &folder, const QString &name);
// True when `name` is a bare file name: no folder part, not "." or "..".
bool isBareFileName(const QString &name);

} // namespace XeContainedPath
