/*
 * Decides, from cleaned names alone and without touching the disk, whether a stored name resolves
 * to a path below a folder.
 */
#include "XeStoredPath.h"

#include "XeUtility.h"

#include <QDir>

namespace XeStoredPath {

Resolved ResolveInside(const QString &folder, const QString &name)
{
    Resolved r;
    r.path = XeUtility::ResolvePath(name, folder);
    // An empty name resolves to "" and counts as inside, so an unset entry is never listed as an
    // outside file.
    r.inside = r.path.isEmpty() || IsInside(folder, r.path);
    return r;
}

bool IsInside(const QString &folder, const QString &path)
{
    const QString base = QDir::cleanPath(XeUtility::NativeSeparators(folder));
    const QString clean = QDir::cleanPath(XeUtility::NativeSeparators(path));
    if (base.isEmpty() || !QDir::isAbsolutePath(base) || !QDir::isAbsolutePath(clean))
        return false;
    if (base == QLatin1String("/"))
        return clean.size() > 1;
    // The "/" after the prefix keeps "/a/bc" from counting as inside "/a/b"; the size test leaves
    // out the folder itself.
    return clean.size() > base.size() + 1 && clean.startsWith(base) && clean.at(base.size()) == QLatin1Char('/');
}

QStringList OutsideOf(const QString &folder, const QStringList &paths)
{
    QStringList outside;
    for (const QString &path : paths) {
        if (!path.isEmpty() && !IsInside(folder, path) && !outside.contains(path))
            outside.append(path);
    }
    return outside;
}

} // namespace XeStoredPath
