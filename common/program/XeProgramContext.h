#pragma once
// The program-wide objects every program of the suite has, created once at
// start-up and handed to whoever needs them, so that a test can build its
// own: the UI services, the application information, the settings store,
// the start screen, the busy guard, the channel other programs send
// commands on, and the end of the program. Each program's context derives
// from it and adds its own objects (NwContext: document controller,
// navigator, linker, page state...; SwContext: preferences, find state).

#include "XeAppInfo.h"
#include "XeBusy.h"
#include "XeStartScreen.h"
#include "classAppEnvirom.h"
#include "ipc/XeMessageServer.h"

#include <functional>
#include <memory>

class UiServices;

class XeProgramContext
{
public:
    // `title` names the program in message boxes: "Arvendo Nodeweave";
    // `release` is the program's own ("6.0", Scribewell "3.0").
    XeProgramContext(UiServices &ui, const QString &title, const QString &release = QStringLiteral("6.0"));
    virtual ~XeProgramContext();
    XeProgramContext(const XeProgramContext &) = delete;
    XeProgramContext &operator=(const XeProgramContext &) = delete;

    UiServices &ui;
    XeAppInfo appInfo;
    classAppEnvirom settings;
    std::unique_ptr<XeStartScreen> startScreen;
    // Busy while a command runs: a second one arriving meanwhile is dropped.
    XeBusy busy;

    // Ends the program; tests replace it.
    std::function<void()> endProgram;
    bool ended = false;

    // The title of message boxes.
    QString title() const { return appInfo.Title; }

    // The suite's settings file with this program's own section, named the
    // same way by every program.
    void setUpSettings(const QString &section);
    // Serves the commands other programs send to "application|topic" with
    // `handler`. False, logged, when another running program already
    // serves the name or the channel cannot be opened: the program then
    // runs without it.
    bool listen(const QString &application, const QString &topic, XeMessageServer::Handler handler);
    XeMessageServer *messageServer() const { return mServer.get(); }

private:
    std::unique_ptr<XeMessageServer> mServer;
};
