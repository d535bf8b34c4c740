// What jumps and link sets ask of the tools around them - the
// questionnaire, the database forms, speech, recording, the reader's
// language - and the rewrites a run keeps whatever runs in between: a
// small document, a navigator and a linker, with tools that record.
#include "ILinkTools.h"
#include "LinkRunFixture.h"
#include "TestEnvironment.h"
#include "XeLanguage.h"
#include "XeTwips.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

namespace {

// Title that every message line built by msg below carries.
const QString kTitle = QStringLiteral("Nodeweave");

// Tools that write what they are asked into the stage's log, so that their
// place among the page's steps shows.
class RecordingTools : public ILinkTools
{
public:
    // Keeps a reference to the stage's log rather than its own list, so tool calls and page steps
    // interleave in one list in the order they happened; the log must outlive these tools.
    explicit RecordingTools(QStringList &log) : mLog(log) {}
    bool objects = false;     // the questionnaire holds the reader in the node
    bool hasTools = false;    // what RunToolLink answers
    // When set, supplies the set that VerifyLinks returns; when empty VerifyLinks answers
    // std::nullopt, as a verification that offers no set would.
    std::function<std::optional<XeLinkSet>()> verification;

    bool RegisterAnswers(int node) override
    {
        mLog << QStringLiteral("register %1").arg(node);
        // Answers false while objects is set, which counts as a refusal:
        // questionnaireHoldsTheReader expects the jump to stop right after "register 1".
        return !objects;
    }
    void FillTextFields(int node) override { mLog << QStringLiteral("fill %1").arg(node); }
    void StartAnswerTime() override { mLog << QStringLiteral("start time"); }
    std::optional<XeLinkSet> VerifyLinks(const XeLinkSet &, bool, const QString &data, int node) override
    {
        mLog << QStringLiteral("verify %1 %2").arg(data).arg(node);
        return verification ? verification() : std::nullopt;
    }
    void KeepCurrentRecord(int node) override { mLog << QStringLiteral("record %1").arg(node); }
    void LanguageChanged(int language) override { mLog << QStringLiteral("language %1").arg(language); }
    bool RunToolLink(const XeLink &link, bool playMode) override
    {
        // Logs the link's action code and the play mode, so "tool 11 0" in toolLinks_data is the
        // print link run while authoring and "tool 27 1" the report run by the reader.
        mLog << QStringLiteral("tool %1 %2").arg(link.Action).arg(playMode);
        // Only the answer depends on hasTools; the call is logged either way, which is why "print
        // without it" still shows a tool line.
        return hasTools;
    }

private:
    QStringList &mLog;
};

// The page as the speech and recording links see it.
class SpeechStage : public RecordingStage
{
public:
    // False makes OpenSpeech fail, and the "engine missing" row then expects nothing spoken after
    // the open call.
    bool speechStarts = true;
    bool OpenSpeech(int pitch, int rate) override
    {
        log << QStringLiteral("open speech %1 %2").arg(pitch).arg(rate);
        return speechStarts;
    }
    void SpeakFile(const QString &file) override { log << QStringLiteral("speak ") + file; }
    void SpeakBackgroundFields() override { log << QStringLiteral("speak fields"); }
    void ShowRecording(const QString &file) override { log << QStringLiteral("record ") + file; }
    void PlayCdTrack(int track) override { log << QStringLiteral("cd %1").arg(track); }
};

// Wires a LinkRun to a speech stage and recording tools, so that the navigator and the linker log
// into the same list.
struct ToolRun : LinkRun
{
    SpeechStage speech;
    // Declared after speech so that speech.log already exists when the reference is bound, since
    // members initialise in declaration order.
    RecordingTools tools{speech.log};
    XeLanguage language;
    // Ids handed out by insertingHost, in the order the windows were inserted.
    QList<int> inserted;
    // The inserter gives ids from 20 up, one more for each id already given, and registers each
    // with the stage so later links find the window; rewritesSurviveTheStartLinksOfAJump expects
    // 20 then 21.
    DocumentLinkHost insertingHost{document, [this](LinkWindowKind, const QString &) {
        const int id = 20 + int(inserted.size());
        inserted << id;
        speech.windows.insert(id);
        return id;
    }};

