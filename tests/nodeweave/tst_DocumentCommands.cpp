// The document commands on a main window of their own: the node a jump
// asks for, a cancelled open, saving a read-only model with each answer,
// and handing a text or slide to a sibling program.

#include "NwContext.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "frmMain.h"
#include "ipc/XeMessageServer.h"
#include "ui/ScriptedUiServices.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTest>

#include <future>
#include <mutex>
#include <thread>

namespace {

// The program title that every recorded message and question line carries.
const QString kTitle = QStringLiteral("Arvendo Nodeweave");

// Program builds one main window around its own environment, scripted UI and context. The settings
// and transcript hookup come before frmMain is created, and the transcript is cleared afterwards,
// so a test sees only the lines of its own steps.
struct Program
{
    TestEnvironment env;
    ScriptedUiServices ui;
    NwContext ctx{ui};
    std::unique_ptr<frmMain> main;

    Program()
    {
        // section(0, -2) drops the last part of env.path("home/x"), so HOME becomes a folder
        // inside the test environment.
        qputenv("HOME", env.path(QStringLiteral("home/x")).section(QLatin1Char('/'), 0, -2).toUtf8());
        // A no-op endProgram keeps any end-of-program request from the window from ending the test
        // process.
        ctx.endProgram = [] {};
        ctx.settings.setIniFile(QStringLiteral("arvendo60.ini"));
        ctx.settings.setIniSection(QStringLiteral("Nodeweave"));
        ctx.followInTranscript(ui);
        main = std::make_unique<frmMain>(ctx);
        main->loadBuilder();
        // The menu starts reduced; the node test checks that opening a document turns fullMenu()
        // on.
        main->SetFullMenu(false);
        ui.clearTranscript();
    }
    // A document of `nodes` nodes whose first node shows a picture kept in
    // a sub-folder.
    QString document(const QString &relative, int nodes)
    {
        const QString path = env.path(relative);
        const QString folder = QFileInfo(path).path();
        QDir().mkpath(folder + QStringLiteral("/immagini"));
        // Opening for writing creates an empty picture file, so the window's file exists on disk.
        QFile(folder + QStringLiteral("/immagini/sfondo.png")).open(QIODevice::WriteOnly);
        XeDocument d;
        for (int i = 0; i < nodes; ++i)
            d.AddNode();
        auto window = std::make_unique<XeWindow>();
        window->FileName = folder + QStringLiteral("/immagini/sfondo.png");
        d.Nodes(1)->AddWindow(true, std::move(window));
        d.SetFileName(path);
        d.Save();
        return path;
    }
};

// A sibling program's message channel, in a thread of its own so that the
// blocking send of the program under test gets its answer.
struct Listener
{
    // Written by the handler on the listener thread and read by commands() on the test thread, so
    // every access takes lock.
    QStringList received;
    std::mutex lock;
    std::thread thread;
    QEventLoop *loop = nullptr;
    bool listening = false;

