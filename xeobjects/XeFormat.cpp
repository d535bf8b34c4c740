/*
 * Formats numbers and dates from pattern strings with Italian separators and names. number finds
 * the placeholder run, works out minimum and maximum digits from it, rounds half to even and
 * builds the text. dateTime splits the pattern into letter runs and literals with tokenize, turns
 * "m" runs into minutes where they sit next to hours or seconds, and then renders each token.
 */
#include "XeFormat.h"

#include "XeNumber.h"

#include <QStringList>

#include <cmath>

namespace {

const QChar kThousands = QLatin1Char('.');
const QChar kDecimal = QLatin1Char(',');

bool isPlaceholder(QChar c)
{
    return c == QLatin1Char('0') || c == QLatin1Char('#');
}

// A separator goes before each digit that has a multiple of three digits after it: "1234567"
// becomes "1.234.567".
QString groupThousands(const QString &digits)
{
    QString grouped;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            grouped.append(kThousands);
        grouped.append(digits[i]);
    }
    return grouped;
}

} // namespace

QString XeFormat::number(double value, const QString &pattern)
{
    // The numeric part is the run from the first to the last placeholder.
    int first = -1, last = -1;
    for (int i = 0; i < pattern.size(); ++i) {
        if (isPlaceholder(pattern[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    // A pattern with no '0' or '#' comes back unchanged, whatever the value.
    if (first < 0)
        return pattern;
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    // Only a '.' between placeholders splits whole from decimals; any other '.' belongs to the
    // prefix or suffix and is copied.
    const int dot = int(body.indexOf(QLatin1Char('.')));
    const QString wholePattern = dot < 0 ? body : body.left(dot);
    const QString fractionPattern = dot < 0 ? QString() : body.mid(dot + 1);

    const bool grouping = wholePattern.contains(QLatin1Char(','));
    QString wholePlaces = wholePattern;
    wholePlaces.remove(QLatin1Char(','));
    const int firstZero = int(wholePlaces.indexOf(QLatin1Char('0')));
    // The number of whole places from the first '0' on. In "##,##0" the places are "####0", so the
    // first '0' is at index 4 and minWhole is 1.
    const int minWhole = firstZero < 0 ? 0 : int(wholePlaces.size()) - firstZero;
    const int maxDecimals = int(fractionPattern.count(QLatin1Char('0')) + fractionPattern.count(QLatin1Char('#')));
    // Decimals up to the last '0' are always kept. "0.0#" keeps 1 and allows 2.
    const int minDecimals = int(fractionPattern.lastIndexOf(QLatin1Char('0'))) + 1;

    // The sign is handled apart, so rounding acts on the magnitude. Example with "##,##0.###" and
    // 1234.5678: 3 decimals give "1234.568", grouped as "1.234", so the result is "1.234,568".
    const double rounded = XeNumber::roundHalfEven(std::abs(value), maxDecimals);
    QString digits = QString::number(rounded, 'f', maxDecimals);
    QString whole = digits.section(QLatin1Char('.'), 0, 0);
    QString fraction = maxDecimals > 0 ? digits.section(QLatin1Char('.'), 1, 1) : QString();
    while (fraction.size() > minDecimals && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    // With no '0' in the whole part, a zero whole part is dropped. For example "#.##" formats 0.5
    // as ",5".
    if (whole == QLatin1String("0") && minWhole == 0)
        whole.clear();
    while (whole.size() < minWhole)
        whole.prepend(QLatin1Char('0'));
    if (grouping)
        whole = groupThousands(whole);

    QString text = whole;
    if (!fraction.isEmpty())
        text += kDecimal + fraction;
    else if (whole.isEmpty())
        text = QStringLiteral("0");
    // A value that rounds to zero gets no minus. -0.001 with "0.00" gives "0,00".
    const bool negative = value < 0 && (rounded != 0.0);
    return prefix + (negative ? QStringLiteral("-") : QString()) + text + suffix;
}

QString XeFormat::monthName(int month)
{
    static const QStringList names = {
        QStringLiteral("gennaio"), QStringLiteral("febbraio"), QStringLiteral("marzo"),
        QStringLiteral("aprile"), QStringLiteral("maggio"), QStringLiteral("giugno"),
        QStringLiteral("luglio"), QStringLiteral("agosto"), QStringLiteral("settembre"),
        QStringLiteral("ottobre"), QStringLiteral("novembre"), QStringLiteral("dicembre")};
    return month >= 1 && month <= 12 ? names[month - 1] : QString();
}

QString XeFormat::weekdayName(int day)
{
    static const QStringList names = {
        QStringLiteral("lunedì"), QStringLiteral("martedì"), QStringLiteral("mercoledì"),
        QStringLiteral("giovedì"), QStringLiteral("venerdì"), QStringLiteral("sabato"),
        QStringLiteral("domenica")};
    return day >= 1 && day <= 7 ? names[day - 1] : QString();
}

namespace {

struct PatternToken
{
    // Letter tokens hold the lowercased letter and its run length. Consecutive literal characters
    // are merged into one token whose letter is null.
    QChar letter;   // 0 for a literal
    int count = 0;
    QString literal;
};

QList<PatternToken> tokenize(const QString &pattern)
{
    static const QString letters = QStringLiteral("dmyhns");
    QList<PatternToken> tokens;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        // Letters are matched case-insensitively, and a run must repeat the same letter. For
        // example "dd-MM" gives d(2), literal "-", m(2).
        if (letters.contains(c)) {
            int j = i;
            while (j < pattern.size() && pattern[j].toLower() == c)
                ++j;
            tokens.append({c, j - i, {}});
            i = j;
        } else {
            if (tokens.isEmpty() || !tokens.last().letter.isNull())
                tokens.append({QChar(), 0, {}});
            tokens.last().literal.append(pattern[i]);
            ++i;
        }
    }
    return tokens;
}

QString pad(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

QString XeFormat::dateTime(const QDateTime &when, const QString &pattern)
{
    QList<PatternToken> tokens = tokenize(pattern);
    // "m" next to an hour or a second is a minute, as in the classic patterns.
    auto neighbour = [&](int from, int step) -> QChar {
        for (int i = from + step; i >= 0 && i < tokens.size(); i += step)
            if (!tokens[i].letter.isNull())
                return tokens[i].letter;
        return QChar();
    };
    for (int i = 0; i < tokens.size(); ++i) {
        PatternToken &t = tokens[i];
        // Only runs of one or two "m" can become minutes. In "hh:mm" the previous letter is 'h',
        // and in "mm:ss" the next is 's', so both become 'n'. Longer "mmm" runs always stay month
        // names.
        if (t.letter == QLatin1Char('m') && t.count <= 2
            && (neighbour(i, -1) == QLatin1Char('h') || neighbour(i, +1) == QLatin1Char('s')))
            t.letter = QLatin1Char('n');
    }

    const QDate d = when.date();
    const QTime tm = when.time();
    QString out;
    for (const PatternToken &t : tokens) {
        switch (t.letter.unicode()) {
        case 'd':
            if (t.count == 1) out += QString::number(d.day());
            else if (t.count == 2) out += pad(d.day(), 2);
            else if (t.count == 3) out += weekdayName(d.dayOfWeek()).left(3);
            else out += weekdayName(d.dayOfWeek());
            break;
        case 'm':
            if (t.count == 1) out += QString::number(d.month());
            else if (t.count == 2) out += pad(d.month(), 2);
            else if (t.count == 3) out += monthName(d.month()).left(3);
            else out += monthName(d.month());
            break;
        case 'y':
            // One or two 'y' give the last two digits, zero-padded (2005 gives "05"); three or
            // more give the full year.
            out += t.count <= 2 ? pad(d.year() % 100, 2) : QString::number(d.year());
            break;
        case 'h':
            out += t.count == 1 ? QString::number(tm.hour()) : pad(tm.hour(), 2);
            break;
        case 'n':
            out += t.count == 1 ? QString::number(tm.minute()) : pad(tm.minute(), 2);
            break;
        case 's':
            out += t.count == 1 ? QString::number(tm.second()) : pad(tm.second(), 2);
            break;
        default:
            out += t.literal;
        }
    }
    return out;
}
