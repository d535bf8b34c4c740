// The linker as the node-properties dialog and the window controls use it:
// assigning a set, editing it through the link editor, and the action table
// the editor lists.
#include "ILinkEditor.h"
#include "links/LinkAction.h"
#include "TestEnvironment.h"
#include "classLinker.h"

#include <QSet>
#include <QTest>

namespace {

// What the editor was told, and what it answers.
struct EditorScript
{
    // What Show answers: 1 in the confirming rows, 2 in the cancelled one.
    int result = 1;
    bool modified = true;
    // Set handed back through GetLinks when the linker asks for the edited links.
    XeLinkSet edited;
    // recorded
    int created = 0;
    // Values the linker passed to the last editor; created counts every editor built.
    bool isStartLink = false;
    qint16 maxLinks = 0;
    bool listCreated = false;
    XeLinkSet loaded;
};

class FakeEditor : public ILinkEditor
{
public:
    // Counting constructions shows how many times the factory was called.
    explicit FakeEditor(EditorScript &script) : mScript(script) { ++mScript.created; }
    void SetIsStartLink(bool isStartLink) override { mScript.isStartLink = isStartLink; }
    void SetMaxLinks(qint16 maxLinks) override { mScript.maxLinks = maxLinks; }
    void CreateLinkList() override { mScript.listCreated = true; }
    void SetLinks(const XeLinkSet &links) override { mScript.loaded = links; }
    int Show() override { return mScript.result; }
    bool Modified() const override { return mScript.modified; }
    void GetLinks(XeLinkSet &target) override { target = mScript.edited; }

private:
    EditorScript &mScript;
};

// Builds a set in the order listed.
XeLinkSet setOf(std::initializer_list<XeLink> links)
{
    XeLinkSet set;
    for (const XeLink &link : links)
        set.Add(link);
    return set;
}

} // namespace

class tst_classLinker : public QObject
{
    Q_OBJECT
private slots:
    void showDialog_data();
    void showDialog();
    void showDialogWithoutSetLogs();
    void settingLinksClearsModified();
    void actionTable();
    void objectTable();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_classLinker::showDialog_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("editorModified");
    QTest::addColumn<bool>("written");
    // The edited set is written only when Show answers 1 and the editor reports a change;
    // cancelling discards changes.
    QTest::newRow("confirmed and changed") << 1 << true << true;
    QTest::newRow("confirmed, nothing changed") << 1 << false << false;
    QTest::newRow("cancelled after changes") << 2 << true << false;
}

void tst_classLinker::showDialog()
{
    QFETCH(int, result);
    QFETCH(bool, editorModified);
    QFETCH(bool, written);
    TestEnvironment env;
    EditorScript script;
    script.result = result;
    script.modified = editorModified;
    script.edited = setOf({XeLink(ActJumpToNode, "2", 4), XeLink(ActPlaySound, "0|a.wav|0", 4)});

    const XeLinkSet original = setOf({XeLink(ActShowWindow, "0||a.jpg||0|3|0", 4)});
    classLinker linker;
    // The factory builds an editor on each ShowDialog; every editor writes into the same script.
    linker.SetEditorFactory([&script] { return std::make_unique<FakeEditor>(script); });
    linker.SetLinks(original);
    linker.ShowDialog(true, 3);

    QCOMPARE(script.created, 1);
    QVERIFY(script.isStartLink);
    // The second ShowDialog argument reaches the editor as its maximum link count.
    QCOMPARE(script.maxLinks, qint16(3));
    QVERIFY(script.listCreated);
    // The editor is loaded with the set as assigned, before any edit.
    QCOMPARE(script.loaded, original);
    QCOMPARE(linker.Modified(), written);
    // The linker edits its own copy; the owner's set is written back by the caller.
    QCOMPARE(linker.Links(), written ? script.edited : original);
    QVERIFY(env.readLog().isEmpty());

    // Every call gets a fresh editor.
    linker.ShowDialog(false, 4);
    QCOMPARE(script.created, 2);
    QVERIFY(!script.isStartLink);
}

void tst_classLinker::showDialogWithoutSetLogs()
{
    TestEnvironment env;
    EditorScript script;
    classLinker linker;
    linker.SetEditorFactory([&script] { return std::make_unique<FakeEditor>(script); });
    // Without an assigned set ShowDialog builds no editor, leaves Modified false and writes one
    // error line.
    linker.ShowDialog(false, 4);
    QCOMPARE(script.created, 0);
    QVERIFY(!linker.Modified());
    const QString log = env.readLog();
    // Counting newlines checks that exactly one line was logged.
    QCOMPARE(log.count(QLatin1Char('\n')), 1);
    QVERIFY2(log.contains(QStringLiteral("Errore: classXeLinkers.ShowDialog: nessun collegamento impostato")), qPrintable(log));
}

