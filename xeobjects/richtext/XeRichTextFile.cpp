/*
 * Converts between files and QTextDocument in the three formats. Plain text goes through
 * XeTextCodec line splitting and UTF-8; Atx and Rtf go through XeRtfReader and XeRtfWriter. load
 * reads the file with XeFileRead under the RTF reader's input limit and passes the bytes to
 * loadBytes. insert loads into a scratch document, renames its pictures and copies it in at a
 * cursor. Pictures are image resources named by freePictureName, with their PNG or JPEG bytes kept
 * beside them under XeRichFormat::pictureBytesUrl so they can be written back unchanged.
 */
#include "richtext/XeRichTextFile.h"

#include "XeFileRead.h"
#include "XeSaveFile.h"
#include "XeTextCodec.h"
#include "XeUtility.h"
#include "richtext/XeRichFormat.h"
#include "richtext/XeRtfReader.h"
#include "richtext/XeRtfWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QUrl>

namespace {

const QString kWriteError = QStringLiteral("Errore nel salvataggio del file.");
const QString kNoPicture = QStringLiteral("Il file non contiene un'immagine in un formato riconosciuto.");

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// A load that fails leaves the document empty, as a failed read does.
bool refuse(QTextDocument *document, QString *error, const QString &text)
{
    document->clear();
    setError(error, text);
    return false;
}

// A picture name the document does not use yet.
QString freePictureName(const QTextDocument *document)
{
    // Counts up from 1 and returns the first name with no image resource: with xepict:i1 and
    // xepict:i2 present it gives xepict:i3. A name is taken only once addResource stores under it,
    // so each picture must be added before the next name is asked for.
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("xepict:i%1").arg(n);
        if (!document->resource(QTextDocument::ImageResource, QUrl(name)).isValid())
            return name;
    }
}

} // namespace

XeRichTextFile::Format XeRichTextFile::formatForOpen(const QString &path)
{
    // Only the last three characters count and no dot is needed, so "notes.ATX" gives Atx, while
    // "story.rtf" and a name with no extension give Rtf.
    const QString ext = path.right(3).toLower();
    if (ext == QLatin1String("atx"))
        return Atx;
    if (ext == QLatin1String("txt"))
        return PlainText;
    return Rtf;
}

XeRichTextFile::Format XeRichTextFile::formatForSave(const QString &path)
{
    const QString ext = XeUtility::GetExtension(path).toLower();
    if (ext == QLatin1String("atx"))
        return Atx;
    if (ext == QLatin1String("rtf"))
        return Rtf;
    return PlainText;
}

XeRichTextFile::Format XeRichTextFile::formatOfContent(const QByteArray &head)
{
    // Skips a UTF-8 byte-order mark, then spaces, tabs, CR and LF, before testing for the
    // five-byte signature; the xeatx marker may sit anywhere in the given bytes.
    qsizetype at = head.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < head.size() && (head.at(at) == ' ' || head.at(at) == '\t' || head.at(at) == '\r' || head.at(at) == '\n'))
        ++at;
    if (head.mid(at, 5) != "{\\rtf")
        return PlainText;
    return head.contains("{\\*\\xeatx") ? Atx : Rtf;
}

XeRichTextFile::Format XeRichTextFile::formatOfFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened as a regular file counts as plain text. Only the first 64 KiB
    // are examined, so a marker placed later is not seen.
    if (XeFileRead::openRegular(file) != XeFileRead::Status::Ok)
        return PlainText;
    // The version group follows the font and colour tables.
    return formatOfContent(file.read(64 * 1024));
}

bool XeRichTextFile::loadBytes(QTextDocument *document, const QByteArray &bytes, Format format, QString *error)
{
    if (format == PlainText) {
        // A plain text keeps its lines as paragraphs; CRLF and lone CR too.
        const bool undo = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);
        document->clear();
        QTextCursor cursor(document);
        // splitLines breaks the text at CRLF, CR and LF; joining the lines with LF and inserting
        // them once makes each line a block.
        cursor.insertText(XeTextCodec::splitLines(XeTextCodec::decode(bytes)).join(QLatin1Char('\n')));
        document->setUndoRedoEnabled(undo);
        document->setModified(false);
        return true;
    }
    XeRtfReader reader;
    // XeRtfReader::read empties the document at its start and again when parsing fails, so no
    // refuse call is needed here.
    if (!reader.read(bytes, document)) {
        setError(error, reader.errorString());
        return false;
    }
    return true;
}

