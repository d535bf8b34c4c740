#pragma once
// The symbol dialog's grid (picSymbols): the 224 characters 32..255 of a
// font (Windows-1252), 28 to a row in 8 rows, neighbouring borders overlapping. A cell is
// chosen with the mouse or the arrow keys; a double click inserts it.

#include <QFont>
#include <QWidget>

class SwSymbolGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCells = 224;
    static constexpr int kColumns = 28;
    static constexpr int kFirstCode = 32;

    explicit SwSymbolGrid(QWidget *parent = nullptr);

    void setSymbolFont(const QFont &font);
    QFont symbolFont() const { return mFont; }
    int selected() const { return mSelected; }
    void select(int index);
    // The character of cell `index`: codes 32..255 as Windows-1252 has them
    // (the euro sign at 128), the way a text's ANSI font shows them.
    static QChar character(int index);
    // The cell's rectangle in the grid.
    QRect cellRect(int index) const;
    // Where an arrow key leads from `index`; `index` itself when nowhere.
    static int moved(int index, int key);

    QSize sizeHint() const override;

signals:
    void selectedChanged(int index);
    void activated(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int indexAt(const QPoint &point) const;

    QFont mFont;
    int mSelected = -1;
    int mCell = 20; // pixels, borders included
};
