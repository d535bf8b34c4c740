/*
 * Exercises the local message channel from both ends. An XeMessageServer listens on a per-user
 * socket whose path XeMessageChannel builds from an application name and a topic.
 * XeMessageClient::send connects to it, writes one command and turns the reply into a Result.
 * Because send blocks, sendAndServe runs it on a std::thread while the test thread pumps the Qt
 * event loop that the server answers from. init() gives each test a fresh TestEnvironment, and
 * NoRuntimeFolder unsets XDG_RUNTIME_DIR and redirects TMPDIR so the fallback folder in the
 * temporary folder can be checked and spoiled.
 */
#include "TestEnvironment.h"
#include "ipc/XeMessageChannel.h"
#include "ipc/XeMessageClient.h"
#include "ipc/XeMessageServer.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>
#include <QDeadlineTimer>
#include <atomic>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

// The client blocks, so it runs on a worker while the test's event loop
// serves the command.
static XeMessageClient::Result sendAndServe(const QString &app, const QString &topic, const QString &command,
                                            int timeoutMs = 3000)
{
    // result is written only by the worker and read only after join(), so the join orders the two;
    // done is atomic because the test thread polls it while the worker runs.
    XeMessageClient::Result result = XeMessageClient::Result::NoAnswer;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        result = XeMessageClient::send(app, topic, command, timeoutMs);
        done = true;
    });
    // The loop waits two seconds longer than the client's own timeout, so a client that gives up
    // on time finishes while events are still pumped; the default 3000 ms gives a 5000 ms
    // deadline.
    QDeadlineTimer deadline(timeoutMs + 2000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // join() waits even after the deadline has passed, so a client still blocked holds the test
    // until send returns, with no events processed meanwhile.
    worker.join();
    return result;
}

// QtTest runs each private slot as a test and calls init() before every one; a slot with a _data
// twin runs once per row that twin adds.
class tst_XeMessageServer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void answers_data();
    void answers();
    void noServerIsNoAnswer();
    void oneCommandPerRequest();
    void oversizedCommandIsRefusedUnread();
    void socketIsUserOnlyAndNamedForTheUser();
    void secondServerOnTheSameNameIsRefused();
    void staleSocketIsReplaced();
    void withoutRuntimeFolderAPrivateFolderIsUsed();
    void folderOthersCouldUseIsRefused_data();
    void folderOthersCouldUseIsRefused();
    void callerOfAnotherUserIsDropped();
    void silentCallerIsDropped();
    void splitService_data();
    void splitService();

private:
    // Reassigned by init() before every test, which destroys the previous test's environment as
    // the next one starts.
    std::unique_ptr<TestEnvironment> mEnv;
};

void tst_XeMessageServer::init()
{
    // Its own runtime folder (private, as a session's is) for each test.
    mEnv = std::make_unique<TestEnvironment>();
}

// Without a session runtime folder: a folder of this user's in the
// temporary folder, which the test points into its own.
class NoRuntimeFolder
{
public:
    // The value and the presence of TMPDIR are saved separately, so a TMPDIR that was unset is
    // unset again rather than left set to an empty value.
    explicit NoRuntimeFolder(const TestEnvironment &env)
        : mRuntime(qgetenv("XDG_RUNTIME_DIR")), mTemp(qgetenv("TMPDIR")), mHadTemp(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qunsetenv("XDG_RUNTIME_DIR");
        // The tmp folder inside the test root must exist before TMPDIR points at it.
        QDir().mkpath(env.root() + QStringLiteral("/tmp"));
        qputenv("TMPDIR", QFile::encodeName(env.root() + QStringLiteral("/tmp")));
    }
    // Runs when the object leaves scope, which includes a failed check returning early from the
    // test slot.
    ~NoRuntimeFolder()
    {
        qputenv("XDG_RUNTIME_DIR", mRuntime);
        if (mHadTemp)
            qputenv("TMPDIR", mTemp);
        else
            qunsetenv("TMPDIR");
    }
    // The folder the tests expect: a fixed prefix, then the user id, inside the redirected tmp
    // folder; user id 1000 gives a name ending in -1000.
    static QString ownFolder(const TestEnvironment &env)
    {
        return env.root() + QStringLiteral("/tmp/arvendo-%1").arg(::getuid());
    }

private:
    QByteArray mRuntime, mTemp;
    bool mHadTemp;
};

