#pragma once
// The speech module: reads a text aloud phrase by phrase with the speech
// engine, without holding up the window. Asking again for the text being
// read stops the reading; asking for it once more reads on from the phrase
// that was being read.

#include "ISpeechEngine.h"
#include "XeTextField.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class UiServices;
class XeSoundVoice;

class classSpeak : public QObject
{
    Q_OBJECT
public:
    // engine: nullptr for the program's own (libespeak-ng, Italian voice).
    classSpeak(UiServices &ui, QString title, std::unique_ptr<ISpeechEngine> engine = nullptr,
               QObject *parent = nullptr);
    ~classSpeak() override;

    // Pitch and rate from 0 to 10 (5 the usual), set before OpenSpeak.
    void SetPit(int pitch) { mPit = pitch; }
    void SetRate(int rate) { mRate = rate; }
    int Pit() const { return mPit; }
    int Rate() const { return mRate; }

    // Starts the engine if needed and gives it pitch and rate; says so and
    // returns false when the engine cannot start.
    bool OpenSpeak();
    void SpeakText(const QString &text);
    // Reads a whole text file; a missing one is named in a warning.
    void PlayFromFile(const QString &file);
    // Reads the first field whose link makes it the node's speech field.
    void PlayFromTextField(const QList<XeTextField> &fields);
    // Stops and forgets the last text and what was left of it.
    void Reset();
    // Stops and lets the engine go (the program quits).
    void Unload();

    bool Reading() const { return mReading; }
    QString LastText() const { return mLastText; }
    // What a stopped reading left unread, from the phrase being read on.
    QString Remainder() const { return mRemainder; }

signals:
    void PhraseStarted(const QString &phrase);
    // Everything read, or the reading stopped.
    void ReadingEnded();

private:
    void stopReading();
    void nextPhrase();
    void phraseEnded();
    void warn(const QString &text);

    UiServices &mUi;
    QString mTitle;
    std::unique_ptr<ISpeechEngine> mEngine;
    XeSoundVoice *mVoice;
    int mPit = 5;
    int mRate = 5;
    bool mReading = false;
    QString mLastText;
    QString mRemainder;
    QString mPending;               // unread text, from the phrase being read on
    int mPhraseLength = 0;          // characters the phrase being read takes
};
