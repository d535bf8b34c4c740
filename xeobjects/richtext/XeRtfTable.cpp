/*
 * Collects one RTF table while it is read and builds it as a QTextTable once it ends. The reader
 * adds paragraphs with addParagraph, closes the open cell with endCell and the open row with
 * endRow, then calls insert. insert lays the cell edges of all rows onto one shared column grid,
 * joins horizontal merges into wide cells, grows vertically merged cells downward, and then fills
 * a new QTextTable. Wherever content from one cell is joined into another, paragraphs without runs
 * are dropped. insert empties mRows, so the same object can collect the next table.
 */
#include "richtext/XeRtfTable.h"

#include "richtext/XeRichFormat.h"

#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

using XeRichFormat::twipsToPixels;

namespace {

// Edges this close are one column edge: writers round widths differently.
constexpr int kRtfTableEdgeSlack = 20;
// The width of a cell that no \cellx describes.
constexpr int kRtfTableDefaultCellWidth = 1440;

// A cell as one row of RTF describes it, horizontal merges already joined.
struct RtfRowCell {
    // Edges are in twips, as \cellx gives them. A cell's left edge is the previous cell's right
    // edge; for the first cell it is the row's \trleft.
    int left = 0, right = 0;
    // Null when the row has more content cells than \cellx definitions.
    const XeRtfTable::CellDef *def = nullptr;
    std::vector<XeRtfTable::Paragraph> paragraphs;
};

// A cell of the finished grid.
struct RtfGridCell {
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    const XeRtfTable::CellDef *def = nullptr;
    // The row's \trgaph. It is -1 when the row has none, and rtfCellFormat clamps that to no
    // padding.
    int rowGap = -1;
    std::vector<XeRtfTable::Paragraph> paragraphs;
};

// Moves only paragraphs that have runs, so the empty paragraphs of a joined cell leave no blank
// lines behind. `from` keeps moved-from entries afterwards and is not read again.
void appendRtfCellContent(std::vector<XeRtfTable::Paragraph> &to, std::vector<XeRtfTable::Paragraph> &from)
{
    for (XeRtfTable::Paragraph &p : from)
        if (p.hasContent())
            to.push_back(std::move(p));
}

QTextTableCellFormat rtfCellFormat(const RtfGridCell &cell)
{
    QTextTableCellFormat f;
    // A grid position with no definition uses a default CellDef: no borders, no padding of its
    // own, no background and top alignment.
    static const XeRtfTable::CellDef none;
    const XeRtfTable::CellDef &def = cell.def ? *cell.def : none;
    const XeRtfTable::Border *b = def.borders;
    f.setLeftBorder(twipsToPixels(b[XeRtfTable::Left].width));
    f.setTopBorder(twipsToPixels(b[XeRtfTable::Top].width));
    f.setRightBorder(twipsToPixels(b[XeRtfTable::Right].width));
    f.setBottomBorder(twipsToPixels(b[XeRtfTable::Bottom].width));
    f.setLeftBorderStyle(b[XeRtfTable::Left].style);
    f.setTopBorderStyle(b[XeRtfTable::Top].style);
    f.setRightBorderStyle(b[XeRtfTable::Right].style);
    f.setBottomBorderStyle(b[XeRtfTable::Bottom].style);
    auto brush = [](const XeRtfTable::Border &border) {
        // A border that has no colour of its own is drawn black.
        return QBrush(border.color.isValid() ? border.color : QColor(Qt::black));
    };
    f.setLeftBorderBrush(brush(b[XeRtfTable::Left]));
    f.setTopBorderBrush(brush(b[XeRtfTable::Top]));
    f.setRightBorderBrush(brush(b[XeRtfTable::Right]));
    f.setBottomBorderBrush(brush(b[XeRtfTable::Bottom]));
    // Left and right padding fall back to the row's \trgaph, clamped at zero. With a gap of 108
    // and padding -1, both sides get 108 twips; with a gap of -1, qMax gives 0. Top and bottom
    // have no row value and stay 0 unless the cell sets them.
    auto padding = [&](int side) { return twipsToPixels(qMax(0, def.padding[side] >= 0 ? def.padding[side] : cell.rowGap)); };
    f.setLeftPadding(padding(XeRtfTable::Left));
    f.setTopPadding(def.padding[XeRtfTable::Top] >= 0 ? twipsToPixels(def.padding[XeRtfTable::Top]) : 0);
    f.setRightPadding(padding(XeRtfTable::Right));
    f.setBottomPadding(def.padding[XeRtfTable::Bottom] >= 0 ? twipsToPixels(def.padding[XeRtfTable::Bottom]) : 0);
    if (def.background.isValid())
        f.setBackground(def.background);
    // Only middle and bottom are set; top is the format's default.
    if (def.vAlign & Qt::AlignVCenter)
        f.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    else if (def.vAlign & Qt::AlignBottom)
        f.setVerticalAlignment(QTextCharFormat::AlignBottom);
    return f;
}

} // namespace

