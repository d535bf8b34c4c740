// Conditional buttons: conditions move, go and come with their four links;
// the dialogs' messages; which condition a click chooses.

#include "TestEnvironment.h"
#include "frmCondButton.h"
#include "frmCondButtonEdit.h"

#include "ILinker.h"
#include "XeEvaluator.h"
#include "links/ConditionChooser.h"
#include "links/LinkAction.h"
#include "ui/ScriptedUiServices.h"

#include <QTest>

namespace {

const QString kTitle = QStringLiteral("Nodeweave");

// Builds the line ScriptedUiServices is expected to record for a warning box: the kind, the dialog
// title, then the escaped text. Expected transcripts are compared line by line against lists of
// these.
QString warning(const QString &text)
{
    return QStringLiteral("MESSAGE warning %1 | %2").arg(kTitle, ScriptedUiServices::escaped(text));
}

// Shorthand for a link with Latin-1 data, so the tables below can use plain string literals.
XeLink link(int code, const char *data)
{
    return XeLink(code, QString::fromLatin1(data));
}

// Fills each of a condition's four places that holds no link; an equal XeLink is what the dialog
// is expected to leave in unused places.
const XeLink kEmpty(ActEmptyCondition, QString());

// Two conditions: the first with a jump and a pause, the second with a sound.
CondButtonLinks twoConditions()
{
    // Conditions are stored joined by '|' and links four per condition, in condition order: places
    // 0-3 belong to "[a] > 10", places 4-7 to "[a] > 5". Condition k (counting from 1) owns places
    // (k-1)*4 to (k-1)*4+3, so the third condition owns places 8-11.
    return CondButtonLinks(QStringLiteral("[a] > 10|[a] > 5"),
                           {link(ActJumpToNode, "2"), link(ActDelay, "0|1|0|0"), kEmpty, kEmpty,
                            link(ActPlaySound, "0|a.wav|0"), kEmpty, kEmpty, kEmpty});
}

// A linker whose dialog answers with a set given beforehand.
class ScriptedLinker : public ILinker
{
public:
    // answer is what ShowDialog puts in place of the current links; shown keeps what the dialog
    // was opened with; answered tells whether ShowDialog ran at all.
    XeLinkSet answer;
    XeLinkSet shown;
    bool answered = false;
    const XeLinkSet &Links() const override { return mLinks; }
    bool HasLinks() const override { return true; }
    void SetLinks(const XeLinkSet &links) override { mLinks = links; }
    void ClearLinks() override { mLinks.Clear(); }
    // Reports a change only after ShowDialog has run, so the dialog under test sees every choice
    // as a modification.
    bool Modified() const override { return answered; }
    // Both arguments are ignored: whatever the caller asks for, the current links are recorded and
    // then replaced by the prepared answer.
    void ShowDialog(bool, qint16) override
    {
        shown = mLinks;
        mLinks = answer;
        answered = true;
    }
    QString LinkDescr(qint16) const override { return {}; }

private:
    XeLinkSet mLinks;
};

} // namespace

class tst_frmCondButton : public QObject
{
    Q_OBJECT
private slots:
    void conditionsMoveWithTheirLinks();
    void removeTakesTheLinks();
    void chosenLinksFillTheFourPlaces();
    void okNeedsLinksForEveryCondition();
    void commandsNeedASelection();
    void conditionEditorChecks_data();
    void conditionEditorChecks();
    void firstHoldingConditionIsChosen_data();
    void firstHoldingConditionIsChosen();
    void unevaluableConditionIsChosenAndLogged();
};

