/*
 * Helpers for the UI service interface. They split a bar-separated filter string into description
 * and pattern pairs, and map message icons and answers to fixed names, with a case-insensitive
 * lookup from an answer name back to its value.
 */
#include "UiServices.h"

#include "XeUtility.h"

QList<FileFilter> parseFileFilters(const QString &barSeparated)
{
    QList<FileFilter> filters;
    // Tokens are read in pairs from index 1: the description at i and the patterns at i+1. The
    // loop stops only when both tokens are empty, so a pair with just one part is still kept.
    for (int i = 1;; i += 2) {
        const QString description = XeUtility::GetToken(barSeparated, i);
        const QString patterns = XeUtility::GetToken(barSeparated, i + 1);
        if (description.isEmpty() && patterns.isEmpty())
            break;
        filters.append({description, patterns});
    }
    return filters;
}

QString iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QStringLiteral("information");
    case MessageIcon::Warning: return QStringLiteral("warning");
    case MessageIcon::Error: return QStringLiteral("error");
    case MessageIcon::Question: return QStringLiteral("question");
    }
    return {};
}

namespace {
const std::pair<Answer, const char *> kAnswerNames[] = {
    {Answer::Ok, "OK"}, {Answer::Cancel, "Cancel"}, {Answer::Yes, "Yes"}, {Answer::No, "No"},
    {Answer::Retry, "Retry"}, {Answer::Abort, "Abort"}, {Answer::Ignore, "Ignore"}};
}

QString answerName(Answer answer)
{
    for (const auto &[value, name] : kAnswerNames)
        if (value == answer)
            return QLatin1String(name);
    return {};
}

// The lookup uses the same table as answerName, so "yes" and "YES" both give Answer::Yes; a name
// not in the table gives nullopt.
std::optional<Answer> answerFromName(const QString &name)
{
    for (const auto &[value, text] : kAnswerNames)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}
