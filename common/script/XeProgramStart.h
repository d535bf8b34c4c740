#pragma once
// What every program's main does before its own start-up: takes
// "--script FILE" off the command line, chooses the UI services (real
// dialogs, or the scripted ones writing the transcript on stdout), loads
// the script and sets up its runner. A program's main is then:
//
//     XeProgramStart start(QStringLiteral("scribewell"), app.arguments());
//     if (!start.loadScript()) return 2;
//     SwContext context(start.ui());
//     ... start.attach(context, quit); main shown -> start.runSteps();
//
// docs/scripted-runs.md describes the steps.

#include "XeScriptRunner.h"
#include "ui/QtUiServices.h"
#include "ui/ScriptedUiServices.h"

#include <QStringList>

#include <functional>

class XeProgramContext;

class XeProgramStart
{
public:
    // `arguments` as QCoreApplication gives them, the program first.
    XeProgramStart(QString programName, const QStringList &arguments);

    // False (and the reason on stderr) when the script cannot be read.
    bool loadScript();
    bool scripted() const { return !mScriptFile.isEmpty(); }
    UiServices &ui();
    // The command line without the program and without "--script FILE".
    QStringList arguments() const { return mArguments; }

    // "quit" in a script calls `quit` (the program's own way to close);
    // when the steps run out the program ends unless it already did.
    void attach(XeProgramContext &context, std::function<void()> quit);
    // Starts the steps; does nothing in a run without a script.
    void runSteps();

private:
    QString mProgram;
    QString mScriptFile;
    QStringList mArguments;
    QList<XeScriptStep> mSteps;
    QtUiServices mQtUi;
    ScriptedUiServices mScriptedUi;
    XeScriptRunner mRunner;
};
