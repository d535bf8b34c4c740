#pragma once
// What tells a changed file without reading it: when it was last written and
// its size. A file rewritten within the same millisecond at the same size
// goes unnoticed: what reads through a stamp also offers an explicit reload.

#include <QDateTime>
#include <QFileInfo>
#include <QString>

struct XeFileStamp
{
    QDateTime Modified;
    qint64 Size = -1;

    static XeFileStamp Of(const QString &path)
    {
        const QFileInfo info(path);
        return {info.lastModified(), info.exists() ? info.size() : -1};
    }
    bool operator==(const XeFileStamp &) const = default;
};
