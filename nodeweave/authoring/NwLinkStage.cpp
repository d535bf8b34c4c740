/*
 * Answers the navigator's and the linker's calls by forwarding each one to the program part that
 * handles it. Windows are looked up by id in the document model's current node, which comes from
 * the navigator. Showing, hiding and viewers go through the node display, saving and opening
 * through the document parts, pauses and timers through reader mode, and speech and CD through
 * sound. Each forwarder checks that its part is set. Until the setters run, the save questions
 * answer true, OpenLinkWindowIds gives an empty list, the other answering calls give false, and
 * the rest do nothing.
 */
#include "NwLinkStage.h"

#include "NwDocumentOpener.h"
#include "NwDocumentSaver.h"
#include "NwNodeDisplay.h"
#include "NwPageController.h"
#include "NwReaderMode.h"
#include "NwSound.h"
#include "XeDocumentController.h"
#include "XeWinImage.h"
#include "XeWinInternet.h"
#include "XeWinText.h"
#include "classNavigator.h"

bool NwLinkStage::ReaderMode() const
{
    return mPage.mode() == NwPageController::Mode::Reader;
}

XeWindow *NwLinkStage::window(int id) const
{
    // An id of 0 or less, or no current node, gives nullptr without any search.
    const XeNode *node = mDocument.Model().Nodes(mNavigator.CurrNode());
    return node && id > 0 ? node->FindWinById(qint16(id)) : nullptr;
}

QStringList NwLinkStage::OpenLinkWindowIds() const
{
    QStringList ids;
    const XeNode *node = mDocument.Model().Nodes(mNavigator.CurrNode());
    if (!node || !mDisplay)
        return ids;
    // Win is 1-based. Primary windows are skipped, so only the other windows that the display
    // shows are listed, as decimal ids.
    for (int i = 1; i <= node->WinCount(); ++i) {
        const XeWindow *w = node->Win(i);
        if (w && !w->Primary && mDisplay->IsShown(w))
            ids << QString::number(w->Id);
    }
    return ids;
}

bool NwLinkStage::HasWindow(int id) const
{
    return window(id) != nullptr;
}

bool NwLinkStage::ShowWindow(int id)
{
    XeWindow *w = window(id);
    if (!w || !mDisplay)
        return false;
    mDisplay->ShowWindow(w, false);
    return true;
}

bool NwLinkStage::HideWindow(int id)
{
    XeWindow *w = window(id);
    if (!w || !mDisplay)
        return false;
    mDisplay->HideWindow(w, false);
    return true;
}

bool NwLinkStage::WindowVisible(int id) const
{
    const XeWindow *w = window(id);
    return w && mDisplay && mDisplay->IsShown(w);
}

bool NwLinkStage::AskSaveWindows()
{
    // Text windows are asked first; the OLE question comes only when that one returns true.
    return !mSaver || (mSaver->AskSaveTextWindows() && mSaver->AskSaveOleWindows());
}

bool NwLinkStage::AskSaveDocument()
{
    // An unmodified document passes without a question.
    return !mSaver || !mDocument.Modified() || mSaver->SaveDoc(true);
}

bool NwLinkStage::OpenDoc(const QString &path, int node, bool storeNode)
{
    return mOpener && mOpener->OpenDoc(path, node, storeNode);
}

void NwLinkStage::EndOfDocument()
{
    if (mReader)
        mReader->EndDocument();
}

void NwLinkStage::ShowDelayTimer(int seconds, int style)
{
    if (mReader)
        mReader->ShowDelayTimer(seconds, style);
}

void NwLinkStage::CloseDelayTimer()
{
    if (mReader)
        mReader->CloseDelayTimer();
}

bool NwLinkStage::WaitForClick()
{
    return mReader && mReader->WaitForClick();
}

void NwLinkStage::PlayCdTrack(int track)
{
    if (mSound)
        mSound->Cd().PlayCdTrack(track);
}

bool NwLinkStage::OpenSpeech(int pitch, int rate)
{
    if (!mSound)
        return false;
    classSpeak &speak = mSound->Speak();
    speak.SetPit(pitch);
    speak.SetRate(rate);
    return speak.OpenSpeak();
}