    explicit ToolRun(int nodes, const QString &installFolder = {}) : LinkRun(nodes)
    {
        navigator.SetStage(&speech);
        navigator.SetTools(&tools);
        // The services are copied out, changed and set back whole, so any service that LinkRun set
        // and that is not overwritten here is kept.
        classLinker::Services s = linker.services();
        s.stage = &speech;
        s.tools = &tools;
        s.language = &language;
        s.host = &insertingHost;
        s.installFolder = installFolder;
        linker.SetServices(s);
    }
    QStringList &log() { return speech.log; }
};

// Builds a transcript line in the shape the tests compare with: icon, title, then the escaped
// message text.
QString msg(const char *icon, const QString &text)
{
    return QStringLiteral("MESSAGE %1 %2 | %3").arg(QLatin1String(icon), kTitle, ScriptedUiServices::escaped(text));
}

} // namespace

class tst_LinkTools : public QObject
{
    Q_OBJECT
private slots:
    void jumpAsksTheToolsInOrder_data();
    void jumpAsksTheToolsInOrder();
    void questionnaireHoldsTheReader();
    void correctionButton_data();
    void correctionButton();
    void toolLinks_data();
    void toolLinks();
    void speech_data();
    void speech();
    void recordingsAreNamesInTheirFolder();
    void languageLink();
    void rewritesSurviveTheStartLinksOfAJump();
};

void tst_LinkTools::jumpAsksTheToolsInOrder_data()
{
    // Rows give the reader mode, whether the jump is a document change, and the exact log the jump
    // must leave.
    QTest::addColumn<bool>("reader");
    QTest::addColumn<bool>("changeNode");
    QTest::addColumn<QStringList>("expected");
    // In reader mode the node left has its answers registered and its record kept before the new
    // node's fields are filled; authoring skips both questionnaire calls but still keeps the
    // record.
    QTest::newRow("reader") << true << false
                            << QStringList{"register 1", "record 1", "fill 2", "node 2", "start time"};
    QTest::newRow("authoring") << false << false << QStringList{"record 1", "node 2", "start time"};
    // A document change rebuilds the page: the node left is not processed.
    QTest::newRow("document change") << true << true << QStringList{"fill 2", "node 2", "start time"};
}

void tst_LinkTools::jumpAsksTheToolsInOrder()
{
    QFETCH(bool, reader);
    QFETCH(bool, changeNode);
    QFETCH(QStringList, expected);
    TestEnvironment env;
    ToolRun r(2);
    r.speech.reader = reader;
    int target = 2;
    QVERIFY(r.navigator.JumpToNode(target, true, changeNode));
    // The whole log is compared, so an extra, missing or reordered call fails the row.
    QCOMPARE(r.log(), expected);
}

void tst_LinkTools::questionnaireHoldsTheReader()
{
    TestEnvironment env;
    ToolRun r(3);
    r.tools.objects = true;
    r.speech.reader = true;
    // The questionnaire holds the reader, so the jump fails at once: the node stays 1, no trail
    // entry is added and only the registration is logged.
    QVERIFY(r.jump(2) == false);
    QCOMPARE(r.navigator.CurrNode(), 1);
    QCOMPARE(r.navigator.Trail().Count(), 0);
    QCOMPARE(r.log(), QStringList{"register 1"});
    // The author is never held.
    r.speech.reader = false;
    QVERIFY(r.jump(2));
}

