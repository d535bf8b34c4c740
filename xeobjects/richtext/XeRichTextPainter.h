#pragma once
// Draws what QTextDocument does not draw by itself: paragraph borders and
// their shadow, the two-colour character shadow and the second line of a
// double underline. Text windows, the editor, printing and previews all
// draw through here, so they show the same thing.

#include <QRectF>

class QPainter;
class QTextDocument;

class XeRichTextPainter
{
public:
    // The whole text at the painter's origin: decorations behind the text,
    // the text, decorations over it. `clip` limits the work when not null.
    static void draw(QPainter *painter, QTextDocument *document, const QRectF &clip = QRectF());

    // The two halves, for views that let QTextDocument draw the text itself
    // (both in document coordinates).
    static void drawBehind(QPainter *painter, QTextDocument *document, const QRectF &clip = QRectF());
    static void drawOver(QPainter *painter, QTextDocument *document, const QRectF &clip = QRectF());
};
