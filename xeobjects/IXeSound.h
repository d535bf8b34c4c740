#pragma once
// What the programs ask of the reader's sound control: numbered channels,
// the groups that stop several of them at once, the soundtrack and the four
// switches a reader can flip. The viewer layer implements it (XeSound); the
// core library only declares it so that link execution, the node display,
// reader mode and the slide presenter can hold one without knowing widgets.

#include "XeSoundTrack.h"

#include <QString>

namespace XeSoundChannel {
// Channels of single sounds; a new sound on a channel replaces the old one.
constexpr int Outside = 11;       // kept free for sounds of other components
constexpr int NodeEntry = 20;     // the node's entry sound
constexpr int FrameChange = 21;   // an image browser's frame-change sound
constexpr int LinkSound = 22;     // the sound a link plays
constexpr int WindowSound = 23;   // the sound that comes with a shown window
// Groups, for StopSound only.
constexpr int All = -1;           // every sound, the soundtrack included
constexpr int SlideSounds = -2;   // the sounds the slide control started
constexpr int SoundTrack = -3;    // the soundtrack
} // namespace XeSoundChannel

class IXeSound
{
public:
    virtual ~IXeSound() = default;

    // Stops everything, forgets the soundtrack and turns the switches on.
    virtual void Reset() = 0;

    // --- numbered channels and groups
    // Plays file on channel, replacing what the channel played; the entry
    // sound channel stays silent while node sounds are switched off.
    virtual void PlayChannel(int channel, const QString &file) = 0;
    // True while channel plays file (the same path).
    virtual bool IsPlayingChannel(int channel, const QString &file) const = 0;
    // A channel, or a group (XeSoundChannel::All, SlideSounds, SoundTrack).
    virtual void StopSound(int channel) = 0;
    // Stops every sound and lets go of the files (players released).
    virtual void StopAllSounds() = 0;
    // Pauses every sound while something else needs the output (recording),
    // and resumes what it paused.
    virtual void PauseDirectSound(bool paused) = 0;

    // --- sounds the slide control starts (group SlideSounds)
    virtual void PlaySlideSound(const QString &file, bool loop, int volume) = 0;
    // The click sound of an active area; silent while button sounds are off.
    virtual void PlayButtonSound(const QString &file) = 0;

    // --- the soundtrack
    virtual void SetSoundTrack(const XeSoundTrack &track) = 0;
    virtual XeSoundTrack SoundTrack() const = 0;
    // Starts the soundtrack from its first piece.
    virtual void PlaySoundTrack() = 0;
    virtual void PauseSoundTrack(bool paused) = 0;
    // True from PlaySoundTrack until the soundtrack is stopped or has ended,
    // also while it is paused.
    virtual bool SoundTrackPlaying() const = 0;

    // --- the reader's switches
    virtual bool NodeSoundsOn() const = 0;
    virtual void SetNodeSoundsOn(bool on) = 0;
    virtual bool SlideSoundsOn() const = 0;
    virtual void SetSlideSoundsOn(bool on) = 0;
    virtual bool SoundTrackOn() const = 0;
    virtual void SetSoundTrackOn(bool on) = 0;
    virtual bool ButtonSoundsOn() const = 0;
    virtual void SetButtonSoundsOn(bool on) = 0;

    // --- volume
    // Shows the volume slider with its top-left corner at (x, y), twips of
    // the page the control belongs to.
    virtual void ShowVolume(int x, int y) = 0;
    // 0..100, applied to every sound of the control.
    virtual int Volume() const = 0;
    virtual void SetVolume(int percent) = 0;
};
