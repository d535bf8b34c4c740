/*
 * Keeps the one text being edited and the file behind it. Every change of text goes through
 * replaceText, which hands a fresh QTextDocument to the editor by textReplaced and retires the old
 * one. The caption alone tells whether anything is open and whether a file exists. New and open
 * first call AskSave, which may save through SaveText. Every save runs the plain-text check, a
 * writability check and then the backup writer, and only success clears the modified flag.
 */
#include "SwDocument.h"

#include "SwBackups.h"
#include "SwContext.h"
#include "XeColor.h"
#include "XeFileDialog.h"
#include "XeUtility.h"
#include "richtext/XeRichFormat.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <optional>

namespace {

// Message texts; \r parts their lines, as it does in fileError.
const QString kAskSave = QStringLiteral("Vuoi memorizzare i cambiamenti?");
const QString kSaveFailed = QStringLiteral("Non è possibile salvare il testo in questo file.");
const QString kPlainQuestion = QStringLiteral("Salvando il testo come solo testo andranno persi i caratteri, i "
                                              "paragrafi e le immagini.\rVuoi salvarlo comunque in questo formato?");

// The reason shown when CanWriteFile refuses a target: first a folder itself, then a missing
// parent folder, else a refused write.
QString whyUnwritable(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("è una cartella");
    if (!QFileInfo(info.absolutePath()).isDir())
        return QStringLiteral("la cartella non esiste");
    return QStringLiteral("scrittura non permessa");
}

} // namespace

SwDocument::SwDocument(SwContext &context, QObject *parent) : QObject(parent), mCtx(context), mText(freshText()) {}

SwDocument::~SwDocument() = default;

// The new text is a child of this object, so it is deleted with it at the latest; const_cast only
// lets this const helper be its parent.
QTextDocument *SwDocument::freshText() const
{
    auto *text = new QTextDocument(const_cast<SwDocument *>(this));
    text->setDefaultFont(mCtx.prefs.defaultFont());
    return text;
}

// With nothing open the text is never modified, whatever it holds; mText is a QPointer, so a
// deleted text also reads as unmodified.
bool SwDocument::isModified() const
{
    return isOpen() && mText && mText->isModified();
}

// Pairs of description and patterns, each ended by |; the first pair takes all three kinds.
QString SwDocument::openFilters()
{
    return QStringLiteral("Tutti i file|*.atx;*.rtf;*.txt|Testo Arvendo Scribewell (*.atx)|*.atx|"
                          "Rich Text Format (*.rtf)|*.rtf|Solo testo (*.txt)|*.txt|");
}

void SwDocument::setCaption(const QString &caption)
{
    if (caption == mCaption)
        return;
    mCaption = caption;
    emit captionChanged(caption);
}

void SwDocument::replaceText(QTextDocument *fresh, const QString &caption)
{
    QTextDocument *old = mText;
    // The flag and the undo history are cleared before textReplaced, so the editor gets a clean
    // text. The old text goes by deleteLater, so it outlives every receiver of the signal.
    // captionChanged comes last, and only when the caption differs.
    fresh->setModified(false);
    fresh->clearUndoRedoStacks();
    mText = fresh;
    const bool renamed = caption != mCaption;
    mCaption = caption;
    emit textReplaced(fresh);
    if (old)
        old->deleteLater();
    if (renamed)
        emit captionChanged(caption);
}

void SwDocument::fileError(const QString &path, const QString &text, const QString &reason)
{
    // For example path "a.atx", text T and reason R give "a.atx", a blank line, T and "(R)"; an
    // empty reason adds nothing.
    QString message = path + QStringLiteral("\r\r") + text;
    if (!reason.isEmpty())
        message += QStringLiteral("\r(") + reason + QStringLiteral(")");
    mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(), message);
}

bool SwDocument::AskSave()
{
    if (!isModified())
        return true;
    const Answer answer = mCtx.ui.ask(MessageIcon::Warning, mCtx.title(), kAskSave, MessageButtons::YesNoCancel, Answer::Yes);
    // Yes is the default answer; No leaves the changes unsaved and lets the caller go on.
    if (answer == Answer::Cancel)
        return false;
    if (answer == Answer::Yes)
        return Save();
    return true;
}

bool SwDocument::NewText(const QString &name)
{
    if (!AskSave())
        return false;
    QTextDocument *fresh = freshText();
    QTextCursor all(fresh);
    QTextCharFormat format;
    // Only the properties the preferred font sets are copied, and the family is set again from
    // fontName. Both the block and the caret take the format, so the first paragraph and the typed
    // text use it.
    format.setFont(mCtx.prefs.defaultFont(), QTextCharFormat::FontPropertiesSpecifiedOnly);
    format.setFontFamilies(QStringList{mCtx.prefs.fontName});
    all.setBlockCharFormat(format);
    all.setCharFormat(format);
    replaceText(fresh, name.isEmpty() ? kNewName : name);
    return true;
}

