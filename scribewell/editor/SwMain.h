#pragma once
// Scribewell's start-up, step by step. Every step is guarded: a step that
// fails is logged and skipped, and the next one runs.

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class SwContext;
class frmMain;

class SwMain
{
public:
    static inline const QString kSwitch = QStringLiteral("/NodeweaveCall");

    explicit SwMain(SwContext &context);
    ~SwMain();

    // Runs every step; `arguments` are the command line after the program
    // name, without the options the program itself takes.
    void run(const QStringList &arguments);
    // Called once the main window shows, before the start choice: scripted
    // runs start their steps here.
    void setOnMainShown(std::function<void()> callback) { mOnMainShown = std::move(callback); }

    frmMain *mainWindow() const { return mMain.get(); }

    struct CommandLine
    {
        QString path;
        bool calledByNodeweave = false;
    };
    // "/NodeweaveCall PATH" or a path; the path cleaned of its quotes.
    static CommandLine parseCommandLine(const QStringList &arguments);

private:
    void step(const char *name, const std::function<bool()> &body);
    void openOrChoose(const QString &path);

    SwContext &mCtx;
    std::unique_ptr<frmMain> mMain;
    std::function<void()> mOnMainShown;
};
