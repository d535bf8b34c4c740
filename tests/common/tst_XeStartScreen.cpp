/*
 * Checks the start-up pieces a program shows before a document is open. XeStartScreen's
 * recent-file list is saved in an ini section and read back by a new instance. XeStartChoiceDialog
 * returns a choice for each option it offers. XeFileDialog routes its question through
 * ScriptedUiServices. mEnv covers the whole run, and the recent-file tests also create their own
 * environment.
 */
#include "TestEnvironment.h"
#include "XeFileDialog.h"
#include "XeStartChoiceDialog.h"
#include "XeStartScreen.h"
#include "ui/ScriptedUiServices.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class tst_XeStartScreen : public QObject
{
    Q_OBJECT
private slots:
    void recentListKeepsNewestFirstOnceEach();
    void recentListLeavesOtherKeysAlone();
    void choice_data();
    void choice();
    void fileDialogGoesThroughTheUiServices();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_XeStartScreen::recentListKeepsNewestFirstOnceEach()
{
    TestEnvironment env;
    XeStartScreen screen;
    screen.SetIniFile(QStringLiteral("arvendo60.ini"));
    screen.SetIniSection(QStringLiteral("Nodeweave"));
    // Since /doc/8.dmt is the newest entry, kMaxRecent is 6: after the loop the list holds
    // 8,7,6,5,4,3. Adding 5 again moves it to the front without a duplicate, giving 5,8,7,6,4,3,
    // and the blank name adds nothing.
    for (int i = 1; i <= XeStartScreen::kMaxRecent + 2; ++i)
        screen.AddNewFile(QStringLiteral("/doc/%1.dmt").arg(i));
    screen.AddNewFile(QStringLiteral("/doc/5.dmt"));
    screen.AddNewFile(QStringLiteral("  "));
    const QStringList recent = screen.RecentFiles();
    QCOMPARE(recent, (QStringList{"/doc/5.dmt", "/doc/8.dmt", "/doc/7.dmt", "/doc/6.dmt", "/doc/4.dmt", "/doc/3.dmt"}));
    // A new instance with the same file and section must read the same list back.
    XeStartScreen again; // read back from the file
    again.SetIniFile(QStringLiteral("arvendo60.ini"));
    again.SetIniSection(QStringLiteral("Nodeweave"));
    QCOMPARE(again.RecentFiles(), recent);
}

void tst_XeStartScreen::recentListLeavesOtherKeysAlone()
{
    TestEnvironment env;
    // Existing keys in both sections, to show that saving the list rewrites only its own entries.
    env.writeIni("[Arvendo]\nInstallPath=/opt/arvendo\n[Nodeweave]\nMainWindowState=2\n");
    XeStartScreen screen;
    screen.SetIniFile(QStringLiteral("arvendo60.ini"));
    screen.SetIniSection(QStringLiteral("Nodeweave"));
    screen.AddNewFile(QStringLiteral("/doc/a.dmt"));
    const QString ini = QString::fromUtf8(env.readIni());
    QVERIFY(ini.contains(QStringLiteral("InstallPath=/opt/arvendo")));
    QVERIFY(ini.contains(QStringLiteral("MainWindowState=2")));
    // The first recent file is stored as RecentFile1.
    QVERIFY(ini.contains(QStringLiteral("RecentFile1=/doc/a.dmt")));
}

void tst_XeStartScreen::choice_data()
{
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<QString>("option");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    const QStringList two = {"/doc/a.dmt", "/doc/b.dmt"};
    // The new and open options return fixed negative codes instead of a path, as these rows show.
    QTest::newRow("new") << two << "optNew" << -1 << "-3";
    QTest::newRow("open dialog") << two << "optOpen" << -1 << "-2";
    // With no option ticked and no row chosen, the first recent file is chosen.
    QTest::newRow("recent default") << two << "" << -1 << "/doc/a.dmt";
    QTest::newRow("second recent") << two << "optRecent" << 1 << "/doc/b.dmt";
    // With no recent files, the recent option is disabled and the default becomes the open code.
    QTest::newRow("no recent: open dialog") << QStringList() << "" << -1 << "-2";
}

void tst_XeStartScreen::choice()
{
    QFETCH(QStringList, recent);
    QFETCH(QString, option);
    QFETCH(int, row);
    QFETCH(QString, expected);
    XeStartChoiceDialog dialog(QStringLiteral("Nodeweave 6.0"), recent);
    QCOMPARE(dialog.findChild<QRadioButton *>("optRecent")->isEnabled(), !recent.isEmpty());
    if (!option.isEmpty())
        dialog.findChild<QRadioButton *>(option)->setChecked(true);
    if (row >= 0)
        dialog.findChild<QListWidget *>("lstRecent")->setCurrentRow(row);
    // OK is enabled in every row, whatever is selected.
    QVERIFY(dialog.findChild<QPushButton *>("cmdOk")->isEnabled());
    QCOMPARE(dialog.choice(), expected);
}

void tst_XeStartScreen::fileDialogGoesThroughTheUiServices()
{
    ScriptedUiServices ui;
    XeFileDialog dialog(ui);
    dialog.SetTitle(QStringLiteral("Apri documento"));
    dialog.AddFilters(QStringLiteral("Documento (*.dmt)|*.dmt|Tutti (*.*)|*.*|"));
    // With the copy option on, a plain answer leaves CopyChosen true.
    dialog.SetCopyOption(true, true);
    // The blanks are trimmed from FileName but stay in the transcript line.
    ui.queueAnswer(QStringLiteral(" /doc/a.dmt "));
    QVERIFY(dialog.Show());
    QCOMPARE(dialog.FileName(), QStringLiteral("/doc/a.dmt"));
    QVERIFY(dialog.CopyChosen());
    // The filter string holds two filters; the trailing bar adds none.
    QCOMPARE(dialog.request().filters.size(), 2);
    // Cancel makes Show return false and clears both the file name and the copy choice.
    ui.queueAnswer(QStringLiteral("Cancel"));
    QVERIFY(!dialog.Show());
    QCOMPARE(dialog.FileName(), QString());
    QVERIFY(!dialog.CopyChosen());
    // The author may untick the copy option.
    ui.queueAnswer(QStringLiteral("nocopy:/doc/b.dmt"));
    // The nocopy: prefix is removed from the name and turns CopyChosen off.
    QVERIFY(dialog.Show());
    QCOMPARE(dialog.FileName(), QStringLiteral("/doc/b.dmt"));
    QVERIFY(!dialog.CopyChosen());
    QCOMPARE(ui.transcript(), (QStringList{"FILE Apri documento ->  /doc/a.dmt  (copia)", "FILE Apri documento -> Cancel",
                                           "FILE Apri documento -> /doc/b.dmt (non copiare)"}));
}

QTEST_MAIN(tst_XeStartScreen)
#include "tst_XeStartScreen.moc"
