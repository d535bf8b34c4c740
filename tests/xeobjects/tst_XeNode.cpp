/*
 * Tests the document model's nodes, windows, buttons, links and node passwords through their
 * public calls. Windows accept only the collections their kind allows and report refusals through
 * an error string and the log. Nodes keep 1-based window lists with unique ids, and windows keep
 * buttons in order and links grouped by id. Deep copies made with Clone or Initialize are judged
 * by comparing ToJson of whole documents, which shows both that the copy is complete and that
 * edits to it never reach the source. DocumentFixture supplies a filled document rooted at /doc
 * and a sample button for several tests.
 */
#include "DocumentFixture.h"
#include "TestEnvironment.h"
#include "XeDocument.h"

#include <QTest>

class tst_XeNode : public QObject
{
    Q_OBJECT
private slots:
    void collectionsByKind_data();
    void collectionsByKind();
    void deepCopyIsIndependent();
    void windowOrderAndLookup();
    void addWindowKeepsIdsUnique();
    void linksGroupedById();
    void buttonOrderAndIds();
    void conditionLinksSkipPlaceholders();
    void styleCopyKeepsPlaceAndLinks();
    void filesListsEveryReference();
    void passwordIsSaltedAndExact();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

// Kind numbers 0 to 7; each row's tag must equal that kind's KindTitle, and the columns say
// whether the kind holds buttons, links and fields.
void tst_XeNode::collectionsByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<bool>("links");
    QTest::addColumn<bool>("fields");
    QTest::newRow("Sfondo") << 0 << true << false << true;
    QTest::newRow("Browser") << 1 << false << true << false;
    QTest::newRow("Database") << 2 << false << true << false;
    QTest::newRow("Immagine") << 3 << true << false << false;
    QTest::newRow("Internet") << 4 << false << false << false;
    QTest::newRow("Video") << 5 << false << false << false;
    QTest::newRow("OLE") << 6 << false << false << false;
    QTest::newRow("Testo") << 7 << false << true << false;
}

void tst_XeNode::collectionsByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, buttons);
    QFETCH(bool, links);
    QFETCH(bool, fields);
    TestEnvironment env;
    XeWindow w(kind);
    const QString title = XeWindow::KindTitle(kind);
    // The data tag doubles as the expected title, which also feeds every refusal message.
    QCOMPARE(title, QString::fromLatin1(QTest::currentDataTag()));
    // Builds the expected refusal text for a named collection.
    auto refusal = [&](const char *what) {
        return QStringLiteral("la finestra %1 non contiene un insieme di %2").arg(title, QString::fromUtf8(what));
    };

    QString error;
    // AddButton returns the new button's id, or 0 when refused.
    QCOMPARE(w.AddButton(XeButton(), &error) != 0, buttons);
    QCOMPARE(error, buttons ? QString() : refusal("pulsanti"));
    error.clear();
    // On kinds that hold buttons, button 1 was just added, so shifting it onto its own place and
    // then removing it both succeed.
    QCOMPARE(w.ShiftButton(1, 1, &error), buttons);
    QCOMPARE(error, buttons ? QString() : refusal("pulsanti"));
    error.clear();
    QCOMPARE(w.RemoveButton(1, &error), buttons);
    QCOMPARE(error, buttons ? QString() : refusal("pulsanti"));

    error.clear();
    QCOMPARE(w.AddLink(XeLink(1, QStringLiteral("2")), true, &error) != 0, links);
    QCOMPARE(error, links ? QString() : refusal("collegamenti"));
    error.clear();
    QCOMPARE(w.RemoveLink(1, &error), links);
    QCOMPARE(error, links ? QString() : refusal("collegamenti"));

    error.clear();
    QCOMPARE(w.AddTextField(XeTextField(), &error) != 0, fields);
    QCOMPARE(error, fields ? QString() : refusal("campi testo"));
    error.clear();
    QCOMPARE(w.RemoveTextField(1, &error), fields);
    error.clear();
    QCOMPARE(w.AddImageField(XeImageField(), &error) != 0, fields);
    QCOMPARE(error, fields ? QString() : refusal("campi immagine"));
    error.clear();
    QCOMPARE(w.RemoveImageField(1, &error), fields);

    // Whether an entry was added and removed again or refused, every collection ends up empty.
    QVERIFY(w.Btn().isEmpty());
    QVERIFY(w.Lnk().isEmpty());
    QVERIFY(w.Txf().isEmpty());
    QVERIFY(w.Imf().isEmpty());
    // Every refusal is logged with the routine's name.
    if (!buttons)
        QVERIFY(env.readLog().contains(QStringLiteral("XeWindow.AddButton: ") + refusal("pulsanti")));
}

