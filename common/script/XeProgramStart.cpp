/*
 * Picks the UI services for a run and, when a script file is given, loads its steps and plays them
 * through the runner it owns, which is built over the scripted services. Calls go in this order:
 * loadScript, ui for the program's context, attach, then runSteps once the main window shows.
 * Without a script file, loadScript, attach and runSteps do nothing and ui gives the Qt services.
 */
#include "XeProgramStart.h"

#include "XeProgramContext.h"

#include <cstdio>

XeProgramStart::XeProgramStart(QString programName, QString scriptFile)
    : mProgram(std::move(programName)),
      mScriptFile(std::move(scriptFile)),
      mScriptedUi([](const QString &line) {
          // Each transcript line is flushed at once, so a reader of stdout sees it immediately.
          std::fputs(line.toUtf8().constData(), stdout);
          std::fputc('\n', stdout);
          std::fflush(stdout);
      }),
      mRunner(mScriptedUi)
{
}

bool XeProgramStart::loadScript()
{
    if (!scripted())
        return true;
    QString error;
    if (XeScript::load(mScriptFile, &mSteps, &error))
        return true;
    std::fprintf(stderr, "%s: script %s: %s\n", qPrintable(mProgram), qPrintable(mScriptFile), qPrintable(error));
    return false;
}

UiServices &XeProgramStart::ui()
{
    return scripted() ? static_cast<UiServices &>(mScriptedUi) : mQtUi;
}

void XeProgramStart::attach(XeProgramContext &context, std::function<void()> quit)
{
    if (!scripted())
        return;
    mRunner.setSteps(mSteps);
    mRunner.setQuitHandler(std::move(quit));
    // The connection has no context object and lasts as long as mRunner; context is held by
    // reference and must outlive this object.
    QObject::connect(&mRunner, &XeScriptRunner::finished, [&context] {
        if (!context.ended)
            context.endProgram();
    });
}

void XeProgramStart::runSteps()
{
    if (scripted())
        mRunner.start();
}
