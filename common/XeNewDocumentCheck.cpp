/*
 * Checks the name typed in the new-document dialog one step at a time and stops at the first
 * failure, so a result carries one reason at most. Path is filled from the extension step on, even
 * when a later check fails. message() turns a failure into the text to show, and nameForFolder()
 * builds the name box after the folder list moves.
 */
#include "XeNewDocumentCheck.h"

#include "XeUtility.h"

XeNewDocumentCheck::Result XeNewDocumentCheck::check(const QString &typed, const QString &extension)
{
    Result result;
    QString name = typed.trimmed();
    // The name is split at the last slash: "/docs/letter" gives folder "/docs" and file "letter".
    // A name with no slash has an empty folder and fails just below.
    const int slash = int(name.lastIndexOf(QLatin1Char('/')));
    const QString folder = slash < 0 ? QString() : name.left(slash);
    QString file = slash < 0 ? name : name.mid(slash + 1);
    // The root plays the part of a drive: a document needs a folder below it.
    if (folder.size() < 2 || file.isEmpty() || name.contains(QLatin1String("//"))) {
        result.failure = Failure::NoFolderOrName;
        return result;
    }
    const QString typedExtension = XeUtility::GetExtension(file);
    // With extension "xyz", "letter" becomes "letter.xyz" and "letter." becomes "letter.xyz"
    // without a second dot. A name that carries another extension keeps it and gets the document's
    // added after it.
    if (!extension.isEmpty() && (typedExtension.isEmpty() || typedExtension.compare(extension, Qt::CaseInsensitive) != 0)) {
        if (!file.endsWith(QLatin1Char('.')))
            file += QLatin1Char('.');
        file += extension;
    }
    result.path = folder + QLatin1Char('/') + file;
    // "docs/letter" passes the folder test but gives a relative path, which is reported as a bad
    // drive.
    if (!result.path.startsWith(QLatin1Char('/'))) {
        result.failure = Failure::Drive;
        return result;
    }
    static const QString forbidden = QStringLiteral("\\:*?\"<>|");
    for (const QChar c : result.path) {
        if (forbidden.contains(c)) {
            result.failure = Failure::Characters;
            return result;
        }
    }
    if (result.path.contains(QLatin1String(" /")) || result.path.contains(QLatin1String("/ "))
        || result.path.endsWith(QLatin1Char(' '))) {
        result.failure = Failure::Blank;
        return result;
    }
    return result;
}

QString XeNewDocumentCheck::message(Failure failure)
{
    switch (failure) {
    case Failure::NoFolderOrName:
        return QStringLiteral("E' necessario specificare sia la cartella di lavoro che il nome del documento.");
    case Failure::Drive:
        return QStringLiteral("Il nome del disco specificato non è valido.");
    case Failure::Characters:
        return QStringLiteral("Un percorso non può contenere i seguenti caratteri:\n") + QString(24, QLatin1Char(' '))
            + QStringLiteral("\\/:?\"\"<>|");
    case Failure::Blank:
        return QStringLiteral("Il percorso specificato non è valido.\nNon è possibile inserire lo spazio prima o dopo il "
                              "nome di una cartella o di un file.");
    }
    return {};
}

QString XeNewDocumentCheck::nameForFolder(const QString &folder, const QString &fileName)
{
    const QString f = XeUtility::TrailingBackslash(folder, true);
    // When the folder comes back empty or one character long, the box gets "/" alone and the file
    // name is dropped. check("/") then fails, because its folder is empty.
    return f.size() > 1 ? f + QLatin1Char('/') + fileName : QStringLiteral("/");
}
