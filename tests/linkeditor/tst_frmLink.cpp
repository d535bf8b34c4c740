// The link editor: every page gives back the link it was loaded with, the
// checks show their messages, the combination rules cut a set short, and an
// anchor reaches its text file only when the editor is confirmed.

#include "LinkPage.h"
#include "TestEnvironment.h"
#include "frmLink.h"

#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"
#include "ui/ScriptedUiServices.h"

#include "XeLinkSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Every editor here is built with this title, and warning() puts it into each expected message, so
// the two must stay equal.
const QString kTitle = QStringLiteral("Nodeweave");

// Adds the links in the given order, so a set built here compares equal to one the editor gives
// back in the same order.
XeLinkSet setOf(const QList<XeLink> &links)
{
    XeLinkSet set;
    for (const XeLink &link : links)
        set.Add(link);
    return set;
}

// A person looking at it: ARVENDO_HOLD_MS keeps the dialog up for a screenshot.
void showToAPerson(QWidget &dialog)
{
    // Waits the given number of milliseconds with the dialog shown. qEnvironmentVariableIntValue
    // gives 0 when the variable is unset or not a number, so ordinary runs skip the block and show
    // no window.
    if (const int hold = qEnvironmentVariableIntValue("ARVENDO_HOLD_MS"); hold > 0) {
        dialog.show();
        QTest::qWait(hold);
        dialog.hide();
    }
}

QString warning(const QString &text)
{
    // Same line format as ScriptedUiServices records for a warning box: kind, title, escaped text.
    return QStringLiteral("MESSAGE warning %1 | %2").arg(kTitle, ScriptedUiServices::escaped(text));
}

// Writes an ATX text "uno due tre quattro"; with `anchor`, "due" carries it.
void writeText(const QString &path, int anchor)
{
    // In "uno due tre quattro", "uno " covers characters 0-3, so selecting from 4 to 7 covers
    // exactly "due". An anchor of 0 leaves the text without anchors.
    QTextDocument document;
    document.setPlainText(QStringLiteral("uno due tre quattro"));
    if (anchor) {
        QTextCursor cursor(&document);
        cursor.setPosition(4);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        QVERIFY(XeHotWords::setAnchor(cursor, anchor));
    }
    QVERIFY(XeRichTextFile::save(&document, path, XeRichTextFile::Atx));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing before and after also works when
    // the file is missing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_frmLink : public QObject
{
    Q_OBJECT
private slots:
    void everyPageGivesBackItsLink_data();
    void everyPageGivesBackItsLink();
    void checksShowTheirMessages_data();
    void checksShowTheirMessages();
    void recordingNamesGetWav_data();
    void recordingNamesGetWav();
    void combinationsCutTheSet_data();
    void combinationsCutTheSet();
    void incompatibleSetOffersItsHelpTopic();
    void oneActiveTabGivesOneLink();
    void lastActiveTabStaysActive();
    void noEntryChosen();
    void anchorIsWrittenOnlyOnOk();
    void windowKindBeyondTheList();
    void spinButtonsKeepTheirRange_data();
    void spinButtonsKeepTheirRange();
    void showWindowPageFollowsTheKind();
    void textNoteFontAndColours();
    void choosersNameWhatTheyChoose_data();
    void choosersNameWhatTheyChoose();
    void fieldsCheckedOnLeaving_data();
    void fieldsCheckedOnLeaving();
    void forcedHearingFollowsTheSound();
};

// One row per action: a link as the program stores it.
void tst_frmLink::everyPageGivesBackItsLink_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    // Each stored entry is data in the form the program keeps for that action. The loop makes one
    // row per action listed by LinkActions and fails while building the data if an action has no
    // entry here, so a new action needs a row of its own.
    const QHash<int, QString> stored = {
        {ActNewNode, ""}, {ActJumpToNode, "5"}, {ActOpenDmt, "altro.dmt|3"}, {ActPlayPath, "giro.nav"},
        {ActLanguage, "2"}, {ActQuitProgram, ""}, {ActShowWindow, "1|7|testi/a.atx|suoni/b.wav|1|5|1|x"},
        {ActTextNote, "nota.txt|0|Arial|10|1|0|0|1|255|16777215"}, {ActMemNode, ""},
        {ActFindNode, "1|0|1|0|1"}, {ActShellFile, "0|prog/app|-x"}, {ActPrint, "1|doc.txt|250|300|1|0"},
        {ActDelay, "0|5|1|2"}, {ActZoomImage, "1|20"}, {ActMoveImage, "3|15"}, {ActPlayVideo, "1"},
        {ActAnchorText, "3"}, {ActSearchText, "1|1"}, {ActLinkURL, "http://example.org|1"},
        {ActSendEMail, "a@example.org|Ciao"}, {ActWebCommand, "2"}, {ActPlaySound, "2|Voce.wav|1"},
        {ActRecSound, "Voce.wav"}, {ActSpeak, "1|leggi.txt|4|6"}, {ActSetVolume, "1"},
        {ActSwitchSound, "0|1|0|1"}, {ActQuestion, "2|1|/home/anna/Risultati"}, {ActListProduct, "A1|P2|S3"},
        {ActListOrder, LinkData::BoolToText(true)}, {ActListPrint, ""}};
    for (const LinkActionInfo &info : LinkActions::Actions()) {
        QVERIFY2(stored.contains(info.code), qPrintable(info.name));
        QTest::newRow(qPrintable(info.name)) << int(info.code) << stored.value(info.code);
    }
}

