// The reader's sound control: what each channel group stops, a channel's
// file started and stopped again, the soundtrack in order, paused and
// resumed, the four switches and the volume slider.

#include "SoundFixture.h"
#include "XeSound.h"
#include "XeVolumeSlider.h"

#include <QApplication>
#include <QSlider>
#include <QTest>

namespace {
constexpr int Long = 20000;   // ms: plays through any test
// 300 ms, short enough to end within the tests' waits.
constexpr int Short = 300;
constexpr int Patience = 15000;

// What is playing, in the order of the groups' table.
struct Playing
{
    // One flag per channel 11, 20, 21, 22 and 23, then slide sounds, button sound and soundtrack,
    // the column order of groupStops_data's table.
    bool outside, entry, frame, link, window, slide, button, track;
    // The defaulted operator compares every field, which lets QCOMPARE check a whole row at once.
    bool operator==(const Playing &) const = default;
};

// Fills the five channel flags and the soundtrack flag; slide and button are left false because
// they are not asked about per file, and groupStops fills them in itself.
Playing playing(const XeSound &sound, const QString &file)
{
    return {sound.IsPlayingChannel(XeSoundChannel::Outside, file),
            sound.IsPlayingChannel(XeSoundChannel::NodeEntry, file),
            sound.IsPlayingChannel(XeSoundChannel::FrameChange, file),
            sound.IsPlayingChannel(XeSoundChannel::LinkSound, file),
            sound.IsPlayingChannel(XeSoundChannel::WindowSound, file),
            false, false, sound.SoundTrackPlaying()};
}
} // namespace

// Needed so that Playing can be a QTest data column.
Q_DECLARE_METATYPE(Playing)

