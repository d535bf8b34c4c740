#pragma once
// The pieces every program's start-up shares: a step that cannot stop the
// start (a failure is logged under the step's name and the next step runs),
// and the start screen set up from the program's settings.

#include <QString>

#include <functional>

class QWidget;
class XeProgramContext;

class XeStartUp
{
public:
    // Runs `body`; an exception or a false result is logged as
    // "Main.<name>: ...", never passed on.
    static void Step(const char *name, const std::function<bool()> &body);
    // Titles the start screen "<title> <release>", gives it the settings
    // file, section and help page of the program (`helpProgram`, XeHelp)
    // and shows the splash.
    static void ShowStartScreen(XeProgramContext &context, const QString &title, const QString &helpProgram);
    // Shows the main window in front, lets it paint, logs "Main.Show" and
    // hides the splash.
    static void ShowMain(XeProgramContext &context, QWidget *window);
    // The last steps of every start-up, with the program busy: the main
    // window shows ("Main.Show"), `shown` runs (scripted runs start there),
    // then `open` opens the file of the command line or asks the start
    // screen ("OpenOrChoose").
    static void ShowAndOpen(XeProgramContext &context, QWidget *window, const std::function<void()> &shown,
                            const std::function<void()> &open);
    // The start choice over `window`, then what it chose: a new document,
    // or opening a path ("" for the open dialog). Nothing once the program ended.
    static void AskStartChoice(XeProgramContext &context, QWidget *window, const std::function<void()> &newDocument,
                               const std::function<void(const QString &)> &open);
};
