#pragma once
// Saving a text over an existing file with backups: level 1 keeps the
// replaced file as "base.tbk", level 2 also the one before as ".tb2", level
// 3 a third as ".tb3" ("base" is the path without its last extension).
//
// The backups turn only once the new text is safely in place: the old file
// is first copied aside, the new bytes are written atomically, and only
// then do the older backups move down one step and the copy become ".tbk".
// A failed save leaves the file and every backup as they were.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace SwBackups {

// The texts of the preferences' list, level 0 to 3.
QStringList levelTexts();
// "base.tbk" (1), "base.tb2" (2), "base.tb3" (3).
QString backupPath(const QString &path, int number);
// Writes `bytes` to `path` and keeps `level` backups of what it replaced.
// False (and `error` says why) when the new file could not be written.
bool save(const QString &path, const QByteArray &bytes, int level, QString *error = nullptr);

} // namespace SwBackups