// Loads one link of each kind, confirms without touching any field, and expects the same link back
// with no message and the text file unchanged byte for byte. nodeCount 10 keeps the jump to node 5
// valid.
void tst_frmLink::everyPageGivesBackItsLink()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    TestEnvironment env;
    const QString text = env.path(QStringLiteral("doc/testo.atx"));
    // Anchor 3 is written in advance, so the anchor row "3" refers to an anchor the text already
    // has, and confirming has nothing to write into the file.
    writeText(text, 3);
    const QByteArray before = contents(text);
    ScriptedUiServices ui;
    LinkPageContext context;
    context.nodeCount = 10;
    context.documentFolder = env.path(QStringLiteral("doc"));
    context.nodeTextFile = text;
    frmLink editor(ui, context, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(code, data, 4)}));
    QVERIFY(editor.Confirm());
    XeLinkSet result;
    editor.GetLinks(result);
    QCOMPARE(result, setOf({XeLink(code, data, 4)}));
    QCOMPARE(ui.transcript(), QStringList());
    QCOMPARE(contents(text), before);
}

void tst_frmLink::checksShowTheirMessages_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("message");
    // values are the page's fields in the order SetValues takes them, and each row breaks exactly
    // one check. With nodeCount 10, node 11 is past the end.
    auto row = [](const char *name, int code, QStringList values, const char *message) {
        QTest::newRow(name) << code << values << QString::fromUtf8(message);
    };
    row("node 0", ActJumpToNode, {"0", "0"}, "Il numero del nodo deve essere maggiore di 0");
    row("node past the end", ActJumpToNode, {"0", "11"}, "Il nodo indicato non esiste nel documento");
    row("document node 0", ActOpenDmt, {"a.dmt", "0"}, "Il numero del nodo deve essere maggiore di 0");
    row("no document", ActOpenDmt, {"", "1"}, "è necessario specificare il documento al quale collegarsi");
    row("no path", ActPlayPath, {""}, "è necessario specificare il file del percorso da eseguire");
    row("no window file", ActShowWindow, {"0", "", "", "0", "3", "0"}, "Non è stato specificato nessun file da visualizzare");
    row("no note", ActTextNote, {"", "0", "Arial", "8", "0", "0", "0", "0", "0", "0"},
        "Non è stato specificato nessun file da utilizzare");
    row("no search kind", ActFindNode, {"0", "0", "0", "1", "0"}, "Non è stato specificato nessun tipo di ricerca");
    row("nothing to run", ActShellFile, {"0", "", " "}, "Non è stata specificato nessun file da eseguire");
    row("no file to print", ActPrint, {"1", "", "250", "250", "0", "0"}, "Non è stato specificato nessun file da stampare");
    row("margin not a number", ActPrint, {"0", "", "2x", "250", "0", "0"}, "Valore non corretto.");
    row("no address", ActLinkURL, {" ", "0"}, "Non è stato specificato nessun indirizzo Internet");
    row("no sound", ActPlaySound, {"0", "", "0"}, "Non è stato specificato nessun suono da riprodurre");
    row("track 0", ActPlaySound, {"1", "0", "0"}, "è necessario specificare un numero traccia maggiore di zero");
    row("no recording", ActPlaySound, {"2", "", "0"}, "è necessario specificare il nome del file Wave del suono registrato");
    row("recording outside its folder", ActPlaySound, {"2", "../x.wav", "0"},
        "Il nome del suono registrato '../x.wav' non è valido.\nIl nome non può contenere i caratteri '/' e '\\' né la sequenza '..'.");
    row("no recording name", ActRecSound, {""}, "è necessario specificare il nome del file Wave dove registrare il suono");
    row("no speech file", ActSpeak, {"1", "", "5", "5"}, "è necessario specificare il nome del file di testo da riprodurre");
    row("no sound group", ActSwitchSound, {"0", "0", "0", "0"}, "è necessario effettuare la scelta di almeno una voce");
    row("no company", ActListProduct, {"", "P", ""}, "Manca il codice dell'azienda.");
    row("no product", ActListProduct, {"A", "", ""}, "Manca il codice del prodotto.");
    row("no anchor text", ActAnchorText, {"0"}, "Non è stato selezionato nessun testo al quale riferire il salto");
}