bool SwDocument::OpenText(const QString &path)
{
    if (!AskSave())
        return false;
    QString chosen = path;
    if (chosen.isEmpty()) {
        XeFileDialog dialog(mCtx.ui);
        dialog.SetTitle(QStringLiteral("Scegli il testo da aprire"));
        dialog.AddFilters(openFilters());
        if (!dialog.Show())
            return false;
        chosen = dialog.FileName();
    }
    // A name pattern is no file: nothing is loaded and the text stays.
    if (chosen.contains(QLatin1Char('*')) || chosen.contains(QLatin1Char('?')))
        return false;
    QTextDocument *fresh = freshText();
    QString error;
    // On failure the current text and caption stay as they were, and the unused document is freed
    // at once.
    if (!XeRichTextFile::load(fresh, chosen, XeRichTextFile::formatOfFile(chosen), &error)) {
        delete fresh;
        fileError(chosen, error);
        return false;
    }
    replaceText(fresh, chosen);
    emit fileUsed(chosen);
    return true;
}

bool SwDocument::isFormatted(const QTextDocument *text)
{
    std::optional<QTextCharFormat> first;
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat b = block.blockFormat();
        // Alignment counts only in its horizontal bits without AlignAbsolute, and anything past
        // AlignLeft is a format: AlignRight is one, but AlignLeft with AlignAbsolute is not.
        if ((b.alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute) & ~Qt::AlignLeft
            || XeRichFormat::border(b) != 0 || b.leftMargin() != 0 || b.rightMargin() != 0 || b.textIndent() != 0)
            return true;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat() || f.fontWeight() > QFont::Normal || f.fontItalic() || f.fontUnderline()
                || f.fontStrikeOut() || XeRichFormat::shadow(f) != 0 || XeRichFormat::raise(f) != 0
                || XeRichFormat::underline(f) != 0 || f.hasProperty(QTextFormat::ForegroundBrush))
                return true;
            // The first fragment's format is the yardstick for the whole text; an empty text has
            // no fragments, so with plain paragraphs it is not formatted.
            if (!first)
                first = f;
            else if (*first != f)
                return true;
        }
    }
    return false;
}

bool SwDocument::Save()
{
    // A text named "NuovoTesto.atx" passes an empty path, so the save dialog asks for a name.
    return SaveText(hasFile() ? mCaption : QString());
}

bool SwDocument::SaveText(const QString &path)
{
    if (!isOpen() || !mText)
        return false;
    QString target = path;
    if (target.isEmpty()) {
        XeFileDialog dialog(mCtx.ui);
        dialog.SetTitle(QStringLiteral("Scegli un nuovo nome per questo testo"));
        dialog.AddFilters(QStringLiteral("Testo Arvendo Scribewell (*.atx)|*.atx|Rich Text Format (*.rtf)|*.rtf|"
                                         "Solo testo (*.txt)|*.txt|"));
        dialog.SetDefaultName(hasFile() ? mCaption : kNewName);
        dialog.SetSaveMode(true);
        if (!dialog.Show())
            return false;
        target = dialog.FileName();
    }
    const XeRichTextFile::Format format = XeRichTextFile::formatForSave(target);
    // Asked only for plain text that isFormatted; any answer but Yes, the default No included,
    // stops the save.
    if (format == XeRichTextFile::PlainText && isFormatted(mText)
        && mCtx.ui.ask(MessageIcon::Question, mCtx.title(), target + QStringLiteral("\r\r") + kPlainQuestion,
                       MessageButtons::YesNo, Answer::No) != Answer::Yes)
        return false;
    if (!XeUtility::CanWriteFile(target)) {
        fileError(target, kSaveFailed, whyUnwritable(target));
        return false;
    }
    QString error;
    if (!SwBackups::save(target, XeRichTextFile::toBytes(mText, format), mCtx.prefs.backupLevel, &error)) {
        fileError(target, kSaveFailed, error);
        return false;
    }
    // The flag is cleared only after the write succeeds; a save under the same path emits no
    // fileUsed.
    mText->setModified(false);
    const bool renamed = target != mCaption;
    setCaption(target);
    if (renamed)
        emit fileUsed(target);
    return true;
}

void SwDocument::Close()
{
    // Changes are not asked about here: a caller that must keep them calls AskSave first.
    replaceText(freshText(), QString());
}
