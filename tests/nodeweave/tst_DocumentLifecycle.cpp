// Documents through the real program: new, open, save, save as, the close
// question with each answer and a failed save, remote documents served by
// a local HTTP server, compact documents and hostile ones.

#include "NodeweaveRun.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "XeZipArchive.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

namespace {

// Title that question() puts into each expected QUESTION line; the CAPTION and MESSAGE lines
// expected below write it out themselves, so a change of title must be made in both places.
const QString kTitle = QStringLiteral("Arvendo Nodeweave");

// A document of `nodes` nodes whose first node shows `picture` (relative
// to the document) as its background; `previous` writes the "V5" tag.
QString writeDocument(const QString &path, int nodes, const QString &picture = {}, bool previous = false)
{
    // The parent folders are made first, so a path like where/corso/Corso.dmt can be written
    // without the caller creating corso.
    QDir().mkpath(QFileInfo(path).path());
    XeDocument document;
    // Nodes are addressed from 1, so the first node added here is the one Nodes(1) returns below.
    for (int i = 0; i < nodes; ++i)
        document.AddNode();
    if (!picture.isEmpty()) {
        auto window = std::make_unique<XeWindow>();
        window->WinType = XeWindow::Background;
        // The picture is stored as an absolute path resolved against the document's folder; for
        // example "immagini/sfondo.png" beside sito/corso/Corso.dmt becomes
        // sito/corso/immagini/sfondo.png, and cleanPath folds away any "." or ".." parts.
        window->FileName = QDir::cleanPath(QFileInfo(path).path() + QLatin1Char('/') + picture);
        document.Nodes(1)->AddWindow(true, std::move(window));
    }
    // Serialised against the document's own folder, which is the base the picture path above was
    // resolved from.
    QByteArray bytes = document.ToJson(QFileInfo(path).path());
    // The replace only matches while ToJson writes the tag exactly as "tag":"V6" with no spaces;
    // if the text differs, the bytes are written unchanged.
    if (previous)
        bytes.replace("\"tag\":\"V6\"", "\"tag\":\"V5\"");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // Returns the path it was given, so a caller can write the file and keep its path in one
    // expression.
    return path;
}

// When the file cannot be opened, the result is an empty array, because readAll on an unopened
// QFile reads nothing.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Like writeDocument, this makes the parent folders first; failedSaveNeverQuits also uses it to
// put a plain file where a folder used to be.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Builds the line the scripted program prints when it asks something: the title, the question text
// and, after "->", the answer given; newlines inside the text are printed as the two characters
// \n, so callers pass "\\n".
QString question(const QString &text, const QString &answer)
{
    return QStringLiteral("QUESTION question %1 | %2 -> %3").arg(kTitle, text, answer);
}

// python3 -m http.server on a free loopback port, serving `folder`.
struct HttpServer
{
    // The python3 child process; it is killed when this object is destroyed.
    QProcess process;
    // Loopback port chosen in start(); stays 0 until start() has run.
    int port = 0;

    bool start(const QString &folder)
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return false;
        port = probe.serverPort();
        // The probe must let go of the port before python binds it, otherwise the server could not
        // listen on the same number.
        probe.close();
        process.setWorkingDirectory(folder);
        process.start(QStringLiteral("python3"), {QStringLiteral("-m"), QStringLiteral("http.server"),
                                                  QString::number(port), QStringLiteral("--bind"),
                                                  QStringLiteral("127.0.0.1")});
        if (!process.waitForStarted(10000))
            return false;
        // A started process is not yet listening, so fresh connections are tried, each waiting up
        // to 200 ms with a 100 ms pause between them, until one succeeds or 10 s have passed.
        QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, quint16(port));
            if (socket.waitForConnected(200))
                return true;
            QTest::qWait(100);
        }
        return false;
    }
    ~HttpServer()
    {
        // Waiting for the finish means the child has ended before QProcess is destroyed, which Qt
        // otherwise warns about.
        process.kill();
        process.waitForFinished(5000);
    }
};

} // namespace