void tst_frmLink::checksShowTheirMessages()
{
    QFETCH(int, code);
    QFETCH(QStringList, values);
    QFETCH(QString, message);
    ScriptedUiServices ui;
    LinkPageContext context;
    context.nodeCount = 10;
    frmLink editor(ui, context, kTitle);
    editor.CreateLinkList();
    // The link starts with empty data, and the action is chosen again so the page begins from its
    // own defaults before SetValues overwrites them. Confirm must fail showing that single warning
    // and nothing else.
    editor.SetLinks(setOf({XeLink(code, QString())}));
    QVERIFY(editor.ChooseAction(code));
    editor.CurrentPage()->SetValues(values);
    QVERIFY(!editor.Confirm());
    QCOMPARE(ui.transcript(), QStringList{warning(message)});
}

void tst_frmLink::recordingNamesGetWav_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("data");
    // A recording name gets ".wav" added unless it already ends in it, in any case ("Voce.WAV" is
    // kept). Any other extension stays and still gets ".wav" ("Voce.mp3" becomes "Voce.mp3.wav").
    // The same holds for a played sound whose first field is 2.
    QTest::newRow("recording") << int(ActRecSound) << QStringList{"Voce"} << "Voce.wav";
    QTest::newRow("recording with its extension") << int(ActRecSound) << QStringList{"Voce.WAV"} << "Voce.WAV";
    QTest::newRow("recording played") << int(ActPlaySound) << QStringList{"2", "Voce", "1"} << "2|Voce.wav|1";
    QTest::newRow("another extension") << int(ActRecSound) << QStringList{"Voce.mp3"} << "Voce.mp3.wav";
}

void tst_frmLink::recordingNamesGetWav()
{
    QFETCH(int, code);
    QFETCH(QStringList, values);
    QFETCH(QString, data);
    ScriptedUiServices ui;
    frmLink editor(ui, {}, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(ActNewNode, QString())}));
    QVERIFY(editor.ChooseAction(code));
    editor.CurrentPage()->SetValues(values);
    XeLink link;
    // StoreLink builds the link straight from the current page, without Confirm and its checks on
    // the whole set.
    QVERIFY(editor.StoreLink(link));
    QCOMPARE(link, XeLink(code, data));
}

void tst_frmLink::combinationsCutTheSet_data()
{
    QTest::addColumn<bool>("startLinks");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("kept");
    // kept is how many links, counted from the front, survive Confirm. Order matters: a window
    // after a jump is cut, but a jump after a window is kept. A sound after a jump is cut only in
    // start links. A new node drops a later anchor, quitting drops anything after it, and the
    // delays after a recording are cut.
    QTest::newRow("window after a jump") << false << QList<int>{ActJumpToNode, ActShowWindow} << 1;
    QTest::newRow("jump after a window") << false << QList<int>{ActShowWindow, ActJumpToNode} << 2;
    QTest::newRow("start links after a jump") << true << QList<int>{ActPlaySound, ActJumpToNode, ActPlaySound} << 2;
    QTest::newRow("sound after a jump") << false << QList<int>{ActPlaySound, ActJumpToNode, ActPlaySound} << 3;
    QTest::newRow("anchor after a new node") << false << QList<int>{ActNewNode, ActAnchorText} << 1;
    QTest::newRow("anything after quitting") << false << QList<int>{ActQuitProgram, ActPlaySound} << 1;
    QTest::newRow("after a recording") << false << QList<int>{ActDelay, ActRecSound, ActDelay, ActDelay} << 2;
    QTest::newRow("four that fit") << true << QList<int>{ActDelay, ActPlaySound, ActShowWindow, ActJumpToNode} << 4;
}