// Selection counts from 1. Moving the second condition up swaps it with the first, and all four of
// each condition's places travel with it, so the sound's places now come first and the jump and
// pause follow at places 4-5.
void tst_frmCondButton::conditionsMoveWithTheirLinks()
{
    ScriptedUiServices ui;
    ScriptedLinker linker;
    frmCondButton dialog(ui, linker, kTitle, {});
    dialog.SetButton(twoConditions());
    dialog.Select(2);
    dialog.MoveUp();
    QCOMPARE(dialog.Selected(), 1);
    const CondButtonLinks &b = dialog.Button();
    QCOMPARE(b.JoinedConditions(), QStringLiteral("[a] > 5|[a] > 10"));
    QCOMPARE(b.Links(), (QList<XeLink>{link(ActPlaySound, "0|a.wav|0"), kEmpty, kEmpty, kEmpty,
                                       link(ActJumpToNode, "2"), link(ActDelay, "0|1|0|0"), kEmpty, kEmpty}));
    // MoveUp on the first condition changes nothing, so the single MoveDown brings back both the
    // starting conditions and the starting links.
    dialog.MoveUp(); // already first
    dialog.MoveDown();
    QCOMPARE(dialog.Button().Links(), twoConditions().Links());
    QCOMPARE(dialog.Button().Conditions(), twoConditions().Conditions());
}

void tst_frmCondButton::removeTakesTheLinks()
{
    // Remove also counts from 1 and takes the condition's four places along, leaving only the
    // sound's places. It returns false for an index past the one remaining condition.
    CondButtonLinks b = twoConditions();
    QVERIFY(b.Remove(1));
    QCOMPARE(b.Conditions(), QStringList{"[a] > 5"});
    QCOMPARE(b.Links(), (QList<XeLink>{link(ActPlaySound, "0|a.wav|0"), kEmpty, kEmpty, kEmpty}));
    QVERIFY(!b.Remove(2));
}

void tst_frmCondButton::chosenLinksFillTheFourPlaces()
{
    ScriptedUiServices ui;
    ScriptedLinker linker;
    linker.answer.Add(link(ActMemNode, ""));
    frmCondButton dialog(ui, linker, kTitle, {});
    // The condition editor is given as a function that answers "[b] = 1" whatever it is shown. Add
    // appends that answer as condition 3 and selects it.
    dialog.SetConditionEditor([](const QString &) { return std::optional<QString>(QStringLiteral("[b] = 1")); });
    dialog.SetButton(twoConditions());
    dialog.Add();
    QCOMPARE(dialog.Selected(), 3);
    // The new condition owns places 8-11 and holds no link yet, so the linker is opened on a set
    // holding one default XeLink. Its single answered link fills place 8, and the three places
    // left over become kEmpty.
    dialog.ChooseLinks();
    XeLinkSet emptyLink;
    emptyLink.Add(XeLink());
    QCOMPARE(linker.shown, emptyLink); // no links yet: one empty link to edit
    QCOMPARE(dialog.Button().Links().mid(8), (QList<XeLink>{link(ActMemNode, ""), kEmpty, kEmpty, kEmpty}));
    QCOMPARE(dialog.Button().JoinedConditions(), QStringLiteral("[a] > 10|[a] > 5|[b] = 1"));
}

void tst_frmCondButton::okNeedsLinksForEveryCondition()
{
    ScriptedUiServices ui;
    ScriptedLinker linker;
    frmCondButton dialog(ui, linker, kTitle, {});
    // Confirm fails with no conditions at all. It passes for twoConditions, where each condition
    // has a link in its first place. It fails again once condition 3 is added with only empty
    // places, and the warning names that condition by number and text.
    QVERIFY(!dialog.Confirm());
    dialog.SetButton(twoConditions());
    QVERIFY(dialog.Confirm());
    dialog.SetConditionEditor([](const QString &) { return std::optional<QString>(QStringLiteral("[b] = 1")); });
    dialog.Add();
    QVERIFY(!dialog.Confirm());
    QCOMPARE(ui.transcript(),
             (QStringList{warning(QStringLiteral("Non è stata specificata nessuna condizione.")),
                          warning(QStringLiteral("Non è stato specificato il collegamento da eseguire per la "
                                                 "condizione numero 3 ([b] = 1)."))}));
}

void tst_frmCondButton::commandsNeedASelection()
{
    ScriptedUiServices ui;
    ScriptedLinker linker;
    frmCondButton dialog(ui, linker, kTitle, {});
    // With nothing selected, Remove and ChooseLinks each give the same warning once, and the
    // linker is never opened.
    dialog.Remove();
    dialog.ChooseLinks();
    QCOMPARE(ui.transcript(), QStringList(2, warning(QStringLiteral("Nessuna voce selezionata."))));
    QVERIFY(!linker.answered);
}

