#pragma once
// The strict form of the stored-path policy (XeStoredPath), for names that
// come from outside and that the program writes to or serves: an archive
// entry, a file a downloaded document names, a model picked by caption.
// XeStoredPath::ResolveInside says whether a name stays inside the folder;
// here a name must, besides, be relative (no "/" or drive letter first),
// take no ".." step at all (not even one that comes back inside), and pass
// through no symbolic link already in the folder. A name that
// ResolveInside lists as an outside file is always refused here.

#include <QString>

namespace XeContainedPath {

// The full path of `name` inside `folder`; "" when the name is refused.
// "\" is read as a separator, as in stored names.
QString resolve(const QString &folder, const QString &name);
// True when `name` is a bare file name: no folder part, not "." or "..".
bool isBareFileName(const QString &name);

} // namespace XeContainedPath
