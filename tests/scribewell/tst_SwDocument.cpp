// Scribewell's document: formats chosen on opening (by content) and on
// saving (by extension, any case), the question before formatting is lost
// to plain text, save failures that keep the text, and backups that turn
// only once the new file is written.

#include "SwBackups.h"
#include "SwContext.h"
#include "SwDocument.h"
#include "TestEnvironment.h"
#include "richtext/XeRichTextFile.h"
#include "ui/ScriptedUiServices.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <unistd.h>

namespace {

// Same fixture as the program tests: "mondo" bold, "Ciao" not.
const QByteArray kBoldRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Ciao {\\b mondo}\\par}";

void writeFile(const QString &path, const QByteArray &bytes)
{
    // On failure, QVERIFY returns from this helper only; the calling test continues.
    QVERIFY(TestEnvironment::writeFile(path, bytes));
}

QByteArray readFile(const QString &path)
{
    return TestEnvironment::readFile(path);
}

// Whether the word "mondo" of the text is bold.
bool mondoIsBold(const QTextDocument *text)
{
    // Only the first occurrence is checked.
    const QTextCursor hit = text->find(QStringLiteral("mondo"));
    if (hit.isNull())
        return false;
    QTextCursor at(hit);
    // setPosition drops the selection. One past the start, charFormat reads the word's first
    // character, since it gives the format before the position.
    at.setPosition(hit.selectionStart() + 1);
    return at.charFormat().fontWeight() >= QFont::Bold;
}

// Makes a file unwritable for the test's life: "chattr +i" when the test
// runs as root (who writes any read-only file), read-only otherwise.
struct Unwritable
{
    // The file this object locks and later unlocks.
    QString path;
    // Whether the file was made unwritable. When false, the test using it skips.
    bool ok = false;
    // Chooses which undo the destructor performs.
    bool immutable = false;
    explicit Unwritable(const QString &file) : path(file)
    {
        // Read-only permissions do not stop root, so root needs the immutable flag.
        if (::geteuid() == 0) {
            // Counts as done only when chattr exits with 0.
            immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
            ok = immutable;
        } else {
            // Leaves only the owner's read permission, removing every write permission.
            ok = QFile::setPermissions(path, QFileDevice::ReadOwner);
        }
    }
    // Undoes the immutable flag if it was set. Otherwise it gives the owner read and write, also
    // when making the file read-only failed.
    ~Unwritable()
    {
        if (immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        else
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
};

// Members are built in declaration order. The context needs the UI and the document needs the
// context, so reordering them would hand over objects not yet constructed.
struct Fixture
{
    TestEnvironment env;
    ScriptedUiServices ui;
    SwContext context{ui};
    SwDocument document{context};

    Fixture()
    {
        // Settings are read from the environment's own ini file, in the Scribewell section.
        context.settings.setIniFile(env.iniFile());
        context.settings.setIniSection(QStringLiteral("Scribewell"));
        // Starts the transcript empty, so the tests see only what they cause themselves.
        ui.clearTranscript();
    }
    // Appends at the end of the text. As an edit, it marks the document modified.
    void type(const QString &text)
    {
        QTextCursor cursor(document.text());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
    }
    // From the end, PreviousWord with KeepAnchor selects back to the start of the last word. For
    // "Ciao mondo" it selects "mondo". Merging adds the bold weight and keeps the rest of the
    // format.
    void boldLastWord()
    {
        QTextCursor cursor(document.text());
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(f);
    }
};

} // namespace

class tst_SwDocument : public QObject
{
    Q_OBJECT
private slots:
    void formatOnOpenComesFromTheContent_data();
    void formatOnOpenComesFromTheContent();
    void formatOnSaveComesFromTheExtensionInAnyCase_data();
    void formatOnSaveComesFromTheExtensionInAnyCase();
    void savingFormattedTextAsPlainTextAsksFirst_data();
    void savingFormattedTextAsPlainTextAsksFirst();
    void unwritableTargetIsReportedAndKeepsTheText_data();
    void unwritableTargetIsReportedAndKeepsTheText();
    void failedSaveStopsTheCloseQuestion();
    void newTextTakesThePreferredFontAndName();
    void namePatternOrUnreadableFileLeavesTheTextOpen();
    void backupLevelsKeepThePreviousVersions_data();
    void backupLevelsKeepThePreviousVersions();
    void failedSaveTurnsNoBackup();
};

void tst_SwDocument::formatOnOpenComesFromTheContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("firstLine");
    // The extension plays no part on opening. RTF is recognised by its content even under .txt or
    // .doc.
    QTest::newRow("upper-case ATX") << "TESTO.ATX" << kBoldRtf << true << "Ciao mondo";
    QTest::newRow("renamed to txt") << "rinominato.txt" << kBoldRtf << true << "Ciao mondo";
    QTest::newRow("doc") << "lettera.doc" << kBoldRtf << true << "Ciao mondo";
    // A UTF-8 byte order mark, a line break and a blank before the RTF do not stop it being
    // recognised.
    QTest::newRow("bom and blanks") << "bom.rtf" << QByteArray("\xEF\xBB\xBF\r\n ") + kBoldRtf << true << "Ciao mondo";
    // Plain text under .rtf loads as plain text. Its "\r\n" ends the first block, leaving "Ciao
    // mondo".
    QTest::newRow("plain text called rtf") << "appunti.rtf" << QByteArray("Ciao mondo\r\nseconda riga") << false << "Ciao mondo";
}

