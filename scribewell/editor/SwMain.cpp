/*
 * Runs start-up as named steps through XeStartUp::Step: the log, the program code, the command
 * line, the settings, the start screen, the main window and its position, then showing the window
 * and opening a text. commandLine lives in run and the lambdas capture it by reference, so the
 * path parsed in one step is used when the window is shown. After Main.Load, run stops if no
 * window was made.
 */
#include "SwMain.h"

#include "SwContext.h"
#include "SwDocument.h"
#include "XeHelp.h"
#include "XeLog.h"
#include "program/XeStartUp.h"
#include "XeUtility.h"
#include "frmMain.h"
#include "ipc/XeMessageChannel.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QFileInfo>


SwMain::SwMain(SwContext &context) : mCtx(context) {}

SwMain::~SwMain() = default;

void SwMain::step(const char *name, const std::function<bool()> &body)
{
    XeStartUp::Step(name, body);
}

SwMain::CommandLine SwMain::parseCommandLine(const QStringList &arguments)
{
    CommandLine line;
    QStringList words;
    // Arguments starting with "--" are dropped; the switch counts only as the first word, in any
    // case.
    for (const QString &argument : arguments)
        if (!argument.startsWith(QLatin1String("--")))
            words.append(argument);
    // For example "/nodeweavecall", "Le" and "note.atx" set calledByNodeweave and give "Le
    // note.atx" to CleanCommandLine.
    if (!words.isEmpty() && words.first().compare(kSwitch, Qt::CaseInsensitive) == 0) {
        line.calledByNodeweave = true;
        words.removeFirst();
    }
    // A path with blanks may come as one argument or as several.
    line.path = XeUtility::CleanCommandLine(words.join(QLatin1Char(' ')));
    return line;
}

void SwMain::run(const QStringList &arguments)
{
    CommandLine commandLine;
    step("Log", [&] {
        XeLog::clear();
        return true;
    });
    step("SetAppCode", [&] {
        XeUtility::SetAppCode(XeUtility::Scribewell);
        XeUtility::Log(QStringLiteral("AppName.Definition"), true);
        return true;
    });
    step("CommandLine", [&] {
        commandLine = parseCommandLine(arguments);
        mCtx.calledByNodeweave = commandLine.calledByNodeweave;
        return true;
    });
    step("AppEnvirom", [&] {
        mCtx.setUpSettings(QStringLiteral("Scribewell"));
        XeUtility::Log(QStringLiteral("AppEnvirom"), true);
        return true;
    });
    step("StartScreen", [&] {
        XeStartUp::ShowStartScreen(mCtx, QStringLiteral("Scribewell"), QStringLiteral("Scribewell"));
        return true;
    });
    step("Main.Load", [&] {
        mMain = std::make_unique<frmMain>(mCtx);
        XeUtility::Log(QStringLiteral("Main.Load"), true);
        frmMain *window = mMain.get();
        // Commands that arrive on Scribewell's channel and topic go to the window's LinkExecute,
        // and its result is passed back.
        mCtx.listen(XeMessageChannel::kScribewellApplication, XeMessageChannel::kScribewellTopic,
                    [window](const QString &command) { return window->LinkExecute(command); });
        return true;
    });
    // Main.Load may have failed and been skipped; without a window the later steps have nothing to
    // act on.
    if (!mMain)
        return;
    step("RestoreMainWinPosition", [&] {
        mCtx.settings.RestoreMainWinPosition(mMain.get());
        XeUtility::Log(QStringLiteral("RestoreMainWinPosition"), true);
        return true;
    });
    XeStartUp::ShowAndOpen(mCtx, mMain.get(), mOnMainShown, [&] { openOrChoose(commandLine.path); });
    // Checked after ShowAndOpen, and only while the window exists.
    if (mCtx.calledByNodeweave && mMain)
        mMain->ShowReturnItem(true);
}

void SwMain::openOrChoose(const QString &path)
{
    SwDocument &document = mMain->document();
    // A given path is opened only when it is a file; otherwise an error is shown and no start
    // choice is offered.
    if (!path.isEmpty()) {
        if (QFileInfo(path).isFile())
            document.OpenText(path);
        else
            mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(), path + QStringLiteral("\r\rFile non trovato."));
        return;
    }
    XeStartUp::AskStartChoice(mCtx, mMain.get(), [&] { document.NewText(); }, [&](const QString &file) { document.OpenText(file); });
}
