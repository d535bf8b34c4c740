/*
 * Runs a program's start around its command line. preparse and start check the arguments and, for
 * a script run, load the steps. ui then gives out either the Qt services or the scripted ones,
 * whose transcript lines go to stdout through writeLine. prepareScript builds the runner over the
 * scripted services and gives it the loaded steps, so start must have run before it, and runScript
 * starts that runner.
 */
#include "XeProgramShell.h"

#include "program/XeProgramContext.h"
#include "script/XeScriptRunner.h"

#include <cstdio>

namespace {
void writeLine(const QString &line)
{
    // Each line is flushed at once, so whoever reads stdout sees every transcript line as soon as
    // it is recorded.
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace

XeProgramShell::XeProgramShell(XeCommandLine::Program program)
    : mName(program.Name), mCommandLine(std::move(program)), mScriptedUi(writeLine)
{
}

XeProgramShell::~XeProgramShell() = default;

std::optional<int> XeProgramShell::preparse(int argc, char **argv) const
{
    return mCommandLine.Preparse(argc, argv);
}

bool XeProgramShell::start(const QStringList &applicationArguments)
{
    if (!mCommandLine.Parse(applicationArguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(mCommandLine.Error()));
        return false;
    }
    if (!scripted())
        return true;
    QString error;
    if (!XeScript::load(mCommandLine.ScriptFile(), &mSteps, &error)) {
        std::fprintf(stderr, "%s: script %s: %s\n", qPrintable(mName),
                     qPrintable(mCommandLine.ScriptFile()), qPrintable(error));
        return false;
    }
    return true;
}

UiServices &XeProgramShell::ui()
{
    // The choice follows the script file on the parsed command line, so it is only meaningful
    // after start.
    return scripted() ? static_cast<UiServices &>(mScriptedUi) : mQtUi;
}

void XeProgramShell::prepareScript(std::function<void()> quit, std::function<void()> finished)
{
    // A second call replaces the runner, and its connection goes with it.
    mRunner = std::make_unique<XeScriptRunner>(mScriptedUi);
    mRunner->setSteps(mSteps);
    mRunner->setQuitHandler(std::move(quit));
    // With the runner as context, the finished callback is dropped once the runner is destroyed.
    QObject::connect(mRunner.get(), &XeScriptRunner::finished, mRunner.get(), std::move(finished));
}

void XeProgramShell::prepareScript(XeProgramContext &context, std::function<void()> quit)
{
    // context is captured by reference, so it must outlive the runner. The ended check keeps a
    // quit step that already ended the program from being followed by a second end.
    prepareScript(std::move(quit), [&context] {
        if (!context.ended)
            context.endProgram();
    });
}

void XeProgramShell::runScript()
{
    // Without prepareScript there is no runner, and the call does nothing.
    if (mRunner)
        mRunner->start();
}
