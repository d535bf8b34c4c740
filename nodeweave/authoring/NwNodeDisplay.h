#pragma once
// Shows and hides the current node's windows on the page: which viewer a
// window gets (element 0 of its kind for primary windows, a free element for
// the others, made once and reused on later visits), the settings handed to it per kind, missing files and viewer
// errors, entrance effects and the node sound, and the windows links opened.
// No widgets of its own: the page (INwViewerHost) makes the viewers, so a
// test drives this with recording viewers.

#include "NwPage.h"
#include "IXeViewer.h"
#include "XeHandle.h"
#include "XeViewerEnvironment.h"
#include "XeViewerSet.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <memory>

class INwNodeSound;
class classNavigator;
class INwViewerHost;
class NwContext;
class XeNode;
class XeRichTextCache;
class XeTextNote;
class XeWindow;
class QColor;
class QFont;

class NwNodeDisplay : public QObject, public NwPage
{
    Q_OBJECT
public:
    // The size a text window saved at 0 x 0 is shown at (twips).
    static constexpr int kDefaultTextWidth = 4000;
    static constexpr int kDefaultTextHeight = 3000;

    NwNodeDisplay(NwContext &context, INwViewerHost &host, INwNodeSound &sound, QObject *parent = nullptr);
    ~NwNodeDisplay() override;

    // The one place where the page follows the current node: the node being
    // left is hidden before the jump, the new one shown after it.
    void Follow(classNavigator &navigator);

    // --- the routines of the page
    void ShowNode(bool reload);
    void HideNode(bool clearBackground, bool keepInnerObjects);
    void ShowWindow(XeWindow *window, bool reload);
    void HideWindow(XeWindow *window, bool keepInnerObjects);
    void HideAllViewers(bool includingBackground);
    void HideNonPrimaryWindows();
    void HideLinkedWindows(XeWindow *window);
    IXeViewer *LoadNewViewer(int kind);
    void PlayNodeSound();
    // mode -1: a browser merges the window's link ids; otherwise links whose
    // id the viewer no longer shows are removed with the windows they show.
    void PruneWindowLinks(XeWindow *window, int mode);

    // Reader mode: the scroll positions of the current node's primary text
    // windows, kept for the next visit (never written into the document);
    // forgotten when reader mode starts again.
    void KeepScrollPositions();
    void ForgetScrollPositions() { mScrollPositions.clear(); }
    // The background's running entrance effects stop (a node change).
    void StopBackgroundEffects();
    // Shows the page's text note at `twips` of the page; every window of the
    // node, primary ones included, is disabled until the note closes.
    void ShowTextNote(const QString &text, const QFont &font, const QColor &colour, const QColor &back, const QPoint &twips);
    // The viewers of the node's windows answer the mouse and keys, or not.
    void SetWindowsEnabled(bool enabled);

    // --- NwPage
    int reloadTextWindows() override;
    void reloadTextFile(const QString &path) override;
    bool reloadBackground() override;

    // The viewer showing `window`; nullptr while it is hidden.
    IXeViewer *ViewerOf(const XeWindow *window) const;
    bool IsShown(const XeWindow *window) const;
    // Element `index` of a kind's viewers (`xewImage(index)`); nullptr when not loaded.
    IXeViewer *Element(int kind, int index) const;
    int ElementCount(int kind) const;
    IXeViewer *Background() const { return mBackground; }
    // What every viewer gets from the program and the document.
    XeViewerEnvironment Environment() const;

signals:
    // A viewer asked for a file to be opened (an OLE window double-clicked).
    void openRequested(const QString &path);

private:
    XeNode *currentNode() const;
    bool playMode() const;
    XeWindowHandle handleOf(const XeWindow *window) const;
    bool effectsFor(const XeNode &node, const XeWindow &window, bool visited) const;
    bool runsEffect(bool effects, const XeWindow &window) const;
    void showBackground(XeWindow &window, bool effects, bool visited);
    void showViewerWindow(XeWindow &window, bool reload, bool effects);
    IXeViewer *viewerFor(XeWindow &window, bool *fresh);
    IXeViewer *backgroundViewer();
    void hideBackground();
    void unload(IXeViewer *viewer);
    void release(IXeViewer *viewer);
    void adopt(IXeViewer *viewer, int kind, int index);
    // Loads `settings` into the viewer; the first file error it reports is
    // shown once. False when it could not show the window.
    bool loadInto(IXeViewer *viewer, const XeWindow &settings);
    void warnFile(const QString &path);
    void warnKind(int kind, const QString &detail = {});
    void hideLinked(XeWindow *window, QSet<qint16> &seen);
    void showViewerError(const QString &message);
    QString scrollKey(const XeWindow &window) const;

    NwContext &mCtx;
    INwViewerHost &mHost;
    INwNodeSound &mSound;
    QPointer<IXeViewer> mBackground;
    // Loaded elements of each kind's viewers by index; 0 serves primary windows.
    QHash<int, QMap<int, QPointer<IXeViewer>>> mElements;    // An element beyond 0 whose window was hidden stays loaded, hidden and
    // marked "Idle", and is reused before any new element is made.
    // The viewers bound to the windows they show.
    XeViewerSet mShown;
    QHash<QString, QPoint> mScrollPositions;   // "node|window" -> horizontal, vertical
    QStringList *mLoadErrors = nullptr;   // collects FileError during loadInto
    std::unique_ptr<XeRichTextCache> mTextCache;   // the texts this page has read
    QPointer<XeTextNote> mNote;   // the note whose closing enables the windows
};