void tst_XeNode::deepCopyIsIndependent()
{
    XeDocument source;
    XeDocument target;
    DocumentFixture::fill(source, QStringLiteral("/doc"));
    XeNode *original = source.Nodes(1);
    // Visited is set here so that the check below shows the copy carries it.
    original->Visited = true;

    // Clone is given the target, so the copy and all its windows belong to the target document.
    XeNode *copy = target.AddNode(original->Clone(&target));
    QCOMPARE(copy->Document(), &target);
    QCOMPARE(copy->WinCount(), original->WinCount());
    for (int i = 1; i <= copy->WinCount(); ++i) {
        QCOMPARE(copy->Win(i)->Document(), &target);
        // Each window is a new object and is not shared with the source node.
        QVERIFY(copy->Win(i) != original->Win(i));
    }
    QVERIFY(copy->Visited);
    // The password comes from the fixture's node 1; the copied salt and hash still match it.
    QVERIFY(copy->Prop.Password.Matches(QStringLiteral("Segreto")));
    // The source's JSON before any edit is the baseline for both comparisons below.
    const QByteArray before = source.ToJson(QStringLiteral("/doc"));
    // The copy holds everything the file holds.
    target.Prefs = source.Prefs;
    // Once prefs, variables and node 2 match too, equal JSON means the clone of node 1 left
    // nothing out.
    target.Variables = source.Variables;
    target.AddNode(source.Nodes(2)->Clone(&target));
    QCOMPARE(target.ToJson(QStringLiteral("/doc")), before);

    // Edits of the copy, at every depth, leave the source alone.
    XeButton changed = *copy->Win(1)->Button(1);
    changed.Caption = QStringLiteral("cambiato");
    changed.Links.Item(1).Data = QStringLiteral("99");
    QVERIFY(copy->Win(1)->SetButton(changed));
    copy->Win(1)->AddButton(XeButton());
    copy->Win(1)->RemoveTextField(1);
    copy->Win(8)->AddLink(XeLink(1, QStringLiteral("5"), 7), false);
    copy->Win(4)->ZoomProp.Factor = 9;
    copy->Prop.StartLink.Clear();
    copy->Prop.Password.Set(QStringLiteral("altro"), 5);
    copy->RemoveWindow(3);
    copy->ShiftWindow(1, 2);
    // Every edit above, down to link data and password, left the source's JSON unchanged.
    QCOMPARE(source.ToJson(QStringLiteral("/doc")), before);

    // And a copy over an existing node replaces everything it had.
    XeNode *other = target.AddNode();   // node 3
    // A Text window goes first, so finding a Background window at position 1 afterwards shows that
    // it was dropped, not kept.
    other->AddWindow(true, std::make_unique<XeWindow>(XeWindow::Text));
    other->Initialize(*original, &target);
    QCOMPARE(other->WinCount(), original->WinCount());
    QCOMPARE(other->Win(1)->WinType, qint32(XeWindow::Background));

    // Windows copy on their own too.
    XeWindow lone(XeWindow::Image);
    // Initialize copies window 4 into a window made as another kind.
    lone.Initialize(*original->Win(4), &target);
    QVERIFY(lone.Btn() == original->Win(4)->Btn());
    // 1.5 is the zoom of the source's window 4; the factor of 9 set on the copy did not reach it.
    QCOMPARE(lone.ZoomProp.Factor, 1.5);
    QCOMPARE(lone.Document(), &target);
}

