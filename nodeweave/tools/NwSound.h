#pragma once
// Nodeweave's sound, speech and CD audio, one per program: the reader's
// sound control, the speech module, CD audio and the main window's preview
// player. Each part is made on first use, so a program run that never
// sounds never starts the media framework.

#include "INwNodeSound.h"
#include "XeSound.h"
#include "classCdAudio.h"
#include "classSpeak.h"

#include <QString>

#include <memory>

class UiServices;
class XeSoundVoice;

class NwSound : public INwNodeSound
{
public:
    NwSound(UiServices &ui, QString title);
    ~NwSound() override;
    NwSound(const NwSound &) = delete;
    NwSound &operator=(const NwSound &) = delete;

    // The reader's sound control (channels, soundtrack, switches).
    XeSound &Reader();
    classSpeak &Speak();
    classCdAudio &Cd();

    // The node's entry sound: CD audio stopped and closed, then the file on
    // the entry channel (silent while the reader switched node sounds off).
    void PlayNodeSound(const QString &file) override;
    // A video window that wants silence: the soundtrack pauses until the
    // next node change resumes it.
    void PauseNodeSound() override;
    void StopNodeSound() override;
    // CD audio stopped and closed.
    void StopCdAudio() override;

    // Stops a reading and forgets it (a new node is entered); nothing when
    // speech was never used.
    void ResetSpeech();
    // The recording dialog on `file`, shown without blocking; in reader
    // mode the reader's sounds make way for it.
    void ShowRecording(const QString &file, bool readerMode);

    // The main window's preview player: any sound file, one at a time.
    void PlaySound(const QString &file);
    void StopPreviewSound();
    bool PreviewPlaying() const;

    // The program quits: CD audio stopped and closed, every sound stopped,
    // the speech engine let go.
    void Quit();

private:
    UiServices &mUi;
    QString mTitle;
    std::unique_ptr<XeSound> mReader;
    std::unique_ptr<classSpeak> mSpeak;
    std::unique_ptr<classCdAudio> mCd;
    std::unique_ptr<XeSoundVoice> mPreview;
};
