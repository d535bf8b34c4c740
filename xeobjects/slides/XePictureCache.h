#pragma once
// Pictures a slide shows, read once and kept at the sizes they are drawn
// at, so that redrawing a slide many times a second scales nothing twice.

#include "XeFileStamp.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class XePictureCache
{
public:
    // The picture at `path` (absolute), with `transparent` turned see-through
    // when given; a null image with `error` set (XeSlideError::NotFound or
    // CannotLoad) when it cannot be had.
    QImage Picture(const QString &path, std::optional<QColor> transparent, QString *error);
    // The same picture scaled to `size` (smoothly, ignoring its proportion).
    QImage Scaled(const QString &path, std::optional<QColor> transparent, const QSize &size, QString *error);
    void Clear();
    // Drops every copy of one file, so that it is read again.
    void Forget(const QString &path);
    // Forget, when the file changed on disk (or came or went) since it was
    // read: a reload that costs nothing while the file stays as it was.
    void ForgetIfChanged(const QString &path);
    int Count() const { return int(mPictures.size() + mScaled.size()); }

private:
    QHash<QString, QImage> mPictures;
    QHash<QString, QString> mFailures;
    QHash<QString, QImage> mScaled;
    QHash<QString, XeFileStamp> mStamps;   // each file as it was when read
};
