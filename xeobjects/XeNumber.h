#pragma once
// Numbers as the suite's files store them: a blank before a non-negative
// number, "&H" hexadecimal literals, and banker's rounding.

#include <QString>

#include <optional>

namespace XeNumber {

// " 120", "-5", " 1.5": the standard number-to-text form of stored values.
QString toText(double value);
QString toText(qint64 value);
inline QString toText(int value) { return toText(qint64(value)); }

// A whole number literal: blanks around, optional sign, decimal digits, a
// decimal fraction (rounded half to even) or "&H"/"&O" literals with an
// optional trailing "&". nullopt when the text is no such number.
std::optional<qint64> parseInteger(const QString &text);
// A decimal number or "&H" literal; nullopt when not a number.
std::optional<double> parseNumber(const QString &text);
// The leading number of the text, 0 when there is none (blanks skipped).
double leadingValue(const QString &text);

// Rounds half to even, to `decimals` places.
double roundHalfEven(double value, int decimals = 0);

} // namespace XeNumber
