/*
 * Reads each picture once, keeps it keyed by path and transparent colour, and keeps scaled copies
 * so repeated draws reuse them. Scaled asks Picture for the full-size image. Picture reads the
 * file, records its stamp, and caches either the image or the failure text. Forget and
 * ForgetIfChanged drop every entry built from one path, so the next call reads the file again.
 */
#include "XePictureCache.h"

#include "XeFileRead.h"
#include "slides/XeSlideError.h"

namespace {
constexpr int kMaxScaledEntries = 2048;

// The same file with different transparent colours gets separate entries: with opaque red the key
// is the path plus "#ffff0000"; without a colour it is the bare path.
QString keyOf(const QString &path, std::optional<QColor> transparent)
{
    return transparent ? path + QLatin1Char('#') + transparent->name(QColor::HexArgb) : path;
}
} // namespace

QImage XePictureCache::Picture(const QString &path, std::optional<QColor> transparent, QString *error)
{
    const QString key = keyOf(path, transparent);
    if (auto it = mPictures.constFind(key); it != mPictures.constEnd())
        return *it;
    // Failures are keyed by the bare path, so one failed read answers for every colour and size
    // until the path is forgotten.
    if (auto it = mFailures.constFind(path); it != mFailures.constEnd()) {
        if (error)
            *error = *it;
        return {};
    }
    // Taken before the read: a file changed while it is read looks changed.
    if (!path.isEmpty() && !mStamps.contains(path))
        mStamps.insert(path, XeFileStamp::Of(path));
    // Larger pictures are refused rather than read: a damaged or hostile
    // header must not make the display allocate gigabytes.
    XeFileRead::Status status = XeFileRead::Status::NotFound;
    // An empty path skips the read and status stays NotFound, so it is reported and cached as not
    // found.
    QImage image = path.isEmpty() ? QImage() : XeFileRead::readPicture(path, &status);
    QString failure;
    if (image.isNull())
        failure = status == XeFileRead::Status::NotFound ? XeSlideError::NotFound() : XeSlideError::CannotLoad();
    if (!failure.isEmpty()) {
        mFailures.insert(path, failure);
        if (error)
            *error = failure;
        return {};
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (transparent) {
        QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
        // Alpha is masked off on both sides, so any pixel with the key's RGB becomes fully clear
        // whatever its own alpha. The compare runs on straight ARGB32, where RGB values are not
        // scaled by alpha.
        const QRgb see = transparent->rgb() & RGB_MASK;
        for (int y = 0; y < keyed.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
            for (int x = 0; x < keyed.width(); ++x)
                if ((line[x] & RGB_MASK) == see)
                    line[x] = 0;
        }
        // Stored premultiplied, the format Qt paints fastest.
        image = keyed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    mPictures.insert(key, image);
    return image;
}

QImage XePictureCache::Scaled(const QString &path, std::optional<QColor> transparent, const QSize &size, QString *error)
{
    // An empty size gives a null image without setting error.
    if (size.isEmpty())
        return {};
    const QString key = keyOf(path, transparent) + QStringLiteral("@%1x%2").arg(size.width()).arg(size.height());
    if (auto it = mScaled.constFind(key); it != mScaled.constEnd())
        return *it;
    const QImage source = Picture(path, transparent, error);
    if (source.isNull())
        return {};
    // Instead of evicting entries one at a time, the whole scaled cache is dropped at 2048
    // entries. Full-size pictures stay, so refilling it costs only scaling.
    if (mScaled.size() >= kMaxScaledEntries)
        mScaled.clear();
    const QImage scaled = source.size() == size
        ? source
        : source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    mScaled.insert(key, scaled);
    return scaled;
}

void XePictureCache::Forget(const QString &path)
{
    auto ofPath = [&path](const QString &key) {
        // Matches the bare key and keys that extend it with "#colour" or "@size". Because the key
        // is longer than the path here, at(path.size()) lies inside it.
        return key == path || (key.startsWith(path) && (key.at(path.size()) == QLatin1Char('#') || key.at(path.size()) == QLatin1Char('@')));
    };
    mPictures.removeIf([&](const auto &it) { return ofPath(it.key()); });
    mScaled.removeIf([&](const auto &it) { return ofPath(it.key()); });
    mFailures.remove(path);
    mStamps.remove(path);
}

void XePictureCache::ForgetIfChanged(const QString &path)
{
    const auto it = mStamps.constFind(path);
    // Only a file that Picture has looked up since the last Forget or Clear has a stamp; other
    // paths are left alone.
    if (it != mStamps.constEnd() && *it != XeFileStamp::Of(path))
        Forget(path);
}

void XePictureCache::Clear()
{
    mPictures.clear();
    mFailures.clear();
    mScaled.clear();
    mStamps.clear();
}
