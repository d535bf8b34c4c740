// The rewrites a link undergoes when it runs: a new-node link becomes a
// jump, a show-window link keeps the id of the window it created, and a
// copy for another window forgets that id.
#include "links/ILinkHost.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "links/LinkDescription.h"
#include "links/LinkRewrite.h"
#include "TestEnvironment.h"
#include "XeLinkSet.h"
#include "XeWindow.h"

#include <QTest>

namespace {

// A document of `nodes` nodes, some of them deleted, that hands out window
// ids from 20 on.
class FakeHost : public ILinkHost
{
public:
    // The fake document's node count; AppendNode increments it and returns the new number, so the
    // first append in a fresh host gives 4.
    int nodes = 3;
    QList<int> deleted;
    int appendResult = -1; // -1: the new count; otherwise forced
    // Numbers passed to ReinitNode, in call order; each reused number is also removed from
    // deleted.
    QList<int> reinitialised;
    // The id the next InsertLinkWindow returns before advancing it; at 0 or below, every insertion
    // returns 0 and the value stays put.
    int nextWindowId = 20;
    // Each window request as a kind and file pair, recorded even when the id returned is 0.
    QList<QPair<LinkWindowKind, QString>> inserted;

    // Offers the first deleted node, or 0 when none is deleted; the appended row shows the rewrite
    // then calls AppendNode.
    int OfferFreeNodeNumber() override { return deleted.isEmpty() ? 0 : deleted.first(); }
    void ReinitNode(int number) override
    {
        deleted.removeOne(number);
        reinitialised.append(number);
    }
    int AppendNode() override
    {
        if (appendResult >= 0)
            return appendResult;
        return ++nodes;
    }
    int InsertLinkWindow(LinkWindowKind kind, const QString &file) override
    {
        inserted.append({kind, file});
        return nextWindowId > 0 ? nextWindowId++ : 0;
    }
    void StoreStartLinks(int, const XeLinkSet &) override {}
};

} // namespace

// Runs without a GUI and mostly against FakeHost, so each rewrite is checked only through the
// link's fields and the host's calls.
class tst_LinkRewrite : public QObject
{
    Q_OBJECT
private slots:
    void newNode_data();
    void newNode();
    void newNodeRunTwiceCreatesOneNode();
    void newNodeNotMadeLeavesTheLink();
    void newNodeIgnoresOtherCodes();
    void showWindow_data();
    void showWindow();
    void showWindowCreatedOnce();
    void showWindowNotCreatedStaysEmpty();
    void showWindowUnknownKindLogs();
    void forgetWindow_data();
    void forgetWindow();
    void clearShowWindowTargetsOnEveryLinkOfAWindow();
    void windowKindNumbering_data();
    void windowKindNumbering();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_LinkRewrite::newNode_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("dataAfter");
    QTest::addColumn<int>("nodesAfter");
    // Empty data means no node has been chosen yet: node 4 is appended to the three, and the link
    // becomes a jump to 4 that keeps its id 9.
    QTest::newRow("appended") << "" << QList<int>{} << 4 << int(ActJumpToNode) << "4" << 4;
    QTest::newRow("deleted node reused") << "" << QList<int>{2} << 2 << int(ActJumpToNode) << "2" << 3;
    // With deleted holding {3, 1}, the first entry, 3, is reused rather than the lowest number.
    QTest::newRow("first deleted node offered") << "" << QList<int>{3, 1} << 3 << int(ActJumpToNode) << "3" << 3;
    // Data already naming node 5 keeps the new-node action, returns 5 and leaves the host
    // untouched.
    QTest::newRow("node already given") << "5" << QList<int>{2} << 5 << int(ActNewNode) << "5" << 3;
}

