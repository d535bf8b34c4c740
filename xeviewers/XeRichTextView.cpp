/*
 * Paints the text in three layers on the viewport: the painter's decorations behind, the text
 * itself through QTextEdit, then the decorations over it.
 */
#include "XeRichTextView.h"

#include "richtext/XeRichTextPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

XeRichTextView::XeRichTextView(QWidget *parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
}

void XeRichTextView::paintEvent(QPaintEvent *event)
{
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    // The damaged viewport area moved into document coordinates; scrolled down 100 pixels, a
    // viewport rectangle at y 0 becomes y 100.
    const QRectF clip = QRectF(event->rect()).translated(-offset);
    {
        QPainter behind(viewport());
        behind.translate(offset);
        XeRichTextPainter::drawBehind(&behind, document(), clip);
    }
    QTextEdit::paintEvent(event);
    QPainter over(viewport());
    over.translate(offset);
    XeRichTextPainter::drawOver(&over, document(), clip);
}
