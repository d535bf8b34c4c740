#include "XeSaveFile.h"

#include <QDir>
#include <QFileInfo>

XeSaveFile::XeSaveFile(const QString &path) : mFile(path) {}

bool XeSaveFile::open()
{
    if (!mFile.open(QIODevice::WriteOnly)) {
        mError = mFile.errorString();
        return false;
    }
    return true;
}

bool XeSaveFile::commit()
{
    if (mFile.error() != QFileDevice::NoError)
        return abandon(mFile.errorString());
    if (!mFile.commit()) {
        mError = mFile.errorString();
        return false;
    }
    return true;
}

bool XeSaveFile::abandon(const QString &why)
{
    mError = why;
    mFile.cancelWriting();
    mFile.commit();   // drops the temporary; the old file stays as it was
    return false;
}

bool XeSaveFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    XeSaveFile file(path);
    bool ok = file.open();
    if (ok && file.device()->write(bytes) != bytes.size()) {
        // A short write (disk full, size limit) reports no device error, so
        // committing would put a truncated file in place of the old one.
        ok = file.abandon(file.mFile.error() != QFileDevice::NoError ? file.mFile.errorString()
                                                                     : QStringLiteral("scrittura incompleta"));
    } else if (ok) {
        ok = file.commit();
    }
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
