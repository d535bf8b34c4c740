#pragma once
// Number and date patterns as the programs show them ("##,##0.###",
// "d mmmm yyyy", "hh:mm dd-mm-yyyy"), always with Italian separators and
// month names, whatever the system locale says.

#include <QDateTime>
#include <QString>

namespace XeFormat {

// '0' a digit always shown (every place from the first '0' on), '#' a digit
// shown when significant, ',' in the whole part groups thousands, '.' marks
// the decimals; other characters are copied. Halves round to even.
QString number(double value, const QString &pattern);

// d dd ddd dddd, m mm mmm mmmm (minutes after an hour or before seconds),
// yy yyyy, h hh, n nn, s ss; anything else is copied.
QString dateTime(const QDateTime &when, const QString &pattern);

QString monthName(int month);   // 1..12: "gennaio"...
QString weekdayName(int day);   // 1 Monday .. 7 Sunday: "lunedì"...

} // namespace XeFormat