// Each row gives the command sent, the Result the client should get, and the one command the
// handler should see; an empty received column means the handler must not run at all.
void tst_XeMessageServer::answers_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("received");
    QTest::newRow("known") << "dmtReloadText" << int(XeMessageClient::Result::Accepted) << "dmtReloadText";
    // The handler gets the trimmed text, without the outer blanks.
    QTest::newRow("blanks trimmed") << "  dmtReloadPly  " << int(XeMessageClient::Result::Accepted) << "dmtReloadPly";
    // This reaches the handler, which returns false for it, so the client hears Refused.
    QTest::newRow("unknown") << "format c:" << int(XeMessageClient::Result::Refused) << "format c:";
    QTest::newRow("utf-8") << "dmtReloadText àèì" << int(XeMessageClient::Result::Accepted) << "dmtReloadText àèì";
    // Blanks only: trimmed to nothing, it is refused without calling the handler.
    QTest::newRow("empty") << "   " << int(XeMessageClient::Result::Refused) << "";
}

void tst_XeMessageServer::answers()
{
    QFETCH(QString, command);
    QFETCH(int, expected);
    QFETCH(QString, received);
    XeMessageServer server(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    QStringList seen;
    // Records every command it receives and accepts only those that start with the reload prefix;
    // its bool becomes Accepted or Refused at the client.
    server.setHandler([&](const QString &c) {
        seen << c;
        return c.startsWith(QLatin1String("dmtReload"));
    });
    // QVERIFY2 prints errorString when listening fails.
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    QCOMPARE(int(sendAndServe(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), command)), expected);
    // An empty received column expects an empty list, since the handler was never called.
    QCOMPARE(seen, received.isEmpty() ? QStringList() : QStringList{received});
}

void tst_XeMessageServer::noServerIsNoAnswer()
{
    // With no server on this name, send gives up within its 500 ms and reports NoAnswer.
    QCOMPARE(XeMessageClient::send(QStringLiteral("Arvendo Nessuno"), QStringLiteral("T"), QStringLiteral("x"), 500),
             XeMessageClient::Result::NoAnswer);
    QCOMPARE(XeMessageClient::resultName(XeMessageClient::Result::NoAnswer), QStringLiteral("no answer"));
}

void tst_XeMessageServer::oneCommandPerRequest()
{
    // A line break must not smuggle a second command past the first.
    XeMessageServer server(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    QStringList seen;
    server.setHandler([&](const QString &c) {
        seen << c;
        return true;
    });
    QVERIFY(server.listen());
    // The line break reaches the handler as a blank, so both words arrive as a single command.
    QCOMPARE(sendAndServe(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), QStringLiteral("dmtReloadText\nquit")),
             XeMessageClient::Result::Accepted);
    QCOMPARE(seen, QStringList{QStringLiteral("dmtReloadText quit")});
}

void tst_XeMessageServer::oversizedCommandIsRefusedUnread()
{
    XeMessageServer server(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    int calls = 0;
    server.setHandler([&](const QString &) {
        ++calls;
        return true;
    });
    QVERIFY(server.listen());
    // Ten characters over the limit; each 'a' is one byte, so the command is kMaxCommandBytes + 10
    // bytes long.
    const QString huge(XeMessageChannel::kMaxCommandBytes + 10, QLatin1Char('a'));
    QCOMPARE(sendAndServe(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), huge), XeMessageClient::Result::Refused);
    // The handler never runs, so the oversized text is refused before dispatch.
    QCOMPARE(calls, 0);
}

void tst_XeMessageServer::socketIsUserOnlyAndNamedForTheUser()
{
    const QString path = XeMessageChannel::socketPath(QStringLiteral("Arvendo Nodeweave"), QStringLiteral("ArvendoDoc"));
    // The user id sits between dashes in the file name, so different users get different sockets.
    QVERIFY(QFileInfo(path).fileName().contains(QStringLiteral("-%1-").arg(::getuid())));
    // The blank in the application name becomes an underscore, and the topic follows after a dash.
    QVERIFY(QFileInfo(path).fileName().endsWith(QStringLiteral("Arvendo_Nodeweave-ArvendoDoc")));
    XeMessageServer server(QStringLiteral("Arvendo Nodeweave"), QStringLiteral("ArvendoDoc"));
    QVERIFY(server.listen());
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // The socket file may have no group or other permission bits.
    QCOMPARE(int(info.st_mode & 0077), 0);
}

