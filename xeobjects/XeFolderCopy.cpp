/*
 * Copies a file into a folder without replacing a different file of the same name there. Bring
 * reads the source whole through XeFileRead, then tries "name.ext", "name (2).ext" and so on. It
 * reuses a candidate already holding identical bytes, skips any other existing name, and writes
 * the first free name through XeSaveFile.
 */
#include "XeFolderCopy.h"

#include "XeFileRead.h"
#include "XeSaveFile.h"
#include "XeUtility.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Different names a file may take in the folder before giving up.
constexpr int kMaxNames = 999;

// n is 1 for the plain name. From 2 on, the number goes before the last suffix: "photo.tar.gz"
// gives "photo.tar (2).gz", and "README" gives "README (2)".
QString candidate(const QFileInfo &source, const QString &folder, int n)
{
    if (n == 1)
        return QDir(folder).filePath(source.fileName());
    const QString suffix = source.suffix();
    const QString stem = suffix.isEmpty() ? source.fileName() : source.completeBaseName();
    const QString name = QStringLiteral("%1 (%2)").arg(stem).arg(n);
    return QDir(folder).filePath(suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix);
}

} // namespace

QString XeFolderCopy::Bring(const QString &file, const QString &folder, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QString();
    };
    const QFileInfo source(XeUtility::NativeSeparators(file));
    if (!QFileInfo(folder).isDir())
        return fail(QStringLiteral("Cartella inesistente: %1").arg(folder));
    // A file already inside the folder is returned as it is, and nothing is read or written.
    if (source.absoluteDir().canonicalPath() == QDir(folder).canonicalPath() && source.isFile())
        return source.absoluteFilePath();
    const XeFileRead::Result read = XeFileRead::read(source.absoluteFilePath(), XeFileRead::kDocumentBytes);
    if (!read.ok())
        return fail(XeFileRead::ProblemText(read));
    for (int n = 1; n <= kMaxNames; ++n) {
        const QString target = candidate(source, folder, n);
        const QFileInfo there(target);
        // An existing name is reused only when it is a regular file of the same size whose bytes
        // compare equal. Otherwise the next number is tried.
        if (there.exists()) {
            if (!there.isFile() || there.size() != read.bytes.size())
                continue;
            const XeFileRead::Result existing = XeFileRead::read(target, XeFileRead::kDocumentBytes);
            if (existing.ok() && existing.bytes == read.bytes)
                return target;
            continue;
        }
        QString why;
        if (!XeSaveFile::write(target, read.bytes, &why))
            return fail(why);
        return target;
    }
    // Reached after all 999 names are taken by other contents.
    return fail(QStringLiteral("Nessun nome libero per %1 in %2").arg(source.fileName(), folder));
}