    // The constructor waits until the thread has built the server, tried to listen and set loop.
    // That way listening and loop are set before anyone reads them.
    Listener(const QString &application, const QString &topic)
    {
        std::promise<void> ready;
        // ready is captured by reference from the constructor's stack; this holds because the
        // constructor waits on its future and the thread does not touch ready after set_value.
        thread = std::thread([&, application, topic] {
            QEventLoop own;
            XeMessageServer server(application, topic);
            // Each command is recorded, and true goes back to the sending program.
            server.setHandler([this](const QString &command) {
                std::lock_guard<std::mutex> guard(lock);
                received << command;
                return true;
            });
            listening = server.listen();
            loop = &own;
            ready.set_value();
            own.exec();
        });
        ready.get_future().wait();
    }
    ~Listener()
    {
        // quit is queued into the listener thread's own loop, and the join then waits for the
        // thread to finish.
        QMetaObject::invokeMethod(loop, "quit", Qt::QueuedConnection);
        thread.join();
    }
    QStringList commands()
    {
        std::lock_guard<std::mutex> guard(lock);
        return received;
    }
};

// Writes a one-line shell script at path, creating its folder, and makes it readable, writable and
// executable for the owner only, so it can be found and started. Returns path.
QString executable(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace

// Each slot builds its own Program, drives the main window's opener, saver or sibling launcher
// directly, and checks the transcript and the document model.
class tst_DocumentCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nodeOutsideTheDocumentShowsTheFirst_data();
    void nodeOutsideTheDocumentShowsTheFirst();
    void cancelledOpenChangesNothing();
    void savingAModel_data();
    void savingAModel();
    void textGoesToTheRunningEditorElseItsProgram();
    void missingSiblingProgramIsShown();
};

void tst_DocumentCommands::initTestCase()
{
    // The sockets of the message channels go to a folder of the test's own.
    static TestEnvironment runtime;
    const QString folder = runtime.path(QStringLiteral("run/x")).section(QLatin1Char('/'), 0, -2);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", folder.toUtf8());
}

void tst_DocumentCommands::nodeOutsideTheDocumentShowsTheFirst_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("warned");
    // Node 0 and node 4 lie outside the three nodes and fall back to node 1 with a warning; node
    // 3, the last, opens without one.
    QTest::newRow("zero") << 0 << true;
    QTest::newRow("above the count") << 4 << true;
    QTest::newRow("last") << 3 << false;
}

void tst_DocumentCommands::nodeOutsideTheDocumentShowsTheFirst()
{
    QFETCH(int, node);
    QFETCH(bool, warned);
    Program p;
    const QString path = p.document(QStringLiteral("corso/Corso.dmt"), 3);
    QVERIFY(p.main->opener().OpenDoc(path, node, true));
    const QString warning = QStringLiteral("MESSAGE warning %1 | Il nodo %2 non esiste. Verrà visualizzato il primo nodo del "
                                           "documento.").arg(kTitle).arg(node);
    QCOMPARE(p.ui.transcript().contains(warning), warned);
    QCOMPARE(p.ctx.navigator.CurrNode(), warned ? 1 : node);
    QVERIFY(p.main->fullMenu());
}

void tst_DocumentCommands::cancelledOpenChangesNothing()
{
    Program p;
    const QString path = p.document(QStringLiteral("corso/Corso.dmt"), 2);
    QVERIFY(p.main->opener().OpenDoc(path, 2, true));
    const QString caption = p.main->windowTitle();
    // The queued "Cancel" answers the prompt that an empty path leads to, so OpenDoc fails.
    p.ui.queueAnswer(QStringLiteral("Cancel"));
    QVERIFY(!p.main->opener().OpenDoc(QString(), 1, true));
    // A missing file, too, leaves the open document as it was.
    QVERIFY(!p.main->opener().OpenDoc(p.env.path(QStringLiteral("nessuno.dmt")), 1, true));
    QCOMPARE(p.main->windowTitle(), caption);
    QCOMPARE(p.ctx.document.Model().FullPath(), path);
    QCOMPARE(p.ctx.navigator.CurrNode(), 2);
}

void tst_DocumentCommands::savingAModel_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("copied");
    // "No" goes on unsaved and SaveDoc returns true. "Cancel" at either prompt stops with false.
    // "__copy__" becomes the target folder; the copy is then made, yet SaveDoc still returns
    // false.
    QTest::newRow("do not copy: go on unsaved") << QStringList{"No"} << true << false;
    QTest::newRow("cancel: stop") << QStringList{"Cancel"} << false << false;
    QTest::newRow("no folder given: stop") << QStringList{"Yes", "Cancel"} << false << false;
    QTest::newRow("copy") << QStringList{"Yes", "__copy__"} << false << true;
}

