#pragma once
// The real main window with its page, in this test's own environment, and
// script steps run on it as a --script run runs them: a step a user could
// not take fails the test.

#include "NwContext.h"
#include "TestEnvironment.h"
#include "classAppEnvirom.h"
#include "frmMain.h"
#include "script/XeScriptRunner.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>

struct MainWindowRun
{
    TestEnvironment env;
    ScriptedUiServices ui;
    NwContext ctx{ui};
    std::unique_ptr<frmMain> main;
    XeScriptRunner runner{ui};
    qsizetype mark = 0;   // the transcript's length when the test's node was shown

    MainWindowRun()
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

    // A picture of one colour in the document's folder "Corso".
    QString picture(const QString &name, const QSize &size, const QColor &colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = env.path(QStringLiteral("Corso/") + name);
        image.save(path);
        return path;
    }

    void run(const QStringList &lines)
    {
        for (const XeScriptStep &step : XeScript::parse(lines.join(QLatin1Char('\n')))) {
            const qsizetype before = ui.transcript().size();
            runner.runStep(step);
            // A step run while this one waits (a pause) writes its line too.
            const QStringList written = ui.transcript().mid(before).filter(QStringLiteral("STEP "));
            QVERIFY2(!written.isEmpty() && written.filter(QStringLiteral(" ok")).size() == written.size(),
                     qPrintable(step.verb + QLatin1Char(' ') + step.text + QStringLiteral(": ") + written.join(QLatin1Char('|'))));
        }
    }
};