void tst_LinkRewrite::newNode()
{
    QFETCH(QString, data);
    QFETCH(QList<int>, deleted);
    QFETCH(int, target);
    QFETCH(int, action);
    QFETCH(QString, dataAfter);
    QFETCH(int, nodesAfter);
    FakeHost host;
    host.deleted = deleted;
    XeLink link(ActNewNode, data, 9);
    QCOMPARE(LinkRewrite::ResolveNewNode(link, host), target);
    QCOMPARE(link.Action, action);
    QCOMPARE(link.Data, dataAfter);
    QCOMPARE(link.Id, qint16(9));
    QCOMPARE(host.nodes, nodesAfter);
    // A reinit happens only when a deleted node was reused, which needs empty data.
    QCOMPARE(host.reinitialised.contains(target), deleted.contains(target) && data.isEmpty());
}

void tst_LinkRewrite::newNodeRunTwiceCreatesOneNode()
{
    FakeHost host;
    XeLinkSet set;
    QVERIFY(set.Add(XeLink(ActNewNode, "")));
    // link refers into the set, so the in-place rewrite is visible through set.Item(1).
    XeLink &link = set.Item(1);
    QCOMPARE(LinkRewrite::ResolveNewNode(link, host), 4);
    // The second run finds a jump, which is no longer the rewrite's business.
    QCOMPARE(LinkRewrite::ResolveNewNode(link, host), 0);
    QCOMPARE(host.nodes, 4);
    QCOMPARE(set.Item(1), XeLink(ActJumpToNode, "4"));
}

void tst_LinkRewrite::newNodeNotMadeLeavesTheLink()
{
    FakeHost host;
    // appendResult 0 makes AppendNode fail; the rewrite returns 0 and leaves the link as a
    // new-node link with empty data.
    host.appendResult = 0;
    XeLink link(ActNewNode, "");
    QCOMPARE(LinkRewrite::ResolveNewNode(link, host), 0);
    QCOMPARE(link, XeLink(ActNewNode, ""));
}

void tst_LinkRewrite::newNodeIgnoresOtherCodes()
{
    FakeHost host;
    XeLink link(ActJumpToNode, "");
    // A jump link is not rewritten, and no node is asked of the host.
    QCOMPARE(LinkRewrite::ResolveNewNode(link, host), 0);
    QCOMPARE(link, XeLink(ActJumpToNode, ""));
    QCOMPARE(host.nodes, 3);
}

void tst_LinkRewrite::showWindow_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("windowId");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("dataAfter");
    using T = LinkRewrite::WindowTarget;
    // The second field is the window id. When it is empty a window is created and the host's 20
    // fills it, and the seven fields come back as eight with an empty last one.
    QTest::newRow("image, editor's seven fields") << "0||img/a.jpg|snd.wav|2|3|1" << int(T::Created) << 20
                                                  << int(LinkWindowKind::Image) << "0|20|img/a.jpg|snd.wav|2|3|1|";
    // Kind 6 creates a browser window, and the eighth field x is kept.
    QTest::newRow("browser, eighth field kept") << "6||Immagini||0|3|0|x" << int(T::Created) << 20
                                                << int(LinkWindowKind::Browser) << "6|20|Immagini||0|3|0|x";
    // Fields beyond the eighth are dropped.
    QTest::newRow("text, fields past eight dropped") << "1||t.atx||3|3|0||extra" << int(T::Created) << 20
                                                     << int(LinkWindowKind::Text) << "1|20|t.atx||3|3|0|";
    // Missing fields are padded with empty ones up to eight.
    QTest::newRow("short data") << "4||dati.frt" << int(T::Created) << 20 << int(LinkWindowKind::Database)
                                << "4|20|dati.frt|||||";
    // A non-empty id names an existing window: nothing is inserted and the data stays as written,
    // still seven fields.
    QTest::newRow("existing window") << "2|7|film.avi||1|3|1" << int(T::Existing) << 7 << -1
                                     << "2|7|film.avi||1|3|1";
}

