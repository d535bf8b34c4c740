#pragma once
// The file of an image-browser window: its frames in order, each a picture
// with a caption and the id of the links it runs (0 none). The file is
// UTF-8 text, one frame a line, "picture|caption|link id", the picture
// relative to the file's folder. A folder may stand for a file: its
// pictures in name order, captioned with their names, without links.

#include <QList>
#include <QString>

class XeBrowserList
{
public:
    struct Frame
    {
        QString Picture;   // full path in memory
        QString Caption;
        qint16 LinkId = 0;
        bool operator==(const Frame &) const = default;
    };

    // False with `error` (Italian, without the path) when it cannot be read.
    bool Read(const QString &path, QString *error = nullptr);
    bool Write(const QString &path, QString *error = nullptr) const;
    // The pictures of a folder as frames.
    static QList<Frame> FromFolder(const QString &folder);

    QList<Frame> Frames;
};
