// The navigator: a jump announces itself before and after, a jump outside
// the document is a caller's fault that is logged and changes nothing, and
// leaving a node forgets that node's undo state (NwContext wires that).
#include "TestEnvironment.h"
#include "XeDocumentController.h"
#include "classNavigator.h"

#include <QSignalSpy>
#include <QTest>

class tst_classNavigator : public QObject
{
    Q_OBJECT
private slots:
    void jumpIsAnnouncedBeforeAndAfter();
    void jumpOutsideTheDocumentChangesNothing_data();
    void jumpOutsideTheDocumentChangesNothing();
};

namespace {
void threeNodes(XeDocumentController &document)
{
    document.Reset([](XeDocument &d) {
        for (int i = 0; i < 3; ++i)
            d.AddNode();
    });
}
} // namespace

void tst_classNavigator::jumpIsAnnouncedBeforeAndAfter()
{
    TestEnvironment env;
    XeDocumentController document;
    threeNodes(document);
    classNavigator navigator(document);
    QCOMPARE(navigator.CurrNode(), 1);
    QStringList heard;
    connect(&navigator, &classNavigator::nodeAboutToChange, this, [&](int from, int to) {
        // Still on the old node while it is being left.
        heard << QStringLiteral("leaving %1 for %2, current %3").arg(from).arg(to).arg(navigator.CurrNode());
    });
    connect(&navigator, &classNavigator::nodeChanged, this,
            [&](int node) { heard << QStringLiteral("shown %1, current %2").arg(node).arg(navigator.CurrNode()); });
    int node = 3;
    QVERIFY(navigator.JumpToNode(node, true, false));
    QCOMPARE(heard, (QStringList{"leaving 1 for 3, current 1", "shown 3, current 3"}));
    navigator.Initialize();
    QCOMPARE(navigator.CurrNode(), 1);
    QCOMPARE(heard.size(), 2);
}

void tst_classNavigator::jumpOutsideTheDocumentChangesNothing_data()
{
    QTest::addColumn<int>("node");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("past the last") << 4;
}

void tst_classNavigator::jumpOutsideTheDocumentChangesNothing()
{
    QFETCH(int, node);
    TestEnvironment env;
    XeDocumentController document;
    threeNodes(document);
    classNavigator navigator(document);
    QSignalSpy about(&navigator, &classNavigator::nodeAboutToChange);
    QSignalSpy changed(&navigator, &classNavigator::nodeChanged);
    QVERIFY(!navigator.JumpToNode(node, true, false));
    QCOMPARE(navigator.CurrNode(), 1);
    QCOMPARE(about.size() + changed.size(), 0);
    QVERIFY(env.readLog().contains(QStringLiteral("classNavigator.JumpToNode: nodo inesistente (%1)").arg(node)));
}

QTEST_GUILESS_MAIN(tst_classNavigator)
#include "tst_classNavigator.moc"
