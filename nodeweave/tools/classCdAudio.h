#pragma once
// CD-audio tracks as the links and the node display ask for them, through
// the small set of device commands the program has always sent ("open
// cdaudio alias cd", "seek cd to N", "play cd", "status cd mode"...). The
// commands are carried out on a CD drive (ICdDrive) instead of a system
// command interface; their results and shown errors stay the same.

#include "ICdDrive.h"

#include <QString>

#include <memory>

class UiServices;

class classCdAudio
{
public:
    // drive: nullptr for the system's CD drive.
    classCdAudio(UiServices &ui, QString title, std::unique_ptr<ICdDrive> drive = nullptr);
    ~classCdAudio();

    // Starts track; the same track again pauses it, once more resumes it;
    // -1 stops and closes the drive.
    void PlayCdTrack(int track);
    // Carries out one command; true when it succeeded. With bShowError a
    // failure is shown (warning). reply gets the answer of a status command.
    bool SendMci(const QString &command, bool bShowError, QString *reply = nullptr);

    int LastTrack() const { return mLastTrack; }
    int LastError() const { return mLastError; }

    // The error codes SendMci remembers.
    enum Error { NoError = 0, UnknownCommand = 1, NotOpen = 2, NoDrive = 3, BadTrack = 4 };

private:
    bool fail(int code, const QString &text, bool show);

    UiServices &mUi;
    QString mTitle;
    std::unique_ptr<ICdDrive> mDrive;
    bool mOpen = false;
    int mLastTrack = 0;
    int mLastError = 0;
};