// Each slot drives the real program through NodeweaveRun with a script of one command per line and
// compares what it prints; every command, quit included, yields a "STEP n ok" line, and an
// "answer" command queues the reply for the next question or file dialog, which is why it comes
// before the command that asks.
class tst_DocumentLifecycle : public QObject
{
    Q_OBJECT
private slots:
    void newDocumentSavedClosedAndReopened();
    void newDocumentOverAnExistingFileAsksAgain();
    void openAndSaveAsKeepTheOriginal();
    void closeQuestionAnswers_data();
    void closeQuestionAnswers();
    void failedSaveNeverQuits();
    void remoteDocumentIsFetchedIntoItsFolder();
    void remoteDescriptorsOutsideTheRulesAreRefused_data();
    void remoteDescriptorsOutsideTheRulesAreRefused();
    void compactDocumentOpensAndIsReleased();
    void compactDocumentWithAnEntryOutsideIsRefused();
};

// A new document is made through the start dialog in a folder that does not exist, so the program
// asks to create the path; Yes is queued before the click that raises the question, then the
// document is saved and the program quits.
void tst_DocumentLifecycle::newDocumentSavedClosedAndReopened()
{
    TestEnvironment where;
    const QString path = where.path(QStringLiteral("lavoro/Corso.dmt"));
    // Removing the folder guarantees it is missing, which is what makes the create-path question
    // appear.
    QDir(where.path(QStringLiteral("lavoro"))).removeRecursively();
    NodeweaveRun first(QStringLiteral("check optNew on\nclick cmdOk\ntype txtFileName %1\ncheck optSize800 on\n"
                                      "answer Yes\nclick cmdOk\ntrigger mnuFileSave\nquit\n")
                           .arg(path.chopped(4)));
    first.start();
    QVERIFY2(first.finish(), qPrintable(first.out));
    QCOMPARE(first.lines(),
             (QStringList{"CAPTION Arvendo Nodeweave 6.0", "STEP 1 ok", "STEP 2 ok", "STEP 3 ok", "STEP 4 ok", "STEP 5 ok",
                          "STEP 6 ok", question("Il percorso specificato non esiste.\\nVuoi crearlo?", "Yes"),
                          "CAPTION Arvendo Nodeweave 6.0 - " + path, "NODE 1", "STEP 7 ok", "STEP 8 ok"}));
    // The saved file is checked through XeDocument itself: one node, and the 800 width chosen with
    // optSize800.
    XeDocument saved;
    QVERIFY(saved.Open(path) && saved.Load());
    QCOMPARE(saved.NodeCount(), 1);
    QCOMPARE(saved.Prefs.Width, 800);
    // steps() is a separate record from the printed lines and shows which new-document path was
    // taken.
    QVERIFY(first.steps().contains(QStringLiteral("NewDoc: StartUp.AddNewFile")));

    // The second run opens the saved file from the command line and quits with no QUESTION line,
    // so a file saved in the current form reopens unmodified, unlike a V5 file (see
    // closeQuestionAnswers).
    NodeweaveRun again(QStringLiteral("quit\n"), {path});
    again.start();
    QVERIFY2(again.finish(), qPrintable(again.out));
    QCOMPARE(again.lines(), (QStringList{"CAPTION Arvendo Nodeweave 6.0", "CAPTION Arvendo Nodeweave 6.0 - " + path,
                                         "NODE 1", "STEP 1 ok"}));
}

