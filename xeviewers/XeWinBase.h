#pragma once
// What the window viewers share: play mode, the window's border drawn round
// the content, the back colour, and mouse events turned into twips of the
// window, also for the inner widgets a viewer is built of.

#include "IXeViewer.h"
#include "XeFxBorder.h"

#include <QColor>

class XeWindow;

class XeWinBase : public IXeViewer
{
    Q_OBJECT
public:
    explicit XeWinBase(QWidget *parent = nullptr);

    void SetPlayMode(bool play) override;
    bool PlayMode() const override { return mPlayMode; }

    const XeFxBorder &FxBorder() const { return mBorder; }
    void SetFxBorder(const XeFxBorder &border);
    QColor BackColor() const { return mBackColor; }
    void SetBackColor(const QColor &colour);
    // The file shown; "" when none.
    QString FileName() const { return mLoadedFile; }

protected:
    // Thickness, in pixels, of the scroll bars a viewer lays inside its content.
    static constexpr int ScrollBarExtent = 16;

    // Border and back colour of `window`; the viewers call it from Load.
    void TakeFrame(const XeWindow &window);
    // Called once from Load: whether the viewer is bound to another window
    // than at its last Load. The page reuses viewers across windows and
    // nodes, and a reused viewer forgets what was done in the old window
    // (a selected frame, a scrolled list, a text selection).
    bool AnotherWindow();
    // Where the content goes: the widget less the border.
    QRect ContentRect() const;
    // Lays out inner widgets when the border or size changed.
    virtual void LayoutContent() {}
    virtual void PlayModeChanged() {}
    // True when the viewer must read `path` (another file, or after Clear).
    bool NeedsLoading(const QString &path) const { return mLoadedFile.isEmpty() || mLoadedFile != path; }
    void SetLoadedFile(const QString &path) { mLoadedFile = path; }
    // Reports a file that cannot be shown: the path, two line breaks, the reason.
    void ReportFile(const QString &path, const QString &reason);

    // Mouse events of `child` are reported as the viewer's own.
    void WatchMouse(QWidget *child);
    void EmitMouse(QEvent *event, const QPoint &viewerPixels);
    QPoint ToTwips(const QPoint &pixels) const;

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Draws the back colour and the border; viewers paint their content after.
    void PaintFrame(QPainter &painter);

private:
    bool mPlayMode = false;
    XeFxBorder mBorder;
    QColor mBackColor = Qt::white;
    QString mLoadedFile;
    XeWindowHandle mLoadedWindow;   // the window of the last Load
    bool mPressed = false;
};
