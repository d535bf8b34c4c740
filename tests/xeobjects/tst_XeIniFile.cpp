#include "TestEnvironment.h"
#include "XeIniFile.h"

#include <QDir>
#include <QFile>

#include <unistd.h>
#include <QTest>

class tst_XeIniFile : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void write_data();
    void write();
    void missingFileGivesFallbackAndIsCreatedOnWrite();
    void unwritableFileReportsFailureAndKeepsOldFile();
    void longValuesAreKeptWhole();
};

void tst_XeIniFile::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // "<absent>" when not found

    const QByteArray basic = "[Nodeweave]\nFontName=Arial\nFontSize= 8\n[Vedrova]\nFontName=Times\n";
    QTest::newRow("plain") << basic << "Nodeweave" << "FontName" << "Arial";
    QTest::newRow("section case-insensitive") << basic << "NODEWEAVE" << "FontName" << "Arial";
    QTest::newRow("key case-insensitive") << basic << "Nodeweave" << "fontname" << "Arial";
    QTest::newRow("blanks trimmed") << basic << "Nodeweave" << "FontSize" << "8";
    QTest::newRow("other section") << basic << "Vedrova" << "FontName" << "Times";
    QTest::newRow("key of another section") << basic << "Vedrova" << "FontSize" << "<absent>";
    QTest::newRow("missing section") << basic << "Gridcraft" << "FontName" << "<absent>";
    QTest::newRow("crlf") << QByteArray("[A]\r\nK=v\r\nL=w\r\n") << "A" << "L" << "w";
    QTest::newRow("duplicate keys: first wins") << QByteArray("[A]\nK=1\nK=2\n") << "A" << "K" << "1";
    QTest::newRow("duplicate sections: first wins") << QByteArray("[A]\nK=1\n[A]\nK=2\n") << "A" << "K" << "1";
    QTest::newRow("comment is no key") << QByteArray("[A]\n;K=1\nK=2\n") << "A" << "K" << "2";
    QTest::newRow("quotes dropped") << QByteArray("[A]\nK=\"x y\"\n") << "A" << "K" << "x y";
    QTest::newRow("empty value") << QByteArray("[A]\nK=\n") << "A" << "K" << "";
    QTest::newRow("equals inside value") << QByteArray("[A]\nK=a=b\n") << "A" << "K" << "a=b";
    QTest::newRow("windows-1252") << QByteArray("[A]\nK=citt\xe0\n") << "A" << "K" << QString::fromUtf8("città");
    QTest::newRow("utf-8") << QByteArray("[A]\nK=citt\xc3\xa0\n") << "A" << "K" << QString::fromUtf8("città");
    QTest::newRow("empty section body") << QByteArray("[A]\n[B]\nK=1\n") << "A" << "K" << "<absent>";
}

void tst_XeIniFile::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    TestEnvironment env;
    env.writeIni(file);
    const auto value = XeIniFile(env.iniFile()).read(section, key);
    QCOMPARE(value.value_or(QStringLiteral("<absent>")), expected);
}

void tst_XeIniFile::write_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("update in place keeps order and comments")
        << QByteArray("; settings\n[Nodeweave]\nA=1\nfontname=Arial\nB=2\n")
        << "NODEWEAVE" << "FontName" << "Verdana"
        << QByteArray("; settings\n[Nodeweave]\nA=1\nFontName=Verdana\nB=2\n");
    QTest::newRow("new key goes at the end of its section, before the blank line")
        << QByteArray("[A]\nK=1\n\n[B]\nK=2\n") << "A" << "L" << " 5"
        << QByteArray("[A]\nK=1\nL= 5\n\n[B]\nK=2\n");
    QTest::newRow("new section appended")
        << QByteArray("[A]\nK=1\n") << "B" << "K" << "No"
        << QByteArray("[A]\nK=1\n\n[B]\nK=No\n");
    QTest::newRow("crlf file rewritten with lf, other lines kept")
        << QByteArray("[A]\r\nK=1\r\n;c\r\n") << "A" << "K" << "2"
        << QByteArray("[A]\nK=2\n;c\n");
    QTest::newRow("only the first duplicate changes")
        << QByteArray("[A]\nK=1\nK=1\n") << "A" << "K" << "2"
        << QByteArray("[A]\nK=2\nK=1\n");
    QTest::newRow("blank kept before value")
        << QByteArray() << "Nodeweave" << "MainWindow" << " 120, 45, 9600, 7200"
        << QByteArray("[Nodeweave]\nMainWindow= 120, 45, 9600, 7200\n");
}

void tst_XeIniFile::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    TestEnvironment env;
    if (!before.isEmpty())
        env.writeIni(before);
    XeIniFile ini(env.iniFile());
    QVERIFY(ini.write(section, key, value));
    QCOMPARE(env.readIni(), after);
}

void tst_XeIniFile::missingFileGivesFallbackAndIsCreatedOnWrite()
{
    TestEnvironment env;
    XeIniFile ini(env.path(QStringLiteral("sub/dir/arvendo60.ini")));
    QCOMPARE(ini.value(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("def")), QStringLiteral("def"));
    QVERIFY(ini.keys(QStringLiteral("A")).isEmpty());
    QVERIFY(ini.write(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("v")));
    QCOMPARE(ini.value(QStringLiteral("A"), QStringLiteral("K")), QStringLiteral("v"));
}

void tst_XeIniFile::unwritableFileReportsFailureAndKeepsOldFile()
{
    TestEnvironment env;
    // A folder standing where the temporary file must go: the save cannot
    // happen even for root, and the old file must survive.
    env.writeIni("[A]\nK=1\n");
    QDir(env.root()).mkpath(QStringLiteral("blocked"));
    const QString blockedIni = env.root() + QStringLiteral("/blocked/arvendo60.ini");
    QFile::copy(env.iniFile(), blockedIni);
    QFile::setPermissions(env.root() + QStringLiteral("/blocked"), QFile::ReadOwner | QFile::ExeOwner);
    XeIniFile blocked(blockedIni);
    const bool written = blocked.write(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("2"));
    QFile::setPermissions(env.root() + QStringLiteral("/blocked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (geteuid() != 0) {
        QVERIFY(!written);
        QVERIFY(!blocked.errorString().isEmpty());
        QCOMPARE(XeIniFile(blockedIni).value(QStringLiteral("A"), QStringLiteral("K")), QStringLiteral("1"));
    }

    // A regular file where the folder should be fails for everyone.
    XeIniFile underFile(env.iniFile() + QStringLiteral("/arvendo60.ini"));
    QVERIFY(!underFile.write(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("2")));
    QVERIFY(!underFile.errorString().isEmpty());
    QCOMPARE(env.readIni(), QByteArray("[A]\nK=1\n"));
}

void tst_XeIniFile::longValuesAreKeptWhole()
{
    TestEnvironment env;
    XeIniFile ini(env.iniFile());
    const QString path = QStringLiteral("/opt/") + QString(300, QLatin1Char('x')) + QStringLiteral("/editor");
    QVERIFY(ini.write(QStringLiteral("Nodeweave"), QStringLiteral("GraphEditor"), path));
    QCOMPARE(ini.value(QStringLiteral("Nodeweave"), QStringLiteral("GraphEditor")), path);
}

QTEST_GUILESS_MAIN(tst_XeIniFile)
#include "tst_XeIniFile.moc"
