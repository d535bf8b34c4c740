/*
 * Saves a file and turns up to three backups: the old file is copied to "base.tbk.new" before the
 * write, and the backups move by rename only after the write succeeded; a failed write deletes
 * that copy and touches nothing else.
 */
#include "SwBackups.h"

#include "XeSaveFile.h"
#include "XeUtility.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString basePath(const QString &path)
{
    // The dot counts only inside the last path part and not as its first character: "/t/notes.atx"
    // gives "/t/notes", while "/t/v1.2/notes" and "/t/.hidden" stay whole.
    const int dot = int(path.lastIndexOf(QLatin1Char('.')));
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    return dot > slash + 1 ? path.left(dot) : path;
}

// Backup file operations never stop a save: a failure is logged.
void replace(const QString &from, const QString &to)
{
    if (!QFile::exists(from))
        return;
    // The old target is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(to);
    if (!QFile::rename(from, to))
        XeUtility::Log(QStringLiteral("SwBackups: impossibile rinominare %1 in %2").arg(from, to));
}

} // namespace

QStringList SwBackups::levelTexts()
{
    return {QStringLiteral("0 - Non creare file di backup"), QStringLiteral("1 - Crea file di backup .tbk"),
            QStringLiteral("2 - Rinomina .tbk in .tb2 e crea .tbk"),
            QStringLiteral("3 - Rinomina .tb2 in .tb3, .tbk in .tb2 e crea .tbk")};
}

QString SwBackups::backupPath(const QString &path, int number)
{
    static const char *const extensions[] = {".tbk", ".tb2", ".tb3"};
    // Numbers are clamped to 1..3, so 0 gives ".tbk" and 9 ".tb3".
    return basePath(path) + QLatin1String(extensions[qBound(1, number, 3) - 1]);
}

bool SwBackups::save(const QString &path, const QByteArray &bytes, int level, QString *error)
{
    level = qBound(0, level, 3);
    QString copy;
    if (level > 0 && QFileInfo(path).isFile()) {
        copy = backupPath(path, 1) + QStringLiteral(".new");
        QFile::remove(copy);
        if (!QFile::copy(path, copy)) {
            XeUtility::Log(QStringLiteral("SwBackups: impossibile copiare %1").arg(path));
            // A failed copy only skips the backups; the save itself goes on.
            copy.clear();
        }
    }
    if (!XeSaveFile::write(path, bytes, error)) {
        if (!copy.isEmpty())
            QFile::remove(copy);
        return false;
    }
    if (copy.isEmpty())
        return true;
    // Oldest first so nothing is overwritten before it moved: at level 3 ".tb2" becomes ".tb3",
    // then ".tbk" becomes ".tb2", then the copy becomes ".tbk".
    for (int n = level; n > 1; --n)
        replace(backupPath(path, n - 1), backupPath(path, n));
    replace(copy, backupPath(path, 1));
    return true;
}
