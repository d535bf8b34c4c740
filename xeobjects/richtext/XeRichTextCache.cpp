/*
 * Keeps one parsed QTextDocument per path and hands out clones of it. Load compares the file's
 * current stamp and the requested format with the kept entry and drops a stale one. On a miss it
 * reads through XeRichTextFile::load and keeps a clone. mTotalBytes sums the file sizes of the
 * kept entries and mUses counts accesses, so every erase subtracts the entry's size, and
 * makeRoomFor evicts by the lowest LastUse.
 */
#include "richtext/XeRichTextCache.h"

#include <QTextDocument>

XeRichTextCache::XeRichTextCache() = default;
XeRichTextCache::~XeRichTextCache() = default;

std::unique_ptr<QTextDocument> XeRichTextCache::Load(const QString &path, XeRichTextFile::Format format, QString *error)
{
    const XeFileStamp stamp = XeFileStamp::Of(path);
    auto it = mTexts.find(path);
    // A changed stamp or a different requested format makes the kept text stale, so it is dropped
    // and the file is read again.
    if (it != mTexts.end() && (it->Stamp != stamp || it->Format != format)) {
        mTotalBytes -= it->Stamp.Size;
        mTexts.erase(it);
        it = mTexts.end();
    }
    if (it != mTexts.end()) {
        it->LastUse = ++mUses;
        std::unique_ptr<QTextDocument> copy(it->Document->clone());
        copy->setModified(false);
        return copy;
    }

    auto read = std::make_unique<QTextDocument>();
    if (!XeRichTextFile::load(read.get(), path, format, error))
        return nullptr;
    // Kept only when the file did not change while it was being read.
    if (stamp.Size > kMaxFileBytes || XeFileStamp::Of(path) != stamp)
        return read;
    makeRoomFor(stamp.Size);
    Text &text = mTexts[path];
    text.Stamp = stamp;
    text.Format = format;
    text.Document.reset(read->clone());
    text.LastUse = ++mUses;
    mTotalBytes += stamp.Size;
    return read;
}

void XeRichTextCache::makeRoomFor(qint64 bytes)
{
    // Runs before each insertion and evicts the least recently used entry until one more text fits
    // under both the count limit and the byte limit.
    while (!mTexts.isEmpty() && (mTexts.size() >= kMaxTexts || mTotalBytes + bytes > kMaxTotalBytes)) {
        auto oldest = mTexts.begin();
        for (auto it = mTexts.begin(); it != mTexts.end(); ++it)
            if (it->LastUse < oldest->LastUse)
                oldest = it;
        mTotalBytes -= oldest->Stamp.Size;
        mTexts.erase(oldest);
    }
}

void XeRichTextCache::Forget(const QString &path)
{
    if (const auto it = mTexts.constFind(path); it != mTexts.constEnd()) {
        mTotalBytes -= it->Stamp.Size;
        mTexts.erase(it);
    }
}

void XeRichTextCache::Clear()
{
    mTexts.clear();
    mTotalBytes = 0;
}
