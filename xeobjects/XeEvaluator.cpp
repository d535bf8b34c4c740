/*
 * Evaluates condition text against the named values of an XeEvaluator and gives 1, 0 or -1.
 * `Evaluate` builds a ConditionParser over the text and the value table. The parser pulls tokens
 * one at a time from a Lexer and evaluates while it parses, by recursive descent, with no tree in
 * between. The first failure records its message, and the result becomes -1 with that message kept
 * in the evaluator.
 */
#include "XeEvaluator.h"

#include <optional>

namespace {

// Deeper nesting than any author writes; it keeps the parser's recursion
// bounded for any text a document carries.
constexpr int kMaxDepth = 100;

// Bad marks a character no rule accepts, or a '[' that is never closed; the parser reports it as
// an unexpected symbol.
struct Token
{
    enum Kind { End, Variable, Word, Number, Compare, Open, Close, And, Or, Not, Bad };
    Kind kind = End;
    QString text;
};

struct Value
{
    QString text;
    // Set only when the text reads as a number; comparisons use it when both sides have one.
    std::optional<double> number;
};

std::optional<double> numberOf(const QString &text)
{
    // Spaces are trimmed and a decimal comma becomes a point, so " 2,5 " reads as 2.5; empty text
    // is not a number.
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

class Lexer
{
public:
    // Keeps a reference to the text, so the text must outlive the lexer; the parser in `Evaluate`
    // keeps it alive for the whole parse.
    explicit Lexer(const QString &text) : mText(text) {}

    Token next()
    {
        while (mPos < mText.size() && mText.at(mPos).isSpace())
            ++mPos;
        if (mPos >= mText.size())
            return {Token::End, {}};
        const QChar c = mText.at(mPos);
        if (c == QLatin1Char('(')) {
            ++mPos;
            return {Token::Open, QStringLiteral("(")};
        }
        if (c == QLatin1Char(')')) {
            ++mPos;
            return {Token::Close, QStringLiteral(")")};
        }
        if (c == QLatin1Char('[')) {
            // The name inside the brackets may hold spaces or symbols; a missing ']' ends the text
            // with a Bad token.
            const qsizetype end = mText.indexOf(QLatin1Char(']'), mPos + 1);
            if (end < 0) {
                mPos = mText.size();
                return {Token::Bad, QStringLiteral("[")};
            }
            const QString name = mText.mid(mPos + 1, end - mPos - 1).trimmed();
            mPos = end + 1;
            return {Token::Variable, name};
        }
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=')) {
            QString op(c);
            ++mPos;
            if (mPos < mText.size()) {
                const QChar d = mText.at(mPos);
                // Only "<>", "<=" and ">=" join two characters; "=<" reads as "=" followed by a
                // lone "<", which then fails as an unexpected symbol.
                if ((c == QLatin1Char('<') && (d == QLatin1Char('>') || d == QLatin1Char('=')))
                    || (c == QLatin1Char('>') && d == QLatin1Char('='))) {
                    op += d;
                    ++mPos;
                }
            }
            return {Token::Compare, op};
        }
        // A minus counts as a sign only right before a digit, so "-3" is a number and "- 3" fails
        // on the '-'.
        const bool sign = c == QLatin1Char('-') && mPos + 1 < mText.size() && mText.at(mPos + 1).isDigit();
        if (sign || c.isDigit()) {
            const qsizetype start = mPos++;
            // A comma or point is taken only when a digit follows: "1,5" is one number, while "1,"
            // ends at the "1".
            while (mPos < mText.size()
                   && (mText.at(mPos).isDigit()
                       || ((mText.at(mPos) == QLatin1Char(',') || mText.at(mPos) == QLatin1Char('.'))
                           && mPos + 1 < mText.size() && mText.at(mPos + 1).isDigit())))
                ++mPos;
            if (mPos < mText.size() && isWordChar(mText.at(mPos))) {
                // "3a" is a word, not a number followed by a word.
                while (mPos < mText.size() && isWordChar(mText.at(mPos)))
                    ++mPos;
                return {Token::Word, mText.mid(start, mPos - start)};
            }
            return {Token::Number, mText.mid(start, mPos - start)};
        }
        if (isWordChar(c)) {
            const qsizetype start = mPos;
            while (mPos < mText.size() && isWordChar(mText.at(mPos)))
                ++mPos;
            const QString word = mText.mid(start, mPos - start);
            const QString upper = word.toUpper();
            // Keywords ignore case, so "and", "And" and "AND" all join comparisons; a variable
            // named like a keyword needs brackets.
            if (upper == QLatin1String("AND"))
                return {Token::And, word};
            if (upper == QLatin1String("OR"))
                return {Token::Or, word};
            if (upper == QLatin1String("NOT"))
                return {Token::Not, word};
            return {Token::Word, word};
        }
        ++mPos;
        return {Token::Bad, QString(c)};
    }

private:
    const QString &mText;
    qsizetype mPos = 0;
};

// Recursive descent over: or := and {OR and}; and := not {AND not};
// not := NOT not | comparison; comparison := operand [op operand] | ( or ).
class ConditionParser
{
public:
    ConditionParser(const QString &text, const QHash<QString, QString> &values)
        : mLexer(text), mValues(values)
    {
        advance();
    }

    std::optional<bool> parse()
    {
        // Text that is empty or holds only spaces fails instead of counting as true.
        if (mToken.kind == Token::End)
            return fail(QStringLiteral("condizione vuota"));
        const auto result = parseOr(0);
        // Leftover tokens fail: "1 = 1 2" stops at "2".
        if (result && mToken.kind != Token::End)
            return fail(QStringLiteral("simbolo inatteso: ") + mToken.text);
        return result;
    }

