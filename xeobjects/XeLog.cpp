/*
 * Appends timestamped lines to the log file, creating its folder on each write; clear deletes the
 * file so the next write starts a new one.
 */
#include "XeLog.h"

#include "XePaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

QString XeLog::filePath()
{
    return XePaths::logFolder() + QLatin1Char('/') + QLatin1String(XePaths::kLogFileName);
}

void XeLog::write(const QString &text, bool isStep)
{
    QDir().mkpath(XePaths::logFolder());
    QFile file(filePath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const QString kind = isStep ? QStringLiteral("Passo") : QStringLiteral("Errore");
    // Line breaks are written as "\n" so each entry stays on one line.
    file.write(QStringLiteral("%1 %2: %3\n").arg(stamp, kind, QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"))).toUtf8());
}

void XeLog::clear()
{
    QFile::remove(filePath());
}
