#pragma once
// One table as the RTF reader meets it, row by row, and its making into a
// QTextTable once the table is over. RTF gives every row its own cell edges;
// the table's columns are the edges of all its rows together, so that a
// cell spanning several of them (a horizontal merge) becomes a merged cell.
// Nothing read is dropped: content past the column limit, or in cells merged
// away, joins the cell next to it.

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextImageFormat>
#include <QTextTableFormat>

#include <vector>

class QTextCursor;
class QTextTable;

class XeRtfTable
{
public:
    // Cells a row may have (RTF's own limit is 63); the rest of a wider row
    // joins its last cell.
    static constexpr int MaxColumns = 63;

    struct Run {
        QString text;
        QTextCharFormat format;
        bool isImage = false;
        QTextImageFormat image;
    };

    struct Paragraph {
        QTextBlockFormat block;
        QTextCharFormat mark;
        std::vector<Run> runs;
        bool hasContent() const { return !runs.empty(); }
    };

    struct Border {
        int width = 0; // twips
        QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_None;
        QColor color;
    };

    enum Side { Left, Top, Right, Bottom };
    enum Merge { NoMerge, MergeFirst, MergeNext };

    struct CellDef {
        int right = 0; // \cellx, twips from the margin
        Merge hMerge = NoMerge, vMerge = NoMerge;
        Border borders[4];
        int padding[4] = {-1, -1, -1, -1}; // twips, -1 = the row's
        QColor background;
        Qt::Alignment vAlign = Qt::AlignTop;
    };

    struct RowDef {
        int left = 0;  // \trleft
        int gap = -1;  // \trgaph, the cell padding unless a cell says otherwise
        Qt::Alignment align = Qt::AlignLeft;
        std::vector<CellDef> cells;
    };

    // Puts one paragraph at the cursor: in the cursor's block when
    // `reuseBlock`, else in a new block after it.
    static void insertParagraph(QTextCursor &cursor, const Paragraph &paragraph, bool reuseBlock);

    bool isEmpty() const { return mRows.empty(); }
    bool rowHasCells() const { return !mCells.empty(); }

    void addParagraph(Paragraph paragraph);
    void endCell();
    // Ends the open row with the definition in force; a row with no cell
    // has nothing to keep and is dropped.
    void endRow(const RowDef &def);
    // Paragraphs marked as in a table that no cell took (no \cell ever
    // came); the reader shows them as ordinary paragraphs.
    std::vector<Paragraph> takeLooseParagraphs();

    // Makes the rows read so far into a table at the cursor, leaves the
    // cursor in the empty block after it and starts afresh. Nothing
    // happens when there are no rows.
    void insert(QTextCursor &cursor);

private:
    struct Row {
        RowDef def;
        std::vector<std::vector<Paragraph>> cells;
    };

    std::vector<Row> mRows;
    std::vector<std::vector<Paragraph>> mCells;  // the open row's ended cells
    std::vector<Paragraph> mCellParagraphs;      // the open cell
};
