/*
 * Wraps libzip to pack a folder into an archive, list an archive's entries and unpack it into a
 * folder. Handles live in ZipPtr, whose deleter calls zip_discard, so an early return abandons
 * pending changes. Pack commits explicitly with zip_close and then releases the pointer. Unpack
 * works in two passes: it first validates every entry against symbolic links and against
 * XeContainedPath::resolve, then extracts, rechecking containment for each file. Every failure
 * goes through fail, which fills the optional error text and returns false.
 */
#include "XeZipArchive.h"

#include "XeContainedPath.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>
#include <sys/stat.h>

namespace {

struct ZipCloser
{
    // zip_discard frees the handle without writing anything still pending.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

QString libzipError(int code)
{
    zip_error_t e;
    // Turns a libzip error code from zip_open into readable text.
    zip_error_init_with_code(&e, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}

ZipPtr openForReading(const QString &archive, QString *error)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &code);
    if (!z) {
        fail(error, QStringLiteral("Impossibile aprire l'archivio (%1).").arg(libzipError(code)));
        return {};
    }
    return ZipPtr(z);
}

bool isLink(zip_t *z, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // When the attributes cannot be read, the entry is treated as not a link.
    if (zip_file_get_external_attributes(z, index, 0, &system, &attributes) != 0)
        return false;
    if (system != ZIP_OPSYS_UNIX)
        return false;
    // Archives made on Unix keep st_mode in the upper 16 bits of the external attributes. A mode
    // of 0120777 shifted up by 16 is recognised as a link.
    return ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

} // namespace

bool XeZipArchive::Pack(const QString &folder, const QString &archive, QString *error)
{
    const QDir root(folder);
    if (!root.exists())
        return fail(error, QStringLiteral("La cartella non esiste (%1).").arg(folder));
    // Writing to "archive.part" leaves any existing archive intact until the new one is complete;
    // a stale part file is removed first.
    const QString temporary = archive + QStringLiteral(".part");
    QFile::remove(temporary);
    int code = 0;
    zip_t *raw = zip_open(QFile::encodeName(temporary).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!raw)
        return fail(error, QStringLiteral("Impossibile creare l'archivio (%1).").arg(libzipError(code)));
    ZipPtr z(raw);
    // Only files are listed, hidden ones included and symbolic links excluded; empty folders
    // therefore produce no entry.
    QDirIterator it(folder, QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList names;
    while (it.hasNext())
        names << root.relativeFilePath(it.next());
    // Sorting gives the same entry order regardless of how the directory is iterated.
    names.sort();
    for (const QString &name : names) {
        const QString full = root.filePath(name);
        // Skips the target archive itself when it lies inside the folder being packed.
        if (QFileInfo(full) == QFileInfo(archive))
            continue;
        zip_source_t *source = zip_source_file(z.get(), QFile::encodeName(full).constData(), 0, -1);
        if (!source)
            return fail(error, QStringLiteral("Impossibile leggere %1.").arg(name));
        // libzip takes ownership of the source only when the add succeeds, which is why it is
        // freed here on failure.
        if (zip_file_add(z.get(), name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            return fail(error, QStringLiteral("Impossibile aggiungere %1 all'archivio.").arg(name));
        }
    }
    // zip_close writes the whole archive. On failure the handle stays valid, so zip_strerror can
    // be read and ZipPtr then discards it.
    if (zip_close(z.get()) != 0) {
        const QString why = QString::fromLocal8Bit(zip_strerror(z.get()));
        QFile::remove(temporary);
        return fail(error, QStringLiteral("Impossibile scrivere l'archivio (%1).").arg(why));
    }
    // A successful zip_close has already freed the archive, so the pointer is released to avoid a
    // second free.
    z.release();
    // QFile::rename does not replace an existing file, so the old archive is removed first.
    QFile::remove(archive);
    if (!QFile::rename(temporary, archive)) {
        QFile::remove(temporary);
        return fail(error, QStringLiteral("Impossibile scrivere l'archivio (%1).").arg(archive));
    }
    return true;
}

bool XeZipArchive::Entries(const QString &archive, QStringList *names, QString *error)
{
    ZipPtr z = openForReading(archive, error);
    if (!z)
        return false;
    // names must not be null; it is cleared only once the archive has opened.
    names->clear();
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names->append(QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS)));
    return true;
}

bool XeZipArchive::Unpack(const QString &archive, const QString &folder, QString *error)
{
    ZipPtr z = openForReading(archive, error);
    if (!z)
        return false;
    // The archive is opened before the folder is checked, so an unreadable archive is reported
    // first.
    if (!QDir(folder).exists())
        return fail(error, QStringLiteral("La cartella non esiste (%1).").arg(folder));
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    struct Entry
    {
        zip_uint64_t index;
        QString target;
        bool folder;
    };
    QList<Entry> entries;
    // Every entry is checked before anything is written.
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        const QString name = QString::fromUtf8(zip_get_name(z.get(), index, ZIP_FL_ENC_GUESS));
        // One symbolic-link entry refuses the whole archive before anything is written.
        if (isLink(z.get(), index))
            return fail(error, QStringLiteral("L'archivio contiene un collegamento simbolico (%1).").arg(name));
        // An empty result means the name resolves outside the folder.
        const QString target = XeContainedPath::resolve(folder, name);
        if (target.isEmpty())
            return fail(error, QStringLiteral("L'archivio contiene un elemento esterno alla cartella di destinazione (%1).").arg(name));
        // A trailing slash marks a directory entry.
        entries.append({index, target, name.endsWith(QLatin1Char('/'))});
    }
    for (const Entry &entry : entries) {
        if (entry.folder) {
            if (!QDir().mkpath(entry.target))
                return fail(error, QStringLiteral("Impossibile creare la cartella %1.").arg(entry.target));
            continue;
        }
        // Creates the parent of a file whose folder has no entry of its own; the result is not
        // checked, and a failure surfaces when the file is opened.
        QDir().mkpath(QFileInfo(entry.target).path());
        // A link made by an earlier entry's folder is caught here too.
        if (XeContainedPath::resolve(folder, QDir(folder).relativeFilePath(entry.target)).isEmpty())
            return fail(error, QStringLiteral("L'archivio contiene un elemento esterno alla cartella di destinazione (%1).")
                                   .arg(entry.target));
        zip_file_t *in = zip_fopen_index(z.get(), entry.index, 0);
        if (!in)
            return fail(error, QStringLiteral("Impossibile leggere %1 dall'archivio (%2).")
                                   .arg(entry.target, QString::fromLocal8Bit(zip_strerror(z.get()))));
        QFile out(entry.target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            zip_fclose(in);
            return fail(error, QStringLiteral("Impossibile scrivere %1 (%2).").arg(entry.target, out.errorString()));
        }
        char buffer[64 * 1024];
        zip_int64_t read = 0;
        bool ok = true;
        // Copies in 64 KiB chunks; after a failed write ok stays false while the rest of the entry
        // is still read. A negative read is a libzip error.
        while ((read = zip_fread(in, buffer, sizeof buffer)) > 0)
            ok = ok && out.write(buffer, read) == read;
        zip_fclose(in);
        if (read < 0 || !ok)
            return fail(error, QStringLiteral("Impossibile estrarre %1 dall'archivio.").arg(entry.target));
    }
    return true;
}