void tst_XeNode::windowOrderAndLookup()
{
    XeNode node;
    // The kinds are Background, Image, Text and Image; only the Text window is added as
    // non-primary.
    for (int kind : {0, 3, 7, 3})
        node.AddWindow(kind != 7, std::make_unique<XeWindow>(kind));
    QCOMPARE(node.WinCount(), 4);
    // Positions are 1-based, so position 0 and count + 1 give null.
    QVERIFY(!node.Win(0));
    QVERIFY(!node.Win(5));
    QVERIFY(!node.Win(3)->Primary);
    XeWindow *fourth = node.Win(4);

    // PrimaryPresent returns the 1-based position of the first primary window of that kind, or 0
    // when there is none.
    QCOMPARE(node.PrimaryPresent(XeWindow::Image), 2);
    QCOMPARE(node.PrimaryPresent(XeWindow::Text), 0);     // present, but not primary
    QCOMPARE(node.PrimaryPresent(XeWindow::Video), 0);

    // The order goes from Background, Image, Text, Image to the moved Image, Background, Image,
    // Text.
    QVERIFY(node.ShiftWindow(4, 1));
    QCOMPARE(node.Win(1), fourth);
    QCOMPARE(node.IndexOf(fourth), 1);
    QCOMPARE(node.PrimaryPresent(XeWindow::Image), 1);
    // Position 5 is out of range with four windows.
    QVERIFY(!node.ShiftWindow(1, 5));
    QVERIFY(!node.ShiftWindow(0, 1));

    QCOMPARE(node.FindWinById(fourth->Id), fourth);
    QVERIFY(!node.FindWinById(99));
    QVERIFY(node.RemoveWindow(fourth));
    QCOMPARE(node.WinCount(), 3);
    // Three windows are left, so position 4 no longer exists.
    QVERIFY(!node.RemoveWindow(4));
    QCOMPARE(node.Win(1)->WinType, qint32(XeWindow::Background));
}

void tst_XeNode::addWindowKeepsIdsUnique()
{
    XeNode node;
    auto withId = [](qint16 id) {
        auto w = std::make_unique<XeWindow>(XeWindow::Image);
        w->Id = id;
        return w;
    };
    // An id of 0 on an empty node becomes 1.
    QCOMPARE(node.AddWindow(true, withId(0))->Id, qint16(1));
    QCOMPARE(node.AddWindow(true, withId(5))->Id, qint16(5));
    // 5 is already taken, so the window gets the highest id plus one, 6.
    QCOMPARE(node.AddWindow(false, withId(5))->Id, qint16(6));   // collides: next free
    // A negative id is also replaced, by the next one above the highest, 7.
    QCOMPARE(node.AddWindow(false, withId(-3))->Id, qint16(7));
    QCOMPARE(node.AddWindow(false, withId(32767))->Id, qint16(32767));
    // With 32767 in use there is no higher id, so the lowest free one, 2, is given.
    QCOMPARE(node.AddWindow(false, withId(0))->Id, qint16(2));   // top taken: lowest free
    // A null window is refused with a null result.
    QVERIFY(!node.AddWindow(true, nullptr));
}

void tst_XeNode::linksGroupedById()
{
    XeNode node;
    XeWindow *text = node.AddWindow(true, std::make_unique<XeWindow>(XeWindow::Text));
    XeWindow *browser = node.AddWindow(true, std::make_unique<XeWindow>(XeWindow::Browser));

    // true asks for a fresh id: the first call gets 1, the later one 2.
    const qint16 first = text->AddLink(XeLink(1, QStringLiteral("2")), true);
    QCOMPARE(first, qint16(1));
    // false keeps the link's own id, so it joins group 1 and returns that id.
    QCOMPARE(text->AddLink(XeLink(22, QStringLiteral("0|a.wav"), first), false), first);
    const qint16 second = text->AddLink(XeLink(1, QStringLiteral("3")), true);
    QCOMPARE(second, qint16(2));
    QCOMPARE(text->AddLink(XeLink(5, QString(), first), false), first);
    QCOMPARE(text->AddLink(XeLink(12, QStringLiteral("0|2"), first), false), first);

    // A fifth link with one id is refused; the set runs first to last.
    QString error;
    // Group 1 already holds four links, so the fifth gets 0 and an error.
    QCOMPARE(text->AddLink(XeLink(1, QStringLiteral("9"), first), false, &error), qint16(0));
    QCOMPARE(error, QStringLiteral("più di quattro collegamenti con l'identificativo 1"));
    // The set keeps insertion order: actions 1, 22, 5 and 12.
    const XeLinkSet set = text->FindLnkById(first);
    QCOMPARE(set.Count(), 4);
    QCOMPARE(set.Item(1).Action, 1);
    QCOMPARE(set.Item(2).Action, 22);
    QCOMPARE(set.Item(4).Action, 12);
    // An id of 0 without a request for a fresh id is refused as well.
    QCOMPARE(text->AddLink(XeLink(1, QStringLiteral("9"), 0), false, &error), qint16(0));

    QVERIFY(text->FindLnkById(77).isEmpty());
    QCOMPARE(node.FindLnkById(second).Item(1).Data, QStringLiteral("3"));
    // The browser's first link also gets id 1 within its own window.
    browser->AddLink(XeLink(6, QStringLiteral("0|||")), true);
    // The text window comes first, so its set of four is the one found.
    QVERIFY(node.FindLnkById(first).Count() == 4);   // first window that has it

    // Removing by id drops all four links of group 1 and leaves group 2's link.
    QVERIFY(text->RemoveLink(first));
    QCOMPARE(text->Lnk().size(), 1);
    QVERIFY(!text->RemoveLink(first));
    // The fresh id is 3; the freed 1 is not given again.
    QCOMPARE(text->AddLink(XeLink(1, QStringLiteral("4")), true), qint16(3));
}

