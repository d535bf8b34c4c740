/*
 * Shows a formatted text file in a rich text view, choosing the reader's language variant, with
 * hot words, anchors, scroll bars and an optional transparent background. Load reads the file
 * again only when the window, the variant or, for an unedited text, the file's stamp has changed.
 * readText goes through the page's text cache when there is one, and install swaps the new
 * document into the view. Scroll positions are kept as pending values and applied at once, after
 * the next event-loop pass and on show, until a mouse press hands scrolling to the reader. Mouse
 * events on the viewport are filtered to find the hot word under the pointer and to emit
 * ButtonClick on release.
 */
#include "XeWinText.h"

#include "XeWindowEffect.h"

#include <QPointer>

#include "XeLanguage.h"
#include "XeRichTextView.h"
#include "XeWindow.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextCache.h"
#include "richtext/XeRichTextFile.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextDocument>
#include <QTimer>

XeWinText::XeWinText(QWidget *parent) : XeWinBase(parent)
{
    setObjectName(QStringLiteral("xewText"));
    mView = new XeRichTextView(this);
    mView->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The viewport is watched so that eventFilter sees clicks and moves on the text itself.
    WatchMouse(mView->viewport());
    LayoutContent();
    DisplayScrollBars();
}

int XeWinText::Kind() const
{
    return XeWindow::Text;
}

QTextDocument *XeWinText::Document() const
{
    return mView->document();
}

QString XeWinText::LanguageFile(const QString &fileName, int country)
{
    const QString localized = XeLanguage::LocalizedFile(fileName, country);
    // The variant is used only when its name differs from the window's file and it exists as a
    // file; otherwise the window's own file is read.
    return localized != fileName && QFileInfo(localized).isFile() ? localized : fileName;
}

bool XeWinText::Load(const XeWindow &window)
{
    TakeFrame(window);
    // When AnotherWindow reports a different window, the last clicked hot word and the cursor
    // position are reset.
    if (AnotherWindow()) {
        mLastHotWord = 0;
        mView->setTextCursor(QTextCursor(Document()));
    }
    mScrollBars = window.ScrollBars;
    bool loaded = true;
    const QString file = LanguageFile(window.FileName, Environment().Country);
    // A text shown again is read again when its file changed meanwhile
    // (unless the author has edits of it here that are not saved yet).
    const XeFileStamp stamp = XeFileStamp::Of(file);
    if (NeedsLoading(window.FileName) || file != mSourceFile || (!Modified() && stamp != mSourceStamp)) {
        QString error;
        // Cleared first so that a failed read leaves no source file for Save to write over.
        mSourceFile.clear();
        if (std::unique_ptr<QTextDocument> text = readText(file, &error)) {
            install(std::move(text));
            SetLoadedFile(window.FileName);
            mSourceFile = file;
            mSourceStamp = stamp;
        } else {
            // On failure the old text is not kept on show and Load returns false, though the
            // scroll, hot-word colour and background steps below still run.
            Document()->clear();
            SetLoadedFile(QString());
            ReportFile(file, error);
            loaded = false;
        }
        // A text just read, or just cleared, counts as unedited.
        Document()->setModified(false);
    }
    SetScrollValues(window.ScrollHValue, window.ScrollVValue);
    ColourHotWords();
    DisplayScrollBars();
    applyBackground();
    return loaded;
}

std::unique_ptr<QTextDocument> XeWinText::readText(const QString &path, QString *error) const
{
    const XeRichTextFile::Format format = XeRichTextFile::formatForOpen(path);
    // With a page cache the document comes from the cache; otherwise it is read directly in the
    // format formatForOpen picks for the path.
    if (XeRichTextCache *cache = Environment().TextCache)
        return cache->Load(path, format, error);
    auto text = std::make_unique<QTextDocument>();
    if (!XeRichTextFile::load(text.get(), path, format, error))
        return nullptr;
    return text;
}

void XeWinText::install(std::unique_ptr<QTextDocument> text)
{
    // Read apart from the view, the text is laid out once, when the view
    // takes it, rather than paragraph by paragraph while it is read.
    QTextDocument *old = mView->document();
    // No page size until the view gives it its own: laid out once, not
    // again for each setting the view hands over on the way.
    text->setPageSize(QSizeF(0, 0));
    text->setDefaultFont(old->defaultFont());
    text->setParent(this);
    text->setModified(false);
    // The hot words drawn in colour point into the old text.
    mView->setExtraSelections({});
    // The view deletes its first document itself; later ones are ours.
    std::unique_ptr<QTextDocument> ours(old->parent() == this ? old : nullptr);
    mView->setDocument(text.release());
    // The layout measures against the viewport, so hit tests and line positions match what is
    // painted.
    mView->document()->documentLayout()->setPaintDevice(mView->viewport());
}

