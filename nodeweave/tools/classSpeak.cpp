/*
 * Reads text aloud one phrase at a time: SpeakText sets the pending text, nextPhrase synthesizes
 * the first speakable phrase and hands its wave to the voice player, and the player's Finished
 * signal reaches phraseEnded, which cuts that phrase off and queues the next. mPending and
 * mPhraseLength are shared by these three steps. A phrase is removed only after it has been heard,
 * so a stop in the middle leaves it at the head of the remainder. mReading gates each step.
 */
#include "classSpeak.h"

#include "EspeakEngine.h"
#include "links/LinkAction.h"
#include "SpeakPhrases.h"
#include "XeUtility.h"
#include "ui/UiServices.h"

#include "XeSoundVoice.h"

// Without an engine, the espeak engine is made; the voice player is a child of this object and is
// destroyed with it.
classSpeak::classSpeak(UiServices &ui, QString title, std::unique_ptr<ISpeechEngine> engine, QObject *parent)
    : QObject(parent)
    , mUi(ui)
    , mTitle(std::move(title))
    , mEngine(engine ? std::move(engine) : std::make_unique<EspeakEngine>())
    , mVoice(new XeSoundVoice(this))
{
    connect(mVoice, &XeSoundVoice::Finished, this, &classSpeak::phraseEnded);
}

classSpeak::~classSpeak() = default;

bool classSpeak::OpenSpeak()
{
    int code = 0;
    QString description;
    // On failure the engine fills code and description, which go into the warning.
    if (!mEngine->Start(code, description)) {
        warn(QStringLiteral("Non è possible avviare il motore del modulo Speak.") + QLatin1Char('\n')
             + QStringLiteral("Errore ") + QString::number(code) + QStringLiteral(" (") + description
             + QStringLiteral(")."));
        return false;
    }
    // Pitch and rate reach the engine only here, so SetPit or SetRate after OpenSpeak wait for the
    // next call.
    mEngine->SetPitch(mPit);
    mEngine->SetRate(mRate);
    return true;
}

void classSpeak::SpeakText(const QString &text)
{
    // The same text while it is being read works as a stop button; stopReading keeps what is left
    // for a later call.
    if (mReading && text == mLastText) {
        stopReading();
        return;
    }
    QString toRead = text;
    // The same text after a stop resumes from the remainder; any other text, or a text read to its
    // end (remainder cleared), starts from the beginning.
    if (!mReading && text == mLastText && !mRemainder.isEmpty())
        toRead = mRemainder;
    if (mReading) {
        // Another text while one is read: the new one takes over.
        mVoice->Stop();
        mReading = false;
    }
    // The text asked for stays the last text, also when its remainder is
    // read: a click while the remainder is read must stop it.
    mLastText = text;
    mPending = SpeakPhrases::Prepare(toRead);
    mReading = true;
    nextPhrase();
}

void classSpeak::stopReading()
{
    mReading = false;
    mVoice->Stop();
    mEngine->Stop();
    // mPending still begins with the phrase being played, since only phraseEnded cuts it, so a
    // resumed reading repeats that phrase whole.
    mRemainder = mPending;
    emit ReadingEnded();
}

void classSpeak::nextPhrase()
{
    if (!mReading)
        return;
    while (!mPending.isEmpty()) {
        const SpeakPhrases::Phrase phrase = SpeakPhrases::Next(mPending);
        mPhraseLength = phrase.Consumed;
        // Blank phrases and phrases the engine gives no samples for are dropped and the next is
        // tried, so one unspeakable phrase does not end the reading.
        if (phrase.Text.trimmed().isEmpty()) {
            mPending.remove(0, mPhraseLength);
            continue;
        }
        XeWaveFile format;
        const QByteArray samples = mEngine->Synthesize(phrase.Text, format);
        if (samples.isEmpty()) {
            mPending.remove(0, mPhraseLength);
            continue;
        }
        emit PhraseStarted(phrase.Text);
        mVoice->PlayWave(format.Encode(samples), QStringLiteral("frase.wav"));
        return;
    }
    // Reached only when nothing is left to read: the reading is complete, so no remainder is kept.
    mReading = false;
    mRemainder.clear();
    emit ReadingEnded();
}

void classSpeak::phraseEnded()
{
    // A Finished that arrives after a stop or Reset must not cut text from the remainder.
    if (!mReading)
        return;
    mPending.remove(0, mPhraseLength);
    mPhraseLength = 0;
    // From the event loop: the player finishes its own signal first.
    QMetaObject::invokeMethod(this, &classSpeak::nextPhrase, Qt::QueuedConnection);
}

void classSpeak::PlayFromFile(const QString &file)
{
    if (!XeUtility::FileExists(file)) {
        warn(file + QStringLiteral("\n\nFile non trovato."));
        return;
    }
    SpeakText(XeUtility::ReadTextFile(file));
}

void classSpeak::PlayFromTextField(const QList<XeTextField> &fields)
{
    for (const XeTextField &field : fields) {
        if (field.HasLink && field.Link.Action == ActTxfSpeak) {
            SpeakText(field.Text);
            return;
        }
    }
    warn(QStringLiteral("Non è stato inserito nessun campo di testo abilitato per il modulo Speak."));
}

void classSpeak::Reset()
{
    const bool wasReading = mReading;
    mReading = false;
    mVoice->Stop();
    mLastText.clear();
    mRemainder.clear();
    mPending.clear();
    // ReadingEnded only when a reading was under way, so listeners never get an end without a
    // start.
    if (wasReading)
        emit ReadingEnded();
}

void classSpeak::Unload()
{
    Reset();
    // Reset stops only the player; the engine is stopped here as well.
    mEngine->Stop();
}

void classSpeak::warn(const QString &text)
{
    mUi.showMessage(MessageIcon::Warning, mTitle, text);
}