void NwLinkStage::SpeakFile(const QString &file)
{
    if (mSound)
        mSound->Speak().PlayFromFile(file);
}

void NwLinkStage::SpeakBackgroundFields()
{
    const XeNode *node = mDocument.Model().Nodes(mNavigator.CurrNode());
    // With no node or no background window, an empty field list is still handed to speech.
    const XeWindow *background = node ? node->Win(node->PrimaryPresent(XeWindow::Background)) : nullptr;
    if (mSound)
        mSound->Speak().PlayFromTextField(background ? background->Txf() : QList<XeTextField>());
}

void NwLinkStage::ShowRecording(const QString &file)
{
    if (mSound)
        mSound->ShowRecording(file, ReaderMode());
}

void NwLinkStage::NodeLeaving()
{
    if (mDisplay && ReaderMode())
        mDisplay->KeepScrollPositions();
}

void NwLinkStage::ResetBackground()
{
    if (mDisplay)
        mDisplay->StopBackgroundEffects();
}

void NwLinkStage::NodeEntered()
{
    // A reading belongs to the node it was started in; the new node's start
    // links may begin their own.
    if (mSound)
        mSound->ResetSpeech();
    // Speech is reset in any mode, but reader mode hears of the entry only while it is on.
    if (mReader && ReaderMode())
        mReader->NodeEntered();
}

// --- the windows' own commands

template<typename Viewer> Viewer *NwLinkStage::viewer(int id) const
{
    // qobject_cast gives nullptr when the viewer is not a Viewer, so the command fails for a
    // window of another kind.
    return mDisplay ? qobject_cast<Viewer *>(mDisplay->ViewerOf(window(id))) : nullptr;
}

bool NwLinkStage::ImageZoomState(int id, ImageZoom *zoom) const
{
    const XeWinImage *image = viewer<XeWinImage>(id);
    if (!image)
        return false;
    // zoom is written only after an image viewer is found, and it must then be non-null.
    zoom->zoomMode = image->ImageMode() == XeWinImage::ZoomMode;
    zoom->zoomOn = image->Zoom().Active;
    zoom->size = image->size();
    return true;
}

bool NwLinkStage::ZoomImage(int id, int levels)
{
    XeWinImage *image = viewer<XeWinImage>(id);
    if (image)
        image->ZoomBy(levels);
    // The result says whether an image viewer was found, not whether the zoom changed.
    return image != nullptr;
}

bool NwLinkStage::ScrollImage(int id, int dx, int dy)
{
    XeWinImage *image = viewer<XeWinImage>(id);
    if (image)
        image->ScrollBy(dx, dy);
    return image != nullptr;
}

IXeViewer *NwLinkStage::video(int id) const
{
    IXeViewer *shown = viewer<IXeViewer>(id);
    // Any viewer casts to IXeViewer, so Kind is what narrows it to video.
    return shown && shown->Kind() == XeWindow::Video ? shown : nullptr;
}

bool NwLinkStage::ToggleVideo(int id)
{
    IXeViewer *shown = video(id);
    if (shown)
        shown->ToggleMedia();
    return shown != nullptr;
}

bool NwLinkStage::StopVideo(int id)
{
    IXeViewer *shown = video(id);
    if (shown)
        shown->StopMedia();
    return shown != nullptr;
}

bool NwLinkStage::ShowTextAnchor(int id, int number)
{
    XeWinText *text = viewer<XeWinText>(id);
    // True only when the window shows text and FindNTag returns true for number.
    return text && text->FindNTag(number);
}

bool NwLinkStage::OpenInWindow(int id, const QUrl &url)
{
    XeWinInternet *internet = viewer<XeWinInternet>(id);
    // False both for a window that is not an internet viewer and for an address that SetAddress
    // refuses.
    return internet && internet->SetAddress(url);
}

bool NwLinkStage::WebCommand(int id, int command)
{
    XeWinInternet *internet = viewer<XeWinInternet>(id);
    return internet && internet->DoCommand(command);
}

void NwLinkStage::ShowTextNote(const QString &text, const NoteStyle &style, const QPoint &twips)
{
    // The note style is passed as its font, text and back parts, and the point is passed on in
    // twips.
    if (mDisplay)
        mDisplay->ShowTextNote(text, style.font, style.text, style.back, twips);
}
