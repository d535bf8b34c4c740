#include "richtext/XeTextPages.h"

#include "richtext/XeRichFormat.h"
#include "richtext/XeRichTextPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

XeTextPages::XeTextPages(const QTextDocument &text, int frameWidth, int pageHeight)
    : mDocument(text.clone()),
      mPageWidth(XeRichFormat::twipsToPixels(qMax(frameWidth, 567))),
      mPageHeight(XeRichFormat::twipsToPixels(qMax(pageHeight, 567)))
{
    // The frame is the text's own area: the margins are the page's.
    mDocument->setDocumentMargin(0);
    mDocument->setPageSize(QSizeF(mPageWidth, mPageHeight));
}

XeTextPages::~XeTextPages() = default;

int XeTextPages::pageCount() const
{
    return qMax(1, mDocument->pageCount());
}

void XeTextPages::drawPage(QPainter *painter, int page, const QRectF &frame) const
{
    if (page < 0 || page >= pageCount())
        return;
    painter->save();
    painter->translate(frame.topLeft());
    const double scale = frame.width() / mPageWidth;
    painter->scale(scale, scale);
    const QRectF area(0, page * mPageHeight, mPageWidth, mPageHeight);
    painter->setClipRect(QRectF(0, 0, mPageWidth, mPageHeight));
    painter->translate(0, -area.top());
    XeRichTextPainter::draw(painter, mDocument.get(), area);
    painter->restore();
}
