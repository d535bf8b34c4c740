// Conditions of conditional buttons: comparisons of numbers and texts,
// AND/OR/NOT with brackets, unknown names and malformed text.

#include "TestEnvironment.h"
#include "XeEvaluator.h"

#include <QTest>

class tst_XeEvaluator : public QObject
{
    Q_OBJECT
private slots:
    void evaluate_data();
    void evaluate();
    void namesAndOperators();
    void deepNestingIsRefusedNotFollowed();

private:
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_XeEvaluator::evaluate_data()
{
    QTest::addColumn<QString>("condition");
    QTest::addColumn<int>("result");

    // Values: Punti 12, Nome "Mario", Vuota "", Media "7,5", TotPunteggio 3.
    const QList<std::pair<const char *, int>> cases = {
        {"[Punti] > 10", 1},
        {"[Punti] > 12", 0},
        {"[Punti] >= 12", 1},
        {"[Punti] <= 11", 0},
        {"[Punti] <> 12", 0},
        {"[Punti] = 12,0", 1},
        {"[Punti] < 9", 0},
        {"punti > 5", 1},                        // a bare word naming a variable
        {"[PUNTI] = 12", 1},                     // names without case
        {"[Punti] > 9", 1},                      // numbers, not texts ("12" < "9")
        {"[Media] > 7", 1},                      // a decimal comma in a value
        {"[Media] = 7.5", 1},
        {"[Nome] = Mario", 1},
        {"[Nome] = mario", 1},                   // texts without case
        {"[Nome] <> Luigi", 1},
        {"[Nome] > 12", 1},                      // text against number: compared as text
        {"[Vuota] = 0", 0},
        {"[Punti] > 10 AND [Nome] = Mario", 1},
        {"[Punti] > 10 and [Nome] = Luigi", 0},
        {"[Punti] > 20 OR [Nome] = Mario", 1},
        {"NOT [Punti] > 20", 1},
        {"NOT ([Punti] > 5 AND [TotPunteggio] = 3)", 0},
        {"[Punti] > 20 OR [Punti] > 5 AND [Nome] = Luigi", 0},   // AND binds tighter
        {"([Punti] > 20 OR [Punti] > 5) AND [Nome] = Mario", 1},
        {"[TotPunteggio]", 1},                   // a number alone: not zero
        {"0", 0},
        {"-3 < 0", 1},
        {"", -1},
        {"   ", -1},
        {"[Sconosciuta] = 1", -1},
        {"[Punti] >", -1},
        {"[Punti] = 12 AND", -1},
        {"([Punti] = 12", -1},
        {"[Punti] = 12)", -1},
        {")(", -1},
        {"[Punti", -1},
        {"[Nome]", -1},                          // a text alone is no condition
        {"[Punti] = = 12", -1},
        {"[Punti] + 1 = 13", -1},                // no arithmetic
        {"[Punti] == 12", -1},
    };
    for (const auto &[text, result] : cases)
        QTest::newRow(*text ? text : "(empty)") << QString::fromUtf8(text) << result;
}

void tst_XeEvaluator::evaluate()
{
    QFETCH(QString, condition);
    QFETCH(int, result);
    XeEvaluator e;
    e.SetValue(QStringLiteral("Punti"), QStringLiteral("12"));
    e.SetValue(QStringLiteral("Nome"), QStringLiteral("Mario"));
    e.SetValue(QStringLiteral("Vuota"), QString());
    e.SetValue(QStringLiteral("Media"), QStringLiteral("7,5"));
    e.SetValue(QStringLiteral("TotPunteggio"), 3.0);
    QCOMPARE(e.Evaluate(condition), result);
    QCOMPARE(e.LastError().isEmpty(), result != XeEvaluator::kCannot);
}

void tst_XeEvaluator::namesAndOperators()
{
    XeEvaluator e;
    e.SetValue(QStringLiteral("Nome"), QStringLiteral("a"));
    e.SetValue(QStringLiteral("TotRispGiuste"), 0.0);
    e.SetValue(QStringLiteral("nome"), QStringLiteral("b"));   // replaces, keeps its place
    QCOMPARE(e.VariableNames(), (QStringList{"Nome", "TotRispGiuste"}));
    QCOMPARE(e.Evaluate(QStringLiteral("[Nome] = b")), 1);
    QCOMPARE(XeEvaluator::Reference(QStringLiteral("Nome")), QStringLiteral("[Nome]"));
    // Every listed operator is one a condition can use.
    for (const QString &op : XeEvaluator::Operators()) {
        if (op == QLatin1String("(") || op == QLatin1String(")"))
            continue;
        const QString condition = op == QLatin1String("NOT") ? QStringLiteral("NOT 1 = 2")
                                  : (op == QLatin1String("AND") || op == QLatin1String("OR"))
                                      ? QStringLiteral("1 = 1 %1 2 = 2").arg(op)
                                      : QStringLiteral("1 %1 2").arg(op);
        QVERIFY2(e.Evaluate(condition) != -1, qPrintable(condition + ": " + e.LastError()));
    }
    e.Clear();
    QVERIFY(e.VariableNames().isEmpty());
    QCOMPARE(e.Evaluate(QStringLiteral("[Nome] = b")), -1);
}

void tst_XeEvaluator::deepNestingIsRefusedNotFollowed()
{
    XeEvaluator e;
    const QString deep = QString(100000, QLatin1Char('(')) + QStringLiteral("1 = 1") + QString(100000, QLatin1Char(')'));
    QCOMPARE(e.Evaluate(deep), -1);
    QCOMPARE(e.Evaluate(QString(100000, QLatin1Char(' ')) .replace(QLatin1Char(' '), QStringLiteral("NOT "))
                        + QStringLiteral("1 = 1")), -1);
    const QString fine = QString(20, QLatin1Char('(')) + QStringLiteral("1 = 1") + QString(20, QLatin1Char(')'));
    QCOMPARE(e.Evaluate(fine), 1);
}

QTEST_GUILESS_MAIN(tst_XeEvaluator)
#include "tst_XeEvaluator.moc"