void tst_SwDocument::formatOnOpenComesFromTheContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, bold);
    QFETCH(QString, firstLine);
    Fixture f;
    const QString path = f.env.path(name);
    writeFile(path, bytes);
    QVERIFY(f.document.OpenText(path));
    // Opening a readable file shows no dialog or message.
    QCOMPARE(f.ui.transcript(), QStringList());
    QCOMPARE(f.document.caption(), path);
    QCOMPARE(f.document.text()->begin().text(), firstLine);
    QCOMPARE(mondoIsBold(f.document.text()), bold);
    // A freshly loaded text counts as unchanged.
    QVERIFY(!f.document.isModified());
}

void tst_SwDocument::formatOnSaveComesFromTheExtensionInAnyCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<bool>("atxGroup");
    // .atx in any case gives RTF with the atx group. .Rtf gives plain RTF. .TXT gives plain text
    // with a final newline.
    QTest::newRow("atx") << "a.atx" << QByteArray("{\\rtf1") << true;
    QTest::newRow("ATX") << "TESTO.ATX" << QByteArray("{\\rtf1") << true;
    QTest::newRow("Rtf") << "b.Rtf" << QByteArray("{\\rtf1") << false;
    QTest::newRow("TXT") << "c.TXT" << QByteArray("Ciao mondo\n") << false;
}

void tst_SwDocument::formatOnSaveComesFromTheExtensionInAnyCase()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    QFETCH(bool, atxGroup);
    Fixture f;
    QVERIFY(f.document.NewText());
    f.type(QStringLiteral("Ciao mondo"));
    const QString path = f.env.path(name);
    f.ui.queueAnswer(QStringLiteral("Yes")); // plain text: keep going
    QVERIFY(f.document.SaveText(path));
    const QByteArray saved = readFile(path);
    QVERIFY2(saved.startsWith(start), saved.constData());
    QCOMPARE(saved.contains("{\\*\\xeatx"), atxGroup);
    QCOMPARE(f.document.caption(), path);
    // A successful save renames the document and clears the modified flag.
    QVERIFY(!f.document.isModified());
}

void tst_SwDocument::savingFormattedTextAsPlainTextAsksFirst_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("formatted");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("saved");
    // An extension other than atx or rtf is also saved as plain text, so it asks the same
    // question.
    QTest::newRow("formatted, no") << "x.txt" << true << "No" << false;
    QTest::newRow("formatted, yes") << "x.txt" << true << "Yes" << true;
    QTest::newRow("other extension, no") << "x.doc" << true << "No" << false;
    // Unformatted text loses nothing as plain text, so no question comes and nothing is queued.
    QTest::newRow("unformatted: no question") << "x.txt" << false << "" << true;
}

void tst_SwDocument::savingFormattedTextAsPlainTextAsksFirst()
{
    QFETCH(QString, name);
    QFETCH(bool, formatted);
    QFETCH(QString, answer);
    QFETCH(bool, saved);
    Fixture f;
    QVERIFY(f.document.NewText());
    f.type(QStringLiteral("Ciao mondo"));
    if (formatted)
        f.boldLastWord();
    const QString path = f.env.path(name);
    if (!answer.isEmpty())
        f.ui.queueAnswer(answer);
    // A refusal leaves no file and keeps the text modified.
    QCOMPARE(f.document.SaveText(path), saved);
    QCOMPARE(QFile::exists(path), saved);
    QCOMPARE(f.document.isModified(), !saved);
    if (answer.isEmpty()) {
        QCOMPARE(f.ui.transcript(), QStringList());
        return;
    }
    // The question names the target path. The transcript records the answer after "->".
    QCOMPARE(f.ui.transcript(),
             QStringList(QStringLiteral("QUESTION question Arvendo Scribewell | %1\\n\\nSalvando il testo come solo testo "
                                        "andranno persi i caratteri, i paragrafi e le immagini.\\nVuoi salvarlo "
                                        "comunque in questo formato? -> %2").arg(path, answer)));
}

