#pragma once
// A read-only rich-text view that draws the text's own decorations
// (paragraph borders, shadows, double underlines) through the rich-text
// painter, as every other view of the suite's texts does.

#include <QTextEdit>

class XeRichTextView : public QTextEdit
{
    Q_OBJECT
public:
    explicit XeRichTextView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
