/*
 * Load reads an ATX text into a held document, AnchorFor tags selections in that copy and marks it
 * pending, and Commit writes it back only when something is pending.
 */
#include "AnchorChoice.h"

#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"

#include <QFileInfo>
#include <QTextCursor>

bool AnchorChoice::Load(const QString &path)
{
    // State is reset first, so a failed load leaves nothing loaded or pending from an earlier
    // text.
    mDocument.clear();
    mPath = path;
    mLoaded = false;
    mPending = false;
    if (path.isEmpty()) {
        mMessage = QStringLiteral("Nessun testo inserito nel nodo");
        return false;
    }
    // The extension is compared without case, so "notes.ATX" passes.
    if (QFileInfo(path).suffix().compare(QLatin1String("atx"), Qt::CaseInsensitive) != 0) {
        mMessage = QStringLiteral("Testo non in formato ATX");
        return false;
    }
    QString error;
    if (!XeRichTextFile::load(&mDocument, path, XeRichTextFile::Atx, &error)) {
        mMessage = error;
        return false;
    }
    mMessage.clear();
    mLoaded = true;
    return true;
}

int AnchorChoice::AnchorFor(int start, int end)
{
    if (!mLoaded || end <= start)
        return 0;
    // Only the anchor at the selection's start is checked; a nonzero one is reused rather than
    // adding a second.
    if (const int existing = XeHotWords::anchorAt(&mDocument, start))
        return existing;
    const int number = XeHotWords::firstFreeAnchor(&mDocument);
    if (number == 0)
        return 0;
    QTextCursor selection(&mDocument);
    selection.setPosition(start);
    selection.setPosition(end, QTextCursor::KeepAnchor);
    if (!XeHotWords::setAnchor(selection, number))
        return 0;
    mPending = true;
    return number;
}

int AnchorChoice::AnchorStart(int number) const
{
    return XeHotWords::findAnchor(&mDocument, number).start;
}

int AnchorChoice::AnchorLength(int number) const
{
    return XeHotWords::findAnchor(&mDocument, number).length;
}

bool AnchorChoice::Commit(QString *error)
{
    if (!mPending)
        return true;
    // On failure mPending stays set, so a later Commit tries again.
    if (!XeRichTextFile::save(&mDocument, mPath, XeRichTextFile::Atx, error))
        return false;
    mPending = false;
    return true;
}
