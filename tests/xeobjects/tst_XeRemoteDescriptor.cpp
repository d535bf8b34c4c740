// The remote-document descriptor and the model list: what is read, and
// what a file from outside may not name.

#include "TestEnvironment.h"
#include "XeModelList.h"
#include "XeRemoteDescriptor.h"

#include <QDir>
#include <QFile>
#include <QTest>

using Problem = XeRemoteDescriptor::Problem;
// Registers the Problem enum so it can be a QTest column type and be read back with QFETCH.
Q_DECLARE_METATYPE(XeRemoteDescriptor::Problem)

class tst_XeRemoteDescriptor : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void downloadFolderStaysBelowTheRoot_data();
    void downloadFolderStaysBelowTheRoot();
    void modelList();
    void modelListErrors_data();
    void modelListErrors();
};

void tst_XeRemoteDescriptor::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    // The header must match exactly, case included and with no trailing blank; both CRLF and LF
    // line ends are read.
    const QString head = QStringLiteral("[Arvendo Remote System]\r\n");
    // The folder address comes back with a trailing slash added, and the name as written.
    QTest::newRow("good") << head + "SourceWebDir=http://127.0.0.1:8000/corso\r\nDmtName=Corso.dmt\r\nTempDownloadDir=C:\\Temp\\Corso\r\n"
                          << Problem::None << "http://127.0.0.1:8000/corso/" << "Corso.dmt";
    // Each line splits at its first '=', so the '=' in the query stays in the value and the slash
    // goes after the query.
    QTest::newRow("first = splits") << head + "A=https://x.it/a?b=c\nB=Corso.dmt\nC=x\n" << Problem::None
                                    << "https://x.it/a?b=c/" << "Corso.dmt";
    // Values are taken by position, address first and name second; the key names are ignored.
    QTest::newRow("keys not examined") << head + "Qualsiasi=http://x.it/\nAltro=C.dmt\n" << Problem::None << "http://x.it/" << "C.dmt";
    QTest::newRow("header case") << "[arvendo Remote System]\nA=http://x.it/\nB=C.dmt\n" << Problem::Format << "" << "";
    QTest::newRow("header blank") << "[Arvendo Remote System] \nA=http://x.it/\nB=C.dmt\n" << Problem::Format << "" << "";
    QTest::newRow("empty") << "" << Problem::Format << "" << "";
    // http and https addresses with a host pass; the file and ftp schemes, a missing host and user
    // info in the address give Problem::Address.
    QTest::newRow("file address") << head + "A=file:///etc/\nB=passwd\n" << Problem::Address << "" << "";
    QTest::newRow("ftp address") << head + "A=ftp://x.it/\nB=C.dmt\n" << Problem::Address << "" << "";
    QTest::newRow("no host") << head + "A=http:///corso\nB=C.dmt\n" << Problem::Address << "" << "";
    QTest::newRow("user info") << head + "A=http://u:p@x.it/\nB=C.dmt\n" << Problem::Address << "" << "";
    // The name must be a bare file name: a '/' or '\\' anywhere, a leading one included, gives
    // Problem::Name, as does a missing name line.
    QTest::newRow("name with folder") << head + "A=http://x.it/\nB=../C.dmt\n" << Problem::Name << "" << "";
    QTest::newRow("name backslash") << head + "A=http://x.it/\nB=a\\C.dmt\n" << Problem::Name << "" << "";
    QTest::newRow("name absolute") << head + "A=http://x.it/\nB=/home/C.dmt\n" << Problem::Name << "" << "";
    QTest::newRow("no name") << head + "A=http://x.it/\n" << Problem::Name << "" << "";
}

void tst_XeRemoteDescriptor::parse()
{
    QFETCH(QString, text);
    QFETCH(Problem, problem);
    QFETCH(QString, url);
    QFETCH(QString, name);
    XeRemoteDescriptor d;
    // Parse returns true exactly when no problem is set, and problem() stays readable after a
    // failure.
    QCOMPARE(d.Parse(text), problem == Problem::None);
    QCOMPARE(d.problem(), problem);
    // Only the Format message is pinned, in Italian.
    if (problem == Problem::Format)
        QCOMPARE(d.problemText(), QStringLiteral("Formato del file non valido."));
    if (problem == Problem::None) {
        // The URL's string form is compared, so the added slash is part of the check.
        QCOMPARE(d.webFolder().toString(), url);
        QCOMPARE(d.DmtName(), name);
    }
}

