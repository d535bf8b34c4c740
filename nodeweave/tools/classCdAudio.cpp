/*
 * PlayCdTrack turns each request into command strings, and SendMci parses every string into an
 * ICdDrive call. SendMci records an error code for every command and shows a warning only when
 * asked. Apart from the drive, the state is whether it is open and the last track started. The
 * drive is opened by "open cdaudio" and closed by "close cd" or the destructor.
 */
#include "classCdAudio.h"

#include "QtCdDrive.h"
#include "ui/UiServices.h"


classCdAudio::classCdAudio(UiServices &ui, QString title, std::unique_ptr<ICdDrive> drive)
    : mUi(ui)
    , mTitle(std::move(title))
    , mDrive(drive ? std::move(drive) : std::make_unique<QtCdDrive>())
{
}

classCdAudio::~classCdAudio()
{
    if (mOpen)
        mDrive->Close();
}

void classCdAudio::PlayCdTrack(int track)
{
    // Both commands are sent silently; on a closed drive they just fail with NotOpen.
    if (track == -1) {
        SendMci(QStringLiteral("stop cd"), false);
        SendMci(QStringLiteral("close cd"), false);
        return;
    }
    QString mode;
    SendMci(QStringLiteral("status cd mode"), false, &mode);
    // The reply is "playing", "stopped" or empty, and left(7) keeps these unchanged.
    mode = mode.left(7);
    // Example: PlayCdTrack(3) opens, seeks 3 and plays. Again while playing, it pauses. Again,
    // Playing() is false after the pause and the reply is "stopped", so it resumes. After -1 the
    // status fails with an empty reply, so the track is opened and sought anew.
    if (track == mLastTrack && mode == QLatin1String("stopped")) {
        SendMci(QStringLiteral("play cd"), false);
    } else if (track == mLastTrack && mode == QLatin1String("playing")) {
        SendMci(QStringLiteral("pause cd"), false);
    } else {
        SendMci(QStringLiteral("close cd"), false);
        // Only the open command shows its error. If it fails, the following commands fail silently
        // with NotOpen.
        SendMci(QStringLiteral("open cdaudio alias cd wait shareable"), true);
        SendMci(QStringLiteral("set cd time format tmsf wait"), false);
        SendMci(QStringLiteral("seek cd to ") + QString::number(track), false);
        SendMci(QStringLiteral("play cd"), false);
        mLastTrack = track;
    }
}

bool classCdAudio::fail(int code, const QString &text, bool show)
{
    // Returns false so callers can return fail's result directly.
    mLastError = code;
    if (show)
        mUi.showMessage(MessageIcon::Warning, mTitle, text);
    return false;
}

bool classCdAudio::SendMci(const QString &command, bool bShowError, QString *reply)
{
    // Commands are compared in lower case with blanks collapsed, so "Seek  CD to 3" matches too.
    const QStringList words = command.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0);
    // The error and reply are reset for every command, so a failed status leaves the reply empty.
    mLastError = NoError;
    if (reply)
        reply->clear();

    if (verb == QLatin1String("open") && words.value(1) == QLatin1String("cdaudio")) {
        QString error;
        // An open on a drive already open succeeds without touching it; the words after "cdaudio"
        // are ignored.
        if (!mOpen && !mDrive->Open(error))
            return fail(NoDrive, error, bShowError);
        mOpen = true;
        return true;
    }
    // Every other command needs "cd" as its second word.
    if (words.value(1) != QLatin1String("cd"))
        return fail(UnknownCommand, QStringLiteral("Il comando '") + command + QStringLiteral("' non è riconosciuto."),
                    bShowError);
    if (!mOpen)
        return fail(NotOpen, QStringLiteral("Il lettore CD non è aperto."), bShowError);

    if (verb == QLatin1String("close")) {
        mDrive->Close();
        mOpen = false;
    } else if (verb == QLatin1String("stop") || verb == QLatin1String("pause")) {
        // A CD track stopped or paused goes on from there with "play cd".
        mDrive->Stop();
    } else if (verb == QLatin1String("play")) {
        mDrive->Play();
    } else if (verb == QLatin1String("seek") && words.value(2) == QLatin1String("to")) {
        bool ok = false;
        const int track = words.value(3).toInt(&ok);
        // "seek cd to 0" or a non-number fails with BadTrack and leaves the chosen track as it
        // was.
        if (!ok || track <= 0)
            return fail(BadTrack, QStringLiteral("La traccia '") + words.value(3) + QStringLiteral("' non esiste."),
                        bShowError);
        mDrive->Seek(track);
    } else if (verb == QLatin1String("set")) {
        // Tracks are the only time format used.
    } else if (verb == QLatin1String("status") && words.value(2) == QLatin1String("mode")) {
        if (reply)
            *reply = mDrive->Playing() ? QStringLiteral("playing") : QStringLiteral("stopped");
    } else {
        return fail(UnknownCommand, QStringLiteral("Il comando '") + command + QStringLiteral("' non è riconosciuto."),
                    bShowError);
    }
    return true;
}