    QString error() const { return mError; }

private:
    void advance() { mToken = mLexer.next(); }

    std::optional<bool> fail(const QString &why)
    {
        // Keeps only the first message, the one nearest the cause, because callers above it fail
        // in turn.
        if (mError.isEmpty())
            mError = why;
        return std::nullopt;
    }

    std::optional<bool> parseOr(int depth)
    {
        // OR binds looser than AND, so "A OR B AND C" is A OR (B AND C). Both sides are always
        // parsed, with no short cut, so errors after a decided result are still reported.
        auto left = parseAnd(depth);
        while (left && mToken.kind == Token::Or) {
            advance();
            const auto right = parseAnd(depth);
            if (!right)
                return right;
            left = *left || *right;
        }
        return left;
    }

    std::optional<bool> parseAnd(int depth)
    {
        auto left = parseNot(depth);
        while (left && mToken.kind == Token::And) {
            advance();
            const auto right = parseNot(depth);
            if (!right)
                return right;
            left = *left && *right;
        }
        return left;
    }

    std::optional<bool> parseNot(int depth)
    {
        // Depth grows only through NOT and parentheses, which are the only recursions, so this
        // bounds the stack for any text.
        if (depth > kMaxDepth)
            return fail(QStringLiteral("troppi livelli di annidamento"));
        if (mToken.kind == Token::Not) {
            advance();
            const auto inner = parseNot(depth + 1);
            if (!inner)
                return inner;
            return !*inner;
        }
        if (mToken.kind == Token::Open) {
            advance();
            const auto inner = parseOr(depth + 1);
            if (!inner)
                return inner;
            if (mToken.kind != Token::Close)
                return fail(QStringLiteral("parentesi non chiusa"));
            advance();
            return inner;
        }
        return parseComparison();
    }

    std::optional<Value> operand()
    {
        const Token t = mToken;
        switch (t.kind) {
        case Token::Variable: {
            // Names are looked up in lower case, matching the keys SetValue stores.
            const auto found = mValues.constFind(t.text.toLower());
            if (found == mValues.constEnd()) {
                fail(QStringLiteral("variabile sconosciuta: ") + t.text);
                return std::nullopt;
            }
            advance();
            return Value{*found, numberOf(*found)};
        }
        case Token::Word: {
            advance();
            // A bare word is a variable when one has that name, otherwise text: Mario stays
            // "Mario".
            const auto found = mValues.constFind(t.text.toLower());
            if (found != mValues.constEnd())
                return Value{*found, numberOf(*found)};
            return Value{t.text, std::nullopt};
        }
        case Token::Number:
            advance();
            return Value{t.text, numberOf(t.text)};
        case Token::End:
            fail(QStringLiteral("condizione incompleta"));
            return std::nullopt;
        default:
            fail(QStringLiteral("simbolo inatteso: ") + t.text);
            return std::nullopt;
        }
    }

    std::optional<bool> parseComparison()
    {
        const auto left = operand();
        if (!left)
            return std::nullopt;
        if (mToken.kind != Token::Compare) {
            // A value alone holds when it is a number other than zero.
            if (!left->number)
                return fail(QStringLiteral("manca il confronto dopo ") + left->text);
            // "5" holds, "0" is false, and a word alone ("Mario") is an error.
            return *left->number != 0;
        }
        const QString op = mToken.text;
        advance();
        const auto right = operand();
        if (!right)
            return std::nullopt;
        int order;
        // Numeric only when both sides are numbers: "10" > "9" holds, whereas "10" against "abc"
        // compares as text.
        if (left->number && right->number)
            order = *left->number < *right->number ? -1 : (*left->number > *right->number ? 1 : 0);
        else
            order = QString::compare(left->text, right->text, Qt::CaseInsensitive);
        if (op == QLatin1String("="))
            return order == 0;
        if (op == QLatin1String("<>"))
            return order != 0;
        if (op == QLatin1String("<"))
            return order < 0;
        if (op == QLatin1String(">"))
            return order > 0;
        if (op == QLatin1String("<="))
            return order <= 0;
        if (op == QLatin1String(">="))
            return order >= 0;
        return fail(QStringLiteral("operatore non valido: ") + op);
    }

    Lexer mLexer;
    const QHash<QString, QString> &mValues;
    Token mToken;
    QString mError;
};

} // namespace

void XeEvaluator::Clear()
{
    mValues.clear();
    mNames.clear();
    mError.clear();
}

void XeEvaluator::SetValue(const QString &name, const QString &value)
{
    // The key is trimmed and lower-cased, so " Punteggio" and "punteggio" are one value; an empty
    // name is ignored.
    const QString key = name.trimmed().toLower();
    if (key.isEmpty())
        return;
    // mNames keeps the spelling used the first time; later replacements change only the value.
    if (!mValues.contains(key))
        mNames << name.trimmed();
    mValues.insert(key, value);
}

void XeEvaluator::SetValue(const QString &name, double value)
{
    // Fifteen significant digits keeps ordinary values short: 0.1 is stored as "0.1" rather than a
    // long expansion.
    SetValue(name, QString::number(value, 'g', 15));
}

QString XeEvaluator::Reference(const QString &name)
{
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QStringList XeEvaluator::Operators()
{
    return {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"), QStringLiteral(">"),
            QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("AND"), QStringLiteral("OR"),
            QStringLiteral("NOT"), QStringLiteral("("), QStringLiteral(")")};
}

int XeEvaluator::Evaluate(const QString &condition) const
{
    ConditionParser parser(condition, mValues);
    const auto result = parser.parse();
    // mError is mutable so the const Evaluate can record the cause, and it is cleared when
    // evaluation succeeds.
    mError = result ? QString() : parser.error();
    if (!result)
        return kCannot;
    return *result ? kTrue : kFalse;
}
