/*
 * Each accessor creates its part on its first call and keeps it until destruction. The stop, reset
 * and quit paths test the pointer instead, so stopping never creates a part. PlayNodeSound and
 * StopCdAudio go through Cd(), which does create the CD part.
 */
#include "NwSound.h"

#include "XeSoundVoice.h"
#include "frmRecSound.h"

#include <QApplication>

NwSound::NwSound(UiServices &ui, QString title)
    : mUi(ui)
    , mTitle(std::move(title))
{
}

NwSound::~NwSound() = default;

XeSound &NwSound::Reader()
{
    if (!mReader)
        mReader = std::make_unique<XeSound>();
    return *mReader;
}

classSpeak &NwSound::Speak()
{
    if (!mSpeak)
        mSpeak = std::make_unique<classSpeak>(mUi, mTitle);
    return *mSpeak;
}

classCdAudio &NwSound::Cd()
{
    if (!mCd)
        mCd = std::make_unique<classCdAudio>(mUi, mTitle);
    return *mCd;
}

void NwSound::PlayNodeSound(const QString &file)
{
    // CD audio is stopped even when the file name is blank and nothing else plays.
    StopCdAudio();
    if (!file.trimmed().isEmpty())
        Reader().PlayChannel(XeSoundChannel::NodeEntry, file);
}

void NwSound::PauseNodeSound()
{
    // Goes through Reader(), so a pause can create the reader.
    Reader().PauseSoundTrack(true);
}

void NwSound::StopNodeSound()
{
    if (mReader)
        mReader->StopSound(XeSoundChannel::NodeEntry);
}

void NwSound::StopCdAudio()
{
    Cd().PlayCdTrack(-1);
}

void NwSound::ResetSpeech()
{
    if (mSpeak)
        mSpeak->Reset();
}

void NwSound::ShowRecording(const QString &file, bool readerMode)
{
    // The dialog deletes itself on close and is parented to the active window; NwSound keeps no
    // pointer to it.
    auto *dialog = new frmRecSound(mUi, mTitle, nullptr, QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (readerMode)
        dialog->SetXeSound(&Reader());
    dialog->SetPlayMode(readerMode);
    dialog->SetFileName(file);
    dialog->show();
}

void NwSound::PlaySound(const QString &file)
{
    if (!mPreview)
        mPreview = std::make_unique<XeSoundVoice>();
    mPreview->Play(file, false, 100, 100);
}

void NwSound::StopPreviewSound()
{
    if (mPreview)
        mPreview->Stop();
}

bool NwSound::PreviewPlaying() const
{
    return mPreview && mPreview->Active();
}

void NwSound::Quit()
{
    // Uses mCd directly, so quitting never creates CD audio only to stop it.
    if (mCd)
        mCd->PlayCdTrack(-1);
    StopPreviewSound();
    if (mReader)
        mReader->StopAllSounds();
    if (mSpeak)
        mSpeak->Unload();
}
