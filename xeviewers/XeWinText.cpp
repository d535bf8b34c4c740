#include "XeWinText.h"

#include "XeWindowEffect.h"

#include <QPointer>

#include "XeLanguage.h"
#include "XeRichTextView.h"
#include "XeWindow.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

XeWinText::XeWinText(QWidget *parent) : XeWinBase(parent)
{
    setObjectName(QStringLiteral("xewText"));
    mView = new XeRichTextView(this);
    mView->setTextInteractionFlags(Qt::TextSelectableByMouse);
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
    return localized != fileName && QFileInfo(localized).isFile() ? localized : fileName;
}

bool XeWinText::Load(const XeWindow &window)
{
    TakeFrame(window);
    mScrollBars = window.ScrollBars;
    bool loaded = true;
    const QString file = LanguageFile(window.FileName, Environment().Country);
    if (NeedsLoading(window.FileName) || file != mSourceFile) {
        QString error;
        mSourceFile.clear();
        if (!XeRichTextFile::load(Document(), file, XeRichTextFile::formatForOpen(file), &error)) {
            SetLoadedFile(QString());
            ReportFile(file, error);
            loaded = false;
        } else {
            SetLoadedFile(window.FileName);
            mSourceFile = file;
        }
        Document()->setModified(false);
    }
    SetScrollValues(window.ScrollHValue, window.ScrollVValue);
    ColourHotWords();
    DisplayScrollBars();
    applyBackground();
    return loaded;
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
    if (mSourceFile.isEmpty())
        return false;
    QString error;
    if (!XeRichTextFile::save(Document(), mSourceFile, XeRichTextFile::formatForSave(mSourceFile), &error)) {
        ReportFile(mSourceFile, error);
        return false;
    }
    Document()->setModified(false);
    return true;
}

bool XeWinText::SaveAs(const QString &path)
{
    QString error;
    if (!XeRichTextFile::save(Document(), path, XeRichTextFile::formatForSave(path), &error)) {
        ReportFile(path, error);
        return false;
    }
    Document()->setModified(false);
    mSourceFile = path;
    SetLoadedFile(path);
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
    const int last = std::max(0, Document()->characterCount() - 1);
    cursor.setPosition(std::clamp(start, 0, last));
    cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    mView->setTextCursor(cursor);
}

bool XeWinText::TagHotWord(int start, int end, qint32 id, const QColor &colour)
{
    SetSelection(start, end);
    QTextCursor selection = mView->textCursor();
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

qint32 XeWinText::HotWordAt(const QPoint &pixels) const
{
    const QPoint inViewport = mView->viewport()->mapFrom(this, pixels);
    if (!mView->viewport()->rect().contains(inViewport))
        return 0;
    const int position = mView->document()->documentLayout()->hitTest(
        QPointF(inViewport) + QPointF(mView->horizontalScrollBar()->value(), mView->verticalScrollBar()->value()),
        Qt::ExactHit);
    return position < 0 ? 0 : XeHotWords::hotWordAt(Document(), position);
}

void XeWinText::ColourHotWords()
{
    QList<QTextEdit::ExtraSelection> selections;
    const QColor colour = Environment().HotWordColor;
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
    mScrollBars = std::clamp(bars, 0, 3);
    DisplayScrollBars();
}

void XeWinText::PlayEntrance(const XeFxEffect &effect)
{
    DisplayScrollBars(false);
    QPointer<XeWinText> self(this);
    XeWindowEffect::Play(this, effect, [self] {
        if (self)
            self->DisplayScrollBars();
    });
}

void XeWinText::DisplayScrollBars(bool show)
{
    mView->setHorizontalScrollBarPolicy(show && (mScrollBars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    mView->setVerticalScrollBarPolicy(show && (mScrollBars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Without a horizontal bar the text wraps at the window's width.
    mView->setLineWrapMode((mScrollBars & 1) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

void XeWinText::SetScrollValues(int horizontal, int vertical)
{
    mPendingH = std::max(0, horizontal);
    mPendingV = std::max(0, vertical);
    applyPendingScroll();
    // The ranges are known once the text is laid out at its final width.
    QTimer::singleShot(0, this, [this] { applyPendingScroll(); });
}

void XeWinText::applyPendingScroll()
{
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
    applyPendingScroll();
}

bool XeWinText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mView->viewport()) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick
            || event->type() == QEvent::MouseMove) {
            const QPoint at = mView->viewport()->mapTo(this, mouse->position().toPoint());
            const qint32 id = HotWordAt(at);
            if (event->type() == QEvent::MouseMove) {
                if (PlayMode())
                    mView->viewport()->setCursor(id ? Qt::PointingHandCursor : Qt::ArrowCursor);
            } else if (event->type() == QEvent::MouseButtonRelease && !id) {
                mLastHotWord = 0;
            } else if (id) {
                mLastHotWord = id;
                // The reader follows the link; the author reads its description.
                if (event->type() == QEvent::MouseButtonRelease)
                    emit ButtonClick(id);
            }
        }
        if (event->type() == QEvent::MouseButtonPress)
            mPendingH = mPendingV = -1;   // the reader scrolls from here on
    }
    return XeWinBase::eventFilter(watched, event);
}
