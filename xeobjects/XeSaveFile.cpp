#include "XeSaveFile.h"

#include <QSaveFile>

namespace XeSaveFile {

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    QString why;
    if (!file.open(QIODevice::WriteOnly)) {
        why = file.errorString();
    } else if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        // A short write (disk full, size limit) may report no device error,
        // so committing would put a truncated file in place of the old one.
        // A small file sits in the device's buffer until the flush, and a
        // flush that commit() makes itself fails without stopping it: flush
        // here, where a failure counts.
        why = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("scrittura incompleta");
        file.cancelWriting();
        file.commit(); // drops the temporary
    } else if (!file.commit()) {
        why = file.errorString();
    }
    if (why.isEmpty())
        return true;
    if (error)
        *error = why;
    return false;
}

} // namespace XeSaveFile
