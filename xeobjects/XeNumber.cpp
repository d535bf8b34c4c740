/*
 * Converts numbers to and from the text forms stored in files. Output puts a blank before
 * non-negative values, and whole doubles are written as integers. Input accepts decimals or
 * "&H"/"&O" literals, and parseInteger rounds through roundHalfEven. leadingValue reads only the
 * numeric prefix of a text.
 */
#include "XeNumber.h"

#include <QLocale>

#include <cmath>

QString XeNumber::toText(qint64 value)
{
    const QString digits = QString::number(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString XeNumber::toText(double value)
{
    // Whole values below 1e15 are written without a fraction, so 3.0 becomes " 3". Other values
    // get up to 15 significant digits.
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return toText(qint64(value));
    const QString digits = QString::number(value, 'g', 15);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

double XeNumber::roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double floorPart = std::floor(scaled);
    const double diff = scaled - floorPart;
    double rounded;
    constexpr double epsilon = 1e-9;
    // Only values within 1e-9 of a half are treated as ties: 2.5 gives 2 and 3.5 gives 4. Anything
    // else goes to std::round.
    if (std::abs(diff - 0.5) < epsilon)
        rounded = std::fmod(floorPart, 2.0) == 0.0 ? floorPart : floorPart + 1.0;
    else
        rounded = std::round(scaled);
    return rounded / scale;
}

namespace {

std::optional<qint64> parseRadix(QString body, int base)
{
    if (body.endsWith(QLatin1Char('&')))
        body.chop(1);
    if (body.isEmpty())
        return std::nullopt;
    bool ok = false;
    const quint64 raw = body.toULongLong(&ok, base);
    // Values above 32 bits are rejected. Four hex digits or fewer are read as signed 16-bit, so
    // "&HFFFF" is -1 while "&H10000" is 65536. "&HFFFFFFFF" is -1 as signed 32-bit, and octal
    // always uses the 32-bit rule.
    if (!ok || raw > 0xFFFFFFFFull)
        return std::nullopt;
    // Literals of up to four hex digits are 16-bit, longer ones 32-bit, both signed.
    if (base == 16 && body.size() <= 4)
        return qint64(qint16(quint16(raw)));
    return qint64(qint32(quint32(raw)));
}

std::optional<double> parseDecimal(const QString &text)
{
    bool ok = false;
    // The C locale fixes the decimal separator as a point, whatever the user's locale.
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> XeNumber::parseNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        const auto v = parseRadix(t.mid(2), 16);
        return v ? std::optional<double>(double(*v)) : std::nullopt;
    }
    if (t.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const auto v = parseRadix(t.mid(2), 8);
        return v ? std::optional<double>(double(*v)) : std::nullopt;
    }
    return parseDecimal(t);
}

std::optional<qint64> XeNumber::parseInteger(const QString &text)
{
    const auto value = parseNumber(text);
    if (!value)
        return std::nullopt;
    const double r = roundHalfEven(*value);
    // The bound stays just below the qint64 limit of about 9.22e18, so the cast cannot overflow.
    if (std::abs(r) > 9.2e18)
        return std::nullopt;
    return qint64(r);
}

double XeNumber::leadingValue(const QString &text)
{
    QString digits;
    bool seenDot = false;
    bool seenDigit = false;
    // Blanks are skipped even between digits, so "1 2" reads as 12. A sign counts only before
    // anything else, and a second point ends the number, so "1.2.3" gives 1.2. A lone sign has no
    // digit and gives 0.
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            continue;
        if ((c == QLatin1Char('-') || c == QLatin1Char('+')) && digits.isEmpty()) {
            digits.append(c);
        } else if (c.isDigit()) {
            digits.append(c);
            seenDigit = true;
        } else if (c == QLatin1Char('.') && !seenDot) {
            digits.append(c);
            seenDot = true;
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0;
    return parseDecimal(digits).value_or(0);
}
