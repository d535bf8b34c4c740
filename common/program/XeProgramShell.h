#pragma once
// What every program's main does around its own start-up, so that a main
// is a few lines: the command line (--help, --version, --script FILE and
// the program's own arguments), the UI services (the Qt ones, or for a
// script the scripted ones writing the transcript on stdout), and the
// script's steps, started once the main window shows.
//
//     XeProgramShell shell(program);
//     if (const auto exitCode = shell.preparse(argc, argv)) return *exitCode;
//     QApplication app(argc, argv);
//     if (!shell.start(app.arguments())) return 2;
//     ... the program's context over shell.ui(), its start-up with
//     shell.arguments(); prepareScript and runScript when shell.scripted().

#include "cli/XeCommandLine.h"
#include "script/XeScript.h"
#include "ui/QtUiServices.h"
#include "ui/ScriptedUiServices.h"

#include <functional>
#include <memory>
#include <optional>

class XeProgramContext;
class XeScriptRunner;

class XeProgramShell
{
public:
    explicit XeProgramShell(XeCommandLine::Program program);
    ~XeProgramShell();

    // Before the application object: an exit code when the command line
    // only asked for help or the version.
    std::optional<int> preparse(int argc, char **argv) const;
    // After it: reads the command line and the script. False when either is
    // refused; the reason is on stderr and the program ends with code 2.
    bool start(const QStringList &applicationArguments);

    // The program's own arguments: files and its switches.
    const QStringList &arguments() const { return mCommandLine.Arguments(); }
    bool scripted() const { return !mCommandLine.ScriptFile().isEmpty(); }
    UiServices &ui();
    // The scripted services and their transcript (the NODE and CAPTION
    // lines a program adds follow its own signals).
    ScriptedUiServices &transcript() { return mScriptedUi; }

    // A scripted run: what the script's "quit" step does, and what happens
    // once every step has run.
    void prepareScript(std::function<void()> quit, std::function<void()> finished);
    // The usual case: once every step has run, `context` ends the program
    // unless a step already did.
    void prepareScript(XeProgramContext &context, std::function<void()> quit);
    // Starts the steps; call it once the main window shows.
    void runScript();

private:
    QString mName;   // the executable, for messages on stderr
    XeCommandLine mCommandLine;
    QtUiServices mQtUi;
    ScriptedUiServices mScriptedUi;
    QList<XeScriptStep> mSteps;
    std::unique_ptr<XeScriptRunner> mRunner;
};
