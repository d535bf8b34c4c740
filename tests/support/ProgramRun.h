#pragma once
// One scripted run of a built program of the suite, as a user and its
// sibling programs see it: its own settings, log and runtime folder, the
// script's transcript from stdout, and arvendo-send against it.

#include "TestEnvironment.h"

#include <QProcess>
#include <QStringList>

class ProgramRun
{
public:
    // `program` is the file name in the build's bin folder ("nodeweave").
    ProgramRun(const QString &program, const QString &script, const QStringList &extra = {},
               const QString &platform = QStringLiteral("offscreen"));

    TestEnvironment env;
    QProcess process;
    QString out;

    void start() { process.start(); }
    // Waits for the end; true when the program ended by itself with 0.
    bool finish(int ms = 30000);
    // Reads stdout until `line` shows up.
    bool waitFor(const QString &line, int ms = 15000);
    QStringList lines() const;
    // Log steps in order, without time stamps.
    QStringList steps() const;
    // Sends `command` to "APPLICATION|TOPIC" with arvendo-send: its answer
    // and exit code, "accepted 0".
    QString send(const QString &service, const QString &command);
    // Runs the program under an X server of its own (with-xvfb.sh);
    // false when Xvfb is missing.
    bool useXvfb();
};
