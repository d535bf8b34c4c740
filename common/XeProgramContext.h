#pragma once
// What every program creates at start-up and hands to whoever needs it:
// the UI services, the application information, the settings store, the
// start screen, the busy guard and the way to end. A program's own context
// derives from it and adds its own objects; tests build their own.

#include "XeAppInfo.h"
#include "XeBusy.h"
#include "XeStartScreen.h"
#include "classAppEnvirom.h"

#include <functional>
#include <memory>

class UiServices;

class XeProgramContext
{
public:
    // `title` "Arvendo Nodeweave", `release` "6.0"; the company is the suite's.
    XeProgramContext(UiServices &ui, const QString &title, const QString &release);
    XeProgramContext(const XeProgramContext &) = delete;
    XeProgramContext &operator=(const XeProgramContext &) = delete;
    virtual ~XeProgramContext() = default;

    UiServices &ui;
    XeAppInfo appInfo;
    classAppEnvirom settings;
    std::unique_ptr<XeStartScreen> startScreen;
    XeBusy busy;

    // Ends the program: leaves the event loop. Tests replace it.
    std::function<void()> endProgram;
    bool ended = false;

    // The program's title, as message boxes show it.
    QString title() const { return appInfo.Title; }
};
