#pragma once
// The one way the suite writes a file: into a temporary beside the target,
// renamed over it only when every byte was written.

#include <QByteArray>
#include <QString>

namespace XeSaveFile {

// True when `bytes` replaced the file; otherwise the old file stays as it was
// and `error` (when given) says why.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

} // namespace XeSaveFile
