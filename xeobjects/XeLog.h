#pragma once
// "XeError.log": start-up steps and caught failures, one line each, so that
// a user's report can say how far a program got and what went wrong.

#include <QString>

namespace XeLog {

QString filePath();
// Appends one line; a step is a milestone, anything else a failure.
// Never fails loudly: a log that cannot be written is skipped.
void write(const QString &text, bool isStep = false);
// Starts a fresh log.
void clear();

} // namespace XeLog
