/*
 * Copies the files that pasted objects name from the source document's folder into the destination
 * folder, and gives the objects the new names. `Bring(window)` and `Bring(node)` hand the two path
 * functions to XeDocumentFile::MapPaths. Those functions go through `Bring(path)`, which remembers
 * every source it has handled in mBrought so each file is copied once per import. Copies that fail
 * are collected for `FailureText`.
 */
#include "XeFileImport.h"

#include "XeDocumentFile.h"
#include "XeNode.h"
#include "XeStoredPath.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "slides/XeSlideDoc.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

} // namespace

bool XeFileImport::SameContents(const QString &a, const QString &b)
{
    const QFileInfo ia(a), ib(b);
    // Size is compared before reading anything, so files of different lengths never get opened.
    if (!ia.isFile() || !ib.isFile() || ia.size() != ib.size())
        return false;
    // Two names for one file are equal without reading them.
    if (ia.canonicalFilePath() == ib.canonicalFilePath())
        return true;
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kChunk = qint64(1) << 16;
    // Compares 64 KiB blocks in step; a shorter read from either file makes the blocks differ.
    while (!fa.atEnd()) {
        if (fa.read(kChunk) != fb.read(kChunk))
            return false;
    }
    return fb.atEnd();
}

QString XeFileImport::FreeName(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath() + QLatin1Char('/');
    // completeBaseName keeps inner dots: "a.tar.gz" becomes "a.tar (2).gz".
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2; n < 10000; ++n) {
        const QString candidate = folder + QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return {};
}

namespace {

bool makeFolderFor(const QString &path)
{
    const QString folder = XeUtility::GetFolder(path);
    return XeUtility::FolderExists(folder) || XeUtility::MakeFolder(folder);
}

} // namespace

XeFileImport::XeFileImport(const QString &fromFolder, const QString &toFolder)
    : mFrom(QDir::cleanPath(XeUtility::NativeSeparators(fromFolder))),
      mTo(QDir::cleanPath(XeUtility::NativeSeparators(toFolder)))
{
    // Folder names are compared as they are: on this system "Foto" and
    // "foto" are two folders.
    mNeeded = QDir::isAbsolutePath(mFrom) && QDir::isAbsolutePath(mTo) && mFrom != mTo;
}

QString XeFileImport::Bring(const QString &path)
{
    if (!mNeeded || path.isEmpty())
        return path;
    const QString source = QDir::cleanPath(XeUtility::NativeSeparators(path));
    // Repeated paths return the first answer, so one file named by many objects is copied once and
    // all of them get the same name.
    if (const auto done = mBrought.constFind(source); done != mBrought.cend())
        return *done;
    if (!XeStoredPath::IsInside(mFrom, source)) {
        mBrought.insert(source, path);   // an outside file stays where it is
        return path;
    }
    // The relative part is what follows the source folder and one separator, so sub-folders repeat
    // under the destination.
    const QString result = bringInside(source, source.mid(mFrom.size() + 1));
    mBrought.insert(source, result);
    return result;
}

QString XeFileImport::bringInside(const QString &source, const QString &relative)
{
    const QString wanted = mTo + QLatin1Char('/') + relative;
    if (!XeUtility::FileExists(source)) {
        // Nothing to copy: the name keeps its place in the new folder, as
        // the missing file would have been shown before.
        return wanted;
    }
    QString target = wanted;
    // An existing file with the same bytes is reused as it stands; only a different file forces a
    // free name.
    if (QFileInfo::exists(wanted) && !SameContents(source, wanted)) {
        target = FreeName(wanted);
        if (target.isEmpty() || !makeFolderFor(target) || !XeUtility::CopyToNewFile(source, target)) {
            fail(source);
            // On failure the object keeps naming the original, as the header promises.
            return source;
        }
    } else if (!QFileInfo::exists(wanted)) {
        if (!makeFolderFor(target) || !XeUtility::CopyToNewFile(source, target)) {
            fail(source);
            return source;
        }
    }
    // A slide names files of its own, so those are copied beside the copy even when an identical
    // slide already existed.
    if (XeUtility::GetExtension(source).compare(QLatin1String("ply"), Qt::CaseInsensitive) == 0)
        bringSlideFiles(source, target);
    return target;
}

// A slide names its pictures, frames and sounds relative to its own folder:
// they go to the same places beside the copy.
void XeFileImport::bringSlideFiles(const QString &slide, const QString &copy)
{
    XeSlideDoc doc;
    if (!doc.Load(slide))
        return;
    const QString from = XeUtility::GetFolder(slide);
    const QString to = XeUtility::GetFolder(copy);
    for (const XeSlideFile &file : doc.UsedFiles()) {
        // Only names inside the slide's folder and inside the source folder are copied, each once.
        const XeStoredPath::Resolved own = XeStoredPath::ResolveInside(from, file.FileName.trimmed());
        if (own.path.isEmpty() || !own.inside || !XeStoredPath::IsInside(mFrom, own.path)
            || mBrought.contains(own.path))
            continue;
        const QString target = to + QLatin1Char('/') + own.path.mid(from.size() + 1);
        // Recorded before copying, so a file the slide names twice is handled once, even when
        // copying it fails.
        mBrought.insert(own.path, target);
        if (!XeUtility::FileExists(own.path) || (QFileInfo::exists(target) && SameContents(own.path, target)))
            continue;
        // A different file already at the target is not renamed, because the slide still names
        // that place; it is reported as a failure instead.
        if (QFileInfo::exists(target) || !makeFolderFor(target) || !XeUtility::CopyToNewFile(own.path, target))
            fail(own.path);
    }
}

QString XeFileImport::BringLinkName(const QString &name)
{
    // Absolute names and blank names are kept as written.
    if (!mNeeded || name.trimmed().isEmpty() || QDir::isAbsolutePath(XeUtility::NativeSeparators(name.trimmed())))
        return name;
    const XeStoredPath::Resolved source = XeStoredPath::ResolveInside(mFrom, name.trimmed());
    // An outside name keeps leading to the same file from the new folder.
    const QString brought = source.inside ? Bring(source.path) : source.path;
    // The result is made relative to the destination folder, so an outside name still points at
    // the same file from the new place.
    return XeUtility::RelativePath(mTo, brought);
}

void XeFileImport::Bring(XeWindow &window)
{
    if (!mNeeded)
        return;
    XeDocumentFile::MapPaths(window, {[this](const QString &p) { return Bring(p); },
                                      [this](const QString &n) { return BringLinkName(n); }});
}

void XeFileImport::Bring(XeNode &node)
{
    if (!mNeeded)
        return;
    XeDocumentFile::MapPaths(node, {[this](const QString &p) { return Bring(p); },
                                    [this](const QString &n) { return BringLinkName(n); }});
}

void XeFileImport::fail(const QString &path)
{
    // A path is listed once however many objects name it.
    if (!mFailures.contains(path))
        mFailures.append(path);
}

QString XeFileImport::FailureText() const
{
    if (mFailures.isEmpty())
        return {};
    return mFailures.join(QLatin1Char('\n'))
           + QStringLiteral("\n\nNon è stato possibile copiare questi file nella cartella del documento: "
                            "gli oggetti incollati usano ancora i file originali.");
}
