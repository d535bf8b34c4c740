// The recording dialog: names refused before anything is written, a
// recording made, continued, played and saved, and the close on losing the
// focus that must never put an empty recording over an existing file.

#include "IAudioInput.h"
#include "RecSoundDevice.h"
#include "RecSoundFiles.h"
#include "TestEnvironment.h"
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
constexpr int Patience = 15000;

// Samples arrive when the test hands them over.
class FakeInput : public IAudioInput
{
public:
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
        QVERIFY(file);
        QCOMPARE(*file, install + QStringLiteral("/Registrazioni/Registrazione.wav"));
        QVERIFY(QFileInfo(install + QStringLiteral("/Registrazioni")).isDir());
        QVERIFY(message.isEmpty());
        QCOMPARE(RecSoundFiles::CheckName(QStringLiteral("  ")),
                 QStringLiteral("è necessario specificare il nome del file Wave del suono registrato"));
    }

    void recordsContinuesAndSaves()
    {
        TestEnvironment env;
        ScriptedUiServices ui;
        auto input = std::make_unique<FakeInput>();
        FakeInput *feed = input.get();
        QPointer<frmRecSound> dialog = new frmRecSound(ui, QStringLiteral("Arvendo Nodeweave"), std::move(input));
        const QString file = env.path(QStringLiteral("Registrazioni/prova.wav"));
        dialog->SetFileName(file);
        dialog->show();
        auto *record = dialog->findChild<QPushButton *>(QStringLiteral("cmdRecord"));
        auto *stop = dialog->findChild<QPushButton *>(QStringLiteral("cmdStop"));
        auto *play = dialog->findChild<QPushButton *>(QStringLiteral("cmdPlay"));
        auto *seekStart = dialog->findChild<QPushButton *>(QStringLiteral("cmdSeekStart"));
        auto *slider = dialog->findChild<QSlider *>(QStringLiteral("sldPosition"));
        auto *length = dialog->findChild<QLabel *>(QStringLiteral("lblLength"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Registrazione suono"));
        QVERIFY(!stop->isEnabled() && play->isEnabled() && !seekStart->isEnabled());

        record->click();
        QVERIFY(stop->isEnabled() && !play->isEnabled());
        feed->Feed(1000);
        stop->click();
        QCOMPARE(length->text(), QStringLiteral("1,0 sec"));
        QCOMPARE(slider->maximum(), 1000);
        QCOMPARE(slider->value(), 1000);
        QVERIFY(seekStart->isEnabled());

        // From the middle the recording goes on there, replacing the rest.
        slider->setSliderDown(true);
        slider->setSliderPosition(500);
        slider->setSliderDown(false);
        QCOMPARE(dialog->Device().PositionMs(), 500);
        record->click();
        feed->Feed(250);
        stop->click();
        QCOMPARE(dialog->Device().LengthMs(), 750);

        // At the end there is nothing to play; from the start all of it.
        play->click();
        QCOMPARE(dialog->Device().CurrentMode(), RecSoundDevice::Mode::Stopped);
        seekStart->click();
        play->click();
        QCOMPARE(dialog->Device().CurrentMode(), RecSoundDevice::Mode::Playing);
        QVERIFY(stop->isEnabled() && !play->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(dialog->Device().CurrentMode(), RecSoundDevice::Mode::Stopped, Patience);
        QCOMPARE(dialog->Device().PositionMs(), 750);

        // At the start, "Registra" begins a fresh recording.
        seekStart->click();
        QCOMPARE(slider->value(), 0);
        record->click();
        feed->Feed(300);
        dialog->close();
        QTRY_VERIFY(!dialog);
        XeWaveFile saved;
        QVERIFY(XeWaveFile::ReadHeader(file, saved));
        QCOMPARE(saved.DurationMs(), 300);
        QVERIFY(ui.transcript().isEmpty());
    }

    void losingFocusNeverSavesAnEmptyRecording()
    {
        TestEnvironment env;
        ScriptedUiServices ui;
        const QString file = env.path(QStringLiteral("Registrazioni/vecchia.wav"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the earlier recording");
        old.close();

        CountingSound sound;
        QPointer<frmRecSound> dialog = new frmRecSound(ui, QStringLiteral("Arvendo Nodeweave"), std::make_unique<FakeInput>());
        dialog->SetXeSound(&sound);
        dialog->SetPlayMode(true);
        dialog->SetFileName(file);
        dialog->show();
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(dialog, &deactivate);
        QTRY_VERIFY(!dialog);
        QCOMPARE(readAll(file), QStringLiteral("the earlier recording"));
        QCOMPARE(sound.pauses, (QList<bool>{true, false}));
    }

    void losingFocusSavesWhatWasRecorded()
    {
        TestEnvironment env;
        ScriptedUiServices ui;
        auto input = std::make_unique<FakeInput>();
        FakeInput *feed = input.get();
        QPointer<frmRecSound> dialog = new frmRecSound(ui, QStringLiteral("Arvendo Nodeweave"), std::move(input));
        const QString file = env.path(QStringLiteral("Registrazioni/nuova.wav"));
        dialog->SetFileName(file);
        dialog->show();
        dialog->findChild<QPushButton *>(QStringLiteral("cmdRecord"))->click();
        feed->Feed(400);
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(dialog, &deactivate);
        QTRY_VERIFY(!dialog);
        XeWaveFile saved;
        QVERIFY(XeWaveFile::ReadHeader(file, saved));
        QCOMPARE(saved.DurationMs(), 400);
    }

    void withoutAnInputDevice()
    {
        if (!QMediaDevices::defaultAudioInput().isNull())
            QSKIP("this machine has an audio input");
        TestEnvironment env;
        ScriptedUiServices ui;
        QPointer<frmRecSound> dialog = new frmRecSound(ui, QStringLiteral("Arvendo Nodeweave"));
        const QString file = env.path(QStringLiteral("Registrazioni/muta.wav"));
        dialog->SetFileName(file);
        dialog->show();
        dialog->findChild<QPushButton *>(QStringLiteral("cmdRecord"))->click();
        QCOMPARE(ui.transcript(),
                 QStringList{"MESSAGE warning Arvendo Nodeweave | Non è presente nessun dispositivo di ingresso "
                             "audio con cui registrare."});
        QVERIFY(dialog->findChild<QPushButton *>(QStringLiteral("cmdPlay"))->isEnabled());
        dialog->close();
        QVERIFY(!QFileInfo::exists(file));
    }
};

QTEST_MAIN(tst_frmRecSound)
#include "tst_frmRecSound.moc"
