/*
 * Checks a name from outside in two stages: first its text, then where XeStoredPath places it on
 * disk. Any refusal gives an empty string.
 */
#include "XeContainedPath.h"

#include "XeStoredPath.h"
#include "XeUtility.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace XeContainedPath {

namespace {

bool hasDriveLetter(const QString &name)
{
    return name.size() >= 2 && name.at(1) == QLatin1Char(':');
}

// True when a step from `base` down to `path` (below it) is a symbolic
// link: a link inside the folder could lead anywhere.
bool passesThroughLink(const QString &base, const QString &path)
{
    // Walks up from the full path while it is longer than base, so base itself is not checked; for
    // base /d and /d/a/b.png it checks /d/a/b.png, then /d/a.
    for (QString step = path; step.size() > base.size(); step = XeUtility::GetFolder(step)) {
        if (QFileInfo(step).isSymLink())
            return true;
    }
    return false;
}

} // namespace

QString resolve(const QString &folder, const QString &name)
{
    const QString n = XeUtility::NativeSeparators(name);
    // Refused on the text alone: "/x", "C:x", a name holding a NUL, or "a/../b" even though it
    // ends inside.
    if (folder.isEmpty() || n.contains(QChar(0)) || n.startsWith(QLatin1Char('/')) || hasDriveLetter(n)
        || n.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    const XeStoredPath::Resolved r = XeStoredPath::ResolveInside(base, n);
    // A symbolic link below the folder could lead elsewhere, so it is refused as well.
    if (r.path.isEmpty() || !r.inside || passesThroughLink(base, r.path))
        return {};
    return r.path;
}

bool isBareFileName(const QString &name)
{
    // A colon is refused too, so "C:x" is not a bare name.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

} // namespace XeContainedPath