void tst_frmLink::combinationsCutTheSet()
{
    QFETCH(bool, startLinks);
    QFETCH(QList<int>, codes);
    QFETCH(int, kept);
    // Data is looked up with the action code as the index; QStringList::value gives an empty
    // string for a code past the end, and sounds get their own data.
    const QStringList data = {"", "2", "", "", "", "", "0||a.png||0|3|0", "", "", "", "", "", "0|1|0|0"};
    QList<XeLink> links;
    for (int code : codes)
        links.append(XeLink(code, code == ActPlaySound ? QStringLiteral("0|a.wav|0") : data.value(code)));
    ScriptedUiServices ui;
    LinkPageContext context;
    // Five nodes keep the jump to node "2" valid, so the only cuts are those made by the
    // combination rules.
    context.nodeCount = 5;
    frmLink editor(ui, context, kTitle);
    // As in every row, start-link mode is set before the list is created and the links are loaded.
    editor.SetIsStartLink(startLinks);
    editor.CreateLinkList();
    editor.SetLinks(setOf(links));
    QVERIFY(editor.Confirm());
    XeLinkSet result;
    editor.GetLinks(result);
    QCOMPARE(result, setOf(links.mid(0, kept)));
    // The warning is expected only when the set was actually cut.
    const QStringList expected = kept < links.size()
                                     ? QStringList{warning(QStringLiteral(
                                           "Alcuni collegamenti non sono stati registrati poichè la loro combinazione "
                                           "è incompatibile.\nVisualizzare l'Help per maggiori informazioni."))}
                                     : QStringList{};
    QCOMPARE(ui.transcript(), expected);
}

void tst_frmLink::incompatibleSetOffersItsHelpTopic()
{
    ScriptedUiServices ui;
    // The queued "Help" answers the warning box with its help button. The transcript then records
    // the box with " [Aiuto]" followed by "HELP", and the context's showHelpTopic receives topic
    // 999. The set is still cut to the single quit link.
    ui.queueAnswer(QStringLiteral("Help"));
    QList<int> topics;
    LinkPageContext context;
    context.showHelpTopic = [&topics](int topic) { topics.append(topic); };
    frmLink editor(ui, context, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(ActQuitProgram, QStringLiteral("0|0")), XeLink(ActPlaySound, QStringLiteral("0|a.wav|0"))}));
    QVERIFY(editor.Confirm());
    XeLinkSet result;
    editor.GetLinks(result);
    QCOMPARE(result.Count(), 1);
    const QString text = warning(QStringLiteral("Alcuni collegamenti non sono stati registrati poichè la loro "
                                                "combinazione è incompatibile.\nVisualizzare l'Help per maggiori "
                                                "informazioni."));
    QCOMPARE(ui.transcript(), (QStringList{text + QStringLiteral(" [Aiuto]"), QStringLiteral("HELP")}));
    QCOMPARE(topics, QList<int>{999});
}

void tst_frmLink::oneActiveTabGivesOneLink()
{
    ScriptedUiServices ui;
    LinkPageContext context;
    context.nodeCount = 5;
    frmLink editor(ui, context, kTitle);
    editor.CreateLinkList();
    // The jump carries 7 as its third value. After the first tab is switched off, only the delay
    // comes back, and it compares equal to a link carrying 0 in that place. Switching a tab off
    // counts as a modification.
    editor.SetLinks(setOf({XeLink(ActJumpToNode, "2", 7), XeLink(ActDelay, "0|4|0|0")}));
    editor.ShowTab(1);
    editor.SetTabActive(0, false);
    QVERIFY(editor.Confirm());
    XeLinkSet result;
    editor.GetLinks(result);
    QCOMPARE(result, setOf({XeLink(ActDelay, "0|4|0|0", 0)}));
    QVERIFY(editor.Modified());
}

void tst_frmLink::lastActiveTabStaysActive()
{
    ScriptedUiServices ui;
    frmLink editor(ui, {}, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(ActDelay, "0|4|0|0")}));
    // Switching off the only active tab is refused with a warning, and the link still comes back.
    editor.SetTabActive(0, false);
    QCOMPARE(ui.transcript(), QStringList{warning(QStringLiteral("E' necessario attivare almeno una azione."))});
    XeLinkSet result;
    editor.GetLinks(result);
    QCOMPARE(result.Count(), 1);
}

