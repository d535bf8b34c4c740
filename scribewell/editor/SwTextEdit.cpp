/*
 * Extends QTextEdit with painting before and after its own, and turns some keys, the context menu
 * and file drops into signals. XeRichTextPainter draws paragraph decorations in document
 * coordinates, below and above the text Qt paints.
 */
#include "SwTextEdit.h"

#include "richtext/XeRichFormat.h"
#include "richtext/XeRichTextPainter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

namespace {

bool hasFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return true;
    return false;
}

} // namespace

SwTextEdit::SwTextEdit(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("ATX3h"));
    setAcceptRichText(true);
    setFrameShape(QFrame::NoFrame);
}

void SwTextEdit::followDocumentWidth()
{
    const double width = XeRichFormat::twipsToPixels(XeRichFormat::documentWidth(document()));
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    // documentMargin is added for both sides, so the text itself gets the whole document width.
    setLineWrapColumnOrWidth(qRound(width + 2 * document()->documentMargin()));
}

void SwTextEdit::paintEvent(QPaintEvent *event)
{
    // The scroll values turn viewport pixels into document coordinates; the clip is moved the same
    // way.
    const QPointF offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF clip = QRectF(event->rect()).translated(offset);
    {
        QPainter painter(viewport());
        painter.translate(-offset);
        XeRichTextPainter::drawBehind(&painter, document(), clip);
    }
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    painter.translate(-offset);
    XeRichTextPainter::drawOver(&painter, document(), clip);
}

void SwTextEdit::keyPressEvent(QKeyEvent *event)
{
    // Only Ctrl alone counts; Ctrl with Shift goes straight to QTextEdit. The three format keys
    // are consumed, so QTextEdit's own handling of them never runs.
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_G: emit formatKeyPressed(SwCharFormat::Attribute::Bold); return;
        case Qt::Key_I: emit formatKeyPressed(SwCharFormat::Attribute::Italic); return;
        case Qt::Key_S: emit formatKeyPressed(SwCharFormat::Attribute::Underline); return;
        case Qt::Key_Z:
            if (!document()->isUndoAvailable()) {
                QApplication::beep();
                return;
            }
            break;
        default: break;
        }
    }
    QTextEdit::keyPressEvent(event);
}

void SwTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // An existing selection is kept, and a keyboard-opened menu leaves the caret where it is.
    // QTextEdit's own menu never opens.
    if (!textCursor().hasSelection() && event->reason() == QContextMenuEvent::Mouse)
        setTextCursor(cursorForPosition(event->pos()));
    emit formatMenuRequested(event->globalPos());
}

void SwTextEdit::dragEnterEvent(QDragEnterEvent *event)
{
    if (hasFiles(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    QTextEdit::dragEnterEvent(event);
}

void SwTextEdit::dragMoveEvent(QDragMoveEvent *event)
{
    if (hasFiles(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    QTextEdit::dragMoveEvent(event);
}

void SwTextEdit::dropEvent(QDropEvent *event)
{
    if (!hasFiles(event->mimeData())) {
        QTextEdit::dropEvent(event);
        return;
    }
    event->acceptProposedAction();
    // Only the first local file is sent; any URL that is not a local file is skipped.
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile()) {
            emit fileDropped(url.toLocalFile());
            return;
        }
}
