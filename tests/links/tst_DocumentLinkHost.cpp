// The rewrites run against a real document: deleted nodes are reused first,
// new ones appended, a full document leaves the link as it was.
#include "links/DocumentLinkHost.h"
#include "links/LinkAction.h"
#include "links/LinkRewrite.h"
#include "TestEnvironment.h"
#include "XeDocumentController.h"

#include <QSignalSpy>

#include <QTest>

// Each test runs LinkRewrite against a real document controller through DocumentLinkHost and
// checks both the rewritten link and the signals the document emits.
class tst_DocumentLinkHost : public QObject
{
    Q_OBJECT
private slots:
    void newNodesReuseDeletedOnesFirst();
    void fullDocumentLeavesTheLink();
    void windowComesFromTheInserter();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

namespace {
// QCOMPARE inside this helper returns only from the helper, so a failed count does not stop the
// calling test.
void addNodes(XeDocumentController &document, int count)
{
    document.Reset([count](XeDocument &d) {
        for (int i = 0; i < count; ++i)
            d.AddNode();
    });
    QCOMPARE(document.Model().NodeCount(), count);
}
} // namespace

// Node 2 is marked deleted and given a description, so the first new node must reuse it and clear
// it; the second finds no deleted node and is appended.
void tst_DocumentLinkHost::newNodesReuseDeletedOnesFirst()
{
    TestEnvironment env;
    XeDocumentController document;
    document.Reset([](XeDocument &d) {
        for (int i = 0; i < 3; ++i)
            d.AddNode();
        d.Nodes(2)->State = XeNode::Deleted;
        d.Nodes(2)->Description = QStringLiteral("vecchio");
    });
    // Reset leaves the document unmodified, so the later Modified() check shows that the rewrite
    // itself changed it.
    QVERIFY(!document.Modified());
    // The spies are created after Reset, so only signals from the rewrites are counted.
    QSignalSpy replaced(&document, &XeDocumentController::nodeReplaced);
    QSignalSpy added(&document, &XeDocumentController::nodeAdded);
    DocumentLinkHost host(document);

    XeLink first(ActNewNode, "");
    // The link is rewritten in place, from a new-node action into a jump to the node it was given.
    QCOMPARE(LinkRewrite::ResolveNewNode(first, host), 2);
    QCOMPARE(first, XeLink(ActJumpToNode, "2"));
    QCOMPARE(document.Model().NodeCount(), 3);
    QCOMPARE(document.Model().Nodes(2)->State, qint32(XeNode::Normal));
    QVERIFY(document.Model().Nodes(2)->Description.isEmpty());
    QVERIFY(document.Modified());
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(replaced.first().first().toInt(), 2);

    XeLink second(ActNewNode, "");
    // The appended node gets the number equal to the new count: 3 nodes become 4, and the link
    // jumps to 4.
    QCOMPARE(LinkRewrite::ResolveNewNode(second, host), 4);
    QCOMPARE(second, XeLink(ActJumpToNode, "4"));
    QCOMPARE(document.Model().NodeCount(), 4);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().first().toInt(), 4);
}

// At kMaxNodes nothing can be added, so ResolveNewNode returns 0 and leaves the link, the
// document's modified state and the signals untouched.
void tst_DocumentLinkHost::fullDocumentLeavesTheLink()
{
    TestEnvironment env;
    XeDocumentController document;
    addNodes(document, XeDocument::kMaxNodes);
    QSignalSpy added(&document, &XeDocumentController::nodeAdded);
    DocumentLinkHost host(document);
    XeLink link(ActNewNode, "");
    QCOMPARE(LinkRewrite::ResolveNewNode(link, host), 0);
    QCOMPARE(link, XeLink(ActNewNode, ""));
    QVERIFY(!document.Modified());
    QCOMPARE(added.size(), 0);
}

// The host's second argument creates windows: it is asked once with the window kind and file, and
// the id it returns is written into the link.
void tst_DocumentLinkHost::windowComesFromTheInserter()
{
    TestEnvironment env;
    XeDocumentController document;
    addNodes(document, 1);
    QList<QPair<LinkWindowKind, QString>> asked;
    DocumentLinkHost host(document, [&asked](LinkWindowKind kind, const QString &file) {
        asked.append({kind, file});
        return 6;
    });
    // The first field holds the kind, read back here as Database, and the empty second field is
    // the window id that the rewrite fills in.
    XeLink link(ActShowWindow, "4||dati.frt||0|3|0");
    const LinkRewrite::WindowTarget target = LinkRewrite::ResolveShowWindow(link, host);
    QCOMPARE(target.windowId, 6);
    // The rewrite puts 6 in the window-id field and writes all eight fields, which adds the empty
    // trailing one.
    QCOMPARE(link.Data, QStringLiteral("4|6|dati.frt||0|3|0|"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first, LinkWindowKind::Database);
    QCOMPARE(asked.first().second, QStringLiteral("dati.frt"));

    // A host built without an inserter cannot create a window, so the outcome is NotCreated.
    DocumentLinkHost without(document);
    XeLink other(ActShowWindow, "0||a.jpg||0|3|0");
    QCOMPARE(LinkRewrite::ResolveShowWindow(other, without).outcome, LinkRewrite::WindowTarget::NotCreated);
}

QTEST_GUILESS_MAIN(tst_DocumentLinkHost)
#include "tst_DocumentLinkHost.moc"