void tst_frmLink::noEntryChosen()
{
    ScriptedUiServices ui;
    frmLink editor(ui, {}, kTitle);
    editor.CreateLinkList();
    // An empty-condition link counts as no choice at all. Confirm then shows an information box,
    // not a warning, and the expected text carries the newline in its escaped form "\\n".
    editor.SetLinks(setOf({XeLink(ActEmptyCondition, QString())}));
    QVERIFY(!editor.Confirm());
    QCOMPARE(ui.transcript(), QStringList{QStringLiteral(
                                  "MESSAGE information Nodeweave | Nessun collegamento scelto.\\nE' necessario "
                                  "selezionare un tipo di collegamento prima di premere OK.")});
}

// Choosing words stores the link with a new anchor; the text file changes
// on OK and not before (a tab change stores the link too).
void tst_frmLink::anchorIsWrittenOnlyOnOk()
{
    // Runs twice, each time with a fresh TestEnvironment and text file: the first pass stops
    // before Confirm, as a cancelled dialog would, and the second confirms.
    for (const bool confirm : {false, true}) {
        TestEnvironment env;
        const QString text = env.path(QStringLiteral("testo.atx"));
        writeText(text, 0);
        const QByteArray before = contents(text);
        ScriptedUiServices ui;
        LinkPageContext context;
        context.nodeTextFile = text;
        frmLink editor(ui, context, kTitle);
        editor.CreateLinkList();
        editor.SetLinks(setOf({XeLink(ActNewNode, QString()), XeLink(ActDelay, "0|1|0|0")}));
        // Choosing the anchor action loads the anchors from nodeTextFile. Characters 8 to 11
        // select "tre", and switching to the second tab stores the link while the file stays
        // unchanged.
        QVERIFY(editor.ChooseAction(ActAnchorText));
        QVERIFY(editor.Anchors().IsLoaded());
        editor.SelectAnchorText(8, 11);
        editor.ShowTab(1);
        QCOMPARE(contents(text), before);
        if (!confirm)
            continue; // the dialog is cancelled: nothing more happens
        QVERIFY(editor.Confirm());
        XeLinkSet result;
        editor.GetLinks(result);
        // Item counts from 1, so this is the first tab's link. The text had no anchors, so the new
        // anchor is numbered 1, and only after Confirm does the saved file carry anchor 1 on
        // "tre".
        QCOMPARE(result.Item(1), XeLink(ActAnchorText, "1"));
        QTextDocument saved;
        QVERIFY(XeRichTextFile::load(&saved, text, XeRichTextFile::Atx));
        QCOMPARE(XeHotWords::findAnchor(&saved, 1).text, QStringLiteral("tre"));
        QCOMPARE(ui.transcript(), QStringList());
    }
}

void tst_frmLink::windowKindBeyondTheList()
{
    ScriptedUiServices ui;
    frmLink editor(ui, {}, kTitle);
    editor.CreateLinkList();
    // A window kind of 9 is beyond the kinds the page lists, so loading it gives the warning that
    // the link cannot be edited, and no other message.
    editor.SetLinks(setOf({XeLink(ActShowWindow, "9||a.png||0|3|0")}));
    QCOMPARE(ui.transcript(), QStringList{warning(QStringLiteral(
                                  "Non è possibile modificare questo collegamento con questa versione di Arvendo."))});
}

void tst_frmLink::spinButtonsKeepTheirRange_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // Each row stores a value outside its spin box's range: 90 above 60, 0 below 1, 70 above 50, 0
    // below 1.
    QTest::newRow("hide delay") << int(ActShowWindow) << "0||a.png||1|90|0" << "txtSeconds" << 1 << 60;
    QTest::newRow("pause") << int(ActDelay) << "0|0|1|2" << "txtDelay" << 1 << 32767;
    QTest::newRow("zoom steps") << int(ActZoomImage) << "1|70" << "txtZoom" << 1 << 50;
    QTest::newRow("move step") << int(ActMoveImage) << "3|0" << "txtMove" << 1 << 50;
}

// A stored value out of range shows as the nearest end, and that is stored.
void tst_frmLink::spinButtonsKeepTheirRange()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    QFETCH(QString, name);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    ScriptedUiServices ui;
    frmLink editor(ui, {}, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(code, data)}));
    // Widgets are found by object name, so renaming one breaks these lookups.
    auto *spin = editor.CurrentPage()->findChild<QSpinBox *>(name);
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    // The loaded value shows as the nearest end of the range. Setting a value above the maximum is
    // clamped by QSpinBox itself.
    QVERIFY(spin->value() == minimum || spin->value() == maximum);
    spin->setValue(maximum + 5);
    QCOMPARE(spin->value(), maximum);
}

