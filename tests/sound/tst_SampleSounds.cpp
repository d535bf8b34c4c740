// The sample document through the program's real sound objects: the first
// node's entry sound, its "Ascolta" button started and stopped again, the
// last node's speech field read aloud in Italian; the preview player; and
// everything silent once the program quits.

#include "TestPaths.h"
#include "links/LinkAction.h"
#include "NwSound.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "ui/ScriptedUiServices.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace {
// The staged sample document's folder; every file the tests compare is built from it as a full
// path, so the checks show that the document stores its sound files resolved against this folder.
const QString kFolder = TestPaths::stagedData() + QStringLiteral("/Esempi/Benvenuto");
// Upper bound in milliseconds for the QTRY waits below; a QTRY check passes as soon as its
// condition holds, so this only limits how long a failing check keeps polling.
constexpr int Patience = 15000;

// Scans the window's buttons in order and returns the first whose caption equals caption exactly,
// or nullptr when none does; callers QVERIFY the result before using it.
const XeButton *buttonNamed(const XeWindow *window, const QString &caption)
{
    for (const XeButton &b : window->Btn())
        if (b.Caption == caption)
            return &b;
    return nullptr;
}
} // namespace

class tst_SampleSounds : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before every other slot, so the one loaded document in mDoc is shared by all
    // tests; the && means Load is tried only after Open succeeds, and LastError explains whichever
    // failed.
    void initTestCase()
    {
        QVERIFY2(mDoc.Open(kFolder + QStringLiteral("/Benvenuto.dmt")) && mDoc.Load(), qPrintable(mDoc.LastError()));
    }

    void entrySoundPlaysWhenTheNodeIsShown()
    {
        ScriptedUiServices ui;
        // Each test makes its own NwSound over a fresh ScriptedUiServices, so no playing sound or
        // transcript line carries over from one test into the next.
        NwSound sound(ui, QStringLiteral("Arvendo Nodeweave"));
        const QString file = mDoc.Nodes(1)->SndFile;
        QCOMPARE(file, kFolder + QStringLiteral("/suoni/benvenuto.wav"));
        // Started and stopped at once: the channel check must turn true and then false without any
        // waiting.
        sound.PlayNodeSound(file);
        QVERIFY(sound.Reader().IsPlayingChannel(XeSoundChannel::NodeEntry, file));
        sound.StopNodeSound();
        QVERIFY(!sound.Reader().IsPlayingChannel(XeSoundChannel::NodeEntry, file));
        // Started again and this time left alone, so the wait below only ends when the file
        // reaches its end.
        sound.PlayNodeSound(file);
        // It plays out by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!sound.Reader().IsPlayingChannel(XeSoundChannel::NodeEntry, file), Patience);
        // A reader who switched node sounds off hears nothing.
        sound.Reader().SetNodeSoundsOn(false);
        // With node sounds switched off the same call must start nothing; the check follows
        // immediately, with no wait.
        sound.PlayNodeSound(file);
        QVERIFY(!sound.Reader().IsPlayingChannel(XeSoundChannel::NodeEntry, file));
        QVERIFY(ui.transcript().isEmpty());  // no CD drive message for stopping CD audio
    }

    void buttonSoundStartsAndASecondClickStopsIt()
    {
        ScriptedUiServices ui;
        NwSound sound(ui, QStringLiteral("Arvendo Nodeweave"));
        const XeButton *listen = buttonNamed(mDoc.Nodes(1)->Win(1), QStringLiteral("Ascolta"));
        QVERIFY(listen);
        // The button's first link; Data holds fields separated by '|', and section(…, 1, 1) takes
        // the second, so for "a|b|c" it yields "b", which ResolveFile turns into the file the
        // channel is asked about.
        const XeLink &link = listen->Links.Item(1);
        QCOMPARE(link.Action, qint32(ActPlaySound));
        const QString file = mDoc.Source.ResolveFile(link.Data.section(QLatin1Char('|'), 1, 1));
        IXeSound &reader = sound.Reader();
        // Mirrors a click on the sound link: a second click while the file still plays stops the
        // channel, otherwise it starts the file.
        auto click = [&] {
            if (reader.IsPlayingChannel(XeSoundChannel::LinkSound, file))
                reader.StopSound(XeSoundChannel::LinkSound);
            else
                reader.PlayChannel(XeSoundChannel::LinkSound, file);
        };
        click();
        QVERIFY(reader.IsPlayingChannel(XeSoundChannel::LinkSound, file));
        // After 300 ms the sound must still be playing, which separates a real start from one that
        // ended at once.
        QTest::qWait(300);
        QVERIFY(reader.IsPlayingChannel(XeSoundChannel::LinkSound, file));
        click();
        QVERIFY(!reader.IsPlayingChannel(XeSoundChannel::LinkSound, file));
    }

    void speechFieldIsReadAloudInItalian()
    {
        ScriptedUiServices ui;
        NwSound sound(ui, QStringLiteral("Arvendo Nodeweave"));
        // Node 7 is the document's last node and its first window is the one holding the "Leggi"
        // button and the text field.
        const XeWindow *back = mDoc.Nodes(7)->Win(1);
        const XeButton *read = buttonNamed(back, QStringLiteral("Leggi"));
        QVERIFY(read);
        // Fields 2 and 3 of the link's data are used as pitch and rate; value() gives an empty
        // string for a missing field, which toInt turns into 0.
        const QStringList data = read->Links.Item(1).Data.split(QLatin1Char('|'));
        QCOMPARE(read->Links.Item(1).Action, qint32(ActSpeak));
        classSpeak &speak = sound.Speak();
        speak.SetPit(data.value(2).toInt());
        speak.SetRate(data.value(3).toInt());
        QVERIFY(speak.OpenSpeak());
        // The spy is attached before reading starts so that the first phrase's signal is not
        // missed.
        QSignalSpy phrases(&speak, &classSpeak::PhraseStarted);
        speak.PlayFromTextField(back->Txf());
        QVERIFY(speak.Reading());
        // First argument of the first PhraseStarted emission; value() returns an empty default
        // when nothing was emitted, so an empty spy fails this compare instead of crashing.
        QCOMPARE(phrases.value(0).value(0).toString(), QStringLiteral("Grazie per aver seguito il giro di Arvendo!"));
        // The field's second click stops; what was not read is kept.
        QTRY_COMPARE_WITH_TIMEOUT(phrases.size(), 2, Patience);
        // Called again while reading, the same field stops the speech instead of restarting it.
        speak.PlayFromTextField(back->Txf());
        QVERIFY(!speak.Reading());
        QVERIFY(speak.Remainder().startsWith(QStringLiteral(" Premi \"Ricomincia\" per rivederlo")));
        QVERIFY(ui.transcript().isEmpty());
    }

    void videoThatWantsSilencePausesTheSoundTrack()
    {
        ScriptedUiServices ui;
        NwSound sound(ui, QStringLiteral("Arvendo Nodeweave"));
        const QString chime = kFolder + QStringLiteral("/suoni/benvenuto.wav");
        sound.Reader().SetSoundTrack(XeSoundTrack({chime}));
        sound.Reader().PlaySoundTrack();
        // PauseNodeSound is expected to hold the soundtrack that was just started.
        sound.PauseNodeSound();
        QTest::qWait(2000);  // longer than the piece: held, it never ends
        QVERIFY(sound.Reader().SoundTrackPlaying());
        sound.Reader().PauseSoundTrack(false);  // the next node change
        // Once released, the piece plays out and the soundtrack stops by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!sound.Reader().SoundTrackPlaying(), Patience);
    }

    void previewPlayerAndQuitting()
    {
        ScriptedUiServices ui;
        NwSound sound(ui, QStringLiteral("Arvendo Nodeweave"));
        const QString bell = kFolder + QStringLiteral("/suoni/campanella.wav");
        // PlaySound on NwSound drives the preview player, which is checked apart from the reader's
        // channels and soundtrack.
        sound.PlaySound(bell);
        QVERIFY(sound.PreviewPlaying());
        sound.Reader().PlayChannel(XeSoundChannel::LinkSound, bell);
        sound.Reader().SetSoundTrack(XeSoundTrack({bell}));
        sound.Reader().PlaySoundTrack();
        // Quit must silence all three sounds started above: preview, link channel and soundtrack.
        sound.Quit();
        QVERIFY(!sound.PreviewPlaying());
        QVERIFY(!sound.Reader().IsPlayingChannel(XeSoundChannel::LinkSound, bell));
        QVERIFY(!sound.Reader().SoundTrackPlaying());
        QVERIFY(ui.transcript().isEmpty());
    }

private:
    // Declared before mDoc, so mDoc is destroyed first and mEnv last.
    TestEnvironment mEnv;
    XeDocument mDoc;
};

QTEST_MAIN(tst_SampleSounds)
#include "tst_SampleSounds.moc"