void tst_frmCondButton::conditionEditorChecks_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("message");
    // A single space counts as no condition. ")[a] > 1(" has as many opening as closing
    // parentheses and is accepted even though the closing one comes first; only "([a] > 1", with
    // one left open, is refused.
    QTest::newRow("blank") << " " << "E' necessario specificare una condizione.";
    QTest::newRow("unbalanced") << "([a] > 1" << "Errore nell'inserimento delle parentesi all'interno della condizione";
    QTest::newRow("balanced but badly ordered") << ")[a] > 1(" << "";
    QTest::newRow("plain") << "[a] > 1" << "";
}

void tst_frmCondButton::conditionEditorChecks()
{
    QFETCH(QString, condition);
    QFETCH(QString, message);
    ScriptedUiServices ui;
    frmCondButtonEdit editor(ui, kTitle, {QStringLiteral("a")});
    editor.SetCondition(condition);
    // Confirm succeeds exactly when the row expects no message, and the transcript then stays
    // empty; otherwise it holds that one warning.
    QCOMPARE(editor.Confirm(), message.isEmpty());
    QCOMPARE(ui.transcript(), message.isEmpty() ? QStringList() : QStringList{warning(message)});
    // Typed characters are filtered: '[' is accepted, while '|' and '"' are refused. '|' is the
    // character that separates conditions in JoinedConditions.
    QVERIFY(editor.Accepts(QLatin1Char('[')) && !editor.Accepts(QLatin1Char('|')) && !editor.Accepts(QLatin1Char('"')));
}

void tst_frmCondButton::firstHoldingConditionIsChosen_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("chosen");
    // The value is given to [a]. With 12 both conditions hold and the first wins, giving 1; with 7
    // only "[a] > 5" holds, giving 2; with 3 none holds. Choose counts from 1 and returns 0 when
    // no condition is chosen.
    QTest::newRow("both hold") << "12" << 1;
    QTest::newRow("second holds") << "7" << 2;
    QTest::newRow("none holds") << "3" << 0;
}

void tst_frmCondButton::firstHoldingConditionIsChosen()
{
    QFETCH(QString, value);
    QFETCH(int, chosen);
    XeEvaluator evaluator;
    // Fill loads variables from "name|value" lines. The final check shows it also sets
    // [TotPunteggio] to 0 when given NoQuestionnaireTotals, and that Evaluate returns 1 for a
    // condition that holds.
    ConditionChooser::Fill(evaluator, {QStringLiteral("a|") + value}, NoQuestionnaireTotals());
    QCOMPARE(ConditionChooser::Choose(twoConditions().Conditions(), evaluator), chosen);
    QCOMPARE(evaluator.Evaluate(QStringLiteral("[TotPunteggio] = 0")), 1);
}

void tst_frmCondButton::unevaluableConditionIsChosenAndLogged()
{
    TestEnvironment env;
    XeEvaluator evaluator;
    ConditionChooser::Fill(evaluator, {QStringLiteral("a|1")}, NoQuestionnaireTotals());
    const QStringList conditions = {QStringLiteral("[a] > 5"), QStringLiteral("[manca] > 1"), QStringLiteral("[a] = 1")};
    // With [a] = 1 the first condition fails. "[manca] > 1" names a variable Fill never set, and
    // Choose picks it (2) instead of going on to "[a] = 1", writing the condition's text to the
    // log.
    QCOMPARE(ConditionChooser::Choose(conditions, evaluator), 2);
    QVERIFY2(env.readLog().contains(QStringLiteral("[manca] > 1")), qPrintable(env.readLog()));
    // When the first condition is empty, Choose returns 0 even though the second one holds.
    QCOMPARE(ConditionChooser::Choose({QString(), QStringLiteral("[a] = 1")}, evaluator), 0);
}

QTEST_MAIN(tst_frmCondButton)
#include "tst_frmCondButton.moc"
