/*
 * Find helpers without widgets: proposal seeds the dialog from the selection, startPosition turns
 * the selection and state into a start point, and search runs QTextDocument::find from there.
 */
#include "SwFind.h"

#include <QTextCursor>
#include <QTextDocument>

QString SwFind::proposal(const QTextCursor &selection)
{
    const QString text = selection.selectedText();
    // selectedText marks paragraph breaks with U+2029, so a selection that spans paragraphs is not
    // proposed.
    if (text.isEmpty() || text.size() > 29 || text.contains(QChar::ParagraphSeparator))
        return {};
    return text;
}

int SwFind::search(const QTextCursor &in, const SwFindState &state, int from)
{
    QTextDocument *document = in.document();
    if (state.text.isEmpty() || !document)
        return -1;
    QTextDocument::FindFlags flags;
    if (state.matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (!state.forward)
        flags |= QTextDocument::FindBackward;
    // A text "abc" has a characterCount of 4 with its closing paragraph, so from is held within
    // 0..3.
    const int last = document->characterCount() - 1;
    const QTextCursor hit = document->find(state.text, qBound(0, from, last), flags);
    return hit.isNull() ? -1 : hit.selectionStart();
}

int SwFind::startPosition(const QTextCursor &selection, const SwFindState &state, bool again, bool fromStart)
{
    if (fromStart)
        return state.forward ? 0 : selection.document()->characterCount() - 1;
    const int start = selection.selectionStart();
    // Backward, a match must begin before the selection: the current match
    // is passed over.
    if (!state.forward)
        return start;
    // With a match selected at 5..8, again gives 6, so the next forward search does not find the
    // same match at 5.
    return again ? start + 1 : start;
}