void tst_classLinker::settingLinksClearsModified()
{
    TestEnvironment env;
    EditorScript script;
    script.edited = setOf({XeLink(ActMemNode, "")});
    XeLinkSet set = setOf({XeLink(ActJumpToNode, "1")});
    classLinker linker;
    linker.SetEditorFactory([&script] { return std::make_unique<FakeEditor>(script); });
    linker.SetLinks(set);
    linker.ShowDialog(false, 4);
    // The confirmed edit sets Modified; assigning a set afterwards clears it again.
    QVERIFY(linker.Modified());
    // The same set again still counts as a new assignment.
    linker.SetLinks(set);
    QVERIFY(!linker.Modified());
    linker.ShowDialog(false, 4);
    QVERIFY(linker.Modified());
    // ClearLinks also clears Modified and leaves the linker with no links.
    linker.ClearLinks();
    QVERIFY(!linker.Modified());
    QVERIFY(!linker.HasLinks());
    QVERIFY(linker.Links().isEmpty());
}

void tst_classLinker::actionTable()
{
    const QList<LinkActionInfo> &actions = LinkActions::Actions();
    // The table lists 30 actions, each with a code from 0 to 30 other than 18 and a name starting
    // with Act that maps back to its code.
    QCOMPARE(actions.size(), 30);
    QSet<QString> names, entries;
    QSet<int> pages;
    for (const LinkActionInfo &info : actions) {
        QVERIFY(info.code >= 0 && info.code <= 30 && info.code != 18);
        QVERIFY(info.name.startsWith(QLatin1String("Act")));
        QCOMPARE(LinkActions::CodeOf(info.name), info.code);
        QVERIFY(LinkActions::IsAction(info.code));
        QVERIFY(!LinkActions::IsObject(info.code));
        names.insert(info.name);
        // Category and entry are joined with '/', so the same entry under two categories still
        // counts as two.
        entries.insert(info.category + QLatin1Char('/') + info.entry);
        pages.insert(info.page);
    }
    // Names, category/entry pairs and pages must each be unique across the 30 actions.
    QCOMPARE(names.size(), actions.size());
    QCOMPARE(entries.size(), actions.size());
    QCOMPARE(pages.size(), actions.size());

    // 18 is no action: it has no name.
    QVERIFY(!LinkActions::IsAction(18));
    QCOMPARE(LinkActions::Name(18), QString());
    // An unknown name gives -1.
    QCOMPARE(LinkActions::CodeOf(QStringLiteral("ActNothing")), -1);

    const LinkActionInfo language = LinkActions::Info(ActLanguage);
    QCOMPARE(language.entry, QStringLiteral("Lingua"));
    QCOMPARE(language.page, 15);
    const LinkActionInfo delay = LinkActions::Info(ActDelay);
    // The delay action has no category, only an entry.
    QCOMPARE(delay.category, QString());
    QCOMPARE(delay.entry, QStringLiteral("Attesa"));
    QCOMPARE(LinkActions::Info(ActPlayVideo).page, 50);
    QCOMPARE(LinkActions::Info(ActSwitchSound).entry, QStringLiteral("Suoni ON/OFF"));
}

void tst_classLinker::objectTable()
{
    QList<qint32> codes;
    // Objects come in table order; each counts as an object and has page -1.
    for (const LinkActionInfo &info : LinkActions::Objects()) {
        codes.append(info.code);
        QVERIFY(LinkActions::IsObject(info.code));
        QCOMPARE(info.page, -1);
    }
    QCOMPARE(codes, (QList<qint32>{50, 51, 60, 61, 75, 76, 77, 78, 79, 80, 81, 82, 83, 90, 100, 1000}));
    QCOMPARE(LinkActions::Name(ActTxfVarFormula), QStringLiteral("ActTxfVarFormula"));
    // The correction button and the condition placeholder have no name.
    QCOMPARE(LinkActions::Name(ActVerifyButton), QString());
    QCOMPARE(LinkActions::Name(ActEmptyCondition), QString());
    // An empty name gives -1 as well.
    QCOMPARE(LinkActions::CodeOf(QString()), -1);
}

QTEST_GUILESS_MAIN(tst_classLinker)
#include "tst_classLinker.moc"
