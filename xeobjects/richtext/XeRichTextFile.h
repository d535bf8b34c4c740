#pragma once
// Loads and saves a text in one of the three formats of the suite's texts:
// ".atx" (RTF with the suite's own groups), ".rtf" and ".txt".

#include <QString>

class QTextDocument;
class QTextCursor;

class XeRichTextFile
{
public:
    // The numbers are the editor's own format codes.
    enum Format { PlainText = 0, Atx = 2, Rtf = 3 };

    // Opening: "atx" Atx, "txt" PlainText, anything else RTF.
    static Format formatForOpen(const QString &path);
    // Saving and inserting: "atx", "rtf", "txt" in any case; anything else
    // plain text.
    static Format formatForSave(const QString &path);
    // What the bytes are, whatever the file is called: RTF ("{\rtf" after an
    // optional byte-order mark and blanks), ".atx" when its version group
    // follows, plain text otherwise.
    static Format formatOfContent(const QByteArray &head);
    // formatOfContent of the file's first bytes; plain text when unreadable.
    static Format formatOfFile(const QString &path);

    // Replaces the document's content. On failure the document is left empty
    // and `error` holds the Italian text for the user (without the path).
    static bool load(QTextDocument *document, const QString &path, Format format, QString *error = nullptr);
    static bool loadBytes(QTextDocument *document, const QByteArray &bytes, Format format, QString *error = nullptr);
    // Inserts a file's text at the cursor, as the editor's "insert text" does.
    static bool insert(QTextCursor &cursor, const QString &path, Format format, QString *error = nullptr);
    // Inserts the picture file at the cursor, its bytes kept when they are
    // PNG or JPEG. False (and `error`) when the file is no picture this
    // build can read.
    static bool insertPicture(QTextCursor &cursor, const QString &path, QString *error = nullptr);
    // Writes atomically: a failed save leaves the old file as it was.
    static bool save(const QTextDocument *document, const QString &path, Format format, QString *error = nullptr);
    static QByteArray toBytes(const QTextDocument *document, Format format);
};