class tst_XeSound : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        mLong = writeSilence(mEnv, QStringLiteral("suoni/lungo.wav"), Long);
        mShort = writeSilence(mEnv, QStringLiteral("suoni/breve.wav"), Short);
        // Two distinct short files, so the soundtrack's current file tells which piece is playing.
        mShort2 = writeSilence(mEnv, QStringLiteral("suoni/breve2.wav"), Short);
    }

    // The channel column holds either a real channel or a negative group, with -1, -2 and -3 named
    // in the rows; left is what must still play afterwards.
    void groupStops_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<Playing>("left");
        //                                    11     20     21     22     23   slide button track
        QTest::newRow("all") << -1 << Playing{false, false, false, false, false, false, false, false};
        QTest::newRow("slide sounds") << -2 << Playing{true, true, true, true, true, false, true, true};
        QTest::newRow("soundtrack") << -3 << Playing{true, true, true, true, true, true, true, false};
        QTest::newRow("outside 11") << 11 << Playing{false, true, true, true, true, true, true, true};
        QTest::newRow("entry 20") << 20 << Playing{true, false, true, true, true, true, true, true};
        QTest::newRow("frame 21") << 21 << Playing{true, true, false, true, true, true, true, true};
        QTest::newRow("link 22") << 22 << Playing{true, true, true, false, true, true, true, true};
        QTest::newRow("window 23") << 23 << Playing{true, true, true, true, false, true, true, true};
        // Channel 5 was never started, so stopping it leaves every sound playing.
        QTest::newRow("a channel nobody uses") << 5 << Playing{true, true, true, true, true, true, true, true};
    }
    void groupStops()
    {
        QFETCH(int, channel);
        QFETCH(Playing, left);
        XeSound sound;
        // Every channel, a slide sound, the button sound and the soundtrack are started first, so
        // any false flag afterwards was caused by the one StopSound call.
        for (int c : {11, 20, 21, 22, 23})
            sound.PlayChannel(c, mLong);
        sound.PlaySlideSound(mLong, true, 80);
        sound.PlayButtonSound(mLong);
        sound.SetSoundTrack(XeSoundTrack({mLong}));
        sound.PlaySoundTrack();
        // Both checks confirm the extra sounds really started before anything is stopped.
        QCOMPARE(sound.SlideSoundCount(), 1);
        QVERIFY(sound.ButtonSoundPlaying());

        sound.StopSound(channel);

        Playing now = playing(sound, mLong);
        // The two flags playing() leaves false are filled from the control's own queries.
        now.slide = sound.SlideSoundCount() > 0;
        now.button = sound.ButtonSoundPlaying();
        QCOMPARE(now, left);
    }

    void channelToggles()
    {
        XeSound sound;
        const int link = XeSoundChannel::LinkSound;
        // What a second click on the same sound link does: stop what plays.
        auto click = [&](const QString &file) {
            if (sound.IsPlayingChannel(link, file))
                sound.StopSound(link);
            else
                sound.PlayChannel(link, file);
        };
        click(mLong);
        QVERIFY(sound.IsPlayingChannel(link, mLong));
        QVERIFY(!sound.IsPlayingChannel(link, mShort));
        // Playing state is per channel: the same file is not reported on a channel that was never
        // asked to play it.
        QVERIFY(!sound.IsPlayingChannel(XeSoundChannel::WindowSound, mLong));
        click(mLong);
        QVERIFY(!sound.IsPlayingChannel(link, mLong));
        click(mLong);
        QVERIFY(sound.IsPlayingChannel(link, mLong));
        // Another file replaces the channel's sound.
        click(mShort);
        QVERIFY(sound.IsPlayingChannel(link, mShort));
        QVERIFY(!sound.IsPlayingChannel(link, mLong));
        // A sound that played out is no longer playing.
        QTRY_VERIFY_WITH_TIMEOUT(!sound.IsPlayingChannel(link, mShort), Patience);
        // A file that is not there never plays.
        sound.PlayChannel(link, mEnv.path(QStringLiteral("suoni/manca.wav")));
        QVERIFY(!sound.IsPlayingChannel(link, mEnv.path(QStringLiteral("suoni/manca.wav"))));
    }

    void soundTrackPlaysInOrder()
    {
        XeSound sound;
        // Three pieces, the middle one a missing file, so the soundtrack must move from mShort
        // straight on to mShort2.
        sound.SetSoundTrack(XeSoundTrack({mShort, mEnv.path(QStringLiteral("suoni/manca.mid")), mShort2}));
        QVERIFY(!sound.SoundTrackPlaying());
        sound.PlaySoundTrack();
        QVERIFY(sound.SoundTrackPlaying());
        QCOMPARE(sound.SoundTrackFile(), mShort);
        // The missing piece is skipped.
        QTRY_COMPARE_WITH_TIMEOUT(sound.SoundTrackFile(), mShort2, Patience);
        // Without looping the soundtrack ends after its last piece.
        QTRY_VERIFY_WITH_TIMEOUT(!sound.SoundTrackPlaying(), Patience);
    }

    void soundTrackLoops()
    {
        XeSound sound;
        // The second argument makes it loop, so after mShort2 it comes back to mShort and keeps
        // playing.
        sound.SetSoundTrack(XeSoundTrack({mShort, mShort2}, true));
        sound.PlaySoundTrack();
        QTRY_COMPARE_WITH_TIMEOUT(sound.SoundTrackFile(), mShort2, Patience);
        QTRY_COMPARE_WITH_TIMEOUT(sound.SoundTrackFile(), mShort, Patience);
        QVERIFY(sound.SoundTrackPlaying());
    }

    void soundTrackWithNothingPlayable()
    {
        XeSound sound;
        // Every piece is missing; even with looping the soundtrack must stop instead of cycling
        // through nothing.
        sound.SetSoundTrack(XeSoundTrack({mEnv.path(QStringLiteral("a.wav")), mEnv.path(QStringLiteral("b.wav"))}, true));
        sound.PlaySoundTrack();
        QTRY_VERIFY_WITH_TIMEOUT(!sound.SoundTrackPlaying(), Patience);
    }

    // A paused piece never ends; the soundtrack goes on once resumed. The
    // reader's switch and the recording dialog's pause hold it the same way,
    // and it resumes only when nothing holds it any more.
    void soundTrackPauses_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::newRow("PauseSoundTrack") << QStringLiteral("pause");
        QTest::newRow("soundtrack switched off") << QStringLiteral("switch");
        QTest::newRow("PauseDirectSound") << QStringLiteral("direct");
    }
    void soundTrackPauses()
    {
        QFETCH(QString, hold);
        XeSound sound;
        // Applies or releases the hold named by the row, so the same steps test each way of
        // holding.
        auto set = [&](bool held) {
            if (hold == QLatin1String("pause"))
                sound.PauseSoundTrack(held);
            else if (hold == QLatin1String("switch"))
                sound.SetSoundTrackOn(!held);
            else
                sound.PauseDirectSound(held);
        };
        sound.SetSoundTrack(XeSoundTrack({mShort, mShort2}));
        sound.PlaySoundTrack();
        set(true);
        // 3 * Short is 900 ms, three times the piece's length, yet the first piece is still
        // current, so it was held.
        QTest::qWait(3 * Short);
        QVERIFY(sound.SoundTrackPlaying());
        QCOMPARE(sound.SoundTrackFile(), mShort);
        // For the switch and the direct pause a second hold from PauseSoundTrack is added, and
        // releasing the first one alone must leave mShort current.
        if (hold != QLatin1String("pause")) {
            // Paused twice over: freeing one hold is not enough.
            sound.PauseSoundTrack(true);
            set(false);
            QTest::qWait(3 * Short);
            QCOMPARE(sound.SoundTrackFile(), mShort);
            sound.PauseSoundTrack(false);
        } else {
            set(false);
        }
        // With every hold gone the soundtrack goes on to its second piece.
        QTRY_COMPARE_WITH_TIMEOUT(sound.SoundTrackFile(), mShort2, Patience);
    }

    void directPauseHoldsEverySound()
    {
        XeSound sound;
        sound.PlayChannel(XeSoundChannel::LinkSound, mShort);
        // The pause is set before the window sound starts, so a sound begun during the pause is
        // held too.
        sound.PauseDirectSound(true);
        sound.PlayChannel(XeSoundChannel::WindowSound, mShort2);
        QTest::qWait(3 * Short);
        QVERIFY(sound.IsPlayingChannel(XeSoundChannel::LinkSound, mShort));
        QVERIFY(sound.IsPlayingChannel(XeSoundChannel::WindowSound, mShort2));
        sound.PauseDirectSound(false);
        QTRY_VERIFY_WITH_TIMEOUT(!sound.IsPlayingChannel(XeSoundChannel::LinkSound, mShort), Patience);
        QTRY_VERIFY_WITH_TIMEOUT(!sound.IsPlayingChannel(XeSoundChannel::WindowSound, mShort2), Patience);
    }

    void switches_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("node sounds") << QStringLiteral("node");
        QTest::newRow("slide sounds") << QStringLiteral("slide");
        QTest::newRow("button sounds") << QStringLiteral("button");
    }
    // Switching a group off stops what it plays and keeps it silent; the
    // other sounds go on; switching it on lets it play again.
    void switches()
    {
        QFETCH(QString, which);
        XeSound sound;
        auto set = [&](bool on) {
            if (which == QLatin1String("node"))
                sound.SetNodeSoundsOn(on);
            else if (which == QLatin1String("slide"))
                sound.SetSlideSoundsOn(on);
            else
                sound.SetButtonSoundsOn(on);
        };
        // Starts one sound of each switchable group plus a link sound, which no switch here
        // affects and so serves as the control.
        auto start = [&] {
            sound.PlayChannel(XeSoundChannel::NodeEntry, mLong);
            sound.PlaySlideSound(mLong, false, 100);
            sound.PlayButtonSound(mLong);
            sound.PlayChannel(XeSoundChannel::LinkSound, mLong);
        };
        auto group = [&] {
            if (which == QLatin1String("node"))
                return sound.IsPlayingChannel(XeSoundChannel::NodeEntry, mLong);
            if (which == QLatin1String("slide"))
                return sound.SlideSoundCount() > 0;
            return sound.ButtonSoundPlaying();
        };
        start();
        QVERIFY(group());
        set(false);
        QVERIFY(!group());
        // Everything is stopped so that the next start shows whether a switched-off group refuses
        // new sounds, not just that it stopped old ones.
        sound.StopSound(XeSoundChannel::All);
        start();
        QVERIFY(!group());
        QVERIFY(sound.IsPlayingChannel(XeSoundChannel::LinkSound, mLong));
        set(true);
        start();
        QVERIFY(group());
    }

    void switchesReadBackAndReset()
    {
        XeSound sound;
        // Each switch is flipped from its own value, and the check that follows shows all four
        // start switched on.
        sound.SetNodeSoundsOn(!sound.NodeSoundsOn());
        sound.SetSlideSoundsOn(!sound.SlideSoundsOn());
        sound.SetSoundTrackOn(!sound.SoundTrackOn());
        sound.SetButtonSoundsOn(!sound.ButtonSoundsOn());
        QVERIFY(!sound.NodeSoundsOn() && !sound.SlideSoundsOn() && !sound.SoundTrackOn() && !sound.ButtonSoundsOn());
        sound.SetSoundTrack(XeSoundTrack({mLong}));
        // Reset must turn every switch back on and empty the soundtrack set above.
        sound.Reset();
        QVERIFY(sound.NodeSoundsOn() && sound.SlideSoundsOn() && sound.SoundTrackOn() && sound.ButtonSoundsOn());
        QVERIFY(sound.SoundTrack().IsEmpty());
    }

    // The soundtrack given again unchanged goes on playing.
    void sameSoundTrackKeepsPlaying()
    {
        XeSound sound;
        sound.SetSoundTrack(XeSoundTrack({mLong}));
        sound.PlaySoundTrack();
        // An equal soundtrack keeps the current one playing, while a different one stops it.
        sound.SetSoundTrack(XeSoundTrack({mLong}));
        QVERIFY(sound.SoundTrackPlaying());
        sound.SetSoundTrack(XeSoundTrack({mShort}));
        QVERIFY(!sound.SoundTrackPlaying());
    }

    void volumeSlider()
    {
        QWidget page;
        page.resize(640, 480);
        // The page is shown and moved first, so the slider's place can be compared with page
        // coordinates mapped to the screen.
        page.move(10, 20);
        page.show();
        XeSound sound(&page);
        sound.SetVolume(60);
        // At 15 twips per pixel, 1500 and 750 twips are the page point (100, 50) checked below.
        sound.ShowVolume(1500, 750);
        XeVolumeSlider *slider = sound.VolumeSlider();
        QVERIFY(slider && slider->isVisible());
        // (the offscreen platform adds a window frame of a few pixels)
        QVERIFY((slider->pos() - page.mapToGlobal(QPoint(100, 50))).manhattanLength() <= 6);
        QCOMPARE(slider->Volume(), 60);
        // Moving the dialog's inner slider, found by its object name, must change the control's
        // volume.
        slider->findChild<QSlider *>(QStringLiteral("sldVolume"))->setValue(25);
        QCOMPARE(sound.Volume(), 25);
        // Values above 100 are clamped to 100.
        sound.SetVolume(140);
        QCOMPARE(sound.Volume(), 100);
    }

private:
    TestEnvironment mEnv;
    QString mLong, mShort, mShort2;
};

QTEST_MAIN(tst_XeSound)
#include "tst_XeSound.moc"
