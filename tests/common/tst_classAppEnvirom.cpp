/*
 * Drives a settings object over a scratch INI file for each test and checks what it reads, what it
 * writes, and how it reports bad input through the log and a scripted UI transcript. Each test
 * builds a Fixture, whose constructor writes the INI text before open() sets the file and then the
 * section. Until both are set, properties return empty values and writes are dropped, which
 * several tests check on purpose. Writes are checked byte for byte by reading the file back, and a
 * second object over the same file shows the values read back. The dialog tests queue answers in
 * the scripted UI, then drive the modal dialog from a zero-delay timer while edit() runs its loop.
 */
#include "TestEnvironment.h"
#include "XeAppInfo.h"
#include "XeIniFile.h"
#include "classAppEnvirom.h"
#include "frmAppEnvirom.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

// One program's settings over a test's own settings file.
struct Fixture
{
    // Each fixture has its own scratch folder: the INI text is written there, and readIni() and
    // readLog() let a test inspect the file and the log afterwards.
    TestEnvironment env;
    // Records each message, question and file prompt as one transcript() line and answers from
    // queueAnswer(), so a test compares exactly which dialogs would have appeared and what was
    // answered.
    ScriptedUiServices ui;
    // The second name is the title of every message the settings object shows, as the expected
    // transcript lines below bear out.
    XeAppInfo info{QStringLiteral("Arvendo"), QStringLiteral("Arvendo Nodeweave"), QStringLiteral("6.0")};
    // Declared after ui and info because members are built in declaration order, so both
    // references are valid when the settings object is constructed.
    classAppEnvirom settings{ui, info};

    // The ini text is written as given; with withInstallPath a section naming env.root() as
    // InstallPath is put in front of it, so the install folder exists and no message is shown.
    explicit Fixture(const QByteArray &ini = {}, bool withInstallPath = true)
    {
        QByteArray text = ini;
        if (withInstallPath)
            text.prepend("[Arvendo]\nInstallPath=" + env.root().toUtf8() + "\n");
        // With no text and no install path nothing is written, so the settings file is missing
        // altogether rather than empty.
        if (!text.isEmpty())
            env.writeIni(text);
    }
    // File first, then section: properties stay empty and are logged until both are set, so this
    // order is what loads the values.
    void open()
    {
        settings.setIniFile(QStringLiteral("arvendo60.ini"));
        settings.setIniSection(QStringLiteral("Nodeweave"));
    }
};

