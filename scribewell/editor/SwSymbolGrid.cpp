/*
 * Draws and drives a grid of 224 character cells, each 20 pixels square, whose shared borders make
 * them step by 19. Mouse presses and arrow keys both go through select, which repaints, takes the
 * focus and emits selectedChanged only when the cell really changes. A double click also emits
 * activated. Nothing is selected until the first click, and until then the arrow keys go to
 * QWidget.
 */
#include "SwSymbolGrid.h"

#include "XeTextCodec.h"

#include <QKeyEvent>
#include <QPainter>

QChar SwSymbolGrid::character(int index)
{
    // The byte is clamped to the codes 32..255. When decoding yields nothing, the code itself
    // becomes the character.
    const QString decoded = XeTextCodec::decodeWindows1252(QByteArray(1, char(kFirstCode + qBound(0, index, kCells - 1))));
    return decoded.isEmpty() ? QChar(kFirstCode + index) : decoded.at(0);
}

SwSymbolGrid::SwSymbolGrid(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picSymbols"));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void SwSymbolGrid::setSymbolFont(const QFont &font)
{
    mFont = font;
    mFont.setPointSize(10);
    update();
}

QSize SwSymbolGrid::sizeHint() const
{
    // The grid is 28 × 19 + 1 = 533 pixels wide and 8 × 19 + 1 = 153 pixels high, the last border
    // included.
    return {kColumns * (mCell - 1) + 1, kCells / kColumns * (mCell - 1) + 1};
}

QRect SwSymbolGrid::cellRect(int index) const
{
    const int step = mCell - 1;
    // Cell 29 is at column 1, row 1, giving (19, 19, 20, 20); its left and top edges lie on the
    // borders of cells 28 and 1.
    return {(index % kColumns) * step, (index / kColumns) * step, mCell, mCell};
}

int SwSymbolGrid::indexAt(const QPoint &point) const
{
    const int step = mCell - 1;
    if (point.x() < 0 || point.y() < 0)
        return -1;
    const int column = point.x() / step;
    const int row = point.y() / step;
    const int index = row * kColumns + column;
    // Point (40, 20) gives column 2, row 1, which is cell 30. The column check stops a point right
    // of the last column from wrapping into the next row.
    return column < kColumns && index < kCells ? index : -1;
}

int SwSymbolGrid::moved(int index, int key)
{
    switch (key) {
    case Qt::Key_Left: return index > 0 ? index - 1 : index;
    case Qt::Key_Up: return index >= kColumns ? index - kColumns : index;
    case Qt::Key_Right: return index <= kCells - 2 ? index + 1 : index;
    // Left and Right run on across row ends, so 28 goes to 27. Up and Down stop at the top and
    // bottom rows.
    case Qt::Key_Down: return index <= kCells - 1 - kColumns ? index + kColumns : index;
    default: return index;
    }
}

void SwSymbolGrid::select(int index)
{
    if (index < 0 || index >= kCells || index == mSelected)
        return;
    mSelected = index;
    update();
    setFocus();
    emit selectedChanged(index);
}

void SwSymbolGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(mFont);
    for (int index = 0; index < kCells; ++index) {
        const QRect cell = cellRect(index);
        const bool chosen = index == mSelected;
        painter.fillRect(cell.adjusted(1, 1, -1, -1), chosen ? palette().highlight() : QBrush(Qt::white));
        painter.setPen(Qt::black);
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        painter.setPen(chosen ? palette().highlightedText().color() : QColor(Qt::black));
        painter.drawText(cell, Qt::AlignCenter, QString(character(index)));
    }
}

void SwSymbolGrid::mousePressEvent(QMouseEvent *event)
{
    const int index = indexAt(event->position().toPoint());
    if (index >= 0)
        select(index);
}

void SwSymbolGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const int index = indexAt(event->position().toPoint());
    if (index >= 0) {
        select(index);
        emit activated(index);
    }
}

void SwSymbolGrid::keyPressEvent(QKeyEvent *event)
{
    if (mSelected < 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int next = moved(mSelected, event->key());
    // Arrow keys are consumed even at an edge, where select ignores the unchanged cell. Other keys
    // go on to QWidget.
    if (next == mSelected && event->key() != Qt::Key_Left && event->key() != Qt::Key_Right
        && event->key() != Qt::Key_Up && event->key() != Qt::Key_Down) {
        QWidget::keyPressEvent(event);
        return;
    }
    select(next);
}
