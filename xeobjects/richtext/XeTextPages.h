#pragma once
// A text laid out in pages: a frame `frameWidth` wide and `pageHeight`
// high (twips), page breaks honoured, no line cut between two pages.
// Pages are drawn with XeRichTextPainter, the code that draws the editor,
// so a preview and a printed page show what the editor shows (borders,
// shadows, double underlines). The layout is at screen size (15 twips to
// the pixel); a painter on a denser device is scaled by drawPage.

#include <QRectF>

#include <memory>

class QPainter;
class QTextDocument;

class XeTextPages
{
public:
    XeTextPages(const QTextDocument &text, int frameWidth, int pageHeight);
    ~XeTextPages();

    int pageCount() const;
    // Page `page` (from 0) with its frame's top left at `frame`'s top left,
    // scaled so that the frame is frame.width() device pixels wide. Pages
    // outside the text draw nothing.
    void drawPage(QPainter *painter, int page, const QRectF &frame) const;

private:
    std::unique_ptr<QTextDocument> mDocument;
    double mPageWidth = 0; // pixels at screen size
    double mPageHeight = 0;
};
