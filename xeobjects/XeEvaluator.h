#pragma once
// Evaluates the conditions of conditional buttons over named values: the
// document's variables and the questionnaire's totals. A condition compares
// values and joins comparisons:
//
//   [Punteggio] >= 10 AND ([Nome] = Mario OR NOT [Visitato] = 1)
//
// Variables are written between square brackets (a bare word naming a known
// variable is read as that variable too); other bare words and numbers are
// constants, numbers with a decimal comma or point. Two numbers compare as
// numbers, anything else as text without regard to case. The result is 1
// (holds), 0 (does not hold) or -1 (cannot be evaluated: a malformed text,
// an unknown variable). No input makes it fail in any other way.

#include <QHash>
#include <QString>
#include <QStringList>

class XeEvaluator
{
public:
    static constexpr int kTrue = 1;
    static constexpr int kFalse = 0;
    static constexpr int kCannot = -1;

    void Clear();
    // Adds the value or replaces it; names compare without case.
    void SetValue(const QString &name, const QString &value);
    void SetValue(const QString &name, double value);
    // The names in the order they were first set.
    QStringList VariableNames() const { return mNames; }
    // How a variable is written in a condition: "[name]".
    static QString Reference(const QString &name);
    // The operators a condition may use, as the condition editor lists them.
    static QStringList Operators();

    int Evaluate(const QString &condition) const;
    // Why the last evaluation gave -1; empty after one that worked.
    QString LastError() const { return mError; }

private:
    QHash<QString, QString> mValues;   // by lower-case name
    QStringList mNames;
    mutable QString mError;
};