void tst_DocumentCommands::savingAModel()
{
    QFETCH(QStringList, answers);
    QFETCH(bool, result);
    QFETCH(bool, copied);
    Program p;
    const QString model = p.document(QStringLiteral("Modelli/Corso/Documento001.dmt"), 2);
    const QByteArray before = [&] { QFile f(model); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    QVERIFY(p.main->opener().OpenDoc(model, 1, true));
    // Marking the open document as a model makes SaveDoc ask questions instead of writing the
    // file.
    p.ctx.modelFlag = true;
    const QString target = p.env.path(QStringLiteral("MioCorso"));
    for (const QString &answer : answers)
        p.ui.queueAnswer(answer == QLatin1String("__copy__") ? target : answer);
    QCOMPARE(p.main->saver().SaveDoc(true), result);
    const QString copy = target + QStringLiteral("/Documento001.dmt");
    QCOMPARE(QFile::exists(copy), copied);
    QFile f(model);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Whatever the answers, the model file keeps its bytes.
    QCOMPARE(f.readAll(), before);
    if (!copied) {
        QVERIFY(p.ctx.modelFlag);
        return;
    }
    // The copy is open, writable, and its picture is its own.
    QVERIFY(!p.ctx.modelFlag);
    QCOMPARE(p.ctx.document.Model().FullPath(), copy);
    QVERIFY(QFile::exists(target + QStringLiteral("/immagini/sfondo.png")));
    QVERIFY(QFileInfo(target + QStringLiteral("/immagini/sfondo.png")).isWritable());
    QCOMPARE(p.ctx.document.Model().Nodes(1)->Win(1)->FileName, target + QStringLiteral("/immagini/sfondo.png"));
}

void tst_DocumentCommands::textGoesToTheRunningEditorElseItsProgram()
{
    Program p;
    const QString bin = p.env.path(QStringLiteral("bin"));
    executable(bin + QStringLiteral("/scribewell"));
    p.main->siblings().setProgramFolder(bin);
    XeWindow text;
    text.WinType = XeWindow::Text;
    text.FileName = p.env.path(QStringLiteral("corso/testi/una lezione.atx"));

    // Nobody listens: the program starts with the switch and the path as two arguments.
    QVERIFY(p.main->siblings().CallTextEditor(&text));
    // With nobody listening, the program is started with "/NodeweaveCall" and the file path as its
    // arguments.
    QCOMPARE(p.ui.transcript(), (QStringList{"START " + bin + "/scribewell /NodeweaveCall " + text.FileName}));
    p.ui.clearTranscript();

    // Once a server listens under this application and topic, the same call sends
    // "ScribewellOpenFile <path>" over the channel and starts nothing.
    Listener listener(QStringLiteral("Arvendo Scribewell"), QStringLiteral("ArvendoScribewell"));
    QVERIFY(listener.listening);
    QVERIFY(p.main->siblings().CallTextEditor(&text));
    QCOMPARE(listener.commands(), (QStringList{"ScribewellOpenFile " + text.FileName}));
    QVERIFY(p.ui.transcript().isEmpty());

    // No text window selected: the question, then the plain start.
    p.ui.queueAnswer(QStringLiteral("Yes"));
    QVERIFY(p.main->siblings().CallTextEditor(nullptr));
    QCOMPARE(p.ui.transcript(),
             (QStringList{"QUESTION question " + kTitle + " | Nessuna finestra testo selezionata. Vuoi aprire Arvendo Scribewell? -> Yes",
                          "START " + bin + "/scribewell"}));
}

void tst_DocumentCommands::missingSiblingProgramIsShown()
{
    Program p;
    // An empty program folder makes both calls fail, each with a warning that names the folder.
    const QString bin = p.env.path(QStringLiteral("vuota"));
    QDir().mkpath(bin);
    p.main->siblings().setProgramFolder(bin);
    QVERIFY(!p.main->siblings().CallSlideEditor());
    QVERIFY(!p.main->siblings().CallTextEditor(nullptr));
    QCOMPARE(p.ui.transcript(),
             (QStringList{"MESSAGE warning " + kTitle + " | Non è possibile individuare Arvendo Vedrova. Controllare che sia "
                          "presente nella cartella di Arvendo (" + bin + ").",
                          "MESSAGE warning " + kTitle + " | Non è possibile individuare Arvendo Scribewell. Controllare che sia "
                          "presente nella cartella di Arvendo (" + bin + ")."}));
}

QTEST_MAIN(tst_DocumentCommands)
#include "tst_DocumentCommands.moc"