void tst_frmLink::showWindowPageFollowsTheKind()
{
    ScriptedUiServices ui;
    frmLink editor(ui, {}, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(ActShowWindow, "0||foto.png||1|5|0")}));
    LinkPage *page = editor.CurrentPage();
    auto *kind = page->findChild<QComboBox *>(QStringLiteral("cboKind"));
    auto *file = page->findChild<QLineEdit *>(QStringLiteral("txtWinFile"));
    auto *sound = page->findChild<QLineEdit *>(QStringLiteral("txtWinSound"));
    auto *hide = page->findChild<QComboBox *>(QStringLiteral("optHide"));
    auto *seconds = page->findChild<QSpinBox *>(QStringLiteral("txtSeconds"));
    auto *replace = page->findChild<QCheckBox *>(QStringLiteral("chkReplace"));
    auto *form = qobject_cast<QFormLayout *>(page->layout());
    // The file line edit sits inside a container widget together with its button, so the form's
    // label is looked up for that container, not for the edit.
    auto *fileLabel = qobject_cast<QLabel *>(form->labelForField(file->parentWidget()));
    QVERIFY(kind && file && sound && hide && seconds && replace && fileLabel);
    // The third entry of optHide is the one this test checks against the sound: it is enabled only
    // while a window sound is set.
    const auto soundEndEnabled = [hide] {
        return qobject_cast<QStandardItemModel *>(hide->model())->item(2)->isEnabled();
    };
    QCOMPARE(fileLabel->text(), QStringLiteral("File contenuto:"));
    QVERIFY(seconds->isEnabled());
    QVERIFY(!soundEndEnabled());   // no sound chosen

    // Switching to the browser kind relabels the file field for a folder of images and empties it.
    kind->setCurrentIndex(int(LinkWindowKind::Browser));
    QCOMPARE(fileLabel->text(), QStringLiteral("Cartella con le immagini:"));
    QVERIFY(file->text().isEmpty());   // a new kind forgets the file

    // The video kind renames the second hide choice, hides the seconds, and forces the replace box
    // on and disables it.
    kind->setCurrentIndex(int(LinkWindowKind::Video));
    QCOMPARE(hide->itemText(1), QStringLiteral("Dopo il termine del video"));
    QVERIFY(seconds->isHidden());
    QVERIFY(replace->isChecked());
    QVERIFY(!replace->isEnabled());
    showToAPerson(editor);

    // Back to images, the seconds and the replace box return. Hide choice 0 disables the seconds.
    kind->setCurrentIndex(int(LinkWindowKind::Image));
    QCOMPARE(hide->itemText(1), QStringLiteral("Dopo                   secondi"));
    QVERIFY(!seconds->isHidden());
    QVERIFY(replace->isEnabled());
    hide->setCurrentIndex(0);
    QVERIFY(!seconds->isEnabled());

    // Typing a sound enables the third hide choice. A single Delete press empties the sound field,
    // and the choice that depended on the sound falls back to index 0 and is disabled again.
    sound->setText(QStringLiteral("suoni/a.wav"));
    QVERIFY(soundEndEnabled());
    hide->setCurrentIndex(2);
    QTest::keyClick(sound, Qt::Key_Delete);
    QVERIFY(sound->text().isEmpty());
    QCOMPARE(hide->currentIndex(), 0);
    QVERIFY(!soundEndEnabled());
}

