#pragma once
// The one policy for names a file stores (documents, slides, link data):
// a relative name that stays inside the folder it is stored against is the
// document's own file; an absolute name, or one that climbs out with "..",
// is an outside file. Outside files are shown, never written to, never
// deleted, and never copied into an export or a compact document without
// the author seeing them listed.
//
// The check is on the names: a link inside the folder that points elsewhere
// is the author's own doing. Names from outside that the program writes to
// (archive entries, downloads) take the strict form of this policy,
// XeContainedPath, which refuses besides any "..", any absolute name and
// any symbolic link on the way.

#include <QString>
#include <QStringList>

namespace XeStoredPath {

struct Resolved
{
    QString path;        // absolute and clean; "" for an empty name
    bool inside = true;  // false: an outside file
};

// `name` ("\" accepted as a separator) taken against the absolute `folder`.
Resolved ResolveInside(const QString &folder, const QString &name);
// True when the absolute `path` lies below `folder` (the folder itself is not).
bool IsInside(const QString &folder, const QString &path);
// The absolute `paths` that are not inside `folder`, once each, in order.
QStringList OutsideOf(const QString &folder, const QStringList &paths);

} // namespace XeStoredPath
