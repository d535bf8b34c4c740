#pragma once
// Sound as far as showing a node needs it: the node's sound played, paused
// while a video wants silence, and CD audio stopped. NwSound is the real
// one; tests of the node display record the calls.

class QString;

class INwNodeSound
{
public:
    virtual ~INwNodeSound() = default;
    virtual void PlayNodeSound(const QString &file) = 0;
    virtual void PauseNodeSound() = 0;
    virtual void StopNodeSound() = 0;
    // Stops and closes CD audio; nothing to do where there is none.
    virtual void StopCdAudio() {}
};
