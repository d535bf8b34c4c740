#pragma once
// The reader's sound control: plays sound files on numbered channels, the
// slide's own sounds, the click sound of active areas and the soundtrack,
// over QtMultimedia. Which sounds a group stops and what each switch
// silences is documented in docs/sound.md.

#include "IXeSound.h"
#include "XeVolumeSlider.h"

#include <QObject>
#include <QPointer>

#include <map>

class QWidget;
class XeSoundVoice;

class XeSound : public QObject, public IXeSound
{
    Q_OBJECT
public:
    // page: the widget ShowVolume places its slider on (may be set later).
    explicit XeSound(QWidget *page = nullptr, QObject *parent = nullptr);
    ~XeSound() override;

    void SetPage(QWidget *page) { mPage = page; }

    void Reset() override;
    void PlayChannel(int channel, const QString &file) override;
    bool IsPlayingChannel(int channel, const QString &file) const override;
    void StopSound(int channel) override;
    void StopAllSounds() override;
    void PauseDirectSound(bool paused) override;

    void PlaySlideSound(const QString &file, bool loop, int volume) override;
    void PlayButtonSound(const QString &file) override;

    void SetSoundTrack(const XeSoundTrack &track) override;
    XeSoundTrack SoundTrack() const override { return mTrack; }
    void PlaySoundTrack() override;
    void PauseSoundTrack(bool paused) override;
    bool SoundTrackPlaying() const override { return mTrackActive; }

    bool NodeSoundsOn() const override { return mNodeSoundsOn; }
    void SetNodeSoundsOn(bool on) override;
    bool SlideSoundsOn() const override { return mSlideSoundsOn; }
    void SetSlideSoundsOn(bool on) override;
    bool SoundTrackOn() const override { return mSoundTrackOn; }
    void SetSoundTrackOn(bool on) override;
    bool ButtonSoundsOn() const override { return mButtonSoundsOn; }
    void SetButtonSoundsOn(bool on) override;

    void ShowVolume(int x, int y) override;
    int Volume() const override { return mVolume; }
    void SetVolume(int percent) override;

    // The soundtrack piece playing now, "" when none (tests, status).
    QString SoundTrackFile() const;
    // Slide sounds still playing, and whether the click sound plays.
    int SlideSoundCount() const { return int(mSlideSounds.size()); }
    bool ButtonSoundPlaying() const;
    // The slider ShowVolume shows; nullptr before the first call.
    XeVolumeSlider *VolumeSlider() const { return mSlider; }

signals:
    void VolumeChanged(int percent);

private:
    XeSoundVoice *newVoice();
    void stopChannel(int channel);
    void stopSlideSounds();
    void stopSoundTrack();
    void playTrackPiece();
    void trackPieceEnded(bool failed);
    void applyTrackState();
    // Every voice but the soundtrack's, which applyTrackState governs.
    template<typename F> void forEachSound(F f) const;

    QPointer<QWidget> mPage;
    QPointer<XeVolumeSlider> mSlider;
    std::map<int, XeSoundVoice *> mChannels;
    QList<XeSoundVoice *> mSlideSounds;
    XeSoundVoice *mButtonVoice = nullptr;

    XeSoundTrack mTrack;
    XeSoundVoice *mTrackVoice = nullptr;
    int mTrackIndex = 0;
    int mTrackFailures = 0;       // pieces in a row that could not play
    bool mTrackActive = false;
    bool mTrackPaused = false;    // PauseSoundTrack

    bool mDirectPaused = false;
    bool mNodeSoundsOn = true;
    bool mSlideSoundsOn = true;
    bool mSoundTrackOn = true;
    bool mButtonSoundsOn = true;
    int mVolume = 100;
};
