/*
 * Turns script text into steps. Each line is split into a lower-cased verb and then, for verbs
 * that take a name, an object name that ends at the next blank; the rest of the line is the text.
 * load only reads the file and passes its UTF-8 text to parse.
 */
#include "XeScript.h"

#include <QFile>
#include <QStringList>

bool XeScript::takesName(const QString &verb)
{
    // Only these verbs have a name word. For any other verb, including an unknown one, the whole
    // remainder is text.
    static const QStringList named = {QStringLiteral("trigger"), QStringLiteral("click"), QStringLiteral("type"),
                                      QStringLiteral("check"), QStringLiteral("select"),
                                      QStringLiteral("expect")};
    return named.contains(verb);
}

QList<XeScriptStep> XeScript::parse(const QString &source)
{
    QList<XeScriptStep> steps;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        XeScriptStep step;
        // Blank and comment lines are counted too, so a step's line matches its line in the file.
        step.line = i + 1;
        const int verbEnd = trimmed.indexOf(QLatin1Char(' '));
        // Example: "Type nameEdit hello world" gives verb "type", name "nameEdit" and text "hello
        // world"; "wait 500" gives verb "wait" and text "500". Only the verb is lower-cased; the
        // name keeps its case.
        step.verb = (verbEnd < 0 ? trimmed : trimmed.left(verbEnd)).toLower();
        QString rest = verbEnd < 0 ? QString() : trimmed.mid(verbEnd + 1).trimmed();
        if (takesName(step.verb)) {
            const int nameEnd = rest.indexOf(QLatin1Char(' '));
            step.name = nameEnd < 0 ? rest : rest.left(nameEnd);
            rest = nameEnd < 0 ? QString() : rest.mid(nameEnd + 1);
        }
        // Texts keep their inner blanks; only the separator blank goes.
        step.text = rest;
        steps.append(step);
    }
    return steps;
}

bool XeScript::load(const QString &path, QList<XeScriptStep> *steps, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // error may be null, and steps is written only when the file opens.
        if (error)
            *error = file.errorString();
        return false;
    }
    *steps = parse(QString::fromUtf8(file.readAll()));
    return true;
}