void tst_LinkTools::correctionButton_data()
{
    QTest::addColumn<QString>("verification");  // "none", "jump", "again", "empty"
    // Whether the questionnaire refuses the node's answers, which sets RecordingTools::objects.
    QTest::addColumn<bool>("objects");
    QTest::addColumn<int>("node");
    QTest::addColumn<QString>("logged");
    // Rows give the set the verification returns, whether the answers are refused, the node
    // expected afterwards and a log text to find, empty when none is checked.
    QTest::newRow("no questionnaire") << "none" << false << 1
                                      << "classLinker.ExecuteLink: pulsante di correzione (azione 100) non ancora disponibile";
    QTest::newRow("verification jumps") << "jump" << false << 2 << "";
    QTest::newRow("verification runs nothing") << "empty" << false << 1 << "";
    QTest::newRow("correction of a correction") << "again" << false << 1
                                                << "classLinker.ExecuteLink: più di 128 esecuzioni annidate";
    // With the answers refused the verification is never asked, so even a jumping verification
    // leaves the reader on node 1.
    QTest::newRow("answers refused") << "jump" << true << 1 << "";
}

// A correction button always ends its set; the verification's own set runs
// nested, and the button's set is the current one again afterwards.
void tst_LinkTools::correctionButton()
{
    QFETCH(QString, verification);
    QFETCH(bool, objects);
    QFETCH(int, node);
    QFETCH(QString, logged);
    TestEnvironment env;
    ToolRun r(2);
    r.speech.reader = true;
    int verifications = 0;
    // Counts each call and builds the set named by the row: "none" gives no set, "jump" a jump to
    // node 2, "again" another correction button, "empty" an empty set.
    r.tools.verification = [&]() -> std::optional<XeLinkSet> {
        ++verifications;
        XeLinkSet set;
        if (verification == QLatin1String("none"))
            return std::nullopt;
        if (verification == QLatin1String("jump"))
            set.Add(XeLink(ActJumpToNode, QStringLiteral("2")));
        if (verification == QLatin1String("again"))
            set.Add(XeLink(ActVerifyButton, QStringLiteral("1|0")));
        return set;
    };
    r.tools.objects = objects;
    // The button set ends with a link that memorises the node, so Memorized staying false proves
    // the button ended its set.
    const XeLinkSet button = [] {
        XeLinkSet set;
        set.Add(XeLink(ActVerifyButton, QStringLiteral("1|0")));
        set.Add(XeLink(ActMemNode, QString()));
        return set;
    }();
    r.linker.SetLinks(button);
    r.linker.ExecuteLink();
    QCOMPARE(r.navigator.CurrNode(), node);
    QVERIFY(!r.node(1).Memorized);                 // the set stopped
    // After any nested run the linker must hold the button's set again, with nesting back at zero
    // and no link in action.
    QCOMPARE(r.linker.Links(), button);
    QCOMPARE(r.linker.Nesting(), 0);
    QVERIFY(!r.linker.LinkInAction());
    if (objects)
        QCOMPARE(verifications, 0);
    if (verification == QLatin1String("again"))
        QCOMPARE(verifications, classLinker::kMaxNesting);
    if (!logged.isEmpty())
        QVERIFY2(env.readLog().contains(logged), qPrintable(env.readLog()));
    if (verification == QLatin1String("jump") && !objects) {
        // The nested set started where the page's centre is.
        QCOMPARE(r.linker.MouseX(), qint16(XeTwips::FromPixels(r.document.Model().Prefs.Width) / 2));
        QVERIFY(r.log().contains(QStringLiteral("verify 1|0 1")));
    }
}