// Each private slot is one test; a slot ending in _data fills the row table for the slot of the
// same name, which QTest runs once per row.
class tst_classAppEnvirom : public QObject
{
    Q_OBJECT
private slots:
    void defaultsWhenFileOrKeysAreMissing();
    void storedValuesAreRead_data();
    void storedValuesAreRead();
    void propertiesBeforeFileAndSectionAreLoggedAndEmpty();
    void emptySectionLogsAndLoadsNothing();
    void missingInstallFolderIsReportedWithItsPath();
    void writesUseTheStoredForms();
    void longValuesAreKeptWhole();
    void unwritableSettingsAreLoggedNotFatal();
    void unreadableFileIsReportedOnceAndKeptWhole();
    void valuesThatWouldWriteOtherKeysAreRefused_data();
    void valuesThatWouldWriteOtherKeysAreRefused();
    void restoredGeometry_data();
    void restoredGeometry();
    void savePositionOfNormalAndMaximisedWindows();
    void preferencesDialogWritesExactStoredForms();
    void preferencesDialogCancelWritesNothing();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_classAppEnvirom::defaultsWhenFileOrKeysAreMissing()
{
    // No INI text and no install path, so no file exists and every property has to fall back to
    // its default.
    Fixture f({}, false);
    f.open();
    QCOMPARE(f.settings.GraphEditor(), QString());
    QCOMPARE(f.settings.AutoHtxLinkColor(), true);
    QCOMPARE(f.settings.HtxLinkColor(), 0x00008000);
    QCOMPARE(f.settings.ShowNavigatorBar(), true);
    QCOMPARE(f.settings.GridProp(), QStringLiteral("10,10,0"));
    QCOMPARE(f.settings.LastOrder(), qint16(0));
    QCOMPARE(f.settings.FontName(), QStringLiteral("Arial"));
    QCOMPARE(f.settings.FontSize(), qint16(8));
    QCOMPARE(f.settings.FontBold(), false);
    QCOMPARE(f.settings.FontItalic(), false);
    // With no stored InstallPath the default folder is used, and it ends in /share/arvendo.
    QVERIFY(f.settings.InstallPath().endsWith(QStringLiteral("/share/arvendo")));
}

void tst_classAppEnvirom::storedValuesAreRead_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    // Only the exact text No reads as false: lower-case no, and 0 on the next row, both count as
    // true.
    QTest::newRow("No is false") << QByteArray("AutoHtxLinkColor=No") << "AutoHtxLinkColor" << QVariant(false);
    QTest::newRow("no in lower case is true") << QByteArray("AutoHtxLinkColor=no") << "AutoHtxLinkColor" << QVariant(true);
    QTest::newRow("anything else is true") << QByteArray("FontBold=0") << "FontBold" << QVariant(true);
    // &H marks a hex value, so &H000000FF reads as 255.
    QTest::newRow("hex colour") << QByteArray("HtxLinkColor=&H000000FF") << "HtxLinkColor" << QVariant(255);
    // A leading blank is accepted; 16711680 is 0xFF0000.
    QTest::newRow("decimal colour with blank") << QByteArray("HtxLinkColor= 16711680") << "HtxLinkColor" << QVariant(16711680);
    // 32768 is the 0x00008000 default seen in the defaults test, kept because verde does not
    // parse.
    QTest::newRow("colour not a number keeps default") << QByteArray("HtxLinkColor=verde") << "HtxLinkColor" << QVariant(32768);
    QTest::newRow("font size not a number keeps default") << QByteArray("FontSize=grande") << "FontSize" << QVariant(8);
    // 70000 is above 32767, the largest qint16, so the value is refused and not wrapped.
    QTest::newRow("font size beyond 16 bits keeps default") << QByteArray("FontSize=70000") << "FontSize" << QVariant(8);
    QTest::newRow("last order") << QByteArray("LastOrder= 12") << "LastOrder" << QVariant(12);
    // GridProp is returned as text with only the leading blank dropped; the inner blanks are kept.
    QTest::newRow("grid kept as text") << QByteArray("GridProp= 5, 6, 1") << "GridProp" << QVariant(QStringLiteral("5, 6, 1"));
    // The key is matched without regard to case: fontname finds FontName.
    QTest::newRow("font name") << QByteArray("fontname=Verdana") << "FontName" << QVariant(QStringLiteral("Verdana"));
}

void tst_classAppEnvirom::storedValuesAreRead()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    // Each row's one line goes into the Nodeweave section, which follows the install-path section
    // the fixture puts first.
    Fixture f("[Nodeweave]\n" + line + "\n");
    f.open();
    const classAppEnvirom &s = f.settings;
    // Reading every property into one hash lets each row name the one it checks; the two qint16
    // values are widened to int to match the int in the expected QVariant.
    const QHash<QString, QVariant> actual = {
        {QStringLiteral("AutoHtxLinkColor"), s.AutoHtxLinkColor()}, {QStringLiteral("FontBold"), s.FontBold()},
        {QStringLiteral("HtxLinkColor"), s.HtxLinkColor()}, {QStringLiteral("FontSize"), int(s.FontSize())},
        {QStringLiteral("LastOrder"), int(s.LastOrder())}, {QStringLiteral("GridProp"), s.GridProp()},
        {QStringLiteral("FontName"), s.FontName()}};
    QCOMPARE(actual.value(property), expected);
}

void tst_classAppEnvirom::propertiesBeforeFileAndSectionAreLoggedAndEmpty()
{
    Fixture f("[Nodeweave]\nFontName=Verdana\n");
    // Only the file is set, so with no section every read gives an empty value or false and is
    // logged, and the write of Times is not stored.
    f.settings.setIniFile(QStringLiteral("arvendo60.ini"));
    QCOMPARE(f.settings.InstallPath(), QString());
    QCOMPARE(f.settings.FontName(), QString());
    QCOMPARE(f.settings.ShowNavigatorBar(), false);
    f.settings.setFontName(QStringLiteral("Times"));
    QVERIFY(f.env.readLog().contains(QStringLiteral("classAppEnvirom.InstallPath: file INI non specificato")));
    QVERIFY(f.env.readLog().contains(QStringLiteral("classAppEnvirom.FontName: file INI non specificato")));
    // The file still holds only Verdana, so a write made before the section is set never reaches
    // the file.
    QVERIFY(!f.env.readIni().contains("Times"));
}

