/*
 * Works out the suite's folders and files from environment variables, XDG defaults under the home
 * folder and the program's own location. Each function checks its own override variable first and
 * falls back in a fixed order.
 */
#include "XePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString envPath(const char *name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

QString xdgFolder(const char *variable, const char *fallbackBelowHome)
{
    const QString value = envPath(variable);
    // A relative or empty value is ignored and the default under the home folder is used, as the
    // XDG convention asks.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallbackBelowHome));
}

} // namespace

QString XePaths::programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without an application object, the folder is taken from the Linux /proc link to the running
    // executable, with the file name section removed.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString XePaths::settingsFile()
{
    const QString overridden = envPath("ARVENDO_INI");
    if (!overridden.isEmpty())
        return overridden;
    return xdgFolder("XDG_CONFIG_HOME", ".config") + QLatin1Char('/') + QLatin1String(kIniFileName);
}

QString XePaths::settingsFileNamed(const QString &name)
{
    // Any name with a slash is taken as a path and returned unchanged, even a relative one.
    if (name.contains(QLatin1Char('/')))
        return name;
    const QString standard = settingsFile();
    if (name.compare(QLatin1String(kIniFileName), Qt::CaseInsensitive) == 0)
        return standard;
    return QFileInfo(standard).path() + QLatin1Char('/') + name;
}

QString XePaths::defaultInstallPath()
{
    return QDir::cleanPath(programFolder() + QStringLiteral("/../share/arvendo"));
}

QString XePaths::logFolder()
{
    const QString overridden = envPath("ARVENDO_LOG_DIR");
    if (!overridden.isEmpty())
        return overridden;
    const QFileInfo program(programFolder());
    // The program folder is used for logs only if it exists and can be written.
    if (program.isDir() && program.isWritable())
        return program.absoluteFilePath();
    return xdgFolder("XDG_STATE_HOME", ".local/state") + QStringLiteral("/arvendo");
}
