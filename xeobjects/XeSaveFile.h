#pragma once
// The one way the suite writes a file: into a temporary beside the target,
// renamed over it only when every byte was written.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class XeSaveFile
{
public:
    explicit XeSaveFile(const QString &path);
    XeSaveFile(const XeSaveFile &) = delete;
    XeSaveFile &operator=(const XeSaveFile &) = delete;

    bool open();
    QIODevice *device() { return &mFile; }
    // Commits when the device saw no error; the old file stays otherwise.
    bool commit();
    QString errorString() const { return mError; }

    // Whole-file convenience: true when `bytes` replaced the file.
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);

private:
    // Gives up the write with `why` as the error; returns false.
    bool abandon(const QString &why);

    QSaveFile mFile;
    QString mError;
};
