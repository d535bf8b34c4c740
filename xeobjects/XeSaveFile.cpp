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
    if (mFile.error() != QFileDevice::NoError) {
        mError = mFile.errorString();
        mFile.cancelWriting();
        mFile.commit();
        return false;
    }
    if (!mFile.commit()) {
        mError = mFile.errorString();
        return false;
    }
    return true;
}

bool XeSaveFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    XeSaveFile file(path);
    bool ok = file.open();
    if (ok) {
        ok = file.device()->write(bytes) == bytes.size();
        ok = file.commit() && ok;
    }
    if (!ok && error)
        *error = file.errorString();
    return ok;
}
