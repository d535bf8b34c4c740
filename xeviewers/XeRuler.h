#pragma once
// The ruler of a text editor: a centimetre scale aligned with the text,
// the default tab step, the tab stops, the left, first-line and right
// indents of the paragraph at the caret and the document width, all
// changed with the mouse. Bound to any QTextEdit (attach), it reads and
// writes the text through XeParagraphFormat and follows the caret, the
// text's changes and the horizontal scroll by itself.
//
// Mouse: drag the first-line marker (top), the left marker (its upper half
// moves the left indent alone and keeps the first line where it was, its
// lower half moves both), the right marker or the document-width marker;
// click the scale to add a tab of the kind the box at the left shows, right
// click to remove the nearest; click the box to change the kind; the
// halves of the button below it lower and raise the tab step.

#include <QPointer>
#include <QWidget>

class QTextEdit;

class XeRuler : public QWidget
{
    Q_OBJECT
public:
    enum class Marker { FirstLine, Left, Right, DocumentWidth };

    static constexpr int MarkerWidth = 9;   // pixels
    static constexpr int HalfMarker = 5;
    static constexpr int MinimumGap = 20;
    static constexpr int TabStepChange = 30; // twips, 2 pixels

    explicit XeRuler(QWidget *parent = nullptr);

    // Binds `editor`, or none: without an editor the ruler is disabled and
    // does nothing. Attach again after the editor's document is replaced.
    void attach(QTextEdit *editor);
    QTextEdit *editor() const { return mEditor; }

    // Where the text's left edge lies on the ruler, in pixels.
    int origin() const;
    // Where the scale starts: right of the tab-kind box.
    int scaleStart() const;
    // The marker's rectangle as drawn now.
    QRect markerRect(Marker marker) const;
    QRect tabKindBox() const;
    QRect tabStepButton() const;
    // The kind of the tabs added next: 0 left, 1 centred, 2 right.
    int nextTabKind() const { return mNextTabKind; }

signals:
    // The document width changed: the editor wraps its text again.
    void documentWidthChanged(int twips);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    QSize sizeHint() const override;

private:
    enum class Drag { None, FirstLine, LeftOnly, LeftWithFirst, Right, DocumentWidth };
    struct Positions
    {
        int firstLine = 0; // left edges, pixels
        int left = 0;
        int right = 0;
        int documentWidth = 0;
    };

    Positions positionsFromText() const;
    Positions shown() const { return mDrag == Drag::None ? positionsFromText() : mDragged; }
    int limited(int markerLeft) const;
    void moveDragged(int markerLeft);
    void applyDrag();
    int bandTop() const { return 5; }
    int bandBottom() const { return 19; }

    QPointer<QTextEdit> mEditor;
    QMetaObject::Connection mConnections[4];
    int mNextTabKind = 0;
    Drag mDrag = Drag::None;
    int mGrab = 0;
    int mFollowDistance = 0; // dragged marker's left less the following one's
    Positions mStart;
    Positions mDragged;
};