void tst_classAppEnvirom::emptySectionLogsAndLoadsNothing()
{
    Fixture f("[Nodeweave]\nFontName=Verdana\n");
    // An empty file name is refused and logged with the empty name between the brackets.
    f.settings.setIniFile(QString());
    QVERIFY(f.env.readLog().contains(QStringLiteral("classAppEnvirom.IniFile: nome di file non valido ()")));
    f.settings.setIniFile(QStringLiteral("arvendo60.ini"));
    // An empty section is refused the same way: the section stays empty, nothing is loaded, and
    // the refusal goes only to the log, never to the scripted UI.
    f.settings.setIniSection(QString());
    QVERIFY(f.env.readLog().contains(QStringLiteral("classAppEnvirom.IniSection: nome di sezione non valido ()")));
    QCOMPARE(f.settings.IniSection(), QString());
    QCOMPARE(f.settings.FontName(), QString());
    QVERIFY(f.ui.transcript().isEmpty());
}

void tst_classAppEnvirom::missingInstallFolderIsReportedWithItsPath()
{
    // false stops the fixture from adding its own install path, so the folder named here is the
    // only one, and it does not exist.
    Fixture f("[Arvendo]\nInstallPath=/nessuna/cartella\n", false);
    f.open();
    // One error, titled with the program name, names the file in upper case and the missing
    // folder; a line break appears in a transcript line as the two characters \n.
    QCOMPARE(f.ui.transcript(),
             QStringList{QStringLiteral("MESSAGE error Arvendo Nodeweave | Errore nelle informazioni contenute nel file "
                                        "'ARVENDO60.INI'\\nLa cartella specificata come InstallPath non esiste "
                                        "(/nessuna/cartella).")});
    // The path is kept as stored even though the folder is missing.
    QCOMPARE(f.settings.InstallPath(), QStringLiteral("/nessuna/cartella"));

    // A default fixture names its own scratch folder, which exists, so nothing is shown.
    Fixture good;
    good.open();
    QVERIFY(good.ui.transcript().isEmpty());
}

void tst_classAppEnvirom::writesUseTheStoredForms()
{
    // No file beforehand, so afterwards the file holds exactly the keys written, in the order they
    // were written.
    Fixture f({}, false);
    f.open();
    f.settings.setFontSize(10);
    f.settings.setLastOrder(-3);
    f.settings.setFontBold(true);
    f.settings.setFontItalic(false);
    f.settings.setHtxLinkColor(255);
    f.settings.setFontName(QStringLiteral("Verdana"));
    // Stored forms: a number gets a leading blank unless it is negative (" 10", "-3", " 255"), a
    // boolean is Yes or No, and text is written as it is.
    QCOMPARE(f.env.readIni(), QByteArray("[Nodeweave]\nFontSize= 10\nLastOrder=-3\nFontBold=Yes\nFontItalic=No\n"
                                         "HtxLinkColor= 255\nFontName=Verdana\n"));
    // The object's own value changes along with the file.
    QCOMPARE(f.settings.FontSize(), qint16(10));

    // A second object over the same file reads what the first wrote; its section is opened in
    // lower case, so section names match without regard to case.
    classAppEnvirom reread(f.ui, f.info);
    reread.setIniFile(QStringLiteral("arvendo60.ini"));
    reread.setIniSection(QStringLiteral("nodeweave"));
    QCOMPARE(reread.FontSize(), qint16(10));
    QCOMPARE(reread.LastOrder(), qint16(-3));
    QCOMPARE(reread.FontBold(), true);
    QCOMPARE(reread.HtxLinkColor(), 255);
}

void tst_classAppEnvirom::longValuesAreKeptWhole()
{
    Fixture f;
    f.open();
    // The path is 216 characters (5 + 200 + 11) and must read back unshortened.
    const QString editor = QStringLiteral("/opt/") + QString(200, QLatin1Char('e')) + QStringLiteral("/bin/editor");
    f.settings.setGraphEditor(editor);
    classAppEnvirom reread(f.ui, f.info);
    reread.setIniFile(QStringLiteral("arvendo60.ini"));
    reread.setIniSection(QStringLiteral("Nodeweave"));
    QCOMPARE(reread.GraphEditor(), editor);
}