void tst_LinkTools::toolLinks_data()
{
    QTest::addColumn<bool>("reader");
    QTest::addColumn<bool>("hasTools");
    QTest::addColumn<XeLink>("link");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("message");
    // The data strings are passed to the linker as they stand; the test only sees the tool calls
    // and messages they cause.
    const XeLink report(ActQuestion, QStringLiteral("1|0"));
    const XeLink print(ActPrint, QStringLiteral("0||0|0|0|0"));
    // The questionnaire registers the node's answers first and restarts the
    // node's answering time last.
    QTest::newRow("report, reader") << true << true << report
                                    << QStringList{"register 1", "tool 27 1", "start time"} << "";
    // In authoring the report is not run: the reader-mode information message is shown, and answer
    // time still restarts.
    QTest::newRow("report, authoring") << false << true << report << QStringList{"start time"}
                                       << msg("information", "In modalità Lettore visualizza il resoconto del questionario.");
    // This row also turns objects on, through its data tag in toolLinks, so registration refuses
    // and the set stops before the tool is asked.
    QTest::newRow("report refused") << true << true << report << QStringList{"register 1"} << "";
    // The print rows show that the play mode follows reader mode: 0 while authoring, 1 for the
    // reader.
    QTest::newRow("print with the tool") << false << true << print << QStringList{"tool 11 0"} << "";
    QTest::newRow("print without it") << true << false << print << QStringList{"tool 11 1"} << "";
}

void tst_LinkTools::toolLinks()
{
    QFETCH(bool, reader);
    QFETCH(bool, hasTools);
    QFETCH(XeLink, link);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    TestEnvironment env;
    ToolRun r(1);
    r.speech.reader = reader;
    r.tools.hasTools = hasTools;
    // Only the "report refused" row holds the reader in the questionnaire, chosen by data tag
    // rather than by another column.
    r.tools.objects = QByteArray(QTest::currentDataTag()) == "report refused";
    // ActMemNode follows the tested link so that node 1's Memorized shows whether the set went on
    // past it.
    r.run({link, XeLink(ActMemNode, QString())});
    QCOMPARE(r.log(), expected);
    QCOMPARE(r.node(1).Memorized, !r.tools.objects);
    if (!message.isEmpty())
        QCOMPARE(r.ui.transcript().filter(QStringLiteral("MESSAGE")), QStringList{message});
    // Without its tool a link says so in the log, and the set goes on.
    QCOMPARE(env.readLog().contains(QStringLiteral("non ancora disponibile")), !hasTools);
}

// Speech, and a CD track, go to the sound module through the page.
void tst_LinkTools::speech_data()
{
    QTest::addColumn<bool>("reader");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QStringList>("stage");
    QTest::addColumn<QStringList>("sound");
    // The file is spoken from the document's folder once speech opens with the link's pitch and
    // rate; in reader mode the sound module also logs "pause track 1".
    QTest::newRow("file, reader") << true << true << "1|testi/saluto.txt|3|7"
                                  << QStringList{"open speech 3 7", "speak /docs/testi/saluto.txt"}
                                  << QStringList{"pause track 1"};
    // The fields row opens speech with 5 and 5, then speaks the background fields instead of a
    // file.
    QTest::newRow("fields, authoring") << false << true << "0||5|5"
                                       << QStringList{"open speech 5 5", "speak fields"} << QStringList{};
    // "cd" is not link data: speech() turns it into a play-sound link with data "1|4|0", which the
    // stage logs as CD track 4.
    QTest::newRow("CD track") << true << true << "cd" << QStringList{"cd 4"} << QStringList{};
    QTest::newRow("engine missing") << true << false << "1|testi/saluto.txt|5|5"
                                    << QStringList{"open speech 5 5"} << QStringList{};
}

void tst_LinkTools::speech()
{
    QFETCH(bool, reader);
    QFETCH(bool, starts);
    QFETCH(QString, data);
    QFETCH(QStringList, stage);
    QFETCH(QStringList, sound);
    TestEnvironment env;
    ToolRun r(1);
    r.speech.reader = reader;
    r.speech.speechStarts = starts;
    r.run({data == QLatin1String("cd") ? XeLink(ActPlaySound, QStringLiteral("1|4|0")) : XeLink(ActSpeak, data)});
    QCOMPARE(r.log(), stage);
    // Only track lines of the sound log are compared, so other sound calls do not affect the rows.
    QCOMPARE(r.sound.log.filter(QStringLiteral("track")), sound);
}

