// A slide shown with the reader's sound control: its objects' sounds and
// the click sound play there, so the reader's switches and the groups reach
// them; a sound the slide waits for stays with the slide.

#include "SoundFixture.h"
#include "XeSlide.h"
#include "XeSound.h"
#include "slides/XeShapeObject.h"

#include <QTest>

namespace {
// 20 seconds of silence, long enough to be still playing at every check in these tests.
constexpr int Long = 20000;

// Builds a slide with a colour-only background and one 1500 x 1500 twip shape carrying the given
// sound file and wait mode; an empty file gives a shape with no sound. The slide's file name puts
// it in the folder where initTestCase writes lungo.wav, which the relative names passed in rely
// on.
XeSlideDoc slideWithSounds(const TestEnvironment &env, const QString &file, XeSoundSettings::WaitMode wait)
{
    XeSlideDoc slide;
    slide.SetFileName(env.path(QStringLiteral("slide/s.ply")));
    slide.Background()->AutoSize = XeBackgroundObject::ColourOnly;
    auto shape = std::make_unique<XeShapeObject>();
    shape->SetRect(QRect(0, 0, 1500, 1500));
    shape->FXSound.SndFile = file;
    shape->FXSound.Wait = wait;
    slide.AddObject(std::move(shape));
    return slide;
}
} // namespace

class tst_XeSlideSounds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { mLong = writeSilence(mEnv, QStringLiteral("slide/lungo.wav"), Long); }

    void objectSoundsPlayOnTheControl()
    {
        XeSound sound;
        XeSlide view;
        // The control is set before ShowSlide, so the slide's sounds start on this XeSound and are
        // counted by it.
        view.SetSoundControl(&sound);
        view.ShowSlide(1.0, true, false, slideWithSounds(mEnv, QStringLiteral("lungo.wav"), XeSoundSettings::NoWait));
        QCOMPARE(sound.SlideSoundCount(), 1);
        // The next slide does not stop them; the group does.
        view.ShowSlide(1.0, true, false, slideWithSounds(mEnv, QString(), XeSoundSettings::NoWait));
        QCOMPARE(sound.SlideSoundCount(), 1);
        // Only the slide-sounds group stops them; showing another slide did not.
        sound.StopSound(XeSoundChannel::SlideSounds);
        QCOMPARE(sound.SlideSoundCount(), 0);
        // Switched off by the reader, they stay silent.
        sound.SetSlideSoundsOn(false);
        view.ShowSlide(1.0, true, false, slideWithSounds(mEnv, QStringLiteral("lungo.wav"), XeSoundSettings::NoWait));
        QCOMPARE(sound.SlideSoundCount(), 0);
    }

    void aSoundTheSlideWaitsForStaysWithTheSlide()
    {
        XeSound sound;
        XeSlide view;
        view.SetSoundControl(&sound);
        view.ShowSlide(1.0, true, false,
                       slideWithSounds(mEnv, QStringLiteral("lungo.wav"), XeSoundSettings::WaitSoundEnd));
        // With WaitSoundEnd the sound is played by the slide itself, so the control counts none.
        QCOMPARE(sound.SlideSoundCount(), 0);
    }

    void clickSoundFollowsTheButtonSwitch()
    {
        XeSound sound;
        XeSlide view;
        view.SetSoundControl(&sound);
        // The long file is used as the click sound so that it is still playing when checked.
        view.SetButtonSound(mLong);
        XeSlideOverlay button;
        button.Id = 1;
        // In twips; at 15 twips per pixel the button covers pixels 100 to 200 across and 100 to
        // 150 down, so the click at (150, 120) lands inside it.
        button.Rect = QRect(1500, 1500, 1500, 750);
        view.SetButtons({button});
        // Only in play mode does a press reach a button; otherwise no click sound would be tried.
        view.SetPlayMode(true);
        view.ShowSlide(1.0, true, false, slideWithSounds(mEnv, QString(), XeSoundSettings::NoWait));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 120));
        QVERIFY(sound.ButtonSoundPlaying());
        // Switching button sounds off must also stop the click sound already playing.
        sound.SetButtonSoundsOn(false);
        QVERIFY(!sound.ButtonSoundPlaying());
        // A later click must stay silent while the switch is off.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(150, 120));
        QVERIFY(!sound.ButtonSoundPlaying());
    }

private:
    TestEnvironment mEnv;
    QString mLong;
};

QTEST_MAIN(tst_XeSlideSounds)
#include "tst_XeSlideSounds.moc"
