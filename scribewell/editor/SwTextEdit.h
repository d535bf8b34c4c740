#pragma once
// The editor (ATX3h): a QTextEdit that draws the suite's borders, shadows
// and double underlines (XeRichTextPainter) around Qt's own drawing, and
// hands the editor's own keys, its pop-up menu and dropped files to the
// main window.

#include "SwCharFormat.h"

#include <QTextEdit>

class SwTextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit SwTextEdit(QWidget *parent = nullptr);

    // Wraps the text at the document's width, as it prints.
    void followDocumentWidth();

signals:
    // Ctrl+G, Ctrl+I, Ctrl+S: bold, italic, underline.
    void formatKeyPressed(SwCharFormat::Attribute attribute);
    // A right click, the caret already moved there: the format menu pops up.
    void formatMenuRequested(const QPoint &globalPosition);
    // The first file of a drop.
    void fileDropped(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