void tst_XeRemoteDescriptor::downloadFolderStaysBelowTheRoot_data()
{
    QTest::addColumn<QString>("tempDir");
    QTest::addColumn<QString>("expected");
    // Only the last component of the temp folder is kept and put under the given root, with
    // backslashes or slashes and a trailing slash alike; ".." and an empty value fall back to a
    // fixed default name.
    QTest::newRow("windows folder") << "C:\\Temp\\Corso" << "/radice/Corso";
    QTest::newRow("home") << "/home/utente" << "/radice/utente";
    QTest::newRow("parent") << ".." << "/radice/Documento remoto";
    QTest::newRow("empty") << "" << "/radice/Documento remoto";
    QTest::newRow("trailing slash") << "/tmp/Corso/" << "/radice/Corso";
}

void tst_XeRemoteDescriptor::downloadFolderStaysBelowTheRoot()
{
    QFETCH(QString, tempDir);
    QFETCH(QString, expected);
    XeRemoteDescriptor d;
    // The temp folder is the third value line; Parse's result is not checked because the address
    // and name here are valid.
    d.Parse(QStringLiteral("[Arvendo Remote System]\nA=http://x.it/\nB=C.dmt\nC=") + tempDir + QStringLiteral("\n"));
    QCOMPARE(d.downloadFolder(QStringLiteral("/radice")), expected);
}

void tst_XeRemoteDescriptor::modelList()
{
    TestEnvironment env;
    const QString ini = env.path(QStringLiteral("Models.ini"));
    QFile f(ini);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Each line after [ModelStyle] is key;caption;kind;flag. Key length gives the level and the
    // key minus its last letter the parent, so ABA is level 3 under AB; kind 2 marks a model, kind
    // 1 does not, and CD sets onCd.
    f.write("[ModelStyle]\r\nA;Scuola;1;\r\nAA;Lezione;2;\r\nAB;Corsi brevi;1;\r\nABA;Corso;2;CD\r\nB;Aziende;1;\r\n");
    f.close();
    XeModelList list;
    QVERIFY(list.Read(ini));
    QCOMPARE(list.entries().size(), 5);
    QCOMPARE(list.entries().at(3).level(), 3);
    QCOMPARE(list.entries().at(3).parentKey(), QStringLiteral("AB"));
    QVERIFY(list.entries().at(3).onCd);
    QVERIFY(list.entries().at(1).model);
    QVERIFY(!list.entries().at(2).model);
    // folderOf joins the captions from the top ancestor down under base/Modelli, so entry 3 gives
    // Scuola/Corsi brevi/Corso.
    QCOMPARE(list.folderOf(3, QStringLiteral("/base")), QStringLiteral("/base/Modelli/Scuola/Corsi brevi/Corso"));
    QCOMPARE(list.folderOf(1, QStringLiteral("/base")), QStringLiteral("/base/Modelli/Scuola/Lezione"));
}

void tst_XeRemoteDescriptor::modelListErrors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("number");
    // A header other than [ModelStyle], kind 3, or an empty caption each give kMalformed.
    QTest::newRow("first line") << QByteArray("[Modelli]\nA;Scuola;1;\n") << XeModelList::kMalformed;
    QTest::newRow("bad kind") << QByteArray("[ModelStyle]\nA;Scuola;3;\n") << XeModelList::kMalformed;
    QTest::newRow("no caption") << QByteArray("[ModelStyle]\nA;;1;\n") << XeModelList::kMalformed;
    // An empty row writes no file, so Read finds none and reports kNotFound.
    QTest::newRow("missing") << QByteArray() << XeModelList::kNotFound;
}

void tst_XeRemoteDescriptor::modelListErrors()
{
    QFETCH(QByteArray, text);
    QFETCH(int, number);
    TestEnvironment env;
    const QString ini = env.path(QStringLiteral("Models.ini"));
    if (!text.isEmpty()) {
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    XeModelList list;
    // Read returns false on each error and leaves the number and, for kMalformed, an Italian
    // message.
    QVERIFY(!list.Read(ini));
    QCOMPARE(list.errorNumber(), number);
    if (number == XeModelList::kMalformed)
        QCOMPARE(list.errorText(), QStringLiteral("File di configurazione non corretto"));
}

QTEST_GUILESS_MAIN(tst_XeRemoteDescriptor)
#include "tst_XeRemoteDescriptor.moc"