// Typing the full name of an existing three-node file asks whether to replace it; No brings back
// the dialog, Cancel then leaves it, and the file's bytes must be exactly as before.
void tst_DocumentLifecycle::newDocumentOverAnExistingFileAsksAgain()
{
    TestEnvironment where;
    const QString path = writeDocument(where.path(QStringLiteral("Corso.dmt")), 3);
    const QByteArray before = readAll(path);
    NodeweaveRun run(QStringLiteral("check optNew on\nclick cmdOk\ntype txtFileName %1\nanswer No\nclick cmdOk\n"
                                    "click cmdCancel\nquit\n")
                         .arg(path));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    QCOMPARE(run.lines(), (QStringList{"CAPTION Arvendo Nodeweave 6.0", "STEP 1 ok", "STEP 2 ok", "STEP 3 ok",
                                       "STEP 4 ok", "STEP 5 ok",
                                       question(path + "\\nFile già esistente.\\n\\nSostituire il file?", "No"),
                                       "STEP 6 ok", "STEP 7 ok"}));
    QCOMPARE(readAll(path), before);
}

// Two file dialogs are answered, in order, by the two queued answers: first the V5 document to
// open, then the new name for Save As in a folder of its own.
void tst_DocumentLifecycle::openAndSaveAsKeepTheOriginal()
{
    TestEnvironment where;
    const QString path = writeDocument(where.path(QStringLiteral("corso/Corso.dmt")), 2, {}, true);
    const QString copy = where.path(QStringLiteral("copie/Nuovo.dmt"));
    const QByteArray before = readAll(path);
    NodeweaveRun run(QStringLiteral("answer %1\ncheck optOpen on\nclick cmdOk\nanswer %2\ntrigger mnuFileSaveAs\nquit\n")
                         .arg(path, copy));
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    QCOMPARE(run.lines(),
             (QStringList{"CAPTION Arvendo Nodeweave 6.0", "STEP 1 ok", "STEP 2 ok", "STEP 3 ok",
                          "FILE Scegli il documento di Nodeweave da aprire -> " + path,
                          "CAPTION Arvendo Nodeweave 6.0 - " + path, "NODE 1", "STEP 4 ok", "STEP 5 ok",
                          "FILE Scegli il nuovo nome per il documento corrente -> " + copy,
                          "CAPTION Arvendo Nodeweave 6.0 - " + copy, "STEP 6 ok"}));
    // The opened "V5" file is untouched; the copy is saved in the new form
    // and, being saved, the program quits without asking.
    QCOMPARE(readAll(path), before);
    QVERIFY(readAll(copy).contains("\"tag\":\"V6\""));
}

// One row per reply to the close question: whether the file ends up rewritten (carrying the V6
// tag) and whether quitting asks a second time.
void tst_DocumentLifecycle::closeQuestionAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("askedAgain");
    QTest::newRow("Yes saves and quits") << "Yes" << true << false;
    QTest::newRow("No quits") << "No" << false << false;
    QTest::newRow("Cancel stays") << "Cancel" << false << true;
}

// The script is "answer X, quit, answer No, quit": if the first quit goes through, the second pair
// is never reached, so only Cancel brings a second question, which No then ends.
void tst_DocumentLifecycle::closeQuestionAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    QFETCH(bool, askedAgain);
    TestEnvironment where;
    // A file of the previous release opens modified.
    const QString path = writeDocument(where.path(QStringLiteral("Corso.dmt")), 1, {}, true);
    NodeweaveRun run(QStringLiteral("answer %1\nquit\nanswer No\nquit\n").arg(answer), {path});
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    const QString asked = question(QStringLiteral("Vuoi memorizzare i cambiamenti?"), answer);
    QVERIFY2(run.lines().contains(asked), qPrintable(run.out));
    QCOMPARE(run.lines().filter(QRegularExpression(QStringLiteral("^QUESTION "))).size(), askedAgain ? 2 : 1);
    // writeDocument wrote a V5 tag, so a V6 tag in the file can only come from a save made by the
    // program.
    QCOMPARE(readAll(path).contains("\"tag\":\"V6\""), saved);
}

