// The recording dialog: names refused before anything is written, a
// recording made, continued, played and saved, and the close on losing the
// focus that must never put an empty recording over an existing file.

#include "IAudioInput.h"
#include "RecSoundDevice.h"
#include "RecSoundFiles.h"
#include "TestEnvironment.h"
#include "XeSaveFile.h"
#include "XeSound.h"
#include "XeWaveFile.h"
#include "frmRecSound.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {
// Milliseconds any wait may take before the test fails.
constexpr int Patience = 15000;

// Samples arrive when the test hands them over.
class FakeInput : public IAudioInput
{
public:
    // Always starts and keeps the format and the sink, so Feed can hand over the byte count
    // BytesFor gives for the asked length; after Stop feeding does nothing.
    bool Start(const XeWaveFile &format, std::function<void(const QByteArray &)> sink, QString &) override
    {
        mFormat = format;
        mSink = std::move(sink);
        return true;
    }
    void Stop() override { mSink = nullptr; }
    void Feed(int ms)
    {
        if (mSink)
            mSink(QByteArray(int(mFormat.BytesFor(ms)), '\x10'));
    }

private:
    XeWaveFile mFormat;
    std::function<void(const QByteArray &)> mSink;
};

// Records each pause or resume the dialog asks for, then passes it on.
class CountingSound : public XeSound
{
public:
    QList<bool> pauses;
    void PauseDirectSound(bool paused) override
    {
        pauses << paused;
        XeSound::PauseDirectSound(paused);
    }
};

// The dialog open on a recording in a test folder, fed by hand unless the
// real input is asked for; sound: the reader's control in reader mode.
struct Recording
{
    TestEnvironment env;
    ScriptedUiServices ui;
    FakeInput *feed = nullptr;
    QPointer<frmRecSound> dialog;
    QString file;

    // With fakeInput false no input is passed and feed stays null, so such a test must not call
    // Feed; a sound given here puts the dialog in reader mode.
    explicit Recording(const QString &name, IXeSound *sound = nullptr, bool fakeInput = true)
    {
        auto input = fakeInput ? std::make_unique<FakeInput>() : nullptr;
        // feed is a plain pointer to an input the dialog then owns; it is usable only while the
        // dialog lives.
        feed = input.get();
        // The QPointer turns null when the dialog deletes itself, which the close checks wait for;
        // deleting it in the destructor then does nothing.
        dialog = new frmRecSound(ui, QStringLiteral("Arvendo Nodeweave"), std::move(input));
        file = env.path(QStringLiteral("Registrazioni/") + name);
        if (sound) {
            dialog->SetXeSound(sound);
            dialog->SetPlayMode(true);
        }
        dialog->SetFileName(file);
        dialog->show();
    }
    ~Recording() { delete dialog; }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(QLatin1String(name)); }
    void loseFocus()
    {
        // Sending WindowDeactivate straight to the dialog imitates losing the focus without a
        // window manager; the dialog must then close and delete itself.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(dialog, &deactivate);
        QTRY_VERIFY(!dialog);
    }
};

// Returns the file's bytes as Latin-1, or an empty string when it cannot be opened.
QString readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}
} // namespace

