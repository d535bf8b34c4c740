#pragma once
// Nodeweave's start-up, step by step. Every step is guarded: a step that
// fails is logged and skipped, and the next one runs. The steps a user can
// follow in "XeError.log" are logged under their names.

#include "ipc/XeMessageChannel.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class NwContext;
class frmMain;

class NwMain
{
public:
    static inline const QString kApplication = XeMessageChannel::kNodeweaveApplication;
    static inline const QString kTopic = XeMessageChannel::kNodeweaveTopic;

    explicit NwMain(NwContext &context);
    ~NwMain();

    // Runs every step; `arguments` are the command line after the program
    // name, without the options the program itself takes.
    void run(const QStringList &arguments);
    // Called once the main window shows, before the start choice: scripted
    // runs start their steps here.
    void setOnMainShown(std::function<void()> callback) { mOnMainShown = std::move(callback); }

    frmMain *mainWindow() const { return mMain.get(); }
    // The first argument that is not an option; the CleanCommandLine step
    // cleans it.
    static QString commandLineDocument(const QStringList &arguments);
    // "--reader": the document on the command line opens for reading, in
    // reader mode, as its readers are shown it.
    static bool commandLineForReading(const QStringList &arguments);
    // The imaging control this step registered elsewhere has no place here:
    // logs the outcome, always false.
    static bool CheckImageManVersion(bool starting);

private:
    void step(const char *name, const std::function<bool()> &body);
    void openOrChoose(const QString &document, bool forReading);
    void openDocument(const QString &path);
    void newDocument();

    NwContext &mCtx;
    std::unique_ptr<frmMain> mMain;
    std::function<void()> mOnMainShown;
};
