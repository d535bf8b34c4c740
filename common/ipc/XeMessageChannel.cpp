#include "XeMessageChannel.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString safePart(const QString &text)
{
    QString out;
    for (const QChar c : text)
        out.append(c.isLetterOrNumber() && c.unicode() < 128 ? c : QLatin1Char('_'));
    return out;
}

// True when `folder` is a real folder (not a link) of this user that no
// other account may enter; otherwise `why` says what is wrong with it.
bool isPrivateFolder(const QString &folder, QString *why)
{
    struct stat info;
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0) {
        *why = QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 0077) != 0) {
        *why = QStringLiteral("%1: not a private folder of this user").arg(folder);
        return false;
    }
    return true;
}

QString runtimeFolder(QString *why)
{
    // The per-user runtime folder when the session has one (0700 by
    // definition). Otherwise a folder of our own in the shared temporary
    // folder, made 0700; one that another account made first, or that
    // others may enter, is refused rather than used.
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    QString ignored;
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(QDir::cleanPath(runtime), &ignored))
        return QDir::cleanPath(runtime);
    const QString own = QDir::tempPath() + QStringLiteral("/arvendo-%1").arg(::getuid());
    if (::mkdir(QFile::encodeName(own).constData(), 0700) != 0 && errno != EEXIST) {
        *why = QStringLiteral("%1: %2").arg(own, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    return isPrivateFolder(own, why) ? own : QString();
}

} // namespace

QString XeMessageChannel::socketPath(const QString &application, const QString &topic, QString *error)
{
    QString why;
    const QString folder = runtimeFolder(&why);
    if (folder.isEmpty()) {
        if (error)
            *error = why;
        return {};
    }
    return folder + QStringLiteral("/arvendo-%1-%2-%3")
        .arg(QString::number(::getuid()), safePart(application), safePart(topic));
}

bool XeMessageChannel::isOwnUser(qintptr socketDescriptor)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
        && peer.uid == ::getuid();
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
