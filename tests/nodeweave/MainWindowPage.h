#pragma once
// The real main window with its page, on scripted UI services, for tests
// that work the page through menus, the mouse and keys as a --script run
// would: run() fails the test on a step a user could not take.

#include "NwContext.h"
#include "TestEnvironment.h"
#include "classAppEnvirom.h"
#include "frmMain.h"
#include "script/XeScriptRunner.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>
#include <QTest>

#include <memory>

struct MainWindowPage
{
    TestEnvironment env;
    ScriptedUiServices ui;
    NwContext ctx{ui};
    std::unique_ptr<frmMain> main;
    XeScriptRunner runner{ui};

    MainWindowPage()
    {
        ctx.endProgram = [] {};
        ctx.settings.setIniFile(QStringLiteral("arvendo60.ini"));
        ctx.settings.setIniSection(QStringLiteral("Nodeweave"));
        main = std::make_unique<frmMain>(ctx);
        main->loadBuilder();
        main->SetFullMenu(true);
        main->resize(900, 700);
        main->show();
        QApplication::setActiveWindow(main.get());
    }

    void run(const QStringList &lines)
    {
        for (const XeScriptStep &step : XeScript::parse(lines.join(QLatin1Char('\n')))) {
            const qsizetype before = ui.transcript().size();
            runner.runStep(step);
            const QStringList written = ui.transcript().mid(before).filter(QStringLiteral("STEP "));
            QVERIFY2(written.size() == 1 && written.first().endsWith(QStringLiteral(" ok")),
                     qPrintable(step.verb + QLatin1Char(' ') + step.text + QStringLiteral(": ") + written.join(QLatin1Char('|'))));
        }
    }
};
