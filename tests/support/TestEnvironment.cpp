#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TestEnvironment::TestEnvironment()
    : mOldIni(qgetenv("ARVENDO_INI")), mOldLog(qgetenv("ARVENDO_LOG_DIR")),
      mOldConfig(qgetenv("XDG_CONFIG_HOME")), mOldState(qgetenv("XDG_STATE_HOME"))
{
    QDir(mDir.path()).mkpath(QStringLiteral("log"));
    qputenv("ARVENDO_INI", iniFile().toLocal8Bit());
    qputenv("ARVENDO_LOG_DIR", logFolder().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", path(QStringLiteral("state")).toLocal8Bit());
}

TestEnvironment::~TestEnvironment()
{
    qputenv("ARVENDO_INI", mOldIni);
    qputenv("ARVENDO_LOG_DIR", mOldLog);
    qputenv("XDG_CONFIG_HOME", mOldConfig);
    qputenv("XDG_STATE_HOME", mOldState);
}

QString TestEnvironment::iniFile() const { return mDir.filePath(QStringLiteral("arvendo60.ini")); }
QString TestEnvironment::logFolder() const { return mDir.filePath(QStringLiteral("log")); }
QString TestEnvironment::logFile() const { return logFolder() + QStringLiteral("/XeError.log"); }

QString TestEnvironment::path(const QString &relative) const
{
    const QString full = mDir.filePath(relative);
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
