#pragma once
// The checks of the new-document dialog's OK, without the dialog: the name
// must have a folder (not the root) and a file name, gets the document
// extension when it lacks it, must be absolute, and may hold neither the
// characters no stored path can hold nor a blank next to a "/".

#include <QString>

#include <optional>

class XeNewDocumentCheck
{
public:
    enum class Failure { NoFolderOrName, Drive, Characters, Blank };

    struct Result
    {
        QString path;                     // the name as it will be used
        std::optional<Failure> failure;   // why the dialog stays open
    };

    // `typed` is the name box, `extension` that of the proposed file name.
    static Result check(const QString &typed, const QString &extension);
    // The Italian message of a failure (warning for the first, error for the others).
    static QString message(Failure failure);
    // The name box after the folder list moved to `folder`.
    static QString nameForFolder(const QString &folder, const QString &fileName);
};
