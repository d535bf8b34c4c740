// CD audio: the same track pauses and resumes, another restarts the drive,
// -1 stops and closes; the device commands' results and shown errors; and
// this machine's drive (or the message that there is none).

#include "TestEnvironment.h"
#include "QtCdDrive.h"
#include "classCdAudio.h"
#include "ui/ScriptedUiServices.h"

#include <QTest>

namespace {
const QString Title = QStringLiteral("Arvendo Nodeweave");
const QString NoDriveText = QStringLiteral("Il lettore CD non è disponibile o non contiene un CD audio.");

// Logs each call into the caller's list, in order; Open fails with NoDriveText when the drive is
// made absent. Seek, Stop and Close clear the playing state and Play sets it, so Playing follows
// the last call.
class FakeDrive : public ICdDrive
{
public:
    // The list is not owned; it must outlive the drive.
    explicit FakeDrive(QStringList *calls, bool present = true) : mCalls(calls), mPresent(present) {}
    bool Open(QString &error) override
    {
        *mCalls << QStringLiteral("open");
        if (!mPresent)
            error = NoDriveText;
        return mPresent;
    }
    void Close() override { *mCalls << QStringLiteral("close"); mPlaying = false; }
    void Seek(int track) override { *mCalls << QStringLiteral("seek %1").arg(track); mPlaying = false; }
    void Play() override { *mCalls << QStringLiteral("play"); mPlaying = true; }
    void Stop() override { *mCalls << QStringLiteral("stop"); mPlaying = false; }
    bool Playing() const override { return mPlaying; }

private:
    QStringList *mCalls;
    bool mPresent;
    bool mPlaying = false;
};
} // namespace

class tst_classCdAudio : public QObject
{
    Q_OBJECT
private slots:
    void tracksPauseResumeAndRestart()
    {
        QStringList calls;
        ScriptedUiServices ui;
        classCdAudio cd(ui, Title, std::make_unique<FakeDrive>(&calls));
        // A first track opens the drive, seeks to the track and plays.
        cd.PlayCdTrack(3);
        QCOMPARE(calls, (QStringList{"open", "seek 3", "play"}));
        QCOMPARE(cd.LastTrack(), 3);
        calls.clear();
        // The same track while it plays only stops it: a pause, with no close and no seek.
        cd.PlayCdTrack(3);
        QCOMPARE(calls, QStringList{"stop"});
        calls.clear();
        // The same track while stopped only plays again, so it goes on from where it paused.
        cd.PlayCdTrack(3);
        QCOMPARE(calls, QStringList{"play"});
        calls.clear();
        // A different track closes the drive and opens it again before seeking.
        cd.PlayCdTrack(5);
        QCOMPARE(calls, (QStringList{"close", "open", "seek 5", "play"}));
        calls.clear();
        // Track -1 stops and closes the drive.
        cd.PlayCdTrack(-1);
        QCOMPARE(calls, (QStringList{"stop", "close"}));
        // Stopping a closed drive shows nothing.
        cd.PlayCdTrack(-1);
        QVERIFY(ui.transcript().isEmpty());
    }

    void withoutADrive()
    {
        QStringList calls;
        ScriptedUiServices ui;
        classCdAudio cd(ui, Title, std::make_unique<FakeDrive>(&calls, false));
        cd.PlayCdTrack(2);
        // The drive's own error text is shown as a warning under the title, and no seek or play
        // follows the failed open.
        QCOMPARE(ui.transcript(), QStringList{"MESSAGE warning Arvendo Nodeweave | " + NoDriveText});
        QCOMPARE(calls, QStringList{"open"});
        // The failed open leaves NotOpen as the last error.
        QCOMPARE(cd.LastError(), int(classCdAudio::NotOpen));
    }

    void commandResults_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("shown");
        // Each row gives the command, whether the drive is opened first, the expected result, the
        // error code and the message that should be shown; a success has code 0 and shows nothing.
        QTest::newRow("open") << "open cdaudio alias cd wait shareable" << false << true << 0 << "";
        QTest::newRow("play when open") << "play cd" << true << true << 0 << "";
        QTest::newRow("play when closed") << "play cd" << false << false << 2 << "Il lettore CD non è aperto.";
        QTest::newRow("a track that is no number") << "seek cd to tre" << true << false << 4
                                                   << "La traccia 'tre' non esiste.";
        QTest::newRow("another device") << "record NewSound" << true << false << 1
                                        << "Il comando 'record NewSound' non è riconosciuto.";
        QTest::newRow("a verb it does not know") << "eject cd" << true << false << 1
                                                 << "Il comando 'eject cd' non è riconosciuto.";
    }
    void commandResults()
    {
        QFETCH(QString, command);
        QFETCH(bool, open);
        QFETCH(bool, result);
        QFETCH(int, error);
        QFETCH(QString, shown);
        // Each row runs once without and once with show: the result and the error code must not
        // depend on it, only the message does.
        for (const bool show : {false, true}) {
            QStringList calls;
            ScriptedUiServices ui;
            classCdAudio cd(ui, Title, std::make_unique<FakeDrive>(&calls));
            // Rows that need an open drive first send the same open command as the "open" row.
            if (open)
                QVERIFY(cd.SendMci(QStringLiteral("open cdaudio alias cd wait shareable"), true));
            QCOMPARE(cd.SendMci(command, show), result);
            QCOMPARE(cd.LastError(), error);
            // A message is expected only when show is on and the row has a text to show.
            const QStringList expected = show && !shown.isEmpty()
                ? QStringList{"MESSAGE warning Arvendo Nodeweave | " + shown} : QStringList{};
            QCOMPARE(ui.transcript(), expected);
        }
    }

    void statusReply()
    {
        QStringList calls;
        ScriptedUiServices ui;
        classCdAudio cd(ui, Title, std::make_unique<FakeDrive>(&calls));
        QString mode = QStringLiteral("old");
        // Before anything plays the status query fails and empties the reply, even though it held
        // text beforehand.
        QVERIFY(!cd.SendMci(QStringLiteral("status cd mode"), false, &mode));
        QVERIFY(mode.isEmpty());
        cd.PlayCdTrack(1);
        // Once a track plays, the fake drive's Playing is true and the mode reads "playing".
        QVERIFY(cd.SendMci(QStringLiteral("status cd mode"), false, &mode));
        QCOMPARE(mode, QStringLiteral("playing"));
    }

    void thisMachinesDrive()
    {
        // This runs only where no drive is found, and the player is built without a drive given,
        // so whatever it uses by itself must show the same NoDriveText.
        if (!QtCdDrive::FindDrive().isEmpty())
            QSKIP("this machine has a CD drive");
        ScriptedUiServices ui;
        classCdAudio cd(ui, Title);
        cd.PlayCdTrack(4);
        QCOMPARE(ui.transcript(), QStringList{"MESSAGE warning Arvendo Nodeweave | " + NoDriveText});
    }

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

QTEST_MAIN(tst_classCdAudio)
#include "tst_classCdAudio.moc"
