#pragma once
// The node sound played through QtMultimedia. A minimal player until the
// program's sound control takes the node sound over.

#include "INwNodeSound.h"

class QAudioOutput;
class QMediaPlayer;

class NwNodeSoundPlayer : public INwNodeSound
{
public:
    NwNodeSoundPlayer();
    ~NwNodeSoundPlayer() override;
    NwNodeSoundPlayer(const NwNodeSoundPlayer &) = delete;
    NwNodeSoundPlayer &operator=(const NwNodeSoundPlayer &) = delete;

    void PlayNodeSound(const QString &file) override;
    void PauseNodeSound() override;
    void StopNodeSound() override;

private:
    QMediaPlayer *mPlayer = nullptr;
    QAudioOutput *mAudio = nullptr;
};