void tst_SwDocument::unwritableTargetIsReportedAndKeepsTheText_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<bool>("makeFolder");
    QTest::addColumn<QString>("reason");
    // The reason in the message tells a folder in the way from a parent folder that does not
    // exist.
    QTest::newRow("a folder") << "cartella.atx" << true << "è una cartella";
    QTest::newRow("no such folder") << "manca/testo.atx" << false << "la cartella non esiste";
}

void tst_SwDocument::unwritableTargetIsReportedAndKeepsTheText()
{
    QFETCH(QString, relative);
    QFETCH(bool, makeFolder);
    QFETCH(QString, reason);
    Fixture f;
    // In the second row the parent folder "manca" is never created.
    const QString path = f.env.root() + QLatin1Char('/') + relative;
    if (makeFolder)
        QVERIFY(QDir().mkpath(path));
    QVERIFY(f.document.NewText());
    f.type(QStringLiteral("Ciao"));
    QVERIFY(!f.document.SaveText(path));
    QCOMPARE(f.ui.transcript(),
             QStringList(QStringLiteral("MESSAGE error Arvendo Scribewell | %1\\n\\nNon è possibile salvare il testo in "
                                        "questo file.\\n(%2)").arg(path, reason)));
    // The failed save keeps the text, its modified flag and the untitled name.
    QVERIFY(f.document.isModified());
    QCOMPARE(f.document.caption(), SwDocument::kNewName);
    QCOMPARE(f.document.text()->toPlainText(), QStringLiteral("Ciao"));
}

void tst_SwDocument::failedSaveStopsTheCloseQuestion()
{
    Fixture f;
    // section(..., 0, -2) drops the last path part, so ".../testo.atx/x" gives ".../testo.atx".
    const QString folder = f.env.path(QStringLiteral("testo.atx/x")).section(QLatin1Char('/'), 0, -2);
    QVERIFY(f.document.NewText(folder)); // named by Nodeweave, a folder in the way
    f.type(QStringLiteral("Ciao"));
    f.ui.queueAnswer(QStringLiteral("Yes"));
    // Yes leads to a save that fails. AskSave then returns false, so whatever was about to close
    // the text stops.
    QVERIFY(!f.document.AskSave());
    // Exactly two lines: the question, then the save error.
    QCOMPARE(f.ui.transcript().size(), 2);
    QVERIFY(f.ui.transcript().at(0).endsWith(QStringLiteral("Vuoi memorizzare i cambiamenti? -> Yes")));
    QVERIFY(f.ui.transcript().at(1).startsWith(QStringLiteral("MESSAGE error Arvendo Scribewell | ") + folder));
    QVERIFY(f.document.isModified());
    // "No" leaves without saving; a text the user does not save is his choice.
    f.ui.queueAnswer(QStringLiteral("No"));
    // After No, AskSave returns true without saving.
    QVERIFY(f.document.AskSave());
}

