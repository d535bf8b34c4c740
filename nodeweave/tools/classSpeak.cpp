#include "classSpeak.h"

#include "EspeakEngine.h"
#include "LinkAction.h"
#include "SpeakPhrases.h"
#include "XeUtility.h"
#include "ui/UiServices.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>
#include <QUrl>

classSpeak::classSpeak(UiServices &ui, QString title, std::unique_ptr<ISpeechEngine> engine, QObject *parent)
    : QObject(parent)
    , mUi(ui)
    , mTitle(std::move(title))
    , mEngine(engine ? std::move(engine) : std::make_unique<EspeakEngine>())
    , mPlayer(new QMediaPlayer(this))
    , mOutput(new QAudioOutput(this))
{
    mPlayer->setAudioOutput(mOutput);
    connect(mPlayer, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)
            phraseEnded();
    });
    connect(mPlayer, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error) {
        if (error != QMediaPlayer::NoError)
            phraseEnded();
    });
}

classSpeak::~classSpeak()
{
    mPlayer->disconnect(this);
    mPlayer->stop();
}

bool classSpeak::OpenSpeak()
{
    int code = 0;
    QString description;
    if (!mEngine->Start(code, description)) {
        warn(QStringLiteral("Non è possible avviare il motore del modulo Speak.") + QLatin1Char('\n')
             + QStringLiteral("Errore ") + QString::number(code) + QStringLiteral(" (") + description
             + QStringLiteral(")."));
        return false;
    }
    mEngine->SetPitch(mPit);
    mEngine->SetRate(mRate);
    return true;
}

void classSpeak::SpeakText(const QString &text)
{
    if (mReading && text == mLastText) {
        stopReading();
        return;
    }
    QString toRead = text;
    if (!mReading && text == mLastText && !mRemainder.isEmpty())
        toRead = mRemainder;
    if (mReading) {
        // Another text while one is read: the new one takes over.
        mPlayer->stop();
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
    mPlayer->stop();
    mEngine->Stop();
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
        // The player reads the phrase from memory; the previous buffer goes
        // once the player has let go of it.
        QBuffer *previous = mSamples;
        mSamples = new QBuffer(this);
        mSamples->setData(format.Encode(samples));
        mSamples->open(QIODevice::ReadOnly);
        mPlayer->setSourceDevice(mSamples, QUrl(QStringLiteral("frase.wav")));
        delete previous;
        emit PhraseStarted(phrase.Text);
        mPlayer->play();
        return;
    }
    mReading = false;
    mRemainder.clear();
    emit ReadingEnded();
}

void classSpeak::phraseEnded()
{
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
    mPlayer->stop();
    mLastText.clear();
    mRemainder.clear();
    mPending.clear();
    if (wasReading)
        emit ReadingEnded();
}

void classSpeak::Unload()
{
    Reset();
    mEngine->Stop();
}

void classSpeak::warn(const QString &text)
{
    mUi.showMessage(MessageIcon::Warning, mTitle, text);
}
