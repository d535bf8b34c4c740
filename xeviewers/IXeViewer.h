#pragma once
// What the page asks of every viewer control, whatever the window kind. A
// viewer is made by XeViewerFactory for a kind, bound to one window by its
// handle, takes that window's settings with Load, and reports the mouse in
// twips of the window. It never edits the model: the page turns its events
// into requests to the document controller. When a node is replaced (undo,
// reload) the page unbinds its viewers and binds them again after reading.

#include "XeHandle.h"
#include "XeViewerEnvironment.h"

#include <QRect>
#include <QString>
#include <QWidget>

class XeFxEffect;
class XeWindow;

class IXeViewer : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    ~IXeViewer() override = default;

    // The window kind this viewer shows (XeWindow::Kind).
    virtual int Kind() const = 0;

    // Takes every setting of `window` the viewer shows (file, colours,
    // border, scroll bars and the kind's own settings) and loads its file.
    // False when the file could not be shown; FileError has said why once.
    virtual bool Load(const XeWindow &window) = 0;
    // Drops the file and everything playing; the viewer stays usable. A
    // Load after Clear reads the file again (the page's "reload"); a Load
    // without it reads the file only when the window names another one.
    virtual void Clear() = 0;
    // The page's "reload" before a Load: that Load reads the file again even
    // when the window names the same one. A viewer that can go on showing
    // what it shows until then (a text keeps its scroll bars and layout
    // rather than passing through an empty page) overrides it; the others
    // clear.
    virtual void InvalidateFile() { Clear(); }

    // The program's side of the settings; handed over before Load.
    virtual void SetEnvironment(const XeViewerEnvironment &environment) { mEnvironment = environment; }
    const XeViewerEnvironment &Environment() const { return mEnvironment; }

    // The size in pixels of what the viewer shows at scale 1 (a picture, a
    // video frame); empty when it has none. A window saved at 0 x 0 takes it.
    virtual QSize NaturalSize() const { return {}; }

    // Plays the window's entrance effect (`Mode`: slide in or open) on the
    // viewer where it stands; the viewer is visible when it ends.
    virtual void PlayEntrance(const XeFxEffect &effect);

    // Reader mode: links answer clicks, media may play, nothing is edited.
    virtual void SetPlayMode(bool play) = 0;
    virtual bool PlayMode() const = 0;

    // Position and size on the page, in twips; the viewer turns them into
    // pixels with the suite's twips per pixel.
    virtual void MoveTwips(const QRect &twips);
    QRect GeometryTwips() const;
    // Where the window's objects (buttons, fields) lie, in twips of the
    // viewer: the whole viewer unless it draws them inside a frame.
    virtual QRect ObjectArea() const { return QRect(QPoint(), GeometryTwips().size()); }

    // Text and OLE viewers keep edits of their own until saved.
    virtual bool Modified() const { return false; }
    virtual bool Save() { return true; }

    // Link ids: whether the viewer still shows something bearing `id` (a hot
    // word, a frame, a record); the page drops links nothing bears.
    virtual bool HasLinkId(qint16 id) const { Q_UNUSED(id); return true; }
    // The browser: frames keep only ids among `ids` (the window's links).
    virtual void MergeLinkIds(const QList<qint16> &ids) { Q_UNUSED(ids); }

    // Starts what the viewer plays (a video shown with auto-play).
    virtual void PlayMedia() {}
    // Stops sounds, videos and timers the viewer started.
    virtual void StopMedia() {}
    // Pauses what plays, plays what is stopped or paused (a video's play
    // button; the author's test of a video on a double click).
    virtual void ToggleMedia() {}

    // Enter on the selected window: the form viewer of a list form (".frl")
    // acts on its current record. Other viewers take no keys from the page.
    virtual void EnterPressed() {}

    void Bind(const XeWindowHandle &window) { mWindow = window; }
    void Unbind() { mWindow = {}; }
    const XeWindowHandle &Window() const { return mWindow; }

signals:
    // Positions in twips of the window; shift as Qt keyboard modifiers.
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void Click();
    void DblClick();
    // A button (background and image viewers) or a frame, hot word or record
    // (browser, text and form viewers) was clicked: its id.
    void ButtonClick(int id);
    // A file could not be shown: the path, two line breaks and the reason.
    void FileError(const QString &message);

private:
    XeWindowHandle mWindow;
    XeViewerEnvironment mEnvironment;
};