void XeRtfTable::insertParagraph(QTextCursor &cursor, const Paragraph &paragraph, bool reuseBlock)
{
    // With reuseBlock the block already exists, such as a fresh cell's only block, and only its
    // formats change.
    if (reuseBlock) {
        cursor.setBlockFormat(paragraph.block);
        // The first block of a table cell has the cell's format as its
        // character format: it keeps it.
        if (!cursor.currentTable() || cursor.currentTable()->cellAt(cursor).firstPosition() != cursor.block().position())
            cursor.setBlockCharFormat(paragraph.mark);
    } else {
        cursor.insertBlock(paragraph.block, paragraph.mark);
    }
    for (const Run &run : paragraph.runs) {
        if (run.isImage)
            cursor.insertImage(run.image);
        else
            cursor.insertText(run.text, run.format);
    }
}

void XeRtfTable::addParagraph(Paragraph paragraph)
{
    mCellParagraphs.push_back(std::move(paragraph));
}

void XeRtfTable::endCell()
{
    // Once a row holds MaxColumns cells, each further cell's content joins the last cell, keeping
    // only paragraphs that have runs.
    if (int(mCells.size()) >= MaxColumns)
        appendRtfCellContent(mCells.back(), mCellParagraphs);
    else
        mCells.push_back(std::move(mCellParagraphs));
    // Clearing after the move gives the next cell a known empty start.
    mCellParagraphs.clear();
}

void XeRtfTable::endRow(const RowDef &def)
{
    // Content still open when the row ends becomes its last cell. An open cell with no paragraphs
    // adds no cell.
    if (!mCellParagraphs.empty())
        endCell();
    if (mCells.empty())
        return;
    mRows.push_back(Row{def, std::move(mCells)});
    mCells.clear();
}

std::vector<XeRtfTable::Paragraph> XeRtfTable::takeLooseParagraphs()
{
    std::vector<Paragraph> loose = std::move(mCellParagraphs);
    mCellParagraphs.clear();
    return loose;
}