void tst_LinkRewrite::showWindow()
{
    QFETCH(QString, data);
    QFETCH(int, outcome);
    QFETCH(int, windowId);
    QFETCH(int, kind);
    QFETCH(QString, dataAfter);
    TestEnvironment env;
    FakeHost host;
    XeLink link(ActShowWindow, data, 3);
    const LinkRewrite::WindowTarget target = LinkRewrite::ResolveShowWindow(link, host);
    QCOMPARE(int(target.outcome), outcome);
    QCOMPARE(target.windowId, windowId);
    QCOMPARE(link.Data, dataAfter);
    QCOMPARE(link.Action, qint32(ActShowWindow));
    QCOMPARE(link.Id, qint16(3));
    // kind -1 marks rows that must not insert; the others expect exactly one insertion, of the
    // mapped kind, for the link's file field.
    if (kind < 0) {
        QVERIFY(host.inserted.isEmpty());
    } else {
        QCOMPARE(host.inserted.size(), 1);
        QCOMPARE(int(host.inserted.first().first), kind);
        QCOMPARE(host.inserted.first().second, LinkData(data).text(LinkField::ShowWindow::File));
    }
    // No row writes anything to the log.
    QVERIFY(env.readLog().isEmpty());
}

void tst_LinkRewrite::showWindowCreatedOnce()
{
    FakeHost host;
    XeLink link(ActShowWindow, "5||pagina.htm||3|3|0");
    QCOMPARE(LinkRewrite::ResolveShowWindow(link, host).outcome, LinkRewrite::WindowTarget::Created);
    // After the first run writes id 20 into the data, a second run finds an existing window and
    // inserts nothing.
    const LinkRewrite::WindowTarget again = LinkRewrite::ResolveShowWindow(link, host);
    QCOMPARE(again.outcome, LinkRewrite::WindowTarget::Existing);
    QCOMPARE(again.windowId, 20);
    QCOMPARE(host.inserted.size(), 1);
}

void tst_LinkRewrite::showWindowNotCreatedStaysEmpty()
{
    FakeHost host;
    // nextWindowId 0 makes creation fail; the data is neither padded nor given an id.
    host.nextWindowId = 0;
    XeLink link(ActShowWindow, "5||pagina.htm||3|3|0");
    QCOMPARE(LinkRewrite::ResolveShowWindow(link, host).outcome, LinkRewrite::WindowTarget::NotCreated);
    QCOMPARE(link.Data, QStringLiteral("5||pagina.htm||3|3|0"));
    // The next run tries again rather than looking for a window 0.
    host.nextWindowId = 31;
    QCOMPARE(LinkRewrite::ResolveShowWindow(link, host).windowId, 31);
    QCOMPARE(link.Data, QStringLiteral("5|31|pagina.htm||3|3|0|"));
}

void tst_LinkRewrite::showWindowUnknownKindLogs()
{
    TestEnvironment env;
    FakeHost host;
    // Kind 7 is out of range, and an empty kind and 01 are rejected as well; each leaves the data
    // unchanged and logs one error.
    for (const QString &data : {QStringLiteral("7||x.txt||0|3|0"), QStringLiteral("||x.txt"), QStringLiteral("01||x")}) {
        XeLink link(ActShowWindow, data);
        QCOMPARE(LinkRewrite::ResolveShowWindow(link, host).outcome, LinkRewrite::WindowTarget::UnknownKind);
        QCOMPARE(link.Data, data);
    }
    QVERIFY(host.inserted.isEmpty());
    const QString log = env.readLog();
    QCOMPARE(log.count(QStringLiteral("Errore: classLinker.ExecuteLink: collegamento con finestra di tipo sconosciuto")), 3);
}

void tst_LinkRewrite::forgetWindow_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("expected");
    // ForgetWindow empties the id field and leaves eight fields: an eighth value is emptied, and
    // seven fields gain an empty eighth.
    QTest::newRow("created window") << "1|12|testi/a.atx|voce.wav|2|3|0|" << "1||testi/a.atx|voce.wav|2|3|0|";
    QTest::newRow("eighth field dropped") << "4|8|dati.frt||0|3|1|x" << "4||dati.frt||0|3|1|";
    QTest::newRow("editor's seven fields") << "1||t.atx||0|3|0" << "1||t.atx||0|3|0|";
}

void tst_LinkRewrite::forgetWindow()
{
    QFETCH(QString, data);
    QFETCH(QString, expected);
    // Only the data changes; the action and id 5 stay the same.
    XeLink link(ActShowWindow, data, 5);
    LinkRewrite::ForgetWindow(link);
    QCOMPARE(link, XeLink(ActShowWindow, expected, 5));
}