void tst_frmLink::textNoteFontAndColours()
{
    ScriptedUiServices ui;
    frmLink editor(ui, {}, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(ActTextNote, "nota.txt|0|Arial|10|0|0|0|0|0|16777215")}));
    LinkPage *page = editor.CurrentPage();
    auto *sample = page->findChild<QLabel *>(QStringLiteral("lblSample"));
    QVERIFY(sample);
    QCOMPARE(sample->font().family(), QStringLiteral("Arial"));
    // The font dialog's answer is queued as QFont::toString and the colour dialog's as "#102030";
    // each button click takes one answer.
    QFont chosen(QStringLiteral("DejaVu Serif"), 14);
    chosen.setBold(true);
    chosen.setUnderline(true);
    ui.queueAnswer(chosen.toString());
    page->findChild<QPushButton *>(QStringLiteral("cmdFont"))->click();
    ui.queueAnswer(QStringLiteral("#102030"));
    page->findChild<QPushButton *>(QStringLiteral("cmdTextColor"))->click();
    QCOMPARE(sample->palette().color(QPalette::WindowText), QColor(0x10, 0x20, 0x30));
    showToAPerson(editor);
    QVERIFY(editor.Confirm());
    XeLinkSet result;
    editor.GetLinks(result);
    // Colours are stored 0x00BBGGRR, as decimal numbers.
    QCOMPARE(result.Item(1).Data,
             QStringLiteral("nota.txt|0|DejaVu Serif|14|1|0|0|1|%1|16777215").arg(0x302010));
    QVERIFY(editor.Modified());
}

QTEST_MAIN(tst_frmLink)
#include "tst_frmLink.moc"

void tst_frmLink::choosersNameWhatTheyChoose_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("asked");
    const auto row = [](const char *name, int code, const char *data, const char *field, const char *asked) {
        QTest::newRow(name) << code << QString::fromUtf8(data) << QString::fromLatin1(field) << QString::fromUtf8(asked);
    };
    // asked is the expected start of the chooser's transcript line: FILE or FOLDER, then the
    // prompt. For windows the prompt follows the kind in the first field, and ShellFile with "2"
    // asks for a folder instead of a file.
    row("document", ActOpenDmt, "|1", "txtDocument", "FILE Scegli il documento a cui saltare");
    row("path", ActPlayPath, "", "txtPath", "FILE Scegli il persorso di navigazione da avviare");
    row("image", ActShowWindow, "0||||0|3|0", "txtWinFile", "FILE Scegli l'immagine da visualizzare");
    row("text", ActShowWindow, "1||||0|3|0", "txtWinFile", "FILE Scegli il testo da visualizzare");
    row("video", ActShowWindow, "2||||0|3|0", "txtWinFile", "FILE Scegli il video da visualizzare");
    row("OLE", ActShowWindow, "3||||0|3|0", "txtWinFile", "FILE Scegli l'oggetto OLE da visualizzare");
    row("database", ActShowWindow, "4||||0|3|0", "txtWinFile", "FILE Scegli il database da visualizzare");
    row("Internet", ActShowWindow, "5||||0|3|0", "txtWinFile", "FILE Scegli il file HTML da visualizzare");
    row("browser", ActShowWindow, "6||||0|3|0", "txtWinFile", "FOLDER Scegli la cartella da esplorare con il browser");
    row("window sound", ActShowWindow, "0||||0|3|0", "txtWinSound", "FILE Scegli il suono da riprodurre");
    row("text note", ActTextNote, "", "txtNoteFile", "FILE Scegli il testo da visualizzare nella nota di testo");
    row("program", ActShellFile, "0||", "txtShellFile", "FILE Scegli il file da eseuire");
    row("folder", ActShellFile, "2||", "txtShellFile", "FOLDER Scegli il file da eseuire");
    row("print", ActPrint, "1||250|250|0|0", "txtPrintFile", "FILE Scegli il file da stampare");
    row("sound", ActPlaySound, "0||0", "txtSound", "FILE Scegli il suono da riprodurre");
    row("speech", ActSpeak, "1||5|5", "txtSpeakFile", "FILE Scegli il testo da riprodurre con Speak");
}

// Every chooser says what it asks for, by kind where the page has kinds,
// starts in the document folder and keeps the choice relative to it.
void tst_frmLink::choosersNameWhatTheyChoose()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    QFETCH(QString, field);
    QFETCH(QString, asked);
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("doc"));
    ScriptedUiServices ui;
    LinkPageContext context;
    context.documentFolder = folder;
    frmLink editor(ui, context, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(code, data)}));
    LinkPage *page = editor.CurrentPage();
    // Each chooser's button is named after its field plus "Choose". The answer lies under
    // documentFolder, and the field then shows the path relative to that folder.
    auto *choose = page->findChild<QPushButton *>(field + QStringLiteral("Choose"));
    QVERIFY(choose);
    ui.queueAnswer(folder + QStringLiteral("/scelte/file.x"));
    choose->click();
    QCOMPARE(ui.transcript(), QStringList{asked + QStringLiteral(" -> ") + folder + QStringLiteral("/scelte/file.x")});
    QCOMPARE(page->findChild<QLineEdit *>(field)->text(), QStringLiteral("scelte/file.x"));
}

