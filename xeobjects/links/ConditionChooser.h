#pragma once
// Chooses which condition of a conditional button runs: the evaluator gets
// the document's variables and the questionnaire totals, and the first
// condition that holds - or cannot be evaluated, which documents rely on
// running too - is chosen. A condition that cannot be evaluated is logged
// with its text, so that the author can find and mend it.

#include <QString>
#include <QStringList>

class XeDocument;

// The questionnaire's totals, as conditions read them.
class IQuestionnaireTotals
{
public:
    virtual ~IQuestionnaireTotals() = default;
    virtual double RightAnswers() const = 0;
    virtual double WrongAnswers() const = 0;
    virtual double Score() const = 0;
};

// Totals while no questionnaire has been answered: all zero.
class NoQuestionnaireTotals : public IQuestionnaireTotals
{
public:
    double RightAnswers() const override { return 0; }
    double WrongAnswers() const override { return 0; }
    double Score() const override { return 0; }
};

class XeEvaluator;

namespace ConditionChooser {

// The evaluator's values: each "name|value" variable entry, then
// TotRispGiuste, TotRispSbagliate and TotPunteggio.
void Fill(XeEvaluator &evaluator, const QStringList &variables, const IQuestionnaireTotals &totals);
// The number (from 1) of the chosen condition, 0 when none; evaluation stops
// at the first empty condition.
int Choose(const QStringList &conditions, const XeEvaluator &evaluator);

} // namespace ConditionChooser
