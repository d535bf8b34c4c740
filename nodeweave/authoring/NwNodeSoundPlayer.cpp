/*
 * Plays one node sound at a time through a single media player and audio output, made on the first
 * play and deleted by the destructor after stopping playback; pause and stop do nothing before
 * that first play.
 */
#include "NwNodeSoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

NwNodeSoundPlayer::NwNodeSoundPlayer() = default;

NwNodeSoundPlayer::~NwNodeSoundPlayer()
{
    if (mPlayer)
        mPlayer->stop();
    delete mPlayer;
    delete mAudio;
}

void NwNodeSoundPlayer::PlayNodeSound(const QString &file)
{
    // The media back end starts with the first node sound, not with the program.
    if (!mPlayer) {
        mPlayer = new QMediaPlayer;
        mAudio = new QAudioOutput;
        mPlayer->setAudioOutput(mAudio);
    }
    // Stopping first makes a new sound replace the one playing.
    mPlayer->stop();
    mPlayer->setSource(QUrl::fromLocalFile(file));
    mPlayer->play();
}

void NwNodeSoundPlayer::PauseNodeSound()
{
    if (mPlayer)
        mPlayer->pause();
}

void NwNodeSoundPlayer::StopNodeSound()
{
    if (mPlayer)
        mPlayer->stop();
}