// Once the document is open, its folder is replaced by a plain file, so saving on quit must fail;
// the program has to report the error and keep running instead of quitting.
void tst_DocumentLifecycle::failedSaveNeverQuits()
{
    TestEnvironment where;
    const QString folder = where.path(QStringLiteral("corso"));
    const QString path = writeDocument(folder + QStringLiteral("/Corso.dmt"), 1, {}, true);
    const QByteArray before = readAll(path);
    // The scripted "wait 3000" holds the program back from quit long enough for the folder to be
    // swapped after NODE 1 appears.
    NodeweaveRun run(QStringLiteral("wait 3000\nanswer Yes\nquit\nanswer No\nquit\n"), {path});
    run.start();
    // Blocks until the document is open before touching its folder.
    QVERIFY(run.waitFor(QStringLiteral("NODE 1")));
    // The folder turns into a plain file: no save can go there, whoever runs.
    const QString moved = where.path(QStringLiteral("spostato"));
    // Renaming keeps the original file under spostato, so its bytes can be compared at the end.
    QVERIFY(QDir().rename(folder, moved));
    writeBytes(folder, "non una cartella");
    QVERIFY2(run.finish(), qPrintable(run.out));
    const QStringList lines = run.lines();
    // Position of the Yes question; the save error has to be the very next line.
    const int asked = int(lines.indexOf(question(QStringLiteral("Vuoi memorizzare i cambiamenti?"), QStringLiteral("Yes"))));
    QVERIFY2(asked >= 0, qPrintable(run.out));
    // The message ends with an error detail after "(" that the test does not fix, so only the
    // start of the line is compared.
    QVERIFY2(lines.value(asked + 1).startsWith(QStringLiteral("MESSAGE error Arvendo Nodeweave | ") + path
                                                   + QStringLiteral("\\n\\nErrore nel salvataggio del file (")),
             qPrintable(run.out));
    // Still running: the second question comes.
    QVERIFY(lines.contains(question(QStringLiteral("Vuoi memorizzare i cambiamenti?"), QStringLiteral("No"))));
    QCOMPARE(readAll(moved + QStringLiteral("/Corso.dmt")), before);
}

// A site folder is served over HTTP and opened through a .dmw descriptor; the document and the
// picture it needs must be fetched into a cache folder, while a file named outside the site's
// document folder must not be.
void tst_DocumentLifecycle::remoteDocumentIsFetchedIntoItsFolder()
{
    TestEnvironment where;
    const QString site = where.path(QStringLiteral("sito"));
    // segreto.txt sits one level above corso, the folder the descriptor points at.
    writeBytes(site + QStringLiteral("/corso/immagini/sfondo.png"), "png");
    writeBytes(site + QStringLiteral("/segreto.txt"), "fuori");
    writeDocument(site + QStringLiteral("/corso/Corso.dmt"), 2, QStringLiteral("immagini/sfondo.png"));
    // A second node names a file beside the site's folder: never fetched.
    {
        // This block reopens the saved document, points a second node's image window at
        // segreto.txt, and saves, before the server starts.
        XeDocument document;
        QVERIFY(document.Open(site + QStringLiteral("/corso/Corso.dmt")) && document.Load());
        auto window = std::make_unique<XeWindow>();
        window->WinType = XeWindow::Image;
        window->FileName = site + QStringLiteral("/segreto.txt");
        document.Nodes(2)->AddWindow(true, std::move(window));
        QVERIFY(document.Save());
    }
    HttpServer server;
    // Without python3 the test is skipped rather than failed.
    if (!server.start(site))
        QSKIP("python3 -m http.server could not be started");
    const QString descriptor = where.path(QStringLiteral("Corso.dmw"));
    // The descriptor gives the served corso folder, the document's name and a Windows-style
    // download folder; the test expects the files under the run's cache, in a folder named after
    // its last part, CorsoRemoto.
    writeBytes(descriptor, QStringLiteral("[Arvendo Remote System]\r\nSourceWebDir=http://127.0.0.1:%1/corso\r\n"
                                          "DmtName=Corso.dmt\r\nTempDownloadDir=C:\\Temp\\CorsoRemoto\r\n")
                               .arg(server.port)
                               .toUtf8());
    // The wait gives the download time to finish before quit.
    NodeweaveRun run(QStringLiteral("click cmdOk\nwait 4000\nquit\n"), {descriptor});
    run.start();
    // A longer limit than the other runs, since this run fetches over HTTP.
    QVERIFY2(run.finish(60000), qPrintable(run.out));
    const QString folder = run.env.path(QStringLiteral("cache/arvendo/remoti/CorsoRemoto"));
    QVERIFY2(run.lines().contains("CAPTION Arvendo Nodeweave 6.0 - " + folder + "/Corso.dmt"), qPrintable(run.out));
    QVERIFY(run.lines().contains(QStringLiteral("NODE 1")));
    QCOMPARE(readAll(folder + QStringLiteral("/immagini/sfondo.png")), QByteArray("png"));
    // The outside file must not appear beside the download folder, and the log must record it as
    // not downloaded ("non scaricato").
    QVERIFY(!QFile::exists(folder + QStringLiteral("/../segreto.txt")));
    QVERIFY(run.env.readLog().contains(QStringLiteral("non scaricato")));
    QVERIFY(run.steps().contains(QStringLiteral("DMW Open")));
}

