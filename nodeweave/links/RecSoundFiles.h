#pragma once
// Where recorded sounds live: the "Registrazioni" folder, and the file a
// recording's name stands for. A name is a file name inside that folder and
// nothing else: one holding a folder separator or ".." is refused.

#include <QString>

#include <optional>

namespace RecSoundFiles {

// "Registrazioni" under the installation folder; when the installation
// folder cannot be written (an installed system), the same folder under the
// user's data folder ($XDG_DATA_HOME/arvendo).
QString Folder(const QString &installPath);
// The wave file for name in Folder(), the folder created when missing; no
// value, and message set, when the name is refused or the folder cannot be made.
std::optional<QString> FileFor(const QString &installPath, const QString &name, QString &message);
// The refusal for a name, empty when the name may be used.
QString CheckName(const QString &name);

} // namespace RecSoundFiles
