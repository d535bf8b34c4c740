// The speech module: how a text is cut into phrases, reading to the end,
// stopping and going on with the remainder, the messages, and the real
// engine speaking Italian into a wave file.

#include "EspeakEngine.h"
#include "links/LinkAction.h"
#include "SpeakPhrases.h"
#include "TestEnvironment.h"
#include "XeSaveFile.h"
#include "XeWaveFile.h"
#include "classSpeak.h"
#include "ui/ScriptedUiServices.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
// Milliseconds any wait may take before the test fails.
constexpr int Patience = 15000;

// Speaks silence, a fixed time per phrase, and remembers what it was asked.
class FakeEngine : public ISpeechEngine
{
public:
    // A non-zero failure makes Start fail with that code and a fixed description.
    explicit FakeEngine(QStringList *spoken, int msPerPhrase = 150, int failure = 0)
        : mSpoken(spoken), mMs(msPerPhrase), mFailure(failure) {}
    bool Start(int &code, QString &description) override
    {
        if (mFailure) {
            code = mFailure;
            description = QStringLiteral("voce non trovata");
            return false;
        }
        mStarted = true;
        return true;
    }
    bool Started() const override { return mStarted; }
    void SetPitch(int) override {}
    void SetRate(int) override {}
    // Records the phrase, then returns silence that lasts mMs at 8000 Hz, its length worked out by
    // BytesFor.
    QByteArray Synthesize(const QString &phrase, XeWaveFile &format) override
    {
        mSpoken->append(phrase);
        // The format is reset first so nothing from an earlier call stays in it.
        format = XeWaveFile();
        format.SampleRate = 8000;
        return QByteArray(int(format.BytesFor(mMs)), '\0');
    }
    void Stop() override {}

private:
    QStringList *mSpoken;
    int mMs;
    int mFailure;
    bool mStarted = false;
};

// Prepares the whole text once, then takes phrases off its front until nothing is left. Consumed
// also covers a mark that Text drops, so the next phrase starts after it; the loop ends only
// because every call consumes at least one character.
QStringList cut(const QString &text)
{
    QStringList phrases;
    QString rest = SpeakPhrases::Prepare(text);
    while (!rest.isEmpty()) {
        const SpeakPhrases::Phrase phrase = SpeakPhrases::Next(rest);
        phrases << phrase.Text;
        rest.remove(0, phrase.Consumed);
    }
    return phrases;
}

const QString Title = QStringLiteral("Arvendo Nodeweave");
} // namespace