void tst_classAppEnvirom::unwritableSettingsAreLoggedNotFatal()
{
    TestEnvironment env;
    ScriptedUiServices ui;
    XeAppInfo info;
    classAppEnvirom settings(ui, info);
    // The INI path is made a regular file, so no path below it can be created and every write to
    // it fails.
    env.writeIni("x");
    settings.setIniFile(env.iniFile() + QStringLiteral("/inside-a-file.ini"));
    settings.setIniSection(QStringLiteral("Nodeweave"));
    settings.setFontName(QStringLiteral("Times"));
    // The failed write is only logged, not shown, and the new value is still kept in memory.
    QCOMPARE(settings.FontName(), QStringLiteral("Times"));
    QVERIFY(env.readLog().contains(QStringLiteral("classAppEnvirom.FontName: impossibile scrivere il file INI")));
}

// A settings file that exists but cannot be read (here: far larger than a
// settings file, so that root cannot read it either) gives the defaults, is
// reported once, and is never written over: a write would keep only the
// new key and lose every other setting.
void tst_classAppEnvirom::unreadableFileIsReportedOnceAndKeptWhole()
{
    Fixture f("[Nodeweave]\nFontName=Times\n");
    {
        QFile file(f.env.iniFile());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // 64 shifted left by 20 is 67108864 bytes.
        QVERIFY(file.resize(qint64(64) << 20));   // sparse: no disk space taken
    }
    // Taken before open(), so the later comparison shows that neither the load nor the writes
    // touched the file.
    const QDateTime written = QFileInfo(f.env.iniFile()).lastModified();
    f.open();
    // The stored Times is never read, so the default Arial is returned.
    QCOMPARE(f.settings.FontName(), QStringLiteral("Arial"));
    f.settings.setFontName(QStringLiteral("Verdana"));
    // A second write, so that the log count below shows later writes do not repeat the
    // unreadable-file entry.
    f.settings.setFontBold(true);
    QCOMPARE(f.settings.FontName(), QStringLiteral("Verdana"));
    // The install folder it names cannot be read either: the default one,
    // which a test's build tree lacks, is reported after.
    QCOMPARE(f.ui.transcript().size(), 2);
    QCOMPARE(f.ui.transcript().first(),
             QStringLiteral("MESSAGE error Arvendo Nodeweave | Errore nelle informazioni contenute nel file "
                            "'ARVENDO60.INI'\\nIl file non può essere letto: le impostazioni modificate "
                            "non verranno salvate (%1).").arg(f.env.iniFile()));
    QVERIFY(f.ui.transcript().last().contains(QStringLiteral("InstallPath non esiste")));
    // Size and modification time are unchanged: the refused writes never rewrote the file.
    QCOMPARE(QFileInfo(f.env.iniFile()).size(), qint64(64) << 20);
    QCOMPARE(QFileInfo(f.env.iniFile()).lastModified(), written);
    const QString log = f.env.readLog();
    QCOMPARE(log.count(QStringLiteral("file INI non leggibile")), 1);
    // The later write still gets its own cannot-write entry.
    QVERIFY(log.contains(QStringLiteral("classAppEnvirom.FontBold: impossibile scrivere il file INI")));
}

void tst_classAppEnvirom::valuesThatWouldWriteOtherKeysAreRefused_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Written as they are, the line break or carriage return in these values would start a new
    // line in the file, and with it a new section or key.
    QTest::newRow("graphic editor with a line break")
        << "GraphEditor" << "/usr/bin/gimp\n[Arvendo]\nInstallPath=/tmp/altro"
        << "MESSAGE warning Arvendo Nodeweave | Il valore dell'impostazione GraphEditor non può contenere ritorni a capo.";
    QTest::newRow("font name with a carriage return")
        << "FontName" << "Arial\rFontBold=Yes"
        << "MESSAGE warning Arvendo Nodeweave | Il valore dell'impostazione FontName non può contenere ritorni a capo.";
    // A key containing = is refused by writeValue itself, and the test checks that it returns
    // false.
    QTest::newRow("key with an equals sign")
        << "Chiave=x" << "1"
        << "MESSAGE warning Arvendo Nodeweave | Il nome dell'impostazione \"Chiave=x\" non può essere vuoto né "
           "contenere ritorni a capo, \"=\" o \"]\".";
}