void tst_DocumentLifecycle::remoteDescriptorsOutsideTheRulesAreRefused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("header") << QByteArray("[Arvendo Remote System ]\nA=http://127.0.0.1/\nB=C.dmt\nC=x\n")
                            << "| Formato del file non valido.";
    QTest::newRow("file address") << QByteArray("[Arvendo Remote System]\nA=file:///etc/\nB=passwd\nC=x\n")
                                  << "\\n\\nL'indirizzo del sito non è valido: sono ammessi solo indirizzi http e https.";
    QTest::newRow("name outside") << QByteArray("[Arvendo Remote System]\nA=http://127.0.0.1:1/\nB=../../C.dmt\nC=x\n")
                                  << "\\n\\nIl nome del documento non è valido: è ammesso solo il nome di un file, senza cartelle.";
}

// Only three lines may appear (caption, the error message, and quit's step), so the program
// refuses the descriptor at once; the folder named by the third value, x, must not be created
// under the cache.
void tst_DocumentLifecycle::remoteDescriptorsOutsideTheRulesAreRefused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    TestEnvironment where;
    const QString descriptor = where.path(QStringLiteral("Corso.dmw"));
    writeBytes(descriptor, text);
    NodeweaveRun run(QStringLiteral("quit\n"), {descriptor});
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    QCOMPARE(run.lines().size(), 3);
    QVERIFY2(run.lines().at(1).startsWith(QStringLiteral("MESSAGE error Arvendo Nodeweave ")), qPrintable(run.out));
    QVERIFY2(run.lines().at(1).endsWith(message), qPrintable(run.out));
    QVERIFY(!QFileInfo::exists(run.env.path(QStringLiteral("cache/arvendo/remoti/x"))));
}

