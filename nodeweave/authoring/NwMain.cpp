#include "NwMain.h"

#include "NwCommands.h"
#include "NwContext.h"
#include "XeHelp.h"
#include "XeLog.h"
#include "program/XeStartUp.h"
#include "XeUtility.h"
#include "frmMain.h"
#include "frmBuilder.h"
#include "NwReaderMode.h"

#include <QApplication>

NwMain::NwMain(NwContext &context) : mCtx(context) {}

NwMain::~NwMain() = default;

void NwMain::step(const char *name, const std::function<bool()> &body)
{
    XeStartUp::Step(name, body);
}

QString NwMain::commandLineDocument(const QStringList &arguments)
{
    for (const QString &argument : arguments)
        if (!argument.startsWith(QLatin1String("--")))
            return argument;
    return {};
}

bool NwMain::commandLineForReading(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--reader"));
}

bool NwMain::CheckImageManVersion(bool starting)
{
    // Pictures are read and written by the toolkit's own image readers:
    // there is no imaging control to register or release.
    Q_UNUSED(starting);
    XeUtility::Log(QStringLiteral("CheckImageManVersion: False"), true);
    return false;
}

void NwMain::run(const QStringList &arguments)
{
    QString commandLine;
    bool forReading = false;
    step("CommandLine", [&] {
        commandLine = commandLineDocument(arguments);
        forReading = commandLineForReading(arguments);
        return true;
    });
    step("Log", [&] {
        XeLog::clear();
        return true;
    });
    step("SetAppCode", [&] {
        XeUtility::SetAppCode(XeUtility::Nodeweave);
        return true;
    });
    XeUtility::Log(QStringLiteral("AppName"), true);
    step("CheckImageManVersion", [&] {
        CheckImageManVersion(true);
        return true;
    });
    step("CreateGlobalObjects", [&] {
        // The settings object, language, start screen, the current
        // document and the linker live in the context, made with it; the
        // navigator and the rest join it with the parts that bring them.
        mCtx.PrepareClipboard();
        XeUtility::Log(QStringLiteral("GlobalObject"), true);
        return true;
    });
    step("Application", [&] {
        // The context carries the application info from its creation, so
        // that message titles are right even in a context a test builds.
        XeUtility::Log(QStringLiteral("Application"), true);
        return true;
    });
    step("AppEnvirom", [&] {
        mCtx.setUpSettings(QStringLiteral("Nodeweave"));
        XeUtility::Log(QStringLiteral("AppEnvirom"), true);
        return true;
    });
    step("StartScreen", [&] {
        XeStartUp::ShowStartScreen(mCtx, mCtx.settings.IniSection(), NwCommands::kHelpProgram);
        return true;
    });
    XeUtility::Log(QStringLiteral("StartUp"), true);
    step("Main.Load", [&] {
        mMain = std::make_unique<frmMain>(mCtx);
        XeUtility::Log(QStringLiteral("Main.Load"), true);
        frmMain *window = mMain.get();
        mCtx.listen(kApplication, kTopic, [window](const QString &command) { return window->LinkExecute(command); });
        return true;
    });
    if (!mMain)
        return;
    step("Builder.Load", [&] {
        mMain->loadBuilder();
        XeUtility::Log(QStringLiteral("Builder.Load"), true);
        return true;
    });
    step("SetFullMenu", [&] {
        mMain->SetFullMenu(false);
        return true;
    });
    step("RestoreMainWinPosition", [&] {
        mCtx.settings.RestoreMainWinPosition(mMain.get());
        XeUtility::Log(QStringLiteral("RestoreMainWinPosition"), true);
        return true;
    });
    step("BtnSupply.LoadFromFile", [&] {
        mCtx.btnSupply.LoadFromFile(classButtonSupply::FavouritesToRead(mCtx.settings.InstallPath()));
        XeUtility::Log(QStringLiteral("BtnSupply.LoadFromFile"), true);
        return true;
    });
    step("Pastenode", [&] {
        mMain->setCommandEnabled(QStringLiteral("mnuEditPastenode"), false);
        return true;
    });
    step("CleanCommandLine", [&] {
        commandLine = XeUtility::CleanCommandLine(commandLine);
        return true;
    });
    step("Movers", [&] {
        mCtx.createMovers();
        XeUtility::Log(QStringLiteral("Movers"), true);
        return true;
    });
    XeStartUp::ShowAndOpen(mCtx, mMain.get(), mOnMainShown, [&] { openOrChoose(commandLine, forReading); });
    // The load handler's hourglass ends with the start-up.
    if (mMain)
        mMain->unsetCursor();
}

void NwMain::openOrChoose(const QString &document, bool forReading)
{
    if (!document.isEmpty()) {
        openDocument(document);
        // A document that did not open leaves the author's window, empty.
        if (forReading && mMain && mMain->reader() && mMain->fullMenu())
            mMain->reader()->StartReader();
        return;
    }
    XeStartUp::AskStartChoice(mCtx, mMain.get(), [this] { newDocument(); }, [this](const QString &file) { openDocument(file); });
}

void NwMain::openDocument(const QString &path)
{
    if (mMain)
        mMain->opener().OpenDoc(path, 1, true);
}

void NwMain::newDocument()
{
    if (mMain)
        mMain->opener().NewDoc();
}
