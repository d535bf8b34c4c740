#pragma once
// Writes a QTextDocument as RTF, or as ".atx": the same RTF plus the suite's
// own ignorable groups ({\*\xe...}) for hot words, anchors and the exact
// border, shadow and underline values, so that an ".atx" file reads back
// with nothing lost and any word processor still opens it.

#include <QByteArray>

class QTextDocument;

class XeRtfWriter
{
public:
    enum class Flavor { Rtf, Atx };

    static QByteArray write(const QTextDocument *document, Flavor flavor = Flavor::Rtf);
};
