/*
 * Picks one language's part out of a tagged text and swaps the tag in a language file's name, with
 * any code outside 1..5 read as Italian.
 */
#include "XeLanguage.h"

#include <QRegularExpression>

namespace {
const char *const kTags[XeLanguage::kCount] = {"ITA", "ENG", "FRA", "DEU", "ESP"};
const char *const kNames[XeLanguage::kCount] = {"Italiano", "Inglese", "Francese", "Tedesco", "Spagnolo"};

int effective(int code)
{
    return code >= 1 && code <= XeLanguage::kCount ? code : 1;
}

const QRegularExpression &tagPattern()
{
    // Tags match in any case, so "[eng]" counts as English.
    static const QRegularExpression pattern(QStringLiteral("\\[(ITA|ENG|FRA|DEU|ESP)\\]"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}
} // namespace

bool XeLanguage::SetCountry(int code)
{
    // Code 0 is accepted; the current code returns false since nothing changes.
    if (code < 0 || code > kCount || code == mCountry)
        return false;
    mCountry = code;
    return true;
}

QString XeLanguage::Tag(int code)
{
    return code >= 1 && code <= kCount ? QLatin1String(kTags[code - 1]) : QString();
}

QString XeLanguage::Name(int code)
{
    return code >= 1 && code <= kCount ? QLatin1String(kNames[code - 1]) : QString();
}

QStringList XeLanguage::Names()
{
    QStringList names;
    for (int code = 1; code <= kCount; ++code)
        names << Name(code);
    return names;
}

QString XeLanguage::LocalizedText(const QString &text, int code)
{
    auto it = tagPattern().globalMatch(text);
    // When tags are present, text before the first tag belongs to no language and is dropped:
    // "Hi[ITA]Ciao" gives "Ciao".
    if (!it.hasNext())
        return text;
    const QString wanted = Tag(effective(code));
    QString first;
    bool haveFirst = false;
    while (it.hasNext()) {
        const auto match = it.next();
        const qsizetype start = match.capturedEnd();
        const auto next = tagPattern().match(text, start);
        // A part runs from the end of its tag to the next tag, or to the end of the text.
        const QString part = text.mid(start, next.hasMatch() ? next.capturedStart() - start : -1);
        if (match.captured(1).compare(wanted, Qt::CaseInsensitive) == 0)
            return part;
        if (!haveFirst) {
            first = part;
            haveFirst = true;
        }
    }
    // With no part in the wanted language the first part is used: "[ENG]Welcome[FRA]Bienvenue"
    // gives "Welcome" for German.
    return first;
}

QString XeLanguage::LocalizedFile(const QString &fileName, int code)
{
    QString result = fileName;
    const auto match = tagPattern().match(fileName);
    if (!match.hasMatch())
        return result;
    // Only the first tag is replaced, written in capitals: "prodotti[ita].txt" with code 2 gives
    // "prodotti[ENG].txt".
    return result.replace(match.capturedStart(1), match.capturedLength(1), Tag(effective(code)));
}
