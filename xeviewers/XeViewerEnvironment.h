#pragma once
// What a viewer needs from the program rather than from its window: the
// reader's language, the document's click sound and pointer, the colour
// hot words are drawn in and the page the window sits on.

#include <QColor>
#include <QSize>
#include <QString>

struct XeViewerEnvironment
{
    int Country = 0;             // language code for multilingual texts and files
    QString ButtonSound;         // played on a click on an active area (reader mode)
    QString ButtonPointer;       // pointer over active areas
    QColor HotWordColor;         // invalid: hot words keep the text's own colour
    QSize PagePixels;            // the document page
    QString SourceLocation;      // where the document's files come from (reader)
    int SourceMode = 0;          // XeDocSource::Mode

    bool operator==(const XeViewerEnvironment &) const = default;
};
