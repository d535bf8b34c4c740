#pragma once
// The text an anchor link jumps into, as the link editor shows it: the text
// is read once, a selection gets its anchor when the link is stored, and the
// file is written only when the editor is confirmed - cancelling leaves it
// untouched.

#include <QString>
#include <QTextDocument>

class AnchorChoice
{
public:
    // Reads the text; false with Message() set when there is none to choose
    // in ("Nessun testo inserito nel nodo", "Testo non in formato ATX").
    bool Load(const QString &path);
    QString Message() const { return mMessage; }
    QString Path() const { return mPath; }
    QTextDocument *Document() { return &mDocument; }
    bool IsLoaded() const { return mLoaded; }

    // The anchor for the selection [start, end): the one it already carries,
    // or a new one tagged in the text held here. 0 without a selection or
    // when every anchor number is taken.
    int AnchorFor(int start, int end);
    // Where anchor `number` stands; length 0 when it is not in the text.
    int AnchorStart(int number) const;
    int AnchorLength(int number) const;

    // True when a new anchor waits to be written.
    bool IsPending() const { return mPending; }
    // Writes the text with its new anchors (as ATX); true when nothing was
    // pending or the save worked, else false with the message in `error`.
    bool Commit(QString *error = nullptr);

private:
    QTextDocument mDocument;
    QString mPath;
    QString mMessage;
    bool mLoaded = false;
    bool mPending = false;
};