class tst_classSpeak : public QObject
{
    Q_OBJECT
private slots:
    void phrases_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("phrases");
        QTest::newRow("no punctuation: one phrase") << "Benvenuti nel documento"
                                                    << QStringList{"Benvenuti nel documento"};
        // ! and ? stay in the phrase they end, and the blank after them starts the next one.
        QTest::newRow("! and ? are read with the phrase") << "Ciao! Come stai? Bene"
                                                          << QStringList{"Ciao!", " Come stai?", " Bene"};
        // Each of these marks ends a phrase and is not read.
        QTest::newRow("marks that end and are dropped") << "a,b;c.d:e(f)g[h]i<j>k-l"
                                                        << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
        QTest::newRow("a carriage return alone ends a phrase") << "uno\rdue" << QStringList{"uno", "due"};
        // A line break, \r\n as well as \n alone, turns into a single blank and ends nothing.
        QTest::newRow("a line break is a blank") << "uno\r\ndue\ntre" << QStringList{"uno due tre"};
        // The first period ends "fine"; each of the other two ends an empty phrase.
        QTest::newRow("marks in a row give empty phrases") << "fine... e poi"
                                                           << QStringList{"fine", "", "", " e poi"};
        QTest::newRow("a final mark leaves nothing after it") << "Fine." << QStringList{"Fine"};
        QTest::newRow("empty") << "" << QStringList{};
        const QString word = QStringLiteral("parola ");  // 7 characters
        // 60 words of 7 characters with the last blank trimmed give 60 * 7 - 1 = 419 characters.
        const QString words = word.repeated(60).trimmed();  // 419
        QTest::newRow("a long phrase is read in pieces cut at a blank")
            << words + "." << QStringList{word.repeated(57).trimmed(), " " + word.repeated(3).trimmed()};
        const QString letters = QString(450, QLatin1Char('a'));
        // With no blank to cut at, 450 letters are cut at exactly 400, leaving 50.
        QTest::newRow("a long word is cut where it must")
            << letters << QStringList{letters.left(400), letters.mid(400)};
    }
    void phrases()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, phrases);
        QCOMPARE(cut(text), phrases);
    }

    void readsEveryPhraseInOrder()
    {
        QStringList spoken;
        // 50 ms a phrase keeps the reading short.
        classSpeak speak(mUi, Title, std::make_unique<FakeEngine>(&spoken, 50));
        QVERIFY(speak.OpenSpeak());
        QSignalSpy ended(&speak, &classSpeak::ReadingEnded);
        speak.SpeakText(QStringLiteral("Uno, due... tre! Quattro"));
        // Reading is already true when SpeakText returns and stays so until ReadingEnded.
        QVERIFY(speak.Reading());
        QVERIFY(ended.wait(Patience));
        QVERIFY(!speak.Reading());
        // Empty phrases between marks are not sent to the engine.
        QCOMPARE(spoken, (QStringList{"Uno", " due", " tre!", " Quattro"}));
        QVERIFY(speak.Remainder().isEmpty());
    }

    // The second click stops; the third goes on from the phrase that was
    // being read; a click while the remainder is read stops it again.
    void stopAndResumeWithTheRemainder()
    {
        QStringList spoken;
        // 400 ms a phrase leaves the test time to act while the second phrase is read.
        classSpeak speak(mUi, Title, std::make_unique<FakeEngine>(&spoken, 400));
        QVERIFY(speak.OpenSpeak());
        const QString text = QStringLiteral("Primo, secondo, terzo, quarto.");
        QSignalSpy started(&speak, &classSpeak::PhraseStarted);
        speak.SpeakText(text);
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, Patience);
        // Giving the same text while it is read stops the reading. The remainder starts at the
        // phrase that was being read, with its leading blank and the marks still in it.
        speak.SpeakText(text);
        QVERIFY(!speak.Reading());
        QCOMPARE(speak.Remainder(), QStringLiteral(" secondo, terzo, quarto."));
        // 600 ms is longer than a phrase; nothing further may reach the engine after the stop.
        QTest::qWait(600);
        QCOMPARE(spoken, (QStringList{"Primo", " secondo"}));

        spoken.clear();
        started.clear();
        // The same text with a remainder waiting goes on from the remainder, not from the start,
        // so the second phrase started this time is " terzo".
        speak.SpeakText(text);
        QVERIFY(speak.Reading());
        QTRY_COMPARE_WITH_TIMEOUT(started.size(), 2, Patience);
        speak.SpeakText(text);
        QVERIFY(!speak.Reading());
        QCOMPARE(speak.Remainder(), QStringLiteral(" terzo, quarto."));

        spoken.clear();
        QSignalSpy ended(&speak, &classSpeak::ReadingEnded);
        // The third click reads the remainder to the end and empties it.
        speak.SpeakText(text);
        QVERIFY(ended.wait(Patience));
        QCOMPARE(spoken, (QStringList{" terzo", " quarto"}));
        QVERIFY(speak.Remainder().isEmpty());
        // Read to the end: the next click starts from the beginning.
        spoken.clear();
        speak.SpeakText(text);
        // The first phrase reaches the engine before SpeakText returns, so it can be checked at
        // once.
        QCOMPARE(spoken.value(0), QStringLiteral("Primo"));
        // Reset stops the reading and forgets both the text and its remainder.
        speak.Reset();
        QVERIFY(!speak.Reading());
        QVERIFY(speak.LastText().isEmpty() && speak.Remainder().isEmpty());
    }

    void anotherTextTakesOver()
    {
        QStringList spoken;
        classSpeak speak(mUi, Title, std::make_unique<FakeEngine>(&spoken, 400));
        QVERIFY(speak.OpenSpeak());
        speak.SpeakText(QStringLiteral("Primo, secondo."));
        // A different text while one is read takes over at once: its first phrase goes to the
        // engine straight away and it becomes LastText.
        speak.SpeakText(QStringLiteral("Altro testo"));
        QVERIFY(speak.Reading());
        QCOMPARE(speak.LastText(), QStringLiteral("Altro testo"));
        QCOMPARE(spoken, (QStringList{"Primo", "Altro testo"}));
    }

    void engineThatCannotStart()
    {
        QStringList spoken;
        ScriptedUiServices ui;
        // A failure code of 7 makes the engine refuse to start.
        classSpeak speak(ui, Title, std::make_unique<FakeEngine>(&spoken, 100, 7));
        QVERIFY(!speak.OpenSpeak());
        // The code and description appear in the message; the expected text holds the two
        // characters backslash and n, not a line break.
        QCOMPARE(ui.transcript(),
                 QStringList{"MESSAGE warning Arvendo Nodeweave | Non è possible avviare il motore del modulo "
                             "Speak.\\nErrore 7 (voce non trovata)."});
    }

    void readsFilesAndFields()
    {
        TestEnvironment env;
        QStringList spoken;
        ScriptedUiServices ui;
        classSpeak speak(ui, Title, std::make_unique<FakeEngine>(&spoken, 20));
        QVERIFY(speak.OpenSpeak());

        const QString missing = env.path(QStringLiteral("testi/manca.txt"));
        // A missing file is only reported with a warning; nothing is spoken.
        speak.PlayFromFile(missing);
        const QString file = env.path(QStringLiteral("testi/leggi.txt"));
        QVERIFY(XeSaveFile::write(file, QByteArrayLiteral("Dal file.")));
        // The file's content is read like any text, so its final period is dropped.
        speak.PlayFromFile(file);
        QCOMPARE(spoken, QStringList{"Dal file"});

        XeTextField plain, speech;
        plain.Text = QStringLiteral("non questo");
        speech.Text = QStringLiteral("questo sì");
        speech.HasLink = true;
        // Only a field with a link of kind ActTxfSpeak is read; a plain field is passed over.
        speech.Link = XeLink(ActTxfSpeak, QString());
        // A list with no such field gives the warning and speaks nothing.
        speak.PlayFromTextField({plain});
        speak.PlayFromTextField({plain, speech});
        QCOMPARE(spoken.last(), QStringLiteral("questo sì"));

        QCOMPARE(ui.transcript(),
                 (QStringList{"MESSAGE warning Arvendo Nodeweave | " + missing + "\\n\\nFile non trovato.",
                              "MESSAGE warning Arvendo Nodeweave | Non è stato inserito nessun campo di testo "
                              "abilitato per il modulo Speak."}));
    }

    void pitchAndRateRanges_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("rate");
        // Each row maps one 0 to 10 setting to the engine's pitch (value * 10, 0 to 100) and rate
        // (80 + value * 20, 80 to 280), with values out of range held to the nearest end.
        QTest::newRow("lowest") << 0 << 0 << 80;
        QTest::newRow("usual") << 5 << 50 << 180;
        QTest::newRow("highest") << 10 << 100 << 280;
        QTest::newRow("below the range") << -3 << 0 << 80;
        QTest::newRow("above the range") << 99 << 100 << 280;
    }
    void pitchAndRateRanges()
    {
        QFETCH(int, value);
        QFETCH(int, pitch);
        QFETCH(int, rate);
        QCOMPARE(EspeakEngine::EnginePitch(value), pitch);
        QCOMPARE(EspeakEngine::EngineRate(value), rate);
    }

    // The real engine, its Italian voice, written to a wave file: a slower
    // rate gives a longer file.
    void italianSpeechToWaveFile()
    {
        TestEnvironment env;
        EspeakEngine engine;
        int code = 0;
        QString description;
        QVERIFY2(engine.Start(code, description), qPrintable(description));
        const QString phrase = QStringLiteral("Buongiorno, questo è il documento di prova.");
        // The checks sit in lambdas called on the spot because QVERIFY and QCOMPARE expand to a
        // bare return, which a lambda returning XeWaveFile cannot hold; a failure ends only the
        // inner lambda, but QTest still records it.
        auto speak = [&](int rate, const QString &name) {
            engine.SetRate(rate);
            XeWaveFile format;
            const QByteArray samples = engine.Synthesize(phrase, format);
            const QString path = env.path(name);
            [&] { QVERIFY(format.Write(path, samples)); }();
            XeWaveFile read;
            [&] { QVERIFY(XeWaveFile::ReadHeader(path, read)); }();
            [&] { QCOMPARE(read.DataBytes, qint64(samples.size())); }();
            return read;
        };
        const XeWaveFile usual = speak(5, QStringLiteral("usuale.wav"));
        QCOMPARE(usual.Channels, 1);
        QCOMPARE(usual.BitsPerSample, 16);
        // A rate above 8000 shows these samples come from the real engine, not from the fake.
        QVERIFY(usual.SampleRate > 8000);
        // The phrase must take between 1.5 and 8 seconds; on failure the duration is printed.
        QVERIFY2(usual.DurationMs() > 1500 && usual.DurationMs() < 8000, qPrintable(QString::number(usual.DurationMs())));
        const XeWaveFile slow = speak(0, QStringLiteral("lento.wav"));
        // Setting 0 maps to engine rate 80 against 180 at setting 5, so the slow file has to be
        // more than one and a half times as long.
        QVERIFY(slow.DurationMs() > usual.DurationMs() * 3 / 2);
    }

    void readsAloudWithTheRealEngine()
    {
        ScriptedUiServices ui;
        // No engine is given here; SetRate(10) comes before OpenSpeak and picks the fastest
        // setting, which keeps the wait short.
        classSpeak speak(ui, Title);
        speak.SetRate(10);
        QVERIFY(speak.OpenSpeak());
        QSignalSpy ended(&speak, &classSpeak::ReadingEnded);
        speak.SpeakText(QStringLiteral("Ciao a tutti!"));
        QVERIFY(speak.Reading());
        QVERIFY(ended.wait(Patience));
        QVERIFY(ui.transcript().isEmpty());
    }

private:
    // Shared by the tests that never look at its transcript.
    ScriptedUiServices mUi;
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

QTEST_MAIN(tst_classSpeak)
#include "tst_classSpeak.moc"