// A pasted copy forgets the windows its show-window links named, wherever
// the window holds them; every other link stays as it was.
void tst_LinkRewrite::clearShowWindowTargetsOnEveryLinkOfAWindow()
{
    const XeLink named(ActShowWindow, QStringLiteral("1|12|testi/a.atx|voce.wav|2|3|0|x"));
    const XeLink forgotten(ActShowWindow, QStringLiteral("1||testi/a.atx|voce.wav|2|3|0|"));
    const XeLink unnamed(ActShowWindow, QStringLiteral("1||t.atx||0|3|0"));
    const XeLink jump(ActJumpToNode, QStringLiteral("12"));
    XeWindow background(XeWindow::Background);
    XeButton plain;
    plain.Links.Add(named);
    plain.Links.Add(jump);
    plain.Links.Add(unnamed);
    XeButton conditional;
    conditional.Conditions = QStringLiteral("Punti>1");
    XeLinkSet set;
    set.Add(named);
    conditional.CondLinks = {set};
    XeImageField field;
    field.HasLink = true;
    field.Link = named;
    background.AddButton(plain);
    background.AddButton(conditional);
    background.AddImageField(field);
    // The rewrite reaches the plain button's links, each conditional link set and the image
    // field's link; the jump is left untouched.
    LinkRewrite::ClearShowWindowTargets(background);
    QCOMPARE(background.Btn().at(0).Links.Item(1), forgotten);
    QCOMPARE(background.Btn().at(0).Links.Item(2), jump);
    // A show-window link whose id is already empty is left exactly as it was, still seven fields.
    QCOMPARE(background.Btn().at(0).Links.Item(3), unnamed);
    QCOMPARE(background.Btn().at(1).CondLinks.first().Item(1), forgotten);
    QCOMPARE(background.Imf().first().Link, forgotten);

    XeWindow text(XeWindow::Text);
    // A text window keeps its links in its own list, which the rewrite reaches too, keeping each
    // link's id 3.
    text.AddLink(XeLink(ActShowWindow, named.Data, 3), false);
    text.AddLink(XeLink(ActJumpToNode, jump.Data, 3), false);
    LinkRewrite::ClearShowWindowTargets(text);
    QCOMPARE(text.Lnk().at(0), XeLink(ActShowWindow, forgotten.Data, 3));
    QCOMPARE(text.Lnk().at(1), XeLink(ActJumpToNode, jump.Data, 3));
}

void tst_LinkRewrite::windowKindNumbering_data()
{
    QTest::addColumn<int>("linkKind");
    QTest::addColumn<int>("winType");
    QTest::addColumn<QString>("word");
    // Columns: the link's kind number, the window type WinTypeOf gives for it, and the word the
    // description shows; the numberings differ, so link kind 0 gives type 3.
    QTest::newRow("image") << 0 << 3 << "Immagine";
    QTest::newRow("text") << 1 << 7 << "Testo";
    QTest::newRow("video") << 2 << 5 << "Filmato";
    QTest::newRow("ole") << 3 << 6 << "Oggetto OLE";
    QTest::newRow("database") << 4 << 2 << "Database";
    QTest::newRow("internet") << 5 << 4 << "Internet";
    QTest::newRow("browser") << 6 << 1 << "Browser";
}

// The link's kind field numbers windows its own way; the window it creates
// must be of the kind the description names.
void tst_LinkRewrite::windowKindNumbering()
{
    QFETCH(int, linkKind);
    QFETCH(int, winType);
    QFETCH(QString, word);
    QCOMPARE(WinTypeOf(LinkWindowKind(linkKind)), winType);
    // WindowKindWord takes the kind as the text of the link's field, not as a number.
    QCOMPARE(LinkDescription::WindowKindWord(QString::number(linkKind)), word);
}

QTEST_GUILESS_MAIN(tst_LinkRewrite)
#include "tst_LinkRewrite.moc"
