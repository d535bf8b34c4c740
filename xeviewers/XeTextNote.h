#pragma once
// The page's text note: a short text in a framed box, in the font and
// colours a link gives it, over the windows of the node. It closes at the
// next mouse press anywhere in the program or on Escape, and says so.

#include <QFrame>

class QLabel;

class XeTextNote : public QFrame
{
    Q_OBJECT
public:
    // `page` is the widget the note stands on (the page container).
    explicit XeTextNote(QWidget *page);

    void SetNoteFont(const QFont &font);
    void SetColors(const QColor &text, const QColor &back);
    void SetText(const QString &text);
    QString Text() const;

    // Shows the note with its top-left corner at `pixels` of the page,
    // moved back inside the page where it would stick out.
    void ShowAt(const QPoint &pixels);
    // Hides the note; Closed follows when it was showing.
    void CloseNote();

signals:
    void Closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *mLabel;
    bool mWatching = false;
};
