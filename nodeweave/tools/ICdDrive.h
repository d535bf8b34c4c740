#pragma once
// A CD drive playing audio tracks: the program's is QtCdDrive (GStreamer's
// audio-CD source through QtMultimedia); tests use their own.

#include <QString>

class ICdDrive
{
public:
    virtual ~ICdDrive() = default;

    // False, with a reason, when there is no drive or no audio CD in it.
    virtual bool Open(QString &error) = 0;
    virtual void Close() = 0;
    // Chooses the track the next Play starts; a track chosen again starts over.
    virtual void Seek(int track) = 0;
    // Plays the chosen track, or goes on where it stopped.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
};
