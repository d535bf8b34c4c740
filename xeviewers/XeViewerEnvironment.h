#pragma once
// What a viewer needs from the program rather than from its window: the
// reader's language, the document's click sound and pointer, the colour
// hot words are drawn in, the page the window sits on and, in reader
// mode, the reader's sound control; the page's texts already read.

#include <QColor>
#include <QSize>
#include <QString>

class IXeSound;
class XeRichTextCache;

struct XeViewerEnvironment
{
    int Country = 0;             // language code for multilingual texts and files
    QString ButtonSound;         // played on a click on an active area (reader mode)
    QString ButtonPointer;       // pointer over active areas
    QColor HotWordColor;         // invalid: hot words keep the text's own colour
    QSize PagePixels;            // the document page
    QString SourceLocation;      // where the document's files come from (reader)
    int SourceMode = 0;          // XeDocSource::Mode
    IXeSound *Sound = nullptr;   // the reader's sound control (reader mode): click sounds play there
    XeRichTextCache *TextCache = nullptr;   // texts read before; none: text viewers read every time

    bool operator==(const XeViewerEnvironment &) const = default;
};