void tst_LinkTools::recordingsAreNamesInTheirFolder()
{
    TestEnvironment env;
    const QString install = env.path(QStringLiteral("install"));
    QVERIFY(QDir().mkpath(install));
    // The install folder reaches the linker through ToolRun's services, and recordings are placed
    // under it.
    ToolRun r(1, install);
    // Recording a bare name creates the recordings folder when it is missing and shows the
    // recording inside it.
    r.run({XeLink(ActRecSound, QStringLiteral("voce.wav"))});
    const QString folder = QDir(install).filePath(QStringLiteral("Registrazioni"));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(r.log(), QStringList{QStringLiteral("record ") + QDir(folder).filePath(QStringLiteral("voce.wav"))});

    // A name that leaves the folder is refused, for recording and for playing.
    r.log().clear();
    // Both links run in one set: refusing the first does not stop the second from being checked,
    // and each refusal gives its own warning, two in all.
    r.run({XeLink(ActRecSound, QStringLiteral("../voce.wav")),
           XeLink(ActPlaySound, QStringLiteral("2|../../segreto.wav|0"))});
    QVERIFY(r.log().isEmpty());
    QVERIFY(r.sound.log.filter(QStringLiteral("play")).isEmpty());
    const QStringList messages = r.ui.transcript().filter(QStringLiteral("MESSAGE warning"));
    QCOMPARE(messages.size(), 2);
    QVERIFY(messages.first().contains(QStringLiteral("non è valido")));
}

void tst_LinkTools::languageLink()
{
    TestEnvironment env;
    ToolRun r(1);
    // In these runs the country is the link's value plus one: "1" gives 2 and "4" gives 5.
    r.run({XeLink(ActLanguage, QStringLiteral("1"))});
    QCOMPARE(r.language.Country(), 2);
    // The repeated "1" finds the country already at 2, so only "4" adds a language line to the
    // log.
    r.run({XeLink(ActLanguage, QStringLiteral("1")), XeLink(ActLanguage, QStringLiteral("4"))});
    QCOMPARE(r.language.Country(), 5);
    // The product archive reloads only when the language really changed.
    QCOMPARE(r.log(), (QStringList{"language 2", "language 5"}));
}

// A set that inserts a window and then jumps keeps its rewritten link
// although the new node's start links ran in between, and the start link
// that inserted a window keeps it: every window is inserted once.
void tst_LinkTools::rewritesSurviveTheStartLinksOfAJump()
{
    TestEnvironment env;
    ToolRun r(2);
    // Node 2's start set memorises the node, then shows a window that has no id yet.
    r.node(2).Prop.StartLink.Add(XeLink(ActMemNode, QString()));
    r.node(2).Prop.StartLink.Add(XeLink(ActShowWindow, QStringLiteral("1||nota.atx||3|0|0|")));
    const XeLink show(ActShowWindow, QStringLiteral("0||foto.png||3|0|0|"));
    r.run({show, XeLink(ActJumpToNode, QStringLiteral("2"))});
    QCOMPARE(r.inserted, (QList<int>{20, 21}));
    QVERIFY(r.linker.Modified());
    // XeLinkSet items count from 1 here, so Item(1) is show, the first link of the set the linker
    // ran, now holding inserted id 20.
    QCOMPARE(LinkData(r.linker.Links().Item(1)).text(LinkField::ShowWindow::WindowId), QStringLiteral("20"));
    const XeLinkSet start = r.node(2).Prop.StartLink;
    QCOMPARE(start.Item(1), XeLink(ActMemNode, QString()));
    QCOMPARE(LinkData(start.Item(2)).text(LinkField::ShowWindow::WindowId), QStringLiteral("21"));
    // Leaving node 2 and coming back runs its start links again; they now name window 21, so no
    // third window is inserted.
    QVERIFY(r.jump(1));
    QVERIFY(r.jump(2));
    QCOMPARE(r.inserted.size(), 2);
}

QTEST_MAIN(tst_LinkTools)
#include "tst_LinkTools.moc"
