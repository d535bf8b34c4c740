#include "XeMessageChannel.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {

QString safePart(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out.append(c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_'));
    return out;
}

QString runtimeFolder()
{
    // The per-user runtime folder when the session has one (0700 by
    // definition); the temporary folder otherwise.
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir::cleanPath(runtime);
    return QDir::tempPath();
}

} // namespace

QString XeMessageChannel::socketPath(const QString &application, const QString &topic)
{
    return runtimeFolder() + QStringLiteral("/arvendo-%1-%2-%3")
        .arg(QString::number(::getuid()), safePart(application), safePart(topic));
}

bool XeMessageChannel::splitService(const QString &service, QString *application, QString *topic)
{
    const int bar = service.indexOf(QLatin1Char('|'));
    if (bar <= 0 || bar == service.size() - 1)
        return false;
    *application = service.left(bar).trimmed();
    *topic = service.mid(bar + 1).trimmed();
    return !application->isEmpty() && !topic->isEmpty();
}