bool XeRichTextFile::load(QTextDocument *document, const QString &path, Format format, QString *error)
{
    const XeFileRead::Result file = XeFileRead::read(path, XeRtfReader::Limits().maxInputBytes);
    if (!file.ok())
        return refuse(document, error, XeFileRead::ProblemText(file));
    return loadBytes(document, file.bytes, format, error);
}

bool XeRichTextFile::insert(QTextCursor &cursor, const QString &path, Format format, QString *error)
{
    QTextDocument part;
    if (!load(&part, path, format, error))
        return false;
    // Pictures live in the source document's resources: carry them over
    // under names that cannot clash with the target's own.
    QTextDocument *target = cursor.document();
    // Each image fragment gets a fresh name in the target. Its image and any kept original bytes
    // are copied across under that name, and the fragment's format is rewritten in the scratch
    // document before the whole document is copied in.
    QTextCursor walk(&part);
    for (QTextBlock b = part.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat f = fragment.charFormat().toImageFormat();
            const QUrl oldUrl(f.name());
            // Asked once per fragment, so a picture used twice in the source is copied twice under
            // two names.
            const QString name = freePictureName(target);
            target->addResource(QTextDocument::ImageResource, QUrl(name), part.resource(QTextDocument::ImageResource, oldUrl));
            const QVariant bytes = part.resource(QTextDocument::UserResource, XeRichFormat::pictureBytesUrl(f.name()));
            if (bytes.isValid())
                target->addResource(QTextDocument::UserResource, XeRichFormat::pictureBytesUrl(name), bytes);
            f.setName(name);
            walk.setPosition(fragment.position());
            walk.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            walk.setCharFormat(f);
        }
    }
    cursor.insertFragment(QTextDocumentFragment(&part));
    return true;
}

bool XeRichTextFile::insertPicture(QTextCursor &cursor, const QString &path, QString *error)
{
    const XeFileRead::Result file = XeFileRead::read(path, XeFileRead::kPictureBytes);
    if (!file.ok())
        return setError(error, XeFileRead::ProblemText(file)), false;
    const QByteArray &bytes = file.bytes;
    QImageReader reader;
    QBuffer buffer;
    buffer.setData(bytes);
    reader.setDevice(&buffer);
    const QByteArray kind = reader.format();
    const QSize size = reader.size();
    // A size the header does not give passes this test and is left to read(). A known size over
    // kPicturePixels is refused before any pixel memory is allocated. An empty format means no
    // image plugin recognised the bytes.
    if (kind.isEmpty() || (size.isValid() && qint64(size.width()) * size.height() > XeFileRead::kPicturePixels))
        return setError(error, kNoPicture), false;
    const QImage image = reader.read();
    if (image.isNull())
        return setError(error, kNoPicture), false;
    QTextDocument *document = cursor.document();
    const QString name = freePictureName(document);
    document->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(image.width());
    f.setHeight(image.height());
    // Only PNG and JPEG keep their file bytes and the kind and size properties; any other format
    // lives on only as the decoded QImage.
    if (kind == "png" || kind == "jpeg") {
        document->addResource(QTextDocument::UserResource, XeRichFormat::pictureBytesUrl(name), bytes);
        f.setProperty(XeRichFormat::PictureKind, QString::fromLatin1(kind));
        f.setProperty(XeRichFormat::PictureW, image.width());
        f.setProperty(XeRichFormat::PictureH, image.height());
    }
    cursor.insertImage(f);
    return true;
}

QByteArray XeRichTextFile::toBytes(const QTextDocument *document, Format format)
{
    if (format == PlainText) {
        QString text = document->toPlainText();
        // Soft line breaks become newlines, and the object replacement characters that stand for
        // pictures are dropped. One final newline is appended.
        text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
        text.remove(QChar(QChar::ObjectReplacementCharacter));
        return text.toUtf8() + '\n';
    }
    return XeRtfWriter::write(document, format == Atx ? XeRtfWriter::Flavor::Atx : XeRtfWriter::Flavor::Rtf);
}

bool XeRichTextFile::save(const QTextDocument *document, const QString &path, Format format, QString *error)
{
    if (!XeSaveFile::write(path, toBytes(document, format))) {
        setError(error, kWriteError);
        return false;
    }
    return true;
}
