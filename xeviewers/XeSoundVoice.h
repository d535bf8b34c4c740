#pragma once
// One sound of the sound control: a media player with its audio output, the
// file it plays, its own volume and whether the control paused it. Ends
// (Finished) when the file played out, could not be played or was stopped.

#include <QObject>
#include <QString>

class QAudioOutput;
class QBuffer;
class QMediaPlayer;

class XeSoundVoice : public QObject
{
    Q_OBJECT
public:
    explicit XeSoundVoice(QObject *parent = nullptr);
    ~XeSoundVoice() override;

    // Starts file from its beginning; loop repeats it until stopped.
    // volume is the voice's own (0..100), master the control's (0..100).
    void Play(const QString &file, bool loop, int volume, int master);
    // Plays a whole wave file held in memory; name stands for its file.
    void PlayWave(const QByteArray &wave, const QString &name);
    void Stop();
    void Pause();
    void Resume();
    void SetMaster(int master);

    QString File() const { return mFile; }
    // Started and not ended: also while paused.
    bool Active() const { return mActive; }
    bool Paused() const { return mPaused; }
    // Milliseconds played of the sound.
    qint64 PositionMs() const;

signals:
    // played out, failed or stopped; failed is true when it never played
    void Finished(bool failed);

private:
    void end(bool failed);
    void applyVolume();

    QMediaPlayer *mPlayer = nullptr;
    QAudioOutput *mOutput = nullptr;
    QBuffer *mWave = nullptr;       // the sound PlayWave plays
    QString mFile;
    int mVolume = 100;
    int mMaster = 100;
    bool mActive = false;
    bool mPaused = false;
};
