/*
 * Folder picks where recordings are kept, CheckName judges a recording's name, and FileFor joins
 * the two, creating the folder, to give the path a recording is written to.
 */
#include "RecSoundFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace RecSoundFiles {

namespace {
const QString FolderName = QStringLiteral("Registrazioni");

bool writable(const QString &folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}
} // namespace

QString Folder(const QString &installPath)
{
    const QString inInstall = QDir(installPath).filePath(FolderName);
    // A folder that already exists must be writable itself; a missing one only needs a writable
    // installation folder, where mkpath can then make it.
    if (QFileInfo(inInstall).exists() ? writable(inInstall) : writable(installPath))
        return inInstall;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("arvendo/") + FolderName);
}

QString CheckName(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("è necessario specificare il nome del file Wave del suono registrato");
    // ".." is refused anywhere in the name, so "a..wav" fails as well, and so does a NUL
    // character.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))
        || name.contains(QChar(0)))
        return QStringLiteral("Il nome del suono registrato '") + name + QStringLiteral("' non è valido.\n")
               + QStringLiteral("Il nome non può contenere i caratteri '/' e '\\' né la sequenza '..'.");
    return {};
}

std::optional<QString> FileFor(const QString &installPath, const QString &name, QString &message)
{
    // message is always overwritten, and it is left empty on success.
    message = CheckName(name);
    if (!message.isEmpty())
        return std::nullopt;
    const QString folder = Folder(installPath);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        message = folder + QStringLiteral("\n\nImpossibile creare la cartella.");
        return std::nullopt;
    }
    return QDir(folder).filePath(name);
}

} // namespace RecSoundFiles
