/*
 * Copies a file the author chose into a document folder under its own name and returns where the
 * copy is. An identical file already there is left to stand, and a different one is replaced or
 * avoided by a free name as the author answers. When no copy can be made, it warns and returns an
 * empty string.
 */
#include "NwFileImport.h"

#include "XeFileImport.h"
#include "XeStoredPath.h"
#include "XeUtility.h"
#include "ui/UiServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString NwFileImport::CopyIn(const QString &source, const QString &folder)
{
    const QFileInfo from(source);
    const XeStoredPath::Resolved target = XeStoredPath::ResolveInside(folder, from.fileName());
    const auto failed = [&](const QString &path) {
        mUi.showMessage(MessageIcon::Warning, mTitle,
                        QStringLiteral("Impossibile copiare il file\n\n%1\n\nnella cartella del documento:\n\n%2")
                            .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(path)));
        return QString();
    };
    // Warns, naming the folder, when the source is not a regular file or its name would resolve
    // outside the folder.
    if (!from.isFile() || !target.inside || target.path.isEmpty())
        return failed(folder);
    // canonicalFilePath is empty for a file that does not exist, so a target not yet there never
    // matches the source here.
    if (from.canonicalFilePath() == QFileInfo(target.path).canonicalFilePath())
        return target.path;
    const QString path = target.path;
    if (!QFileInfo::exists(path))
        return XeUtility::CopyToNewFile(source, path) ? path : failed(path);
    if (XeFileImport::SameContents(source, path))
        return path;
    // The default is No: a different file of the same name is kept, and the copy takes a free name
    // beside it.
    if (mUi.ask(MessageIcon::Question, mTitle, path + QStringLiteral("\nFile già esistente.\n\nSostituire il file?"),
                MessageButtons::YesNo, Answer::No)
        == Answer::Yes)
        return XeUtility::CopyToFolder(source, folder) ? path : failed(path);
    const QString other = XeFileImport::FreeName(path);
    // When FreeName finds no name, the warning names the occupied path instead.
    return !other.isEmpty() && XeUtility::CopyToNewFile(source, other) ? other : failed(other.isEmpty() ? path : other);
}
