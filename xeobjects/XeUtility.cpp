/*
 * Static helpers shared by the suite's programs: field splitting on a separator, path text
 * handling that accepts "\" as "/", file tests, whole-file copies that land in one step, text
 * reading through XeFileRead and XeTextCodec, and a process-wide program code. The path helpers
 * work on strings only. The file helpers convert separators before they call QFileInfo or QFile.
 * Both copy functions go through copyThroughTemporary, which fills a temporary beside the target
 * and then renames it over the target or hard-links it to the target's name.
 */
#include "XeUtility.h"

#include "XeFileRead.h"
#include "XeLog.h"
#include "XeTextCodec.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <cstdio>

#include <unistd.h>

namespace {
// 0 until SetAppCode is called.
int gAppCode = 0;

const QStringList &suitePrograms()
{
    // Executable file names for which GetFileVersion reports the suite's version; built once, on
    // first use.
    static const QStringList names = {QStringLiteral("nodeweave"), QStringLiteral("vedrova"),
                                      QStringLiteral("gridcraft"), QStringLiteral("scribewell"),
                                      QStringLiteral("packsmith"), QStringLiteral("arvendo-send")};
    return names;
}
} // namespace

QString XeUtility::GetToken(const QString &text, int index, const QString &separator)
{
    // Example: GetToken("a|b|c", 2) skips one separator, starts after it and stops at the next,
    // giving "b"; index 4 finds no third separator and gives "".
    if (index < 1 || separator.isEmpty())
        return {};
    int start = 0;
    for (int field = 1; field < index; ++field) {
        const int at = text.indexOf(separator, start);
        if (at < 0)
            return {};
        start = at + separator.size();
    }
    const int end = text.indexOf(separator, start);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

int XeUtility::TokenCount(const QString &text, const QString &separator)
{
    if (text.isEmpty() || separator.isEmpty())
        return 0;
    // Separators plus one, so "a||b" has three fields and text without a separator has one; empty
    // text has none.
    return int(text.count(separator)) + 1;
}

QString XeUtility::NativeSeparators(const QString &path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

QString XeUtility::GetFileName(const QString &path)
{
    const QString p = NativeSeparators(path);
    // With no "/", lastIndexOf gives -1, so the whole string is the name.
    return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

QString XeUtility::GetExtension(const QString &path)
{
    const QString name = GetFileName(path);
    // Only the last dot of the file name counts: "a.tar.gz" gives "gz", and a dot in a folder name
    // is ignored.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString XeUtility::GetFolder(const QString &path)
{
    const QString p = NativeSeparators(path);
    const int slash = p.lastIndexOf(QLatin1Char('/'));
    // A bare name gives ".", and a file directly under the root gives "/" rather than an empty
    // left part.
    if (slash < 0)
        return QStringLiteral(".");
    if (slash == 0)
        return QStringLiteral("/");
    return p.left(slash);
}

QString XeUtility::ChangeExtension(const QString &path, const QString &extension)
{
    const QString p = NativeSeparators(path);
    const int slash = p.lastIndexOf(QLatin1Char('/'));
    const int dot = p.lastIndexOf(QLatin1Char('.'));
    // The dot must follow the last "/": "dir.v2/file" with "txt" gives "dir.v2/file.txt" instead
    // of cutting at the folder's dot.
    const QString stem = dot > slash ? p.left(dot) : p;
    QString ext = extension;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    // An empty extension, or ".", removes the old one and adds no dot.
    return ext.isEmpty() ? stem : stem + QLatin1Char('.') + ext;
}

QString XeUtility::TrailingBackslash(const QString &path, bool strip)
{
    QString p = NativeSeparators(path);
    if (strip) {
        // Stops at one character so that "/" itself is kept rather than emptied.
        while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
            p.chop(1);
        return p;
    }
    if (!p.endsWith(QLatin1Char('/')))
        p.append(QLatin1Char('/'));
    return p;
}

QString XeUtility::ResolvePath(const QString &path, const QString &baseFolder)
{
    const QString p = NativeSeparators(path);
    if (p.isEmpty())
        return {};
    // An absolute path ignores baseFolder. Either way cleanPath folds "." and ".." parts, so a
    // relative name starting with ".." can climb above baseFolder.
    if (QDir::isAbsolutePath(p))
        return QDir::cleanPath(p);
    return QDir::cleanPath(NativeSeparators(baseFolder) + QLatin1Char('/') + p);
}

QString XeUtility::RelativePath(const QString &fromFolder, const QString &target)
{
    const QString t = NativeSeparators(target);
    // Empty and relative targets come back unchanged apart from their separators.
    if (t.isEmpty() || !QDir::isAbsolutePath(t))
        return t;
    return QDir(QDir::cleanPath(NativeSeparators(fromFolder))).relativeFilePath(QDir::cleanPath(t));
}

QString XeUtility::CompactPath(const QString &path, int maxLength)
{
    const QString p = NativeSeparators(path);
    if (p.size() <= maxLength)
        return p;
    static const QString dots = QStringLiteral("...");
    // Too short for anything but dots: at most "..." is returned, and "" for a length of 0 or
    // less.
    if (maxLength <= dots.size())
        return dots.left(qMax(0, maxLength));
    const QString name = QLatin1Char('/') + GetFileName(p);
    // When "/name" does not fit beside the dots, the tail of the path is kept: maxLength 10 on
    // "/home/user/report.txt" (21 characters) gives "..." plus the last 7 characters, "ort.txt".
    if (name.size() + dots.size() >= maxLength)
        return dots + p.right(maxLength - dots.size());
    const int head = maxLength - dots.size() - int(name.size());
    // Otherwise the head fills what the dots and "/name" leave: maxLength 18 on the same path
    // keeps 4 characters, giving "/hom.../report.txt".
    return p.left(head) + dots + name;
}

bool XeUtility::FileExists(const QString &path)
{
    const QFileInfo info(NativeSeparators(path));
    // Anything that exists and is not a folder counts as a file.
    return !path.isEmpty() && info.exists() && !info.isDir();
}

bool XeUtility::FolderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(NativeSeparators(path)).isDir();
}

bool XeUtility::CanWriteFile(const QString &path)
{
    const QFileInfo info(NativeSeparators(path));
    if (path.isEmpty() || info.isDir())
        return false;
    // XeSaveFile replaces a file by writing a temporary beside it, so the folder must be writable
    // as well as the file.
    if (info.exists())
        return info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
    const QFileInfo folder(info.absolutePath());
    return folder.isDir() && folder.isWritable();
}

bool XeUtility::MakeFolder(const QString &path)
{
    // mkpath also creates missing parent folders, and it succeeds when the folder already exists.
    return !path.isEmpty() && QDir().mkpath(NativeSeparators(path));
}

namespace {

// Copies the regular file `source` to `target` through a temporary of its
// own in the target's folder, put in place in one step: renamed over the
// target (`replace`), or linked to a name that must still be free, so that
// a file that appeared meanwhile is never replaced. The target is the old
// file or the whole new one, never missing, never a part.
bool copyThroughTemporary(const QString &source, const QString &target, bool replace)
{
    QFile in(source);
    // Nothing is created unless XeFileRead reports the source as Ok.
    if (XeFileRead::openRegular(in) != XeFileRead::Status::Ok)
        return false;
    const QString folder = XeUtility::GetFolder(target);
    // A hidden name ".<name>.XXXXXX" in the target's own folder keeps the later rename or link on
    // one file system.
    QTemporaryFile out(XeUtility::TrailingBackslash(folder, false) + QStringLiteral(".")
                       + XeUtility::GetFileName(target) + QStringLiteral(".XXXXXX"));
    if (!out.open())
        return false;
    constexpr qint64 kChunk = qint64(1) << 20;
    for (;;) {
        const QByteArray piece = in.read(kChunk);
        if (piece.isEmpty())
            break;
        // A short write gives up the copy; the QTemporaryFile removes its file when it goes out of
        // scope.
        if (out.write(piece) != piece.size())
            return false;
    }
    // A read error ends the loop the same way end of file does, so it is checked here, before
    // anything is put in place.
    if (in.error() != QFileDevice::NoError || !out.flush())
        return false;
    // The copy takes the source's permissions instead of the temporary's own restrictive ones.
    out.setPermissions(in.permissions());
    const QByteArray from = QFile::encodeName(out.fileName());
    const QByteArray to = QFile::encodeName(target);
    if (replace) {
        // rename replaces an existing target in one step. Auto-removal is turned off only after it
        // succeeds, because the temporary's name is then gone.
        if (::rename(from.constData(), to.constData()) != 0)
            return false;
        out.setAutoRemove(false);
        return true;
    }
    // The temporary goes with `out`; the new name keeps the contents.
    return ::link(from.constData(), to.constData()) == 0;
}

} // namespace

bool XeUtility::CopyToFolder(const QString &file, const QString &folder)
{
    const QString source = NativeSeparators(file);
    const QString target = TrailingBackslash(folder, false) + GetFileName(source);
    if (!FileExists(source) || !FolderExists(folder))
        return false;
    // An existing target that resolves to the source itself counts as copied, and nothing is
    // written.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return true;
    return copyThroughTemporary(source, target, true);
}

bool XeUtility::CopyToNewFile(const QString &file, const QString &target)
{
    const QString source = NativeSeparators(file);
    const QString to = NativeSeparators(target);
    // Checked here so that an existing name fails early; link() still refuses a name that appears
    // after this test.
    if (!FileExists(source) || QFileInfo::exists(to) || !FolderExists(GetFolder(to)))
        return false;
    return copyThroughTemporary(source, to, false);
}

QString XeUtility::ReadTextFile(const QString &path)
{
    const XeFileRead::Result file = XeFileRead::read(NativeSeparators(path), XeFileRead::kTextBytes);
    // Any read failure, including a file over XeFileRead::kTextBytes, gives the same empty string
    // as an empty file.
    return file.ok() ? XeTextCodec::decode(file.bytes) : QString();
}

bool XeUtility::DeleteFile(const QString &path, int flag)
{
    const QString p = NativeSeparators(path);
    // A missing file counts as deleted.
    if (!QFileInfo::exists(p))
        return true;
    return flag == 0 ? QFile::remove(p) : QFile::moveToTrash(p);
}

void XeUtility::Log(const QString &text, bool isStep)
{
    XeLog::write(text, isStep);
}

void XeUtility::SetAppCode(int code)
{
    gAppCode = code;
}

int XeUtility::AppCode()
{
    return gAppCode;
}

void XeUtility::Wait(double seconds)
{
    QDeadlineTimer deadline(qint64(seconds * 1000));
    // Without an application object there is no event loop to run, so the thread just sleeps for
    // the time left.
    if (!QCoreApplication::instance()) {
        QThread::msleep(quint64(qMax<qint64>(0, deadline.remainingTime())));
        return;
    }
    while (!deadline.hasExpired()) {
        // Each pass runs events for at most 50 ms, and the 1 ms sleep keeps an idle queue from
        // spinning the processor.
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMin<qint64>(50, deadline.remainingTime())));
        QThread::msleep(1);
    }
}

QString XeUtility::CleanCommandLine(const QString &commandLine)
{
    QString s = commandLine.trimmed();
    // Repeated so that nested quoting such as ""x"" is fully unwrapped, with blanks trimmed at
    // each layer.
    while (s.size() >= 2 && s.startsWith(QLatin1Char('"')) && s.endsWith(QLatin1Char('"')))
        s = s.mid(1, s.size() - 2).trimmed();
    // The loop needs two characters, so it cannot unwrap a lone quote; a lone quote is treated as
    // empty.
    if (s == QLatin1String("\""))
        return {};
    return s;
}

QString XeUtility::GetFileVersion(const QString &path)
{
    const QFileInfo info(NativeSeparators(path));
    // Only an executable regular file whose name is one of the suite's programs gets a version;
    // the file's contents are not read.
    if (!info.isFile() || !info.isExecutable() || !suitePrograms().contains(info.fileName()))
        return {};
    return QStringLiteral(ARVENDO_VERSION);
}
