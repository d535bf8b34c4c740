/*
 * Fill resets the evaluator and loads it before Choose reads it; Choose returns the number, from
 * 1, of the first condition that does not evaluate false.
 */
#include "ConditionChooser.h"

#include "XeEvaluator.h"
#include "XeUtility.h"

namespace ConditionChooser {

void Fill(XeEvaluator &evaluator, const QStringList &variables, const IQuestionnaireTotals &totals)
{
    // Cleared first, so no value from an earlier fill lingers.
    evaluator.Clear();
    for (const QString &entry : variables) {
        // Field 0 is the name and field 1 the value; a missing value reads as "".
        const QStringList fields = entry.split(XeUtility::Separator());
        if (!fields.value(0).isEmpty())
            evaluator.SetValue(fields.value(0), fields.value(1));
    }
    evaluator.SetValue(QStringLiteral("TotRispGiuste"), totals.RightAnswers());
    evaluator.SetValue(QStringLiteral("TotRispSbagliate"), totals.WrongAnswers());
    evaluator.SetValue(QStringLiteral("TotPunteggio"), totals.Score());
}

int Choose(const QStringList &conditions, const XeEvaluator &evaluator)
{
    for (int i = 0; i < conditions.size(); ++i) {
        const QString &condition = conditions.at(i);
        if (condition.isEmpty())
            return 0;
        const int result = evaluator.Evaluate(condition);
        if (result == XeEvaluator::kCannot)
            XeUtility::Log(QStringLiteral("Tasto condizione: condizione non valutabile, eseguita come vera: %1 (%2)")
                               .arg(condition, evaluator.LastError()));
        // A kCannot result also falls through here, which is how such a condition runs as true.
        if (result != XeEvaluator::kFalse)
            return i + 1;
    }
    return 0;
}

} // namespace ConditionChooser
