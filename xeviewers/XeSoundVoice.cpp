#include "XeSoundVoice.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

XeSoundVoice::XeSoundVoice(QObject *parent)
    : QObject(parent)
    , mPlayer(new QMediaPlayer(this))
    , mOutput(new QAudioOutput(this))
{
    mPlayer->setAudioOutput(mOutput);
    connect(mPlayer, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            end(false);
        else if (status == QMediaPlayer::InvalidMedia)
            end(true);
    });
    connect(mPlayer, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            end(true);
    });
}

XeSoundVoice::~XeSoundVoice()
{
    // No Finished from a voice that is going away.
    mActive = false;
    mPlayer->disconnect(this);
    // The media framework tears its pipeline down while the player is still
    // whole: deleting a player that holds a source can call back into the
    // half-destroyed player and crash.
    mPlayer->stop();
    mPlayer->setSource(QUrl());
    delete mPlayer;
    mPlayer = nullptr;
}

void XeSoundVoice::Play(const QString &file, bool loop, int volume, int master)
{
    mPlayer->stop();
    mFile = file;
    mVolume = volume;
    mMaster = master;
    mPaused = false;
    applyVolume();
    if (!QFileInfo(file).isFile()) {
        mActive = true;  // ends through the same path as any failure
        end(true);
        return;
    }
    mActive = true;
    mPlayer->setLoops(loop ? QMediaPlayer::Infinite : 1);
    mPlayer->setSource(QUrl::fromLocalFile(file));
    mPlayer->play();
}

void XeSoundVoice::PlayWave(const QByteArray &wave, const QString &name)
{
    mPlayer->stop();
    mFile = name;
    mPaused = false;
    // The player lets go of the previous buffer when given the next one.
    QBuffer *previous = mWave;
    mWave = new QBuffer(this);
    mWave->setData(wave);
    mWave->open(QIODevice::ReadOnly);
    mPlayer->setLoops(1);
    mPlayer->setSourceDevice(mWave, QUrl(name));
    delete previous;
    mActive = true;
    mPlayer->play();
}

qint64 XeSoundVoice::PositionMs() const
{
    return mPlayer->position();
}

void XeSoundVoice::Stop()
{
    if (!mActive)
        return;
    mPlayer->stop();
    end(false);
}

void XeSoundVoice::Pause()
{
    if (mActive && !mPaused) {
        mPaused = true;
        mPlayer->pause();
    }
}

void XeSoundVoice::Resume()
{
    if (mActive && mPaused) {
        mPaused = false;
        mPlayer->play();
    }
}

void XeSoundVoice::SetMaster(int master)
{
    mMaster = master;
    applyVolume();
}

void XeSoundVoice::end(bool failed)
{
    if (!mActive)
        return;
    mActive = false;
    mPaused = false;
    emit Finished(failed);
}

void XeSoundVoice::applyVolume()
{
    mOutput->setVolume(float(mVolume) * float(mMaster) / 10000.0f);
}
