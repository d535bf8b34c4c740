#include "NwNodeSoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QUrl>

NwNodeSoundPlayer::NwNodeSoundPlayer() : mPlayer(new QMediaPlayer), mAudio(new QAudioOutput)
{
    mPlayer->setAudioOutput(mAudio);
}

NwNodeSoundPlayer::~NwNodeSoundPlayer()
{
    mPlayer->stop();
    delete mPlayer;
    delete mAudio;
}

void NwNodeSoundPlayer::PlayNodeSound(const QString &file)
{
    mPlayer->stop();
    mPlayer->setSource(QUrl::fromLocalFile(file));
    mPlayer->play();
}

void NwNodeSoundPlayer::PauseNodeSound()
{
    mPlayer->pause();
}

void NwNodeSoundPlayer::StopNodeSound()
{
    mPlayer->stop();
}
