#pragma once
// The text window viewer (`xewText`): a formatted text of the suite (".atx",
// ".rtf", ".txt") with its hot words, drawn in the hot-word colour when the
// program asks for it, its scroll bars and their positions, an optional
// see-through background and the text of the reader's language.

#include "XeFileStamp.h"
#include "XeWinBase.h"

#include <QColor>
#include <QPair>

#include <memory>

class XeRichTextView;
class QTextDocument;

class XeWinText : public XeWinBase
{
    Q_OBJECT
public:
    explicit XeWinText(QWidget *parent = nullptr);

    int Kind() const override;
    bool Load(const XeWindow &window) override;
    void Clear() override;
    // The text stays on show until the next Load replaces it.
    void InvalidateFile() override;
    bool Modified() const override;
    bool Save() override;
    bool HasLinkId(qint16 id) const override { return FindHTag(id); }

    QTextDocument *Document() const;
    // The file the text came from: the window's, or its variant in the language.
    static QString LanguageFile(const QString &fileName, int country);
    // Whether some hot word bears `id`.
    bool FindHTag(qint32 id) const;
    // Scrolls the anchor numbered `number` to the top of the window (as far
    // as the text goes); false when the text has no such anchor.
    bool FindNTag(int number);
    // The hot word at a point of the viewer (pixels); 0 none.
    qint32 HotWordAt(const QPoint &pixels) const;
    // The hot word last clicked (`htag`); 0 once a click lands elsewhere.
    qint32 htag() const { return mLastHotWord; }
    // The author's selection as character positions; start == end: none.
    QPair<int, int> Selection() const;
    void SetSelection(int start, int end);
    // Makes [start, end) a hot word bearing `id`, drawn in `colour` when it
    // is valid (the text's own colour otherwise). False for an empty range
    // or an id no hot word may carry.
    bool TagHotWord(int start, int end, qint32 id, const QColor &colour);
    // Saves the text under `path` in the format its extension names; the
    // viewer shows that file from now on.
    bool SaveAs(const QString &path);

    void SetScrollBars(int bars);
    int ScrollBars() const { return mScrollBars; }
    // Shows or hides the bars the scroll-bar choice names.
    void DisplayScrollBars(bool show = true);
    // The scroll bars stay hidden while the window comes in.
    void PlayEntrance(const XeFxEffect &effect) override;
    void SetScrollValues(int horizontal, int vertical);
    int HScrollValue() const;
    int VScrollValue() const;
    void SetTranspBackg(bool transparent);
    bool TranspBackg() const { return mTransparent; }
    // Redraws the hot words in the environment's colour (or their own).
    void ColourHotWords();

protected:
    void LayoutContent() override;
    void PlayModeChanged() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The text of `path`, from the page's texts already read when it has them.
    std::unique_ptr<QTextDocument> readText(const QString &path, QString *error) const;
    // Saves the text as `path`; the page's copy of that file is forgotten.
    bool writeTo(const QString &path);
    // The view shows `text` from now on.
    void install(std::unique_ptr<QTextDocument> text);
    void applyBackground();
    void applyPendingScroll();
    // The top of the line holding character `position`, in pixels of the text.
    int lineTop(int position) const;

    XeRichTextView *mView = nullptr;
    QString mSourceFile;        // the file actually read (language variant)
    XeFileStamp mSourceStamp;        // of mSourceFile when it was read
    int mScrollBars = 0;
    bool mTransparent = false;
    int mPendingH = -1;
    int mPendingV = -1;
    qint32 mLastHotWord = 0;
};