void tst_XeNode::buttonOrderAndIds()
{
    XeWindow w(XeWindow::Background);
    // The buttons get ids 1, 2 and 3 in order.
    for (const char *caption : {"a", "b", "c"}) {
        XeButton b;
        b.Caption = QString::fromLatin1(caption);
        w.AddButton(b);
    }
    auto captions = [&] {
        QString s;
        for (const XeButton &b : w.Btn())
            s += b.Caption;
        return s;
    };
    QCOMPARE(w.Btn().at(2).Id, qint16(3));
    XeButton clash;
    clash.Id = 2;
    clash.Caption = QStringLiteral("d");
    // Id 2 is taken, so the new button gets 4.
    QCOMPARE(w.AddButton(clash), qint16(4));

    // The favourites' reordering: the newest goes to the front, then second.
    QVERIFY(w.ShiftButton(4, 1));
    QCOMPARE(captions(), QStringLiteral("dabc"));
    QVERIFY(w.ShiftButton(1, 2));
    QCOMPARE(captions(), QStringLiteral("adbc"));
    QVERIFY(!w.ShiftButton(5, 1));
    // RemoveButton takes an id: id 4 is d, now at position 2, so "abc" remains.
    QVERIFY(w.RemoveButton(4));
    QCOMPARE(captions(), QStringLiteral("abc"));
    QVERIFY(!w.RemoveButton(4));
    // ButtonById looks up by id, while Button looks up by 1-based position.
    QCOMPARE(w.ButtonById(2)->Caption, QStringLiteral("b"));
    QVERIFY(!w.Button(0));
    QCOMPARE(w.Button(3)->Caption, QStringLiteral("c"));
    // A button goes back by its id, in its place; an unknown id changes nothing.
    XeButton edited = *w.ButtonById(2);
    edited.Caption = QStringLiteral("B");
    QVERIFY(w.SetButton(edited));
    QCOMPARE(captions(), QStringLiteral("aBc"));
    edited.Id = 9;
    QVERIFY(!w.SetButton(edited));
    QCOMPARE(captions(), QStringLiteral("aBc"));
}

void tst_XeNode::conditionLinksSkipPlaceholders()
{
    // The fixture's button 1 carries two conditions.
    const XeButton b = DocumentFixture::button(QStringLiteral("/doc"), 1);
    QCOMPARE(b.ConditionList(), (QStringList{QStringLiteral("Punti>10"), QStringLiteral("Punti>5")}));
    QVERIFY(b.HasConditions());
    // ConditionLinks takes a 1-based condition number and returns the links for that condition.
    const XeLinkSet first = b.ConditionLinks(1);
    QCOMPARE(first.Count(), 1);
    QCOMPARE(first.Item(1).Data, QStringLiteral("2"));
    QCOMPARE(b.ConditionLinks(2).Item(1).Action, 5);
    // Numbers past the last condition, and 0, give an empty set.
    QVERIFY(b.ConditionLinks(3).isEmpty());
    QVERIFY(b.ConditionLinks(0).isEmpty());
    QVERIFY(XeButton().ConditionList().isEmpty());
}