void XeRtfTable::insert(QTextCursor &cursor)
{
    if (mRows.empty())
        return;

    // Each row's cells with their edges, horizontal merges joined.
    std::vector<std::vector<RtfRowCell>> rows;
    std::vector<int> edges;
    rows.reserve(mRows.size());
    for (Row &row : mRows) {
        std::vector<RtfRowCell> cells;
        // A row may define more cells than it filled, or fill more than it defined. Taking the
        // larger count keeps both: missing content is empty, and a missing definition is null.
        const size_t count = std::max(row.def.cells.size(), row.cells.size());
        int previous = row.def.left;
        for (size_t i = 0; i < count; ++i) {
            const CellDef *def = i < row.def.cells.size() ? &row.def.cells[i] : nullptr;
            // Edges only grow: a cell that ends before it starts gets a
            // width of its own.
            const int right = def && def->right > previous ? def->right : previous + kRtfTableDefaultCellWidth;
            std::vector<Paragraph> paragraphs;
            if (i < row.cells.size())
                paragraphs = std::move(row.cells[i]);
            // A MergeNext cell widens the cell before it to its own right edge and hands over its
            // content. A MergeNext first cell has nothing to join, so it stands alone.
            if (def && def->hMerge == MergeNext && !cells.empty()) {
                cells.back().right = right;
                appendRtfCellContent(cells.back().paragraphs, paragraphs);
            } else {
                cells.push_back(RtfRowCell{previous, right, def, std::move(paragraphs)});
            }
            previous = right;
        }
        // Edges that only merged cells had are no column edges.
        for (const RtfRowCell &cell : cells) {
            edges.push_back(cell.left);
            edges.push_back(cell.right);
        }
        rows.push_back(std::move(cells));
    }
    // Sorted edges within kRtfTableEdgeSlack of the last kept edge collapse into it: 0, 2000,
    // 2010, 4000 give the grid 0, 2000, 4000. The test is against the kept edge, so 0, 15, 30 give
    // 0, 30.
    std::sort(edges.begin(), edges.end());
    std::vector<int> grid;
    for (int e : edges)
        if (grid.empty() || e - grid.back() > kRtfTableEdgeSlack)
            grid.push_back(e);
    // Rows whose edges do not line up at all: one column per cell instead,
    // sized by the first row.
    const bool byEdges = grid.size() >= 2 && int(grid.size()) - 1 <= MaxColumns;
    // When the edges are unusable, the widest row sets the column count, capped at MaxColumns and
    // never below 1.
    int columns = 1;
    if (byEdges) {
        columns = qMax(1, int(grid.size()) - 1);
    } else {
        for (const auto &cells : rows)
            columns = qMax(columns, qMin(MaxColumns, int(cells.size())));
    }
    // Index of the first grid edge not below the edge minus the slack. With grid 0, 2000, 4000,
    // edge 2010 gives column 1 and edge 4000 gives 2.
    auto columnAt = [&](int edge) {
        return int(std::lower_bound(grid.begin(), grid.end(), edge - kRtfTableEdgeSlack) - grid.begin());
    };

    // Cells on the grid; vertical merges grow the cell above.
    std::vector<RtfGridCell> placed;
    std::vector<int> above(size_t(columns), -1); // per column: the placed cell a vertical merge may continue
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<int> next(size_t(columns), -1);
        int used = 0; // columns already taken in this row
        for (size_t i = 0; i < rows[r].size(); ++i) {
            RtfRowCell &cell = rows[r][i];
            // A cell never starts before the columns its row has already used, so cells stay in
            // order even where edges overlap. Without edges, each cell takes the next single
            // column.
            int first = byEdges ? qMax(used, columnAt(cell.left)) : used;
            int last = byEdges ? qMin(columns, columnAt(cell.right)) : used + 1;
            // A cell whose two edges map to the same column still takes one column.
            if (last <= first)
                last = first + 1;
            if (last > columns) {
                // No room left in the row: the content joins the cell before.
                if (!placed.empty()) {
                    // placed.back() is the cell placed most recently, which is in an earlier row
                    // if this row has placed nothing yet.
                    appendRtfCellContent(placed.back().paragraphs, cell.paragraphs);
                    continue;
                }
                // Only when nothing at all is placed does the cell go into the last column.
                first = columns - 1;
                last = columns;
            }
            const int continued = above[size_t(first)];
            // A MergeNext cell continues the cell above only when that cell starts in the same
            // column, ends at the same column and reaches down to the row just before. Otherwise
            // it becomes a cell of its own.
            if (cell.def && cell.def->vMerge == MergeNext && continued >= 0
                && placed[size_t(continued)].column + placed[size_t(continued)].columnSpan == last
                && placed[size_t(continued)].row + placed[size_t(continued)].rowSpan == int(r)) {
                RtfGridCell &top = placed[size_t(continued)];
                ++top.rowSpan;
                appendRtfCellContent(top.paragraphs, cell.paragraphs);
                next[size_t(first)] = continued;
            } else {
                placed.push_back(RtfGridCell{int(r), first, 1, last - first, cell.def, mRows[r].def.gap, std::move(cell.paragraphs)});
                // A MergeFirst cell and an unmatched MergeNext cell can each be continued by the
                // row below.
                if (cell.def && cell.def->vMerge != NoMerge)
                    next[size_t(first)] = int(placed.size()) - 1;
            }
            used = last;
        }
        // Only cells of the row just placed can be continued, so a row without the merge ends the
        // span.
        above = std::move(next);
    }

    // Table-wide properties come from the first row only.
    const RowDef &firstDef = mRows.front().def;
    QTextTableFormat format;
    format.setBorderCollapse(true);
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    if (firstDef.left > 0)
        format.setLeftMargin(twipsToPixels(firstDef.left));
    format.setAlignment(firstDef.align);
    // With edges, each width is a grid gap: grid 0, 2000, 4000 gives two columns of 2000 twips.
    // Without edges, widths come from the first row's cells, and columns past them get 1440.
    QList<QTextLength> widths;
    for (int c = 0; c < columns; ++c) {
        int width = kRtfTableDefaultCellWidth;
        if (byEdges) {
            width = grid[size_t(c) + 1] - grid[size_t(c)];
        } else if (size_t(c) < rows.front().size()) {
            width = rows.front()[size_t(c)].right - rows.front()[size_t(c)].left;
        }
        widths.append(QTextLength(QTextLength::FixedLength, twipsToPixels(width)));
    }
    format.setColumnWidthConstraints(widths);

    QTextTable *table = cursor.insertTable(int(mRows.size()), columns, format);
    // Formats first: a cell's format carries its span, so merging comes after.
    for (int r = 0; r < table->rows(); ++r)
        for (int c = 0; c < table->columns(); ++c)
            table->cellAt(r, c).setFormat(rtfCellFormat(RtfGridCell{r, c, 1, 1, nullptr, mRows[size_t(r)].def.gap, {}}));
    // Every grid position already got a default format carrying its row's gap, so positions that
    // no placed cell reaches keep the row's padding. Placed cells now get their own formats.
    for (const RtfGridCell &cell : placed)
        table->cellAt(cell.row, cell.column).setFormat(rtfCellFormat(cell));
    for (const RtfGridCell &cell : placed)
        if (cell.rowSpan > 1 || cell.columnSpan > 1)
            table->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
    // The first paragraph goes into the cell's existing block and the rest into new blocks. A cell
    // with no paragraphs keeps its one empty block.
    for (const RtfGridCell &cell : placed) {
        QTextCursor at = table->cellAt(cell.row, cell.column).firstCursorPosition();
        bool reuse = true;
        for (const Paragraph &p : cell.paragraphs) {
            insertParagraph(at, p, reuse);
            reuse = false;
        }
    }

    // lastCursorPosition is inside the table's last cell; NextBlock moves to the block that
    // QTextDocument keeps after a table.
    cursor = table->lastCursorPosition();
    cursor.movePosition(QTextCursor::NextBlock);
    // Only the finished rows are dropped. An open row in mCells or an open cell in mCellParagraphs
    // is left as it is.
    mRows.clear();
}
