/*
 * Open picks a device file and creates a QMediaPlayer with an audio output. Seek remembers the
 * track and marks the player's source as outdated. Play builds the cdda address only on the first
 * play after a Seek. Stop pauses, so the next Play resumes. Close deletes player and output, so a
 * later Open and Play set the source again.
 */
#include "QtCdDrive.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

QtCdDrive::QtCdDrive(QString device, QObject *parent)
    : QObject(parent)
    , mDevice(std::move(device))
{
}

QtCdDrive::~QtCdDrive()
{
    Close();
}

QString QtCdDrive::FindDrive()
{
    // Fixed names are tried first, then the first "sr" entry of /dev, which needs QDir::System
    // because device nodes are not regular files. Example: with no /dev/cdrom or /dev/dvd but
    // /dev/sr0, the result is "/dev/sr0".
    for (const QString &name : {QStringLiteral("/dev/cdrom"), QStringLiteral("/dev/dvd")})
        if (QFileInfo::exists(name))
            return name;
    const QStringList optical = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("sr*")}, QDir::System);
    return optical.isEmpty() ? QString() : QStringLiteral("/dev/") + optical.first();
}

bool QtCdDrive::Open(QString &error)
{
    if (mPlayer)
        return true;
    const QString device = mDevice.isEmpty() ? FindDrive() : mDevice;
    // Only readability is checked; whether an audio CD is inside shows up only when playing.
    if (device.isEmpty() || !QFileInfo(device).isReadable()) {
        error = QStringLiteral("Il lettore CD non è disponibile o non contiene un CD audio.");
        return false;
    }
    // Kept, so a reopen after Close uses the same drive.
    mDevice = device;
    mPlayer = new QMediaPlayer(this);
    mOutput = new QAudioOutput(this);
    mPlayer->setAudioOutput(mOutput);
    return true;
}

void QtCdDrive::Close()
{
    if (!mPlayer)
        return;
    mPlayer->stop();
    delete mPlayer;
    delete mOutput;
    mPlayer = nullptr;
    mOutput = nullptr;
    mSourceSet = false;
}

void QtCdDrive::Seek(int track)
{
    mTrack = track;
    // Stopping and clearing the source makes a track chosen again start from its beginning.
    mSourceSet = false;
    if (mPlayer)
        mPlayer->stop();
}

void QtCdDrive::Play()
{
    // Nothing plays before Open or before a track above zero was chosen.
    if (!mPlayer || mTrack <= 0)
        return;
    if (!mSourceSet) {
        // GStreamer's audio-CD address: cdda://track reads the default drive
        // (/dev/cdrom); cdda://device#track names another.
        const QString address = mDevice == QLatin1String("/dev/cdrom")
            ? QStringLiteral("cdda://%1").arg(mTrack)
            : QStringLiteral("cdda://%1#%2").arg(mDevice).arg(mTrack);
        mPlayer->setSource(QUrl(address));
        mSourceSet = true;
    }
    mPlayer->play();
}

void QtCdDrive::Stop()
{
    if (mPlayer)
        mPlayer->pause();  // a stopped track goes on from where it stopped
}

bool QtCdDrive::Playing() const
{
    return mPlayer && mPlayer->playbackState() == QMediaPlayer::PlayingState;
}
