#pragma once
// Where a click on the page turns into a link set: a button of a background
// (conditional buttons choose their set first) or of an image window, a hot
// word of a text window, a frame of an image browser. In reader mode the set
// runs; in authoring mode a click describes the link in the status bar and a
// double click tests it. Every handler sets the linker's click position
// first and shows the wait cursor while the set runs. No widgets of its own:
// the page hands it the viewers' events.

#include "NwLinkOwner.h"

#include <QObject>
#include <QPoint>

#include <optional>

class IXeViewer;
class NwContext;
class XeButton;
class XeLinkSet;
class XeWindow;

class NwPageEvents : public QObject
{
    Q_OBJECT
public:
    explicit NwPageEvents(NwContext &context, QObject *parent = nullptr);

    // A viewer's ButtonClick: a button of a background or an image window,
    // a hot word, a frame; `press` is the last press on it, in page twips.
    void ViewerClicked(IXeViewer *viewer, int id, const QPoint &press);
    // The authoring test of a button double-clicked on a background or an
    // image window: a conditional button asks which condition to run.
    void TestButton(const XeWindowHandle &window, const XeButton &button);
    // The authoring test of a hot word double-clicked in a text window.
    void TestHotWord(IXeViewer *viewer);
    // The authoring test of an image browser's selected frame, double-clicked
    // at `at` (page twips).
    void TestFrame(IXeViewer *viewer, const QPoint &at);
    // Reader mode: an image window whose action is the page toggle grows to
    // the whole page, or goes back to its own place.
    void ImageDoubleClicked(IXeViewer *viewer);
    // An image browser's frame in authoring mode: its link described.
    void FrameSelected(IXeViewer *viewer, int linkId);

    // The number (from 1) of the condition that holds first, 0 for none.
    int ChooseCondition(const XeButton &button) const;
    // The button last clicked on a background.
    const std::optional<qint16> &CurrentButton() const { return mCurrentButton; }

    static QString NoLinkMessage() { return QStringLiteral("Il collegamento non è stato definito in questo nodo."); }
    static QString ConditionPrompt(const QStringList &conditions);

signals:
    // The status bar's message panel.
    void messageShown(const QString &text);

private:
    // Runs `links` from `owner`, which keeps what the run rewrote.
    void run(const XeLinkSet &links, const QPoint &at, const NwLinkOwner &owner);
    const XeWindow *windowOf(const IXeViewer *viewer) const;
    void backgroundButton(const XeWindowHandle &handle, const XeWindow &window, int id, const QPoint &at);
    void hotWord(IXeViewer *viewer, const XeWindow &window, int id, const QPoint &at);
    void frame(IXeViewer *viewer, const XeWindow &window, int id, const QPoint &at);
    bool readerMode() const;

    NwContext &mCtx;
    std::optional<qint16> mCurrentButton;
};
