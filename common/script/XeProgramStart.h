#pragma once
// What every program's main does before its own start-up, once its
// command line is read (common/cli): chooses the UI services (real dialogs,
// or the scripted ones writing the transcript on stdout), loads the script
// and sets up its runner. A program's main is then:
//
//     XeProgramStart start(QStringLiteral("scribewell"), commandLine.ScriptFile());
//     if (!start.loadScript()) return 2;
//     SwContext context(start.ui());
//     ... start.attach(context, quit); main shown -> start.runSteps();
//
// docs/scripted-runs.md describes the steps.

#include "XeScriptRunner.h"
#include "ui/QtUiServices.h"
#include "ui/ScriptedUiServices.h"

#include <functional>

class XeProgramContext;

class XeProgramStart
{
public:
    // No script file: a normal run with the real dialogs.
    XeProgramStart(QString programName, QString scriptFile);

    // False (and the reason on stderr) when the script cannot be read.
    bool loadScript();
    bool scripted() const { return !mScriptFile.isEmpty(); }
    UiServices &ui();

    // "quit" in a script calls `quit` (the program's own way to close);
    // when the steps run out the program ends unless it already did.
    void attach(XeProgramContext &context, std::function<void()> quit);
    // Starts the steps; does nothing in a run without a script.
    void runSteps();

private:
    QString mProgram;
    QString mScriptFile;
    QList<XeScriptStep> mSteps;
    QtUiServices mQtUi;
    ScriptedUiServices mScriptedUi;
    XeScriptRunner mRunner;
};
