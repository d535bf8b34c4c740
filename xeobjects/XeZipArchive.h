#pragma once
// Zip archives through libzip: a folder packed into one file, and one file
// unpacked into a folder. Unpacking checks every entry first and writes
// nothing when one of them would land outside the target folder (an
// absolute name, a ".." step, a symbolic link): a compact document comes
// from outside and must not reach the rest of the disk.

#include <QString>
#include <QStringList>

class XeZipArchive
{
public:
    XeZipArchive() = delete;

    // Every file below `folder`, named relative to it with "/". The archive
    // is written beside `archive` and renamed over it when complete.
    static bool Pack(const QString &folder, const QString &archive, QString *error = nullptr);
    // The entry names of `archive`, in archive order.
    static bool Entries(const QString &archive, QStringList *names, QString *error = nullptr);
    // Unpacks `archive` into the existing folder `folder`.
    static bool Unpack(const QString &archive, const QString &folder, QString *error = nullptr);
};