void tst_XeMessageServer::secondServerOnTheSameNameIsRefused()
{
    XeMessageServer first(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    first.setHandler([](const QString &) { return true; });
    // The first server owns the name from here on.
    QVERIFY(first.listen());
    XeMessageServer second(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    // The probe connection is only answered from the event loop; the
    // second server must not take the name over while the first lives.
    QVERIFY(!second.listen());
    // The failed attempt leaves the first server listening, and it still answers below.
    QVERIFY(first.isListening());
    QCOMPARE(sendAndServe(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), QStringLiteral("x")),
             XeMessageClient::Result::Accepted);
}

void tst_XeMessageServer::staleSocketIsReplaced()
{
    // A socket file left behind by a crashed program.
    const QString path = XeMessageChannel::socketPath(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    {
        QLocalServer leftover;
        leftover.setSocketOptions(QLocalServer::UserAccessOption);
        // A real listening socket first, so that the path is the one a server would use.
        QVERIFY(leftover.listen(path));
        // Closing removes the file; recreate it as a plain file to play the crash.
    }
    // The file is opened for writing only to leave an empty plain file at the socket path.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    XeMessageServer server(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    server.setHandler([](const QString &) { return true; });
    // listen must replace the leftover file that no server answers on.
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    QCOMPARE(sendAndServe(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), QStringLiteral("x")),
             XeMessageClient::Result::Accepted);
}

void tst_XeMessageServer::withoutRuntimeFolderAPrivateFolderIsUsed()
{
    // Scoped to the whole test, so the environment is put back on every return, including a failed
    // check.
    NoRuntimeFolder noRuntime(*mEnv);
    const QString path = XeMessageChannel::socketPath(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    // With XDG_RUNTIME_DIR unset, the socket lives directly in the per-user folder under the
    // redirected TMPDIR.
    QCOMPARE(QFileInfo(path).path(), NoRuntimeFolder::ownFolder(*mEnv));
    struct stat info {};
    // lstat, not stat, so a symbolic link is reported as a link and not as its target.
    QCOMPARE(::lstat(QFile::encodeName(QFileInfo(path).path()).constData(), &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    // Owner read, write and search only, and nothing for group or others.
    QCOMPARE(int(info.st_mode & 0777), 0700);
    QCOMPARE(info.st_uid, ::getuid());

    XeMessageServer server(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    server.setHandler([](const QString &) { return true; });
    QVERIFY2(server.listen(), qPrintable(server.errorString()));
    QCOMPARE(sendAndServe(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), QStringLiteral("x")),
             XeMessageClient::Result::Accepted);
}

void tst_XeMessageServer::folderOthersCouldUseIsRefused_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("open to everyone") << "open to everyone";
    QTest::newRow("link to another folder") << "link to another folder";
    QTest::newRow("plain file") << "plain file";
}

// Someone else may have made the name first, in the shared temporary
// folder: such a folder is never used, and nothing is sent or served.
void tst_XeMessageServer::folderOthersCouldUseIsRefused()
{
    QFETCH(QString, what);
    NoRuntimeFolder noRuntime(*mEnv);
    const QString own = NoRuntimeFolder::ownFolder(*mEnv);
    // A world-writable folder at the expected name.
    if (what == QLatin1String("open to everyone")) {
        QVERIFY(QDir().mkpath(own));
        // mkpath creates the folder under the umask, so chmod is needed to force 0777.
        QVERIFY(::chmod(QFile::encodeName(own).constData(), 0777) == 0);
    } else if (what == QLatin1String("link to another folder")) {
        const QString elsewhere = mEnv->root() + QStringLiteral("/altrove");
        QVERIFY(QDir().mkpath(elsewhere));
        // The link's target is private, so being a link is the only thing wrong here.
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0700) == 0);
        QVERIFY(QFile::link(elsewhere, own));
    } else {
        // An empty regular file where the folder should be.
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QString error;
    // socketPath returns an empty string and explains why through error, naming the folder.
    QCOMPARE(XeMessageChannel::socketPath(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), &error), QString());
    QVERIFY2(error.contains(own), qPrintable(error));
    XeMessageServer server(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    QVERIFY(!server.listen());
    // listen reports exactly the message socketPath gave.
    QCOMPARE(server.errorString(), error);
    // The client also finds no usable socket and returns NoAnswer within 500 ms.
    QCOMPARE(XeMessageClient::send(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), QStringLiteral("x"), 500),
             XeMessageClient::Result::NoAnswer);
}

// The socket's folder and mode keep other accounts out; the server checks
// each caller's user id all the same. A refusing check stands in for
// another account, which a test cannot be.
void tst_XeMessageServer::callerOfAnotherUserIsDropped()
{
    XeMessageServer server(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    int calls = 0;
    server.setHandler([&](const QString &) {
        ++calls;
        return true;
    });
    QList<qintptr> checked;
    // The check receives the connection's socket descriptor; returning false drops the caller
    // without calling the handler.
    server.setPeerCheck([&](qintptr socket) {
        checked << socket;
        return false;
    });
    QVERIFY(server.listen());
    // A 1000 ms timeout keeps the wait short, since no answer will come.
    QCOMPARE(sendAndServe(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), QStringLiteral("dmtReloadText"), 1000),
             XeMessageClient::Result::NoAnswer);
    QCOMPARE(calls, 0);
    // One connection, one check.
    QCOMPARE(checked.size(), 1);

    // The check the server uses unless told otherwise passes this user.
    server.setPeerCheck([&](qintptr socket) { return XeMessageChannel::isOwnUser(socket); });
    QCOMPARE(sendAndServe(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), QStringLiteral("dmtReloadText")),
             XeMessageClient::Result::Accepted);
    // With a passing check the same command reaches the handler this time.
    QCOMPARE(calls, 1);
}

