#pragma once
// Runs a --script file inside a live program. Each step runs from the event
// loop when the program is idle; the next step is scheduled before the
// current one runs, so a step that opens a modal dialog is followed by the
// next step inside that dialog's own loop.
//
// Names are looked up in the active modal dialog first, then in every
// top-level window. trigger and click refuse what a user could not reach.

#include "XeScript.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAction;
class QMenu;
class QWidget;
class ScriptedUiServices;

class XeScriptRunner : public QObject
{
    Q_OBJECT
public:
    explicit XeScriptRunner(ScriptedUiServices &ui, QObject *parent = nullptr);

    void setSteps(QList<XeScriptStep> steps) { mSteps = std::move(steps); mNext = 0; }
    // "quit": the program ends as the user would end it.
    void setQuitHandler(std::function<void()> handler) { mQuit = std::move(handler); }
    // Pause between steps, so that what a step started can settle.
    void setStepInterval(int ms) { mInterval = ms; }

    void start();

    // Runs one step now and writes its STEP line; for tests and the loop.
    void runStep(const XeScriptStep &step);
    // nullopt when the step ran, else why it failed.
    std::optional<QString> execute(const XeScriptStep &step);

    static QObject *findObject(const QString &name);
    // The text a widget shows: a line or text editor's, a label's, a
    // button's; for another widget, that of the first text editor inside.
    static std::optional<QString> shownText(const QString &name);
    // How long "expect" waits for its text.
    static constexpr int ExpectTimeoutMs = 30000;
    // Whether a user could reach the action: visible and enabled, and so is
    // every menu or tool bar leading to it. `why` says what stops it.
    static bool reachable(QAction *action, QString *why);

signals:
    void finished();

private:
    void runNext();
    // "expect NAME TEXT": true once settled (passed or timed out).
    bool expect(const XeScriptStep &step);
    void schedule(int delayMs);
    // Why a step that may open a modal dialog cannot run; checked before
    // its STEP line is written.
    static std::optional<QString> refusal(const XeScriptStep &step);
    std::optional<QString> mouse(const XeScriptStep &step);

    ScriptedUiServices &mUi;
    QList<XeScriptStep> mSteps;
    qsizetype mNext = 0;
    int mRunning = 0;
    int mInterval = 10;
    bool mFinishedSent = false;
    std::function<void()> mQuit;
    QElapsedTimer mExpecting;  // since the expect step under way began
    QPointer<QWidget> mGrab;   // the widget that took the last scripted press
};
