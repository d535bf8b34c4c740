#pragma once
// A small document, a navigator and a linker joined as the program joins
// them, with a stage and a sound control that record what they are asked.

#include "INavigatorStage.h"
#include "RecordingSound.h"
#include "XeDocumentController.h"
#include "classLinker.h"
#include "classNavigator.h"
#include "links/DocumentLinkHost.h"
#include "ui/ScriptedUiServices.h"

#include <QSet>
#include <QStringList>

class RecordingStage : public INavigatorStage
{
public:
    bool reader = false;
    QSet<int> windows;        // ids of the current node's windows
    QSet<int> visible;
    QStringList log;
    bool saveAnswer = true;
    bool clickComes = true;   // what WaitForClick reports
    std::function<bool(const QString &, int, bool)> openDoc;

    bool ReaderMode() const override { return reader; }
    QStringList OpenLinkWindowIds() const override
    {
        QStringList ids;
        for (int id : visible)
            ids << QString::number(id);
        return ids;
    }
    void ShowNode(int node) override { visible.clear(); log << QStringLiteral("node %1").arg(node); }
    bool HasWindow(int id) const override { return windows.contains(id); }
    bool ShowWindow(int id) override
    {
        if (!windows.contains(id))
            return false;
        visible.insert(id);
        log << QStringLiteral("show %1").arg(id);
        return true;
    }
    bool HideWindow(int id) override
    {
        log << QStringLiteral("hide %1").arg(id);
        return visible.remove(id);
    }
    bool WindowVisible(int id) const override { return visible.contains(id); }
    bool AskSaveWindows() override { return saveAnswer; }
    bool AskSaveDocument() override { log << QStringLiteral("save"); return saveAnswer; }
    bool OpenDoc(const QString &path, int node, bool storeNode) override
    {
        log << QStringLiteral("open %1 %2").arg(path).arg(node);
        return openDoc && openDoc(path, node, storeNode);
    }
    void ShowDelayTimer(int seconds, int style) override { log << QStringLiteral("timer %1 %2").arg(seconds).arg(style); }
    void CloseDelayTimer() override { timerClosed++; }
    bool WaitForClick() override
    {
        log << QStringLiteral("wait click");
        return clickComes;
    }
    int timerClosed = 0;
};

struct LinkRun
{
    ScriptedUiServices ui;
    XeDocumentController document;
    classNavigator navigator{document};
    classLinker linker;
    RecordingStage stage;
    RecordingSound sound;
    DocumentLinkHost host{document};

    // `nodes` nodes in a document named `path` (folder/name.dmt).
    explicit LinkRun(int nodes, const QString &path = QStringLiteral("/docs/a.dmt"))
    {
        load(nodes, path);
        navigator.SetUi(&ui, QStringLiteral("Nodeweave"));
        navigator.SetStage(&stage);
        navigator.SetSound(&sound);
        navigator.SetStartLinks([this] { linker.RunStartLinks(); });
        classLinker::Services s;
        s.ui = &ui;
        s.title = QStringLiteral("Nodeweave");
        s.navigator = &navigator;
        s.document = &document;
        s.stage = &stage;
        s.host = &host;
        s.sound = &sound;
        linker.SetServices(s);
        // Another document opens as the document lifecycle does it.
        stage.openDoc = [this](const QString &p, int node, bool store) {
            load(document.Model().NodeCount(), p);
            navigator.Initialize();
            return navigator.JumpToNode(node, store, true);
        };
    }

    void load(int nodes, const QString &path)
    {
        document.Reset([&](XeDocument &d) {
            for (int i = 0; i < nodes; ++i)
                d.AddNode();
            d.SetFileName(path);
        });
    }

    XeNode &node(int n) { return *document.Model().Nodes(n); }

    void run(std::initializer_list<XeLink> links)
    {
        XeLinkSet set;
        for (const XeLink &link : links)
            set.Add(link);
        linker.SetLinks(set);
        linker.ExecuteLink();
    }
    bool jump(int n, bool store = true)
    {
        return navigator.JumpToNode(n, store, false);
    }
};
