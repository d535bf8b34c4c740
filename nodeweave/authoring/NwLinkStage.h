#pragma once
// The program side of the navigator and the linker: the mode comes from the
// page controller, the windows of the current node from the node display,
// the save questions and other documents from the document lifecycle, and
// the end of the document, pauses and the reader timer from reader mode.
// Each part is handed in when the main window has made it; before that the
// interface's neutral defaults hold.

#include "INavigatorStage.h"

class IXeViewer;
class NwDocumentOpener;
class NwDocumentSaver;
class NwNodeDisplay;
class NwReaderMode;
class NwSound;
class NwPageController;
class XeDocumentController;
class XeWindow;
class classNavigator;

class NwLinkStage : public INavigatorStage
{
public:
    NwLinkStage(const NwPageController &page, const XeDocumentController &document, const classNavigator &navigator)
        : mPage(page), mDocument(document), mNavigator(navigator) {}

    // The page that shows the current node; nullptr before the main window exists.
    void SetDisplay(NwNodeDisplay *display) { mDisplay = display; }
    void SetDocuments(NwDocumentOpener *opener, NwDocumentSaver *saver) { mOpener = opener; mSaver = saver; }
    void SetReader(NwReaderMode *reader) { mReader = reader; }
    void SetSound(NwSound *sound) { mSound = sound; }

    bool ReaderMode() const override;
    QStringList OpenLinkWindowIds() const override;
    bool HasWindow(int id) const override;
    bool ShowWindow(int id) override;
    bool HideWindow(int id) override;
    bool WindowVisible(int id) const override;

    bool AskSaveWindows() override;
    bool AskSaveDocument() override;
    bool OpenDoc(const QString &path, int node, bool storeNode) override;
    void EndOfDocument() override;

    void ShowDelayTimer(int seconds, int style) override;
    void CloseDelayTimer() override;
    bool WaitForClick() override;

    void PlayCdTrack(int track) override;
    bool OpenSpeech(int pitch, int rate) override;
    void SpeakFile(const QString &file) override;
    void SpeakBackgroundFields() override;
    void ShowRecording(const QString &file) override;

    void NodeLeaving() override;
    void ResetBackground() override;
    void NodeEntered() override;

    bool ImageZoomState(int id, ImageZoom *zoom) const override;
    bool ZoomImage(int id, int levels) override;
    bool ScrollImage(int id, int dx, int dy) override;
    bool ToggleVideo(int id) override;
    bool StopVideo(int id) override;
    bool ShowTextAnchor(int id, int number) override;
    bool OpenInWindow(int id, const QUrl &url) override;
    bool WebCommand(int id, int command) override;

    void ShowTextNote(const QString &text, const NoteStyle &style, const QPoint &twips) override;

private:
    XeWindow *window(int id) const;
    // The viewer showing window `id` when it is a `Viewer`; nullptr otherwise.
    template<typename Viewer> Viewer *viewer(int id) const;
    // The video viewer showing window `id`; nullptr for any other.
    IXeViewer *video(int id) const;

    const NwPageController &mPage;
    const XeDocumentController &mDocument;
    const classNavigator &mNavigator;
    NwNodeDisplay *mDisplay = nullptr;
    NwDocumentOpener *mOpener = nullptr;
    NwDocumentSaver *mSaver = nullptr;
    NwReaderMode *mReader = nullptr;
    NwSound *mSound = nullptr;
};