void XeWinText::InvalidateFile()
{
    // Both the source and the loaded name are cleared: the next Load reads the file again, and
    // Save refuses until then.
    mSourceFile.clear();
    SetLoadedFile(QString());
}

void XeWinText::Clear()
{
    Document()->clear();
    Document()->setModified(false);
    mSourceFile.clear();
    SetLoadedFile(QString());
    mView->setExtraSelections({});
}

bool XeWinText::Modified() const
{
    return Document()->isModified();
}

bool XeWinText::Save()
{
    // Save fails when nothing was read, which includes after InvalidateFile or a failed load.
    return !mSourceFile.isEmpty() && writeTo(mSourceFile);
}

bool XeWinText::SaveAs(const QString &path)
{
    if (!writeTo(path))
        return false;
    mSourceFile = path;
    SetLoadedFile(path);
    return true;
}

bool XeWinText::writeTo(const QString &path)
{
    QString error;
    if (!XeRichTextFile::save(Document(), path, XeRichTextFile::formatForSave(path), &error)) {
        ReportFile(path, error);
        return false;
    }
    // What the page read of the file before is the file no more.
    if (XeRichTextCache *cache = Environment().TextCache)
        cache->Forget(path);
    // The new stamp keeps the next Load from reading back what was just written.
    mSourceStamp = XeFileStamp::Of(path);
    Document()->setModified(false);
    return true;
}

