/*
 * Reads a named file only when it is a regular file, and only up to a byte limit the caller gives.
 * openRegular checks the path with stat before opening it, opens it without blocking and checks
 * the opened descriptor again with fstat before the QFile takes it over. read uses openRegular,
 * then reads the size the file reports and keeps reading in pieces, so a file that grows while it
 * is read is still caught at the limit. readPicture decodes what read returns and refuses a header
 * whose pixel count is over kPicturePixels, and ProblemText maps a Status to the message the
 * programs show.
 */
#include "XeFileRead.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace XeFileRead {

namespace {
// The largest piece read per call once the reported size has been read: 1 MiB.
constexpr qint64 kChunk = qint64(1) << 20;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}
} // namespace

Status openRegular(QFile &file, QString *why)
{
    const QByteArray native = QFile::encodeName(file.fileName());
    struct stat info;
    // Look before opening: opening some devices already does something.
    if (native.isEmpty() || ::stat(native.constData(), &info) != 0) {
        // An empty encoded name is treated as a missing file (ENOENT) without calling stat.
        const int error = native.isEmpty() ? ENOENT : errno;
        if (error == ENOENT || error == ENOTDIR)
            return Status::NotFound;
        if (why)
            *why = systemText(error);
        return Status::Failed;
    }
    // Directories, FIFOs, devices and sockets all stop here, before any open.
    if (!S_ISREG(info.st_mode))
        return Status::NotAFile;
    // O_NONBLOCK: a FIFO put in the file's place since the look does not
    // hang the open; fstat then tells it from the file.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (why)
            *why = systemText(errno);
        return errno == ENOENT ? Status::NotFound : Status::Failed;
    }
    // What was opened may differ from what stat saw, so the descriptor itself is checked; a
    // failing fstat also counts as NotAFile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return Status::NotAFile;
    }
    // With AutoCloseHandle the QFile owns the descriptor once this succeeds, and it is closed here
    // only when it does not.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (why)
            *why = file.errorString();
        return Status::Failed;
    }
    return Status::Ok;
}

QImage readPicture(const QString &path, Status *status, QString *why)
{
    const Result file = read(path, kPictureBytes);
    const auto fail = [&](Status s, const QString &reason) {
        if (status)
            *status = s;
        if (why)
            *why = reason;
        return QImage();
    };
    if (!file.ok())
        return fail(file.status, file.status == Status::Failed ? file.why : ProblemText(file));
    QBuffer buffer;
    buffer.setData(file.bytes);
    buffer.open(QIODevice::ReadOnly);
    // The lowercased suffix is only a format hint: "photo.PNG" asks for "png" first.
    QImageReader reader(&buffer, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The header size is checked before decoding, and the product is taken in qint64 so that it
    // cannot overflow int. 8192 x 8192 is exactly 64 Mi pixels and passes, while 8193 x 8192 is
    // refused. An invalid (unknown) size lets decoding go ahead.
    if (size.isValid() && qint64(size.width()) * size.height() > kPicturePixels)
        return fail(Status::TooLarge, TooLargeText());
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return fail(Status::Failed, reader.errorString());
    if (status)
        *status = Status::Ok;
    return image;
}

QString ProblemText(const Result &result)
{
    switch (result.status) {
    case Status::Ok:
        return {};
    case Status::NotFound:
        return QStringLiteral("File non trovato.");
    case Status::NotAFile:
        return NotAFileText();
    case Status::TooLarge:
        return TooLargeText();
    case Status::Failed:
        break;
    }
    return QStringLiteral("Errore nel caricamento del file.");
}

Result read(const QString &path, qint64 maxBytes)
{
    Result result;
    QFile file(path);
    result.status = openRegular(file, &result.why);
    if (!result.ok())
        return result;
    // The reported size is checked before anything is allocated.
    if (file.size() > maxBytes) {
        result.status = Status::TooLarge;
        return result;
    }
    // The size it has, straight into place; then in pieces, up to one byte
    // past the limit, whatever it grew by while it was read.
    result.bytes.resize(file.size());
    qint64 got = 0;
    // Short reads go on from where they stopped. A read of 0 (end) or -1 (error) ends the loop,
    // and truncate drops the unused tail when the file shrank.
    while (got < result.bytes.size()) {
        const qint64 n = file.read(result.bytes.data() + got, result.bytes.size() - got);
        if (n <= 0)
            break;
        got += n;
    }
    result.bytes.truncate(got);
    for (;;) {
        // Each request asks for at most what still fits below limit + 1. With maxBytes 100 and 100
        // bytes already held, it asks for 1 byte, and getting that byte proves the file is over
        // the limit.
        const QByteArray piece = file.read(qMin(kChunk, maxBytes + 1 - result.bytes.size()));
        if (piece.isEmpty())
            break;
        result.bytes += piece;
        if (result.bytes.size() > maxBytes) {
            result.status = Status::TooLarge;
            result.bytes.clear();
            return result;
        }
    }
    // A failed read also ends both loops, so the error state tells a failure apart from an
    // ordinary end of file.
    if (file.error() != QFileDevice::NoError) {
        result.status = Status::Failed;
        result.why = file.errorString();
        result.bytes.clear();
    }
    return result;
}

} // namespace XeFileRead
