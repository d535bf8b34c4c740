/*
 * Reads a remote-document descriptor: a header line followed by three "key=value" lines giving the
 * site folder, the document's file name and a download folder name. Parse fills the fields and
 * records the first problem found, which problemText turns into a message. webFolder and
 * downloadFolder check and clean the stored values when they are used.
 */
#include "XeRemoteDescriptor.h"

#include "XeContainedPath.h"
#include "XeTextCodec.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

bool XeRemoteDescriptor::Read(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        mProblem = Problem::Unreadable;
        return false;
    }
    // A descriptor is four short lines; anything large is not one.
    constexpr qint64 kMaxSize = 64 * 1024;
    // Files over 64 KiB are refused before anything is read.
    if (file.size() > kMaxSize) {
        mProblem = Problem::Format;
        return false;
    }
    return Parse(XeTextCodec::decode(file.readAll()));
}

QString XeRemoteDescriptor::valueOf(const QString &line)
{
    const int equals = int(line.indexOf(QLatin1Char('=')));
    // Everything after the first '=' is the value, so later '=' signs are kept. A line without one
    // gives an empty value.
    return equals < 0 ? QString() : line.mid(equals + 1);
}

bool XeRemoteDescriptor::Parse(const QString &text)
{
    const QStringList lines = XeTextCodec::splitLines(text);
    // QStringList::value returns an empty string for missing lines, so a short file fails a check
    // rather than going past the end of the list.
    mWebDir = valueOf(lines.value(1)).trimmed();
    mDmtName = valueOf(lines.value(2)).trimmed();
    mTempDir = valueOf(lines.value(3)).trimmed();
    mProblem = Problem::None;
    // The checks run in order, and only the first failure is recorded.
    if (lines.value(0) != kHeader)
        mProblem = Problem::Format;
    else if (!webFolder().isValid())
        mProblem = Problem::Address;
    else if (!XeContainedPath::isBareFileName(mDmtName))
        mProblem = Problem::Name;
    return mProblem == Problem::None;
}

QString XeRemoteDescriptor::problemText() const
{
    switch (mProblem) {
    case Problem::None:
        return {};
    case Problem::Unreadable:
        return QStringLiteral("Impossibile leggere il file.");
    case Problem::Format:
        return QStringLiteral("Formato del file non valido.");
    case Problem::Address:
        return QStringLiteral("L'indirizzo del sito non è valido: sono ammessi solo indirizzi http e https.");
    case Problem::Name:
        return QStringLiteral("Il nome del documento non è valido: è ammesso solo il nome di un file, senza cartelle.");
    }
    return {};
}

QUrl XeRemoteDescriptor::webFolder() const
{
    // Backslashes become slashes and a trailing slash is added, so relative names resolved against
    // the URL keep its last folder.
    QString text = mWebDir;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only http and https with a host are accepted. A URL carrying a user name or password is
    // refused.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || !url.userInfo().isEmpty())
        return {};
    return url;
}

QString XeRemoteDescriptor::downloadRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/arvendo/remoti");
}

QString XeRemoteDescriptor::downloadFolder(const QString &root) const
{
    QString name = mTempDir;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Only the last non-empty segment of the stored name is used, so any folder part is dropped. A
    // name that is not a bare file name falls back to a fixed name under the root.
    name = name.section(QLatin1Char('/'), -1, -1, QString::SectionSkipEmpty).trimmed();
    if (!XeContainedPath::isBareFileName(name))
        name = QStringLiteral("Documento remoto");
    return QDir::cleanPath((root.isEmpty() ? downloadRoot() : root) + QLatin1Char('/') + name);
}
