#pragma once
// What the navigator and the linker ask of the program around them: the
// mode, the page that shows nodes and windows, the document's opening and
// saving, and the tools of later modules. The program implements it; tests
// implement it with a recorder. Every member has a neutral default, so a
// program part that is not there yet does nothing rather than claim work.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

class INavigatorStage
{
public:
    virtual ~INavigatorStage() = default;

    // True while the reader window shows the document.
    virtual bool ReaderMode() const { return false; }

    // --- the page
    // Ids of the visible windows of the current node that are not primary.
    virtual QStringList OpenLinkWindowIds() const { return {}; }
    // Shows node `node` (the old node's windows are hidden first).
    virtual void ShowNode(int node) { Q_UNUSED(node); }
    // Shows, hides and reports a window of the current node by id; false
    // when the node has no such window.
    virtual bool HasWindow(int id) const { Q_UNUSED(id); return false; }
    virtual bool ShowWindow(int id) { Q_UNUSED(id); return false; }
    virtual bool HideWindow(int id) { Q_UNUSED(id); return false; }
    virtual bool WindowVisible(int id) const { Q_UNUSED(id); return false; }

    // --- the document
    // Offers the changed text and OLE windows of the current node for
    // saving; false when the author cancelled.
    virtual bool AskSaveWindows() { return true; }
    // Offers the modified document for saving; false when cancelled or when
    // the save failed.
    virtual bool AskSaveDocument() { return true; }
    // Opens another document at `node`; false when it did not open.
    virtual bool OpenDoc(const QString &path, int node, bool storeNode)
    {
        Q_UNUSED(path); Q_UNUSED(node); Q_UNUSED(storeNode);
        return false;
    }
    // The end of the document in reader mode.
    virtual void EndOfDocument() {}

    // --- the reader window
    // A timed pause shows its countdown at the page's top right (style 1
    // classic, 2 digital, 3 progress bar) until CloseDelayTimer.
    virtual void ShowDelayTimer(int seconds, int style) { Q_UNUSED(seconds); Q_UNUSED(style); }
    virtual void CloseDelayTimer() {}
    // Waits, events running, for the reader's click; false when reader mode
    // ended meanwhile (or there is no reader window to click).
    virtual bool WaitForClick() { return false; }

    // --- CD audio, speech and recording
    // Plays CD track `track`; the same track again pauses it.
    virtual void PlayCdTrack(int track) { Q_UNUSED(track); }
    // Starts the speech engine with pitch and rate (0 to 10); false, said
    // to the user, when it cannot start.
    virtual bool OpenSpeech(int pitch, int rate) { Q_UNUSED(pitch); Q_UNUSED(rate); return false; }
    // Reads aloud a text file, or the current node's background fields.
    virtual void SpeakFile(const QString &file) { Q_UNUSED(file); }
    virtual void SpeakBackgroundFields() {}
    // Opens the recording dialog, without blocking, on the wave file `file`.
    virtual void ShowRecording(const QString &file) { Q_UNUSED(file); }

    // --- a jump
    // The node is about to be left for good: what its windows show that the
    // next visit restores (the scroll positions of its text windows).
    virtual void NodeLeaving() {}
    // The background's running effects stop for the node change.
    virtual void ResetBackground() {}
    // The new node is current and shown (the reader timer is armed again).
    virtual void NodeEntered() {}

    // --- the windows' own commands
    // Each names a window of the current node by id and acts on the viewer
    // showing it; false (nothing done) when no viewer shows that window or
    // the viewer is of another kind. Which window a link means is the
    // linker's choice.

    // An image viewer's zoom as it stands.
    struct ImageZoom
    {
        bool zoomMode = false;   // the window's image mode is "Zoom" (not buttons)
        bool zoomOn = false;     // the picture is enlarged (the initial zoom, or the reader's)
        QSize size;              // the window on the page, pixels
    };
    virtual bool ImageZoomState(int id, ImageZoom *zoom) const { Q_UNUSED(id); Q_UNUSED(zoom); return false; }
    // Enlarges the picture by `levels` zoom levels (negative: reduces it).
    virtual bool ZoomImage(int id, int levels) { Q_UNUSED(id); Q_UNUSED(levels); return false; }
    // Scrolls the enlarged picture by pixels (positive: towards its right and bottom).
    virtual bool ScrollImage(int id, int dx, int dy) { Q_UNUSED(id); Q_UNUSED(dx); Q_UNUSED(dy); return false; }
    // A video pauses when it plays and plays otherwise; or stops and rewinds.
    virtual bool ToggleVideo(int id) { Q_UNUSED(id); return false; }
    virtual bool StopVideo(int id) { Q_UNUSED(id); return false; }
    // A text scrolls to its anchor `number`; false also when it has none.
    virtual bool ShowTextAnchor(int id, int number) { Q_UNUSED(id); Q_UNUSED(number); return false; }
    // An Internet window shows `url`, or runs a navigation command (the
    // stored numbering: 0 back, 1 forward, 2 refresh, 3 stop).
    virtual bool OpenInWindow(int id, const QUrl &url) { Q_UNUSED(id); Q_UNUSED(url); return false; }
    virtual bool WebCommand(int id, int command) { Q_UNUSED(id); Q_UNUSED(command); return false; }

    // --- the text note
    // Shows the page's text note at `twips` of the page; the node's windows
    // are disabled until it closes.
    struct NoteStyle
    {
        QFont font;
        QColor text;
        QColor back;
    };
    virtual void ShowTextNote(const QString &text, const NoteStyle &style, const QPoint &twips)
    {
        Q_UNUSED(text); Q_UNUSED(style); Q_UNUSED(twips);
    }
};