QPair<int, int> XeWinText::Selection() const
{
    const QTextCursor cursor = mView->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

void XeWinText::SetSelection(int start, int end)
{
    QTextCursor cursor(Document());
    // characterCount includes the final paragraph separator, so the last position is one less. For
    // example, "abc" has a count of 4 and positions 0 to 3; an empty document gives 0.
    const int last = std::max(0, Document()->characterCount() - 1);
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    mView->setTextCursor(cursor);
}

bool XeWinText::TagHotWord(int start, int end, qint32 id, const QColor &colour)
{
    SetSelection(start, end);
    QTextCursor selection = mView->textCursor();
    // setHotWord decides whether the range and id can be tagged; the colour is merged only once it
    // has succeeded.
    if (!XeHotWords::setHotWord(selection, id))
        return false;
    if (colour.isValid()) {
        QTextCharFormat coloured;
        coloured.setForeground(colour);
        selection.mergeCharFormat(coloured);
    }
    ColourHotWords();
    return true;
}

bool XeWinText::FindHTag(qint32 id) const
{
    return XeHotWords::findHotWord(Document(), id).length > 0;
}

bool XeWinText::FindNTag(int number)
{
    const XeHotWords::Range anchor = XeHotWords::findAnchor(Document(), number);
    if (anchor.length <= 0)
        return false;
    QTextCursor at(Document());
    at.setPosition(anchor.start);
    mView->setTextCursor(at);
    // Laid out again once the window has its final width, as SetScrollValues.
    const auto scroll = [this, position = anchor.start] {
        mPendingH = 0;
        mPendingV = lineTop(position);
        applyPendingScroll();
    };
    scroll();
    QTimer::singleShot(0, this, scroll);
    return true;
}

int XeWinText::lineTop(int position) const
{
    const QTextBlock block = Document()->findBlock(position);
    if (!block.isValid())
        return 0;
    const QRectF box = Document()->documentLayout()->blockBoundingRect(block);
    // The offset of the line holding the position is added within its block. An anchor on the
    // third wrapped line of a paragraph therefore scrolls to that line, not to the paragraph's
    // top.
    const QTextLine line = block.layout() ? block.layout()->lineForTextPosition(position - block.position()) : QTextLine();
    return int(box.top() + (line.isValid() ? line.y() : 0.0));
}

qint32 XeWinText::HotWordAt(const QPoint &pixels) const
{
    const QPoint inViewport = mView->viewport()->mapFrom(this, pixels);
    if (!mView->viewport()->rect().contains(inViewport))
        return 0;
    // The viewport point plus the scroll values gives a point in the document. ExactHit returns -1
    // off the text, and that counts as no hot word.
    const int position = mView->document()->documentLayout()->hitTest(
        QPointF(inViewport) + QPointF(mView->horizontalScrollBar()->value(), mView->verticalScrollBar()->value()),
        Qt::ExactHit);
    return position < 0 ? 0 : XeHotWords::hotWordAt(Document(), position);
}

void XeWinText::ColourHotWords()
{
    QList<QTextEdit::ExtraSelection> selections;
    const QColor colour = Environment().HotWordColor;
    // An invalid environment colour clears every extra selection, leaving the hot words in their
    // own format.
    if (colour.isValid()) {
        for (const XeHotWords::Range &range : XeHotWords::hotWords(Document())) {
            QTextEdit::ExtraSelection selection;
            selection.cursor = QTextCursor(Document());
            selection.cursor.setPosition(range.start);
            selection.cursor.setPosition(range.start + range.length, QTextCursor::KeepAnchor);
            selection.format.setForeground(colour);
            selections.append(selection);
        }
    }
    mView->setExtraSelections(selections);
}

void XeWinText::SetScrollBars(int bars)
{
    // bars is a bit set: 1 is horizontal, 2 is vertical and 3 is both. Values outside 0 to 3 are
    // clamped.
    mScrollBars = std::clamp(bars, 0, 3);
    DisplayScrollBars();
}

void XeWinText::PlayEntrance(const XeFxEffect &effect)
{
    DisplayScrollBars(false);
    QPointer<XeWinText> self(this);
    // The callback checks the QPointer because the viewer may be deleted before the effect ends.
    XeWindowEffect::Play(this, effect, [self] {
        if (self)
            self->DisplayScrollBars();
    });
}

void XeWinText::DisplayScrollBars(bool show)
{
    // A bar shows only when show is true and its bit is set. Wrapping depends on the choice alone,
    // so hiding the bars during an entrance does not rewrap the text.
    mView->setHorizontalScrollBarPolicy(show && (mScrollBars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    mView->setVerticalScrollBarPolicy(show && (mScrollBars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Without a horizontal bar the text wraps at the window's width.
    mView->setLineWrapMode((mScrollBars & 1) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

void XeWinText::SetScrollValues(int horizontal, int vertical)
{
    // Negative values are stored as 0, since -1 means that nothing is pending.
    mPendingH = std::max(0, horizontal);
    mPendingV = std::max(0, vertical);
    applyPendingScroll();
    // The ranges are known once the text is laid out at its final width.
    QTimer::singleShot(0, this, [this] { applyPendingScroll(); });
}

void XeWinText::applyPendingScroll()
{
    // -1, set by a mouse press, leaves that bar where the reader put it.
    if (mPendingH >= 0)
        mView->horizontalScrollBar()->setValue(mPendingH);
    if (mPendingV >= 0)
        mView->verticalScrollBar()->setValue(mPendingV);
}

int XeWinText::HScrollValue() const
{
    return mView->horizontalScrollBar()->value();
}

int XeWinText::VScrollValue() const
{
    return mView->verticalScrollBar()->value();
}

void XeWinText::SetTranspBackg(bool transparent)
{
    mTransparent = transparent;
    applyBackground();
}

void XeWinText::applyBackground()
{
    setAttribute(Qt::WA_NoSystemBackground, mTransparent);
    QPalette palette = mView->palette();
    // Transparency needs both a transparent Base colour and a viewport that does not fill itself;
    // otherwise the base's BackColor fills it.
    palette.setColor(QPalette::Base, mTransparent ? QColor(Qt::transparent) : BackColor());
    mView->setPalette(palette);
    mView->viewport()->setAutoFillBackground(!mTransparent);
    update();
}

void XeWinText::LayoutContent()
{
    if (mView)
        mView->setGeometry(ContentRect());
}

void XeWinText::PlayModeChanged()
{
    // Readers click hot words; authors select text to make hot words.
    mView->setTextInteractionFlags(PlayMode() ? Qt::NoTextInteraction : Qt::TextSelectableByMouse);
}

void XeWinText::showEvent(QShowEvent *event)
{
    XeWinBase::showEvent(event);
    // Values set while the viewer was hidden take effect now that the view has its size.
    applyPendingScroll();
}

bool XeWinText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mView->viewport()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick
            || event->type() == QEvent::MouseMove) {
            // Release, double click and move all look up the hot word under the pointer, in this
            // widget's coordinates.
            const QPoint at = mView->viewport()->mapTo(this, mouse->position().toPoint());
            const qint32 id = HotWordAt(at);
            if (event->type() == QEvent::MouseMove) {
                if (PlayMode())
                    mView->viewport()->setCursor(id ? Qt::PointingHandCursor : Qt::ArrowCursor);
            } else if (event->type() == QEvent::MouseButtonRelease && !id) {
                // A release away from every hot word forgets the last one clicked.
                mLastHotWord = 0;
            } else if (id) {
                // A double click or release on a hot word records it; only the release emits
                // ButtonClick.
                mLastHotWord = id;
                // The reader follows the link; the author reads its description.
                if (event->type() == QEvent::MouseButtonRelease)
                    emit ButtonClick(id);
            }
        }
        if (event->type() == QEvent::MouseButtonPress)
            mPendingH = mPendingV = -1;   // the reader scrolls from here on
        // The base filter still sees the double click before it is consumed, so the view never
        // handles it.
        if (event->type() == QEvent::MouseButtonDblClick && mLastHotWord) {
            // A double click on a hot word tests its link: the word is not
            // selected as well (the link may have put another text here).
            XeWinBase::eventFilter(watched, event);
            return true;
        }
    }
    return XeWinBase::eventFilter(watched, event);
}
