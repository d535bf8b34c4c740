#pragma once
// The one way the suite reads a file that a document, a slide or a setting
// names: only a regular file (a FIFO would block and a device such as
// /dev/zero never ends), and never more than a limit suited to its kind.

#include <QByteArray>
#include <QImage>
#include <QString>

class QFile;

namespace XeFileRead {

enum class Status { Ok, NotFound, NotAFile, TooLarge, Failed };

// Limits by kind: far above any genuine file, low enough that a wrong file
// cannot exhaust memory before its reader can say it is wrong.
inline constexpr qint64 kDocumentBytes = qint64(1) << 30;
inline constexpr qint64 kSlideBytes = qint64(64) << 20;
inline constexpr qint64 kTextBytes = qint64(512) << 20;
inline constexpr qint64 kPictureBytes = qint64(256) << 20;
inline constexpr qint64 kSettingsBytes = qint64(4) << 20;
// A picture's header may claim any size: larger ones are refused unread.
inline constexpr qint64 kPicturePixels = qint64(64) << 20;

struct Result
{
    Status status = Status::Failed;
    QByteArray bytes;
    QString why;        // the system's reason when status is Failed

    bool ok() const { return status == Status::Ok; }
};

// The whole file when it is a regular file of at most `maxBytes`.
Result read(const QString &path, qint64 maxBytes);
// A picture file, read as above (kPictureBytes) and decoded: its suffix names
// the format tried first, its content decides when that is wrong. A null
// image on failure, with `status` and `why` (the decoder's reason when the
// file was read but is no picture, or larger than kPicturePixels).
QImage readPicture(const QString &path, Status *status = nullptr, QString *why = nullptr);
// Opens `file` (its name set, not open) for reading when it names a regular
// file; never blocks, whatever the name leads to.
Status openRegular(QFile &file, QString *why = nullptr);

// What the programs say about a refused file.
inline QString TooLargeText() { return QStringLiteral("Il file è troppo grande per essere aperto."); }
inline QString NotAFileText() { return QStringLiteral("Il percorso non indica un file."); }
// The text for a read that failed: "File non trovato.", one of the two
// above, or "Errore nel caricamento del file.".
QString ProblemText(const Result &result);

} // namespace XeFileRead
