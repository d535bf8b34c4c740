/*
 * Implements IXeSound without real audio. The calls a test checks append a short text to log, the
 * four on/off switches are plain fields, and the other calls do nothing or return fixed values.
 */
#pragma once
// A reader's sound control that records what it is asked: the channels
// played and stopped, click sounds, the soundtrack's pauses, the volume
// slider; channel 22 remembers its file so a second click can stop it.

#include "IXeSound.h"

#include <QStringList>

class RecordingSound : public IXeSound
{
public:
    QStringList log;
    // The file last played on the link channel; it is emptied when that channel stops.
    QString playing22;
    // All four sound switches start on.
    bool nodeOn = true, slideOn = true, trackOn = true, buttonOn = true;

    void Reset() override {}
    void PlayChannel(int channel, const QString &file) override
    {
        log << QStringLiteral("play %1 %2").arg(channel).arg(file);
        // Only the link channel is tracked, so IsPlayingChannel is false for every other channel.
        if (channel == XeSoundChannel::LinkSound)
            playing22 = file;
    }
    bool IsPlayingChannel(int channel, const QString &file) const override
    {
        return channel == XeSoundChannel::LinkSound && playing22 == file;
    }
    void StopSound(int channel) override
    {
        log << QStringLiteral("stop %1").arg(channel);
        if (channel == XeSoundChannel::LinkSound)
            playing22.clear();
    }
    void StopAllSounds() override {}
    void PauseDirectSound(bool) override {}
    void PlaySlideSound(const QString &, bool, int) override {}
    void PlayButtonSound(const QString &file) override { log << QStringLiteral("button %1").arg(file); }
    void SetSoundTrack(const XeSoundTrack &) override {}
    XeSoundTrack SoundTrack() const override { return {}; }
    void PlaySoundTrack() override {}
    void PauseSoundTrack(bool paused) override { log << QStringLiteral("pause track %1").arg(paused); }
    bool SoundTrackPlaying() const override { return false; }
    bool NodeSoundsOn() const override { return nodeOn; }
    void SetNodeSoundsOn(bool on) override { nodeOn = on; }
    bool SlideSoundsOn() const override { return slideOn; }
    void SetSlideSoundsOn(bool on) override { slideOn = on; }
    bool SoundTrackOn() const override { return trackOn; }
    void SetSoundTrackOn(bool on) override { trackOn = on; }
    bool ButtonSoundsOn() const override { return buttonOn; }
    void SetButtonSoundsOn(bool on) override { buttonOn = on; }
    void ShowVolume(int x, int y) override { log << QStringLiteral("volume %1 %2").arg(x).arg(y); }
    // Volume stays 100 whatever SetVolume is given.
    int Volume() const override { return 100; }
    void SetVolume(int) override {}
};