// The source folder is packed into cd/Corso.dmc and opened; its contents must be unpacked into one
// temporary folder that is removed again once another document is opened through mnuFileOpen.
void tst_DocumentLifecycle::compactDocumentOpensAndIsReleased()
{
    TestEnvironment where;
    const QString source = where.path(QStringLiteral("sorgente"));
    writeBytes(source + QStringLiteral("/immagini/sfondo.png"), "png");
    writeDocument(source + QStringLiteral("/Corso.dmt"), 2, QStringLiteral("immagini/sfondo.png"));
    const QString compact = where.path(QStringLiteral("cd/Corso.dmc"));
    QDir().mkpath(where.path(QStringLiteral("cd")));
    // The cd folder is made first so Pack has somewhere to write.
    QVERIFY(XeZipArchive::Pack(source, compact));
    const QString plain = writeDocument(where.path(QStringLiteral("altro/Altro.dmt")), 1);

    NodeweaveRun run(QStringLiteral("wait 2000\nanswer %1\ntrigger mnuFileOpen\nwait 2000\nquit\n").arg(plain), {compact});
    // Dropping the last part of ".../tmp/x" gives ".../tmp", the run's own temporary folder.
    const QString temp = run.env.path(QStringLiteral("tmp/x")).section(QLatin1Char('/'), 0, -2);
    // The environment has to be set before start(), since QProcess applies it when the process
    // starts; TMPDIR makes the unpacked folder land where unpacked() can see it.
    QProcessEnvironment e = run.process.processEnvironment();
    e.insert(QStringLiteral("TMPDIR"), temp);
    run.process.setProcessEnvironment(e);
    auto unpacked = [&] { return QDir(temp).entryList({QStringLiteral("arvendo-compatto-*")}, QDir::Dirs); };
    run.start();
    QVERIFY(run.waitFor(QStringLiteral("NODE 1")));
    QCOMPARE(unpacked().size(), 1);
    QVERIFY(QFile::exists(temp + QLatin1Char('/') + unpacked().first() + QStringLiteral("/immagini/sfondo.png")));
    QVERIFY(run.waitFor(QStringLiteral("CAPTION Arvendo Nodeweave 6.0 - ") + plain));
    // Removal may come after the new caption, so the count is polled until it reaches zero or
    // QTRY_COMPARE's timeout runs out.
    QTRY_COMPARE(unpacked().size(), 0);
    QVERIFY2(run.finish(), qPrintable(run.out));
    // The caption shows the compact document's own folder with a .dmt name, not the temporary
    // folder it was unpacked into.
    QVERIFY(run.lines().contains(QStringLiteral("CAPTION Arvendo Nodeweave 6.0 - ") + where.path(QStringLiteral("cd"))
                                 + QStringLiteral("/Corso.dmt")));
    QVERIFY(run.steps().contains(QStringLiteral("DMC Open")));
}

void tst_DocumentLifecycle::compactDocumentWithAnEntryOutsideIsRefused()
{
    TestEnvironment where;
    const QString compact = where.path(QStringLiteral("Corso.dmc"));
    const QString script = QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1], 'w')\n"
                                          "z.writestr('Corso.dmt', '{}')\nz.writestr('../../fuga.txt', 'x')\nz.close()\n");
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script, compact});
    // The test is skipped if python3 is missing or the script fails.
    if (!python.waitForFinished(20000) || python.exitCode() != 0)
        QSKIP("python3 is not available to craft the archive");
    NodeweaveRun run(QStringLiteral("quit\n"), {compact});
    const QString temp = run.env.path(QStringLiteral("tmp/x")).section(QLatin1Char('/'), 0, -2);
    QProcessEnvironment e = run.process.processEnvironment();
    e.insert(QStringLiteral("TMPDIR"), temp);
    run.process.setProcessEnvironment(e);
    run.start();
    QVERIFY2(run.finish(), qPrintable(run.out));
    QCOMPARE(run.lines().value(1),
             QStringLiteral("MESSAGE error Arvendo Nodeweave | ") + compact
                 + QStringLiteral("\\n\\nL'archivio contiene un elemento esterno alla cartella di destinazione (../../fuga.txt)."));
    // Nothing may land outside either folder, and the temporary folder must be left empty, with no
    // partly unpacked folder.
    QVERIFY(!QFile::exists(run.env.path(QStringLiteral("fuga.txt"))));
    QVERIFY(!QFile::exists(temp + QStringLiteral("/../fuga.txt")));
    QCOMPARE(QDir(temp).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

QTEST_MAIN(tst_DocumentLifecycle)
#include "tst_DocumentLifecycle.moc"
