#pragma once
// Audio-CD tracks through QtMultimedia, whose GStreamer backend reads
// "cdda://N" addresses from the system's CD drive.

#include "ICdDrive.h"

#include <QObject>

class QAudioOutput;
class QMediaPlayer;

class QtCdDrive : public QObject, public ICdDrive
{
    Q_OBJECT
public:
    // device: the drive's device file; empty for the first one found.
    explicit QtCdDrive(QString device = {}, QObject *parent = nullptr);
    ~QtCdDrive() override;

    bool Open(QString &error) override;
    void Close() override;
    void Seek(int track) override;
    void Play() override;
    void Stop() override;
    bool Playing() const override;

    // The first CD drive of the system ("/dev/cdrom", "/dev/sr0"...), "" for none.
    static QString FindDrive();

private:
    QString mDevice;
    QMediaPlayer *mPlayer = nullptr;
    QAudioOutput *mOutput = nullptr;
    int mTrack = 0;
    bool mSourceSet = false;
};