void tst_classAppEnvirom::valuesThatWouldWriteOtherKeysAreRefused()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, message);
    Fixture f("[Nodeweave]\nFontName=Times\n");
    f.open();
    const QByteArray before = f.env.readIni();
    // The two named keys go through their setters; any other key is passed straight to writeValue.
    if (key == QLatin1String("GraphEditor"))
        f.settings.setGraphEditor(value);
    else if (key == QLatin1String("FontName"))
        f.settings.setFontName(value);
    else
        QVERIFY(!f.settings.writeValue(key, value));
    // Exactly one warning, naming the setting that was refused.
    QCOMPARE(f.ui.transcript(), QStringList{message});
    // The file is byte for byte as it was before the refused write.
    QCOMPARE(f.env.readIni(), before);
    // Memory keeps the old value too: what is shown is what is stored.
    QCOMPARE(f.settings.GraphEditor(), QString());
    QCOMPARE(f.settings.FontName(), QStringLiteral("Times"));
    QVERIFY(f.env.readLog().contains(QStringLiteral("valore rifiutato")));
}

void tst_classAppEnvirom::restoredGeometry_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QRect>("expected");
    // Screen 1280 x 1024 pixels = 19200 x 15360 twips.
    QTest::newRow("as stored") << " 1500, 750, 12000, 9000" << QRect(1500, 750, 12000, 9000);
    // A negative left is clamped to 0, and the tiny size is replaced by 9600 x 7200 twips, which
    // is 640 x 480 pixels.
    QTest::newRow("negative left, tiny size") << "-50,0,100,100" << QRect(0, 0, 9600, 7200);
    // Only the width that does not fit is replaced; height 9000 fits and is kept.
    QTest::newRow("wider than the screen gives 640 pixels") << "0,0,30000,9000" << QRect(0, 0, 9600, 9000);
    // A top of 20000 is beyond the 15360 screen height, so it goes to 0.
    QTest::newRow("top below the screen") << "0,20000,12000,9000" << QRect(0, 0, 12000, 9000);
    // Fields that do not parse read as 0, and the zero size gets the 640 x 480 default.
    QTest::newRow("unreadable fields count as 0") << "a,b,c,d" << QRect(0, 0, 9600, 7200);
    // Missing fields also count as 0: left 100 is kept and the size is defaulted.
    QTest::newRow("missing fields") << "100" << QRect(100, 0, 9600, 7200);
}

void tst_classAppEnvirom::restoredGeometry()
{
    QFETCH(QString, stored);
    QFETCH(QRect, expected);
    // Static and given the screen size in twips, so the clamping is tested without depending on a
    // real screen.
    QCOMPARE(classAppEnvirom::restoredGeometry(stored, QSize(19200, 15360)), expected);
}

void tst_classAppEnvirom::savePositionOfNormalAndMaximisedWindows()
{
    Fixture f;
    f.open();
    QWidget window;
    // At 15 twips per pixel, 100, 50, 800, 600 becomes 1500, 750, 12000, 9000, as the stored text
    // shows.
    window.setGeometry(100, 50, 800, 600);
    f.settings.SaveAppWinPosition(&window);
    XeIniFile ini(f.env.iniFile());
    QCOMPARE(ini.value(QStringLiteral("Nodeweave"), QStringLiteral("MainWindow")),
             QStringLiteral("1500, 750, 12000, 9000"));
    // State 0 is written for a normal window; the save after maximising writes 2.
    QVERIFY(f.env.readIni().contains("MainWindow= 1500, 750, 12000, 9000\nMainWindowState= 0\n"));

    window.show();
    window.setWindowState(Qt::WindowMaximized);
    // QTRY_VERIFY polls until the maximised flag is actually set before the second save.
    QTRY_VERIFY(window.windowState().testFlag(Qt::WindowMaximized));
    f.settings.SaveAppWinPosition(&window);
    // The stored rect does not change when the window is maximised; only the state becomes 2.
    QVERIFY(f.env.readIni().contains("MainWindow= 1500, 750, 12000, 9000\nMainWindowState= 2\n"));

    QWidget restored;
    // A fresh widget given state 2 comes back maximised.
    f.settings.RestoreMainWinPosition(&restored);
    QVERIFY(restored.windowState().testFlag(Qt::WindowMaximized));
}

