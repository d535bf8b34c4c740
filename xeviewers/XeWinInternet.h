#pragma once
// The Internet window viewer (`xewInternet`): a web page, local or remote,
// shown by Qt WebEngine. The engine starts with the first page, so a node
// without Internet windows never pays for it; where the build or the
// machine has no engine, EngineAvailable says so before anything is shown.

#include "XeWinBase.h"

#include <QUrl>

class XeWinInternet : public XeWinBase
{
    Q_OBJECT
public:
    explicit XeWinInternet(QWidget *parent = nullptr);

    int Kind() const override;
    bool Load(const XeWindow &window) override;
    void Clear() override;

    // Whether pages can be shown here: the build has the engine and its
    // helper process is installed.
    static bool EngineAvailable();
    // A window's file as an address: a web address as it is, a file path
    // as a local file.
    static QUrl Address(const QString &fileName);
    QUrl Url() const { return mUrl; }
    // A link sends the window to another address; the next Load of the
    // window shows its own page again. False while no page is shown here.
    bool SetAddress(const QUrl &url);
    // The navigation commands links send (back, forward, refresh, stop, in
    // the order links store them).
    enum Command { Back = 0, Forward = 1, Refresh = 2, Stop = 3 };
    // False for an unknown command or while no page is shown.
    bool DoCommand(int command);
    // The engine's view, once a page was loaded; nullptr before.
    QWidget *Object() const { return mView; }

protected:
    void LayoutContent() override;

private:
    QWidget *mView = nullptr;
    QUrl mUrl;
};