void tst_XeMessageServer::silentCallerIsDropped()
{
    XeMessageServer server(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"));
    server.setHandler([](const QString &) { return true; });
    // The server drops a connection that is still incomplete after 200 ms.
    server.setIdleTimeout(200);
    QVERIFY(server.listen());
    QLocalSocket silent;
    silent.connectToServer(server.socketPath());
    QVERIFY(silent.waitForConnected(1000));
    silent.write("dmtReload");   // no line end: never a whole command
    // QTRY keeps the event loop running, so the server's timer can fire and close the connection.
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 3000);
    // The server wrote no reply line before it closed.
    QVERIFY(!silent.canReadLine());
    // Others are served as before.
    QCOMPARE(sendAndServe(QStringLiteral("Arvendo Test"), QStringLiteral("Topic"), QStringLiteral("x")),
             XeMessageClient::Result::Accepted);
}

void tst_XeMessageServer::splitService_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("application");
    QTest::addColumn<QString>("topic");
    // Split at the bar: the application before it, the topic after it.
    QTest::newRow("nodeweave") << "Arvendo Nodeweave|ArvendoDoc" << true << "Arvendo Nodeweave" << "ArvendoDoc";
    QTest::newRow("no bar") << "Arvendo Nodeweave" << false << "" << "";
    // If either half is empty, the split fails.
    QTest::newRow("empty topic") << "Arvendo Nodeweave|" << false << "" << "";
    QTest::newRow("empty application") << "|ArvendoDoc" << false << "" << "";
}

void tst_XeMessageServer::splitService()
{
    QFETCH(QString, service);
    QFETCH(bool, ok);
    QFETCH(QString, application);
    QFETCH(QString, topic);
    QString a, t;
    QCOMPARE(XeMessageChannel::splitService(service, &a, &t), ok);
    // a and t are checked only on success; nothing is assumed about them after a failed split.
    if (ok) {
        QCOMPARE(a, application);
        QCOMPARE(t, topic);
    }
}

QTEST_MAIN(tst_XeMessageServer)
#include "tst_XeMessageServer.moc"
