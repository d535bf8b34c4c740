#pragma once
// Reads RTF (and ".atx", RTF with the suite's own ignorable groups) into a
// QTextDocument. Any byte string is safe to hand in: groups nest at most
// `maxDepth` deep, pictures are checked for size before they are decoded,
// and the work and memory grow only with the length of the input.

#include "XeFileRead.h"

#include <QByteArray>
#include <QString>

class QTextDocument;

class XeRtfReader
{
public:
    struct Limits {
        int maxDepth = 200;
        qint64 maxInputBytes = 512ll * 1024 * 1024;
        qint64 maxPictureBytes = 64ll * 1024 * 1024;
        qint64 maxPicturePixels = 32ll * 1024 * 1024;
    };

    XeRtfReader() = default;
    explicit XeRtfReader(const Limits &limits) : mLimits(limits) {}

    // Replaces the document's content; on failure the document is left empty
    // and errorString() says why (Italian, for the user).
    bool read(const QByteArray &rtf, QTextDocument *document);
    QString errorString() const { return mError; }
    // Byte offset where reading failed, -1 when it did not.
    qint64 errorOffset() const { return mErrorOffset; }

    // True when the bytes start like an RTF file.
    static bool looksLikeRtf(const QByteArray &bytes);
    // The refusal of an input above `Limits::maxInputBytes`.
    static QString tooLargeText() { return XeFileRead::TooLargeText(); }

private:
    Limits mLimits;
    QString mError;
    qint64 mErrorOffset = -1;
};