void tst_SwDocument::newTextTakesThePreferredFontAndName()
{
    Fixture f;
    f.context.prefs.fontName = QStringLiteral("Times New Roman");
    f.context.prefs.fontSize = 14;
    f.context.prefs.fontBold = true;
    // A name given to NewText becomes the caption, and hasFile is true without anything written
    // yet.
    QVERIFY(f.document.NewText(QStringLiteral("/tmp/da/Nodeweave.atx")));
    QCOMPARE(f.document.caption(), QStringLiteral("/tmp/da/Nodeweave.atx"));
    QVERIFY(f.document.hasFile());
    QTextCursor cursor(f.document.text());
    // The first character typed in the new text takes the preferred family, size and weight.
    cursor.insertText(QStringLiteral("x"));
    const QTextCharFormat typed = cursor.charFormat();
    QCOMPARE(typed.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    QCOMPARE(typed.fontPointSize(), 14.0);
    QCOMPARE(typed.fontWeight(), int(QFont::Bold));
    // The text is now modified, so NewText asks first. With no answer queued, the transcript shows
    // the question answered Cancel, and NewText returns false.
    QVERIFY(!f.document.NewText());
    QCOMPARE(f.ui.transcript().value(1),
             QStringLiteral("QUESTION warning Arvendo Scribewell | Vuoi memorizzare i cambiamenti? -> Cancel"));
    QCOMPARE(f.document.caption(), QStringLiteral("/tmp/da/Nodeweave.atx")); // cancelled: nothing changed
}

void tst_SwDocument::namePatternOrUnreadableFileLeavesTheTextOpen()
{
    Fixture f;
    QVERIFY(f.document.NewText());
    f.type(QStringLiteral("resta"));
    // Clears the modified flag, so neither open asks to keep changes first and uses up the queued
    // answer.
    f.document.text()->setModified(false);
    // A wildcard pattern given to the open dialog does not open any file.
    f.ui.queueAnswer(f.env.root() + QStringLiteral("/*.atx"));
    QVERIFY(!f.document.OpenText(QString()));
    const QString broken = f.env.path(QStringLiteral("rotto.rtf"));
    // 300 unclosed groups after the header, enough for the loader to report the nesting error.
    writeFile(broken, "{\\rtf1 " + QByteArray(300, '{'));
    QVERIFY(!f.document.OpenText(broken));
    QCOMPARE(f.document.caption(), SwDocument::kNewName);
    QCOMPARE(f.document.text()->toPlainText(), QStringLiteral("resta"));
    // One line for the dialog answered with the pattern, one for the error on the broken file.
    QCOMPARE(f.ui.transcript().size(), 2);
    QCOMPARE(f.ui.transcript().at(1), QStringLiteral("MESSAGE error Arvendo Scribewell | %1\\n\\nIl file RTF è "
                                                     "danneggiato: troppi gruppi annidati.").arg(broken));
}

void tst_SwDocument::backupLevelsKeepThePreviousVersions_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("expected"); // .tbk, .tb2, .tb3 after v1..v4
    // Level n keeps n earlier versions. After v1 to v4 these are v3, v2 and v1.
    // TestEnvironment::readFile gives "<missing>" for an absent file, as these rows rely on.
    QTest::newRow("0") << 0 << QStringList{"<missing>", "<missing>", "<missing>"};
    QTest::newRow("1") << 1 << QStringList{"v3", "<missing>", "<missing>"};
    QTest::newRow("2") << 2 << QStringList{"v3", "v2", "<missing>"};
    QTest::newRow("3") << 3 << QStringList{"v3", "v2", "v1"};
}

void tst_SwDocument::backupLevelsKeepThePreviousVersions()
{
    QFETCH(int, level);
    QFETCH(QStringList, expected);
    Fixture f;
    f.context.prefs.backupLevel = level;
    const QString path = f.env.path(QStringLiteral("versioni.txt"));
    QVERIFY(f.document.NewText());
    for (int v = 1; v <= 4; ++v) {
        f.document.text()->setPlainText(QStringLiteral("v%1").arg(v));
        // The first save has no earlier file, so it makes no backup. Each later save shifts the
        // versions down one level.
        QVERIFY(f.document.SaveText(path));
    }
    QCOMPARE(readFile(path).trimmed(), QByteArray("v4"));
    QStringList found;
    for (int n = 1; n <= 3; ++n)
        found << QString::fromUtf8(readFile(SwBackups::backupPath(path, n)).trimmed());
    QCOMPARE(found, expected);
    // Backup n sits beside the file with the extension replaced: 1 is .tbk and 3 is .tb3.
    QCOMPARE(SwBackups::backupPath(path, 3), f.env.root() + QStringLiteral("/versioni.tb3"));
    // No ".new" file may be left beside the .tbk once the saves are done.
    QVERIFY(!QFile::exists(SwBackups::backupPath(path, 1) + QStringLiteral(".new")));
}

void tst_SwDocument::failedSaveTurnsNoBackup()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("testo.atx"));
    // A current file and one backup already in place, as before a third save.
    writeFile(path, "v2");
    writeFile(SwBackups::backupPath(path, 1), "v1");
    // The file cannot be replaced: immutable for root, read-only otherwise.
    Unwritable lock(path);
    // Without a way to make the file unwritable, the test cannot run here.
    if (!lock.ok)
        QSKIP("the file cannot be made unwritable here");
    QString error;
    // SwBackups::save is called directly with level 3. It must fail and explain why in `error`.
    QVERIFY(!SwBackups::save(path, "v3", 3, &error));
    QVERIFY(!error.isEmpty());
    // After the failure, neither the file nor its backup has changed, no .tb2 has been made and no
    // ".new" is left.
    QCOMPARE(readFile(path), QByteArray("v2"));
    QCOMPARE(readFile(SwBackups::backupPath(path, 1)), QByteArray("v1"));
    QVERIFY(!QFile::exists(SwBackups::backupPath(path, 2)));
    QVERIFY(!QFile::exists(SwBackups::backupPath(path, 1) + QStringLiteral(".new")));
}

QTEST_MAIN(tst_SwDocument)
#include "tst_SwDocument.moc"
