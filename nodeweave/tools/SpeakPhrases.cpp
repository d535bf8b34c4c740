#include "SpeakPhrases.h"

namespace SpeakPhrases {

QString Prepare(const QString &text)
{
    QString prepared = text;
    prepared.replace(QLatin1String("\r\n"), QLatin1String(" "));
    // Texts written here end their lines with a line feed alone.
    prepared.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return prepared;
}

Phrase Next(const QString &text)
{
    static const QString dropped = QStringLiteral(",;.:()[]<>-\r");
    for (int i = 0; i < text.size(); ++i) {
        if (i == Longest) {
            // Cut at the last blank; the blank starts the next piece.
            const int blank = int(text.lastIndexOf(QLatin1Char(' '), Longest - 1));
            const int cut = blank > 0 ? blank : Longest;
            return {text.left(cut), cut};
        }
        const QChar c = text.at(i);
        if (c == QLatin1Char('!') || c == QLatin1Char('?'))
            return {text.left(i + 1), i + 1};
        if (dropped.contains(c))
            return {text.left(i), i + 1};
    }
    return {text, int(text.size())};
}

} // namespace SpeakPhrases
