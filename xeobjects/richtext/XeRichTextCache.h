#pragma once
// Texts read once for each version of their file: a page that shows the
// same texts again (a reader going back and forth between nodes) copies the
// text it read before instead of parsing the file again. A version is the
// file's path, modification time and size, so a file changed on disk is
// read again; a save through the suite, and the author's "reload", forget
// the file at once. Bounded: the texts used least recently go first.

#include "XeFileStamp.h"
#include "richtext/XeRichTextFile.h"

#include <QHash>
#include <QString>

#include <memory>

class QTextDocument;

class XeRichTextCache
{
public:
    XeRichTextCache();
    ~XeRichTextCache();
    XeRichTextCache(const XeRichTextCache &) = delete;
    XeRichTextCache &operator=(const XeRichTextCache &) = delete;

    // A new document holding the text of `path` as XeRichTextFile::load
    // reads it; nullptr with `error` (as load gives it) when the file cannot
    // be read. Failures are not kept: the next call tries the file again.
    std::unique_ptr<QTextDocument> Load(const QString &path, XeRichTextFile::Format format, QString *error = nullptr);
    void Forget(const QString &path);
    void Clear();
    int Count() const { return int(mTexts.size()); }

    // Files larger than this are read every time (a copy costs memory).
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    // At most this many texts, and at most kMaxTotalBytes of their files.
    static constexpr int kMaxTexts = 64;
    static constexpr qint64 kMaxTotalBytes = 32 * 1024 * 1024;

private:
    struct Text
    {
        XeFileStamp Stamp;
        XeRichTextFile::Format Format = XeRichTextFile::Rtf;
        std::shared_ptr<const QTextDocument> Document;
        quint64 LastUse = 0;
    };
    void makeRoomFor(qint64 bytes);

    QHash<QString, Text> mTexts;
    qint64 mTotalBytes = 0;
    quint64 mUses = 0;
};
