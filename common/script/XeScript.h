#pragma once
// A --script file: one step per line, "#" at the start of a line for a
// comment. Parsing never fails as a whole; an unknown step is kept so that
// the run reports it as failed on its own line and goes on.

#include <QList>
#include <QString>

struct XeScriptStep
{
    int line = 0;    // 1-based line in the file
    QString verb;    // trigger, click, type, check, select, key, answer, wait, expect, quit, mouse
    QString name;    // object name, where the step takes one
    QString text;    // the rest of the line: text, item, keys, answer, milliseconds, on/off
};

namespace XeScript {

QList<XeScriptStep> parse(const QString &source);
// Reads the file (UTF-8); false and a reason when it cannot be read.
bool load(const QString &path, QList<XeScriptStep> *steps, QString *error);
// Whether the verb takes an object name before its text.
bool takesName(const QString &verb);

} // namespace XeScript