void tst_frmLink::fieldsCheckedOnLeaving_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // Each row types a value into one field and leaves it. "0" for a node, "2,x" for a margin,
    // "/tm" and a folder path not starting with "/" are refused, and the other values pass without
    // a message.
    QTest::newRow("document node 0") << int(ActOpenDmt) << "a.dmt|1" << "txtDmtNode" << "0"
                                     << "Il numero del nodo deve essere maggiore di 0";
    QTest::newRow("document node 3") << int(ActOpenDmt) << "a.dmt|1" << "txtDmtNode" << "3" << "";
    QTest::newRow("left margin") << int(ActPrint) << "1|a.txt|250|250|0|0" << "txtLeftMargin" << "2,x"
                                 << "Valore non corretto.";
    QTest::newRow("top margin") << int(ActPrint) << "1|a.txt|250|250|0|0" << "txtTopMargin" << "300" << "";
    QTest::newRow("short folder") << int(ActQuestion) << "2|1|/tmp/Risultati" << "txtFolder" << "/tm"
                                  << "E' necessario specificare una cartella dove copiare i risultati del questionario.";
    QTest::newRow("relative folder") << int(ActQuestion) << "2|1|/tmp/Risultati" << "txtFolder" << "Risultati"
                                     << "E' necessario specificare il percorso completo della cartella, a partire da \"/\".";
    QTest::newRow("full folder") << int(ActQuestion) << "0|1|/tmp/Risultati" << "txtFolder" << "/srv/Risultati" << "";
}

// Leaving a field with a value its check refuses warns once.
void tst_frmLink::fieldsCheckedOnLeaving()
{
    QFETCH(int, code);
    QFETCH(QString, data);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ScriptedUiServices ui;
    frmLink editor(ui, {}, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(code, data)}));
    // The window is shown and made active so the edit really gains and loses focus; clearFocus is
    // what triggers the field's check.
    editor.show();
    QApplication::setActiveWindow(&editor);
    auto *edit = editor.CurrentPage()->findChild<QLineEdit *>(field);
    QVERIFY(edit);
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, typed);
    edit->clearFocus();   // the author moves on
    QCOMPARE(ui.transcript(), message.isEmpty() ? QStringList() : QStringList{warning(message)});
}

// "Forza l'ascolto del suono" is off for CD tracks, ".mp3" and ".aif"
// files; "Prova..." plays the track typed.
void tst_frmLink::forcedHearingFollowsTheSound()
{
    ScriptedUiServices ui;
    QList<int> played;
    LinkPageContext context;
    // The CD-track player is given as a callback so the track that "Prova..." plays can be
    // recorded.
    context.playCdTrack = [&played](int track) { played.append(track); };
    frmLink editor(ui, context, kTitle);
    editor.CreateLinkList();
    editor.SetLinks(setOf({XeLink(ActPlaySound, "0|suoni/a.wav|1")}));
    LinkPage *page = editor.CurrentPage();
    auto *force = page->findChild<QCheckBox *>(QStringLiteral("chkForce"));
    auto *sound = page->findChild<QLineEdit *>(QStringLiteral("txtSound"));
    auto *source = page->findChild<QComboBox *>(QStringLiteral("optSound"));
    QVERIFY(force->isEnabled());
    // The extension check ignores case ("a.MP3" disables the box), and ".aif" disables it too.
    // Text with neither extension, such as "3", enables it again.
    sound->setText(QStringLiteral("suoni/a.MP3"));
    QVERIFY(!force->isEnabled());
    sound->setText(QStringLiteral("suoni/a.aif"));
    QVERIFY(!force->isEnabled());
    sound->setText(QStringLiteral("3"));
    QVERIFY(force->isEnabled());
    auto *tryTrack = page->findChild<QPushButton *>(QStringLiteral("cmdTryTrack"));
    QVERIFY(!tryTrack->isEnabled());
    // Switching to the CD-track source disables the box and enables the try button. The click
    // passes the typed 3 to playCdTrack, and switching to a recording enables the box again.
    source->setCurrentIndex(int(LinkSoundSource::CdTrack));
    QVERIFY(!force->isEnabled());
    QVERIFY(tryTrack->isEnabled());
    tryTrack->click();
    QCOMPARE(played, QList<int>{3});
    source->setCurrentIndex(int(LinkSoundSource::Recording));
    QVERIFY(force->isEnabled());
}
