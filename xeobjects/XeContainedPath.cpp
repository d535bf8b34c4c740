#include "XeContainedPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace XeContainedPath {

QString resolve(const QString &folder, const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (n.isEmpty() || folder.isEmpty() || n.startsWith(QLatin1Char('/')) || n.contains(QChar(0)))
        return {};
    if (n.size() >= 2 && n.at(1) == QLatin1Char(':'))
        return {};
    const QStringList parts = n.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    QString path = base;
    for (const QString &part : parts) {
        if (part == QLatin1String(".."))
            return {};
        if (part == QLatin1String("."))
            continue;
        path += QLatin1Char('/') + part;
        // A link inside the folder could lead anywhere.
        if (QFileInfo(path).isSymLink())
            return {};
    }
    return path == base ? QString() : path;
}

bool isBareFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1Char(':')) && !name.contains(QChar(0));
}

} // namespace XeContainedPath
