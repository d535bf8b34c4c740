/*
 * Shares the start-up steps of every program. Each step runs inside Step, which turns an exception
 * or a false result into a log line so that the start-up goes on. The start screen takes its
 * title, settings file, section and help page from the context before the splash shows. The main
 * window then appears, the splash hides, and the open-or-choose step runs, all while the context
 * is busy. AskStartChoice afterwards turns the start screen's answer into a new document or an
 * open.
 */
#include "XeStartUp.h"

#include "XeHelp.h"
#include "program/XeProgramContext.h"
#include "XeUtility.h"

#include <QApplication>
#include <QWidget>

#include <exception>

void XeStartUp::Step(const char *name, const std::function<bool()> &body)
{
    bool ok = false;
    try {
        ok = body();
    } catch (const std::exception &e) {
        // The text of std::exception::what() is read as UTF-8.
        XeUtility::Log(QStringLiteral("Main.%1: %2").arg(QLatin1String(name), QString::fromUtf8(e.what())));
        return;
    } catch (...) {
        XeUtility::Log(QStringLiteral("Main.%1: errore imprevisto").arg(QLatin1String(name)));
        return;
    }
    if (!ok)
        XeUtility::Log(QStringLiteral("Main.%1: passo non riuscito").arg(QLatin1String(name)));
}

void XeStartUp::ShowStartScreen(XeProgramContext &context, const QString &title, const QString &helpProgram)
{
    XeStartScreen &screen = *context.startScreen;
    // Example: title "Editor" and release "6.0" give "Editor 6.0".
    screen.SetTitle(title + QLatin1Char(' ') + context.appInfo.ReleaseNum);
    screen.SetIniFile(context.settings.IniFile());
    screen.SetIniSection(context.settings.IniSection());
    screen.SetHelpFile(XeHelp::pagePath(context.settings.InstallPath(), helpProgram, XeHelp::Mode::Contents));
    screen.ShowSplash();
    // Lets the splash paint before start-up goes on without returning to the event loop.
    QApplication::processEvents();
}

void XeStartUp::ShowMain(XeProgramContext &context, QWidget *window)
{
    window->show();
    window->activateWindow();
    XeUtility::Log(QStringLiteral("Main.Show"), true);
    // The window gets to paint before the splash hides, so one is on screen until the other is.
    QApplication::processEvents();
    context.startScreen->HideSplash();
}

void XeStartUp::ShowAndOpen(XeProgramContext &context, QWidget *window, const std::function<void()> &shown,
                            const std::function<void()> &open)
{
    // The guard holds the busy state until this function returns, which covers both steps and the
    // shown callback.
    XeBusyGuard busy(context.busy);
    Step("Main.Show", [&] {
        ShowMain(context, window);
        return true;
    });
    // shown may be empty, but open is called without a check, so it must be set.
    if (shown)
        shown();
    Step("OpenOrChoose", [&] {
        open();
        return true;
    });
}

void XeStartUp::AskStartChoice(XeProgramContext &context, QWidget *window, const std::function<void()> &newDocument,
                               const std::function<void(const QString &)> &open)
{
    // Once a script step or the user has ended the program, no choice is shown.
    if (context.ended)
        return;
    context.startScreen->ShowChoice(window);
    XeUtility::Log(QStringLiteral("StartUp.ShowStartUp"), true);
    // The result is read right after ShowChoice returns, so the choice is already made by then.
    const QString result = context.startScreen->Result();
    if (result == XeStartScreen::kNothing)
        return;
    if (result == XeStartScreen::kNewDocument)
        newDocument();
    else if (result == XeStartScreen::kOpenDialog)
        open(QString());
    else
        open(result);
}
