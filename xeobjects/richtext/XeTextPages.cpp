#include "richtext/XeTextPages.h"

#include "richtext/XeRichFormat.h"
#include "richtext/XeRichTextPainter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace {

// Room round each page's frame, as the editor has round its text: a
// border or shadow drawn just outside the lines stays on its own page.
constexpr double kRoom = 4;

} // namespace

XeTextPages::XeTextPages(const QTextDocument &text, int frameWidth, int pageHeight)
    : mDocument(text.clone()),
      mPageWidth(XeRichFormat::twipsToPixels(qMax(frameWidth, 567))),
      mPageHeight(XeRichFormat::twipsToPixels(qMax(pageHeight, 567)))
{
    mDocument->setDocumentMargin(kRoom);
    mDocument->setPageSize(QSizeF(mPageWidth + 2 * kRoom, mPageHeight + 2 * kRoom));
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
    // The page with its room, placed so that its text starts at the frame's corner.
    const QSizeF paged = mDocument->pageSize();
    const QRectF area(0, page * paged.height(), paged.width(), paged.height());
    painter->translate(-kRoom, -kRoom);
    painter->setClipRect(QRectF(QPointF(0, 0), paged));
    painter->translate(0, -area.top());
    XeRichTextPainter::draw(painter, mDocument.get(), area);
    painter->restore();
}