class tst_frmRecSound : public QObject
{
    Q_OBJECT
private slots:
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("up a folder") << "../fuori.wav";
        QTest::newRow("into a sub-folder") << "sotto/voce.wav";
        QTest::newRow("a Windows separator") << "sotto\\voce.wav";
        QTest::newRow("an absolute path") << "/tmp/voce.wav";
        QTest::newRow("dots alone") << "..";
        QTest::newRow("dots inside") << "voce..wav";
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        TestEnvironment env;
        const QString install = env.path(QStringLiteral("install"));
        QDir().mkpath(install);
        QString message;
        // A refused name gives no file and a message that quotes it.
        QVERIFY(!RecSoundFiles::FileFor(install, name, message));
        QCOMPARE(message, "Il nome del suono registrato '" + name
                              + "' non è valido.\nIl nome non può contenere i caratteri '/' e '\\' né la sequenza '..'.");
        // Nothing made, inside or outside.
        QVERIFY(!QFileInfo::exists(install + QStringLiteral("/Registrazioni")));
    }

    void acceptedName()
    {
        TestEnvironment env;
        const QString install = env.path(QStringLiteral("install"));
        QDir().mkpath(install);
        QString message;
        const auto file = RecSoundFiles::FileFor(install, QStringLiteral("Registrazione.wav"), message);
        // An accepted name makes the Registrazioni folder and returns the file inside it.
        QVERIFY(file);
        QCOMPARE(*file, install + QStringLiteral("/Registrazioni/Registrazione.wav"));
        QVERIFY(QFileInfo(install + QStringLiteral("/Registrazioni")).isDir());
        QVERIFY(message.isEmpty());
        // A name of blanks only is refused by CheckName with its own text.
        QCOMPARE(RecSoundFiles::CheckName(QStringLiteral("  ")),
                 QStringLiteral("è necessario specificare il nome del file Wave del suono registrato"));
    }

    void recordsContinuesAndSaves()
    {
        Recording r(QStringLiteral("prova.wav"));
        auto *record = r.button("cmdRecord");
        auto *stop = r.button("cmdStop");
        auto *play = r.button("cmdPlay");
        auto *seekStart = r.button("cmdSeekStart");
        auto *slider = r.dialog->findChild<QSlider *>(QStringLiteral("sldPosition"));
        auto *length = r.dialog->findChild<QLabel *>(QStringLiteral("lblLength"));
        RecSoundDevice &device = r.dialog->Device();
        QCOMPARE(r.dialog->windowTitle(), QStringLiteral("Registrazione suono"));
        // Play is enabled even before anything is recorded.
        QVERIFY(!stop->isEnabled() && play->isEnabled() && !seekStart->isEnabled());

        record->click();
        QVERIFY(stop->isEnabled() && !play->isEnabled());
        r.feed->Feed(1000);
        stop->click();
        // 1000 ms fed gives a length of 1,0 sec, with a comma, and leaves the slider at its
        // maximum, the end.
        QCOMPARE(length->text(), QStringLiteral("1,0 sec"));
        QCOMPARE(slider->maximum(), 1000);
        QCOMPARE(slider->value(), 1000);
        QVERIFY(seekStart->isEnabled());

        // From the middle the recording goes on there, replacing the rest.
        slider->setSliderDown(true);
        // Pressing, moving and releasing the slider imitates a drag; the position is checked only
        // after the release.
        slider->setSliderPosition(500);
        slider->setSliderDown(false);
        QCOMPARE(device.PositionMs(), 500);
        record->click();
        r.feed->Feed(250);
        stop->click();
        // 500 ms kept and 250 recorded on top give 750: the old second half is gone.
        QCOMPARE(device.LengthMs(), 750);

        // At the end there is nothing to play; from the start all of it.
        play->click();
        // From the end there is nothing to play, so the mode stays Stopped.
        QCOMPARE(device.CurrentMode(), RecSoundDevice::Mode::Stopped);
        seekStart->click();
        play->click();
        QCOMPARE(device.CurrentMode(), RecSoundDevice::Mode::Playing);
        QVERIFY(stop->isEnabled() && !play->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(device.CurrentMode(), RecSoundDevice::Mode::Stopped, Patience);
        // Played through, the position stops at the end, 750.
        QCOMPARE(device.PositionMs(), 750);

        // At the start, "Registra" begins a fresh recording.
        seekStart->click();
        QCOMPARE(slider->value(), 0);
        // From the start a recording replaces everything, so only the 300 ms fed next are saved.
        record->click();
        r.feed->Feed(300);
        // Closing while still recording saves what came in.
        r.dialog->close();
        QTRY_VERIFY(!r.dialog);
        XeWaveFile saved;
        QVERIFY(XeWaveFile::ReadHeader(r.file, saved));
        QCOMPARE(saved.DurationMs(), 300);
        QVERIFY(r.ui.transcript().isEmpty());
    }

    void losingFocusNeverSavesAnEmptyRecording()
    {
        CountingSound sound;
        Recording r(QStringLiteral("vecchia.wav"), &sound);
        // An earlier recording is already on disk when the dialog, with nothing recorded, loses
        // the focus.
        QVERIFY(XeSaveFile::write(r.file, QByteArrayLiteral("the earlier recording")));
        r.loseFocus();
        QCOMPARE(readAll(r.file), QStringLiteral("the earlier recording"));
        // The reader's sound is paused while the dialog is open and resumed once it closes.
        QCOMPARE(sound.pauses, (QList<bool>{true, false}));
    }

    void losingFocusSavesWhatWasRecorded()
    {
        Recording r(QStringLiteral("nuova.wav"));
        r.button("cmdRecord")->click();
        r.feed->Feed(400);
        r.loseFocus();
        XeWaveFile saved;
        QVERIFY(XeWaveFile::ReadHeader(r.file, saved));
        QCOMPARE(saved.DurationMs(), 400);
    }

    void withoutAnInputDevice()
    {
        if (!QMediaDevices::defaultAudioInput().isNull())
            QSKIP("this machine has an audio input");
        // No input is passed and this machine has none, so recording can only warn.
        Recording r(QStringLiteral("muta.wav"), nullptr, false);
        r.button("cmdRecord")->click();
        QCOMPARE(r.ui.transcript(),
                 QStringList{"MESSAGE warning Arvendo Nodeweave | Non è presente nessun dispositivo di ingresso "
                             "audio con cui registrare."});
        QVERIFY(r.button("cmdPlay")->isEnabled());
        r.dialog->close();
        // Closing after the failed start writes no file.
        QVERIFY(!QFileInfo::exists(r.file));
    }

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

QTEST_MAIN(tst_frmRecSound)
#include "tst_frmRecSound.moc"