namespace {
// Runs `drive` once the dialog is up; the dialog must end inside it.
void whenDialogShows(std::function<void(frmAppEnvirom *)> drive)
{
    // A zero-delay timer fires only once control reaches an event loop, here the modal loop
    // started by edit(), so the call must come before edit().
    QTimer::singleShot(0, [drive] {
        auto *dialog = qobject_cast<frmAppEnvirom *>(QApplication::activeModalWidget());
        // A failure here records the test failure and returns from the lambda only.
        QVERIFY(dialog);
        drive(dialog);
    });
}

// Finds a control by object name; a missing one aborts the whole run and names the control, so the
// caller never gets null.
template <typename T> T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}
} // namespace

void tst_classAppEnvirom::preferencesDialogWritesExactStoredForms()
{
    // The grid is stored as 10,10,0 beforehand, so the dialog starts from it, and the install-path
    // section ahead of it must survive.
    Fixture f("[Nodeweave]\nGridProp=10,10,0\n");
    f.open();
    const QByteArray before = f.env.readIni();
    // Answers are taken in the order the dialog asks: the editor file prompt first, then the
    // colour. The editor path has blanks on both sides.
    f.ui.queueAnswer(QStringLiteral("  /usr/local/bin/mio-editor-grafico-preferito  "));
    // #0000ff is blue, and it is written below as 16711680 (0xFF0000), with blue in the high byte.
    f.ui.queueAnswer(QStringLiteral("#0000ff"));
    whenDialogShows([](frmAppEnvirom *d) {
        child<QSpinBox>(d, "txtGridX")->setValue(20);
        child<QSpinBox>(d, "txtGridY")->setValue(15);
        child<QCheckBox>(d, "chkGridOn")->setChecked(true);
        child<QCheckBox>(d, "chkShowNavigatorBar")->setChecked(false);
        child<QPushButton>(d, "cmdGraphEditor")->click();
        // The field text is 25 characters long, while the trimmed path written to the file is 43.
        QCOMPARE(child<QLineEdit>(d, "txtGraphEditor")->text().size(), 25);
        child<QPushButton>(d, "cmdHtxLinkColor")->click();
        child<QPushButton>(d, "cmdOk")->click();
    });
    // Blocks in the dialog's modal loop while the timer callback drives it; a result means OK was
    // accepted with changes.
    const auto result = frmAppEnvirom::edit(f.settings, f.ui);
    QVERIFY(result);
    QCOMPARE(result->gridStepX, 20);
    // Everything before the Nodeweave section is kept byte for byte, and only the keys shown are
    // written. The grid is built from the two spin boxes and the checkbox, and the editor path is
    // trimmed.
    QCOMPARE(f.env.readIni(), before.left(before.indexOf("[Nodeweave]"))
                                  + "[Nodeweave]\nGridProp= 20, 15, 1\n"
                                    "GraphEditor=/usr/local/bin/mio-editor-grafico-preferito\n"
                                    "ShowNavigatorBar=No\nAutoHtxLinkColor=Yes\nHtxLinkColor= 16711680\n");
    // The transcript shows the answer as queued, blanks included, so the trimming happens only
    // when the value is stored.
    QCOMPARE(f.ui.transcript().first(),
             QStringLiteral("FILE Scegli il programma da usare come editor grafico -> "
                            "  /usr/local/bin/mio-editor-grafico-preferito  "));
}

void tst_classAppEnvirom::preferencesDialogCancelWritesNothing()
{
    Fixture f("[Nodeweave]\nFontName=Arial\n");
    f.open();
    const QByteArray before = f.env.readIni();
    f.ui.queueAnswer(QStringLiteral("#ff0000"));
    whenDialogShows([](frmAppEnvirom *d) {
        child<QSpinBox>(d, "txtGridX")->setValue(50);
        child<QPushButton>(d, "cmdHtxLinkColor")->click();
        // Modified() is already true after these changes, yet cancelling must still write nothing.
        QVERIFY(d->Modified());
        child<QPushButton>(d, "cmdCancel")->click();
    });
    QVERIFY(!frmAppEnvirom::edit(f.settings, f.ui));
    QCOMPARE(f.env.readIni(), before);

    // Confirming without any change writes nothing either.
    whenDialogShows([](frmAppEnvirom *d) { child<QPushButton>(d, "cmdOk")->click(); });
    // OK with nothing changed also gives an empty result.
    QVERIFY(!frmAppEnvirom::edit(f.settings, f.ui));
    QCOMPARE(f.env.readIni(), before);
}

// QTEST_MAIN creates a QApplication, which the widgets and the dialog here need.
QTEST_MAIN(tst_classAppEnvirom)
#include "tst_classAppEnvirom.moc"
