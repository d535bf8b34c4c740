#pragma once
// The paragraph attributes of a selection as the ruler and the paragraph
// dialog read and change them, in twips: spacing, line spacing, indents,
// the packed border, tab stops, and the document's default tab step. A
// value that differs between the selected paragraphs reads as MixedIndent
// (spacing and indents) or Mixed (line spacing and border); with no
// selection the paragraph at the caret is read.
//
// Line spacing is the least height of a line (0: as the font needs).

#include <QList>

class QTextCursor;
class QTextDocument;

namespace XeParagraphFormat {

constexpr int MixedIndent = -32000;
constexpr int Mixed = -4096;

enum class Attribute { SpaceBefore, SpaceAfter, LineSpacing, LeftIndent, RightIndent, FirstLineIndent, Border };

// The value that stands for "not the same over the selection".
int mixedValue(Attribute attribute);

int value(const QTextCursor &cursor, Attribute attribute);
// False (and nothing changes) for a value the paragraph cannot take: a
// negative spacing or indent (only the first-line indent may be negative).
bool setValue(QTextCursor &cursor, Attribute attribute, int value);

// Tab stops of the paragraph at the caret (the first selected one).
// Kind: 0 left, 1 centred, 2 right.
struct Tab {
    int position = 0;
    int kind = 0;
    bool operator==(const Tab &) const = default;
};
QList<Tab> tabs(const QTextCursor &cursor);
// Adds a stop at `position` to every selected paragraph (a stop already
// there changes kind).
void addTab(QTextCursor &cursor, int position, int kind);
// Removes from every selected paragraph the stop nearest `position` within
// `tolerance` twips; false when there is none.
bool removeTab(QTextCursor &cursor, int position, int tolerance);

// The default tab step of the document, in twips.
int tabStep(const QTextDocument *document);
void setTabStep(QTextDocument *document, int twips);

} // namespace XeParagraphFormat