void tst_XeNode::styleCopyKeepsPlaceAndLinks()
{
    const XeButton styled = DocumentFixture::button(QStringLiteral("/doc"), 1);
    XeButton target;
    target.Id = 9;
    target.Left = 5;
    target.Caption = QStringLiteral("mio");
    target.Links.Add(XeLink(1, QStringLiteral("4")));
    // InitializeStyle copies the look, while id, position, caption, links and conditions stay the
    // target's.
    target.InitializeStyle(styled);
    QCOMPARE(target.Id, qint16(9));
    QCOMPARE(target.Left, 5);
    QCOMPARE(target.Caption, QStringLiteral("mio"));
    QCOMPARE(target.Links.Count(), 1);
    // The styled button has conditions, but the target's stay empty.
    QVERIFY(target.Conditions.isEmpty());
    QCOMPARE(target.FontName, styled.FontName);
    QCOMPARE(target.UpImage, styled.UpImage);
    QVERIFY(target.FxEffect == styled.FxEffect);
}

void tst_XeNode::filesListsEveryReference()
{
    XeDocument doc;
    DocumentFixture::fill(doc, QStringLiteral("/doc"));
    // The file name gives the folder /doc, against which relative references are resolved.
    doc.SetFileName(QStringLiteral("/doc/corso.dmt"));
    const QStringList files = doc.Files();
    for (const QString &expected : {QStringLiteral("/doc/suoni/uno.mid"), QStringLiteral("/doc/cursori/mano.cur"),
                                    QStringLiteral("/doc/immagini/fine.jpg"), QStringLiteral("/doc/suoni/nodo.wav"),
                                    QStringLiteral("/doc/media/finestra7.dat"), QStringLiteral("/doc/Pulsanti/sopra.bmp"),
                                    QStringLiteral("/doc/anim/f2.bmp"), QStringLiteral("/doc/immagini/campo.png"),
                                    QStringLiteral("/doc/ScrollBar/H/back.bmp"), QStringLiteral("/doc/suoni/effetto9.wav")})
        QVERIFY2(files.contains(expected), qPrintable(expected));
    // What links name, wherever the link sits, relative to the document's folder:
    // a button's shown window and its sound, a start link's text and sound, a
    // text window's sound link.
    for (const QString &expected : {QStringLiteral("/doc/immagini/a.jpg"), QStringLiteral("/doc/suoni/b.wav"),
                                    QStringLiteral("/doc/testi/a.atx"), QStringLiteral("/doc/suoni/x.wav"),
                                    QStringLiteral("/doc/suoni/a.wav")})
        QVERIFY2(files.contains(expected), qPrintable(expected));
    // References left blank add no empty entry to the list.
    QVERIFY(!files.contains(QString()));
    // A button alone names them as stored, or against the folder it is given.
    const XeButton button = DocumentFixture::button(QStringLiteral("/doc"), 1);
    // Without a folder, the button lists its references as stored.
    QVERIFY(button.Files().contains(QStringLiteral("immagini/a.jpg")));
    // With a folder, each reference is resolved against it.
    QVERIFY(button.Files(QStringLiteral("/altrove")).contains(QStringLiteral("/altrove/suoni/b.wav")));
}

void tst_XeNode::passwordIsSaltedAndExact()
{
    XeNodePassword a;
    XeNodePassword b;
    QVERIFY(a.isEmpty());
    // An empty password matches nothing, not even an empty string.
    QVERIFY(!a.Matches(QString()));
    a.Set(QStringLiteral("Parola"), 50);
    b.Set(QStringLiteral("Parola"), 50);
    QVERIFY(!a.isEmpty());
    // Two Set calls with the same text get different salts and therefore different hashes, yet
    // Matches still finds the right one.
    QVERIFY(a.Salt() != b.Salt());
    QVERIFY(a.Hash() != b.Hash());
    QVERIFY(a.Matches(QStringLiteral("Parola")));
    // Matching is exact: case and a trailing blank both count.
    QVERIFY(!a.Matches(QStringLiteral("parola")));
    QVERIFY(!a.Matches(QStringLiteral("Parola ")));
    QVERIFY(!a.Matches(QString()));
    // Setting an empty string clears the password.
    a.Set(QString());
    QVERIFY(a.isEmpty());

    // RFC 7914 test vector for PBKDF2-HMAC-SHA256 ("passwd", "salt", 1).
    QCOMPARE(XeNodePassword::Derive(QStringLiteral("passwd"), "salt", 1).toHex(),
             QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"));
}

QTEST_GUILESS_MAIN(tst_XeNode)
#include "tst_XeNode.moc"
