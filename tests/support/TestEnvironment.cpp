/*
 * Builds a temporary tree and points the process's environment variables at it, recording each
 * variable's earlier state so the destructor can restore it. Every path helper is relative to the
 * temporary folder. limitFileSize and restoreFileSize swap the process's file-size limit and its
 * SIGXFSZ handler around a call.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

TestEnvironment::TestEnvironment()
{
    QDir root(mDir.path());
    // Creates the four folders the variables below point at; config and state are not created
    // here.
    for (const char *folder : {"log", "home", "runtime", "data"})
        root.mkpath(QLatin1String(folder));
    // The runtime folder is private, as the session's is.
    QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    set("ARVENDO_INI", iniFile());
    set("ARVENDO_LOG_DIR", logFolder());
    set("HOME", home());
    set("XDG_CONFIG_HOME", path(QStringLiteral("config")));
    set("XDG_STATE_HOME", path(QStringLiteral("state")));
    set("XDG_DATA_HOME", dataFolder());
    set("XDG_RUNTIME_DIR", runtimeFolder());
}

TestEnvironment::~TestEnvironment()
{
    // In reverse, so that nested environments give back what they found.
    for (auto it = mSaved.crbegin(); it != mSaved.crend(); ++it) {
        // A variable that was unset and then set twice has two saved entries, and both of them
        // unset it, so it ends unset.
        if (mUnset.contains(it->first))
            qunsetenv(it->first.constData());
        else
            qputenv(it->first.constData(), it->second);
    }
}

void TestEnvironment::set(const char *name, const QString &value)
{
    // Checked before the save, because qgetenv gives an empty value both for an unset variable and
    // for an empty one.
    if (!qEnvironmentVariableIsSet(name))
        mUnset.append(name);
    mSaved.append({name, qgetenv(name)});
    qputenv(name, QFile::encodeName(value));
}

TestEnvironment::SavedLimit TestEnvironment::limitFileSize(qint64 bytes)
{
    rlimit previous {};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Only the soft limit drops. The hard limit stays, so restoreFileSize can raise the soft limit
    // again.
    small.rlim_cur = rlim_t(bytes);
    // Past the limit the kernel sends SIGXFSZ, which would end the test.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // The old handler goes back along with the limits, so a caller's own SIGXFSZ handling
    // survives.
    return {quint64(previous.rlim_cur), quint64(previous.rlim_max), handler};
}

void TestEnvironment::restoreFileSize(const SavedLimit &previous)
{
    const rlimit limit {rlim_t(previous.soft), rlim_t(previous.hard)};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous.handler);
}

QString TestEnvironment::iniFile() const { return mDir.filePath(QStringLiteral("arvendo60.ini")); }
QString TestEnvironment::logFolder() const { return mDir.filePath(QStringLiteral("log")); }
QString TestEnvironment::logFile() const { return logFolder() + QStringLiteral("/XeError.log"); }

QString TestEnvironment::path(const QString &relative) const
{
    const QString full = mDir.filePath(relative);
    // Creates the folders above the path, not the path itself.
    QDir().mkpath(QFileInfo(full).absolutePath());
    return full;
}

void TestEnvironment::writeIni(const QByteArray &text) const
{
    QFile file(iniFile());
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

QByteArray TestEnvironment::readIni() const
{
    QFile file(iniFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestEnvironment::readLog() const
{
    QFile file(logFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool TestEnvironment::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray TestEnvironment::readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
