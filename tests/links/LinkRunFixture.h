#pragma once
// A small document, a navigator and a linker joined as the program joins
// them, with a stage and a sound control that record what they are asked.

#include "INavigatorStage.h"
#include "IXeSound.h"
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

class RecordingSound : public IXeSound
{
public:
    QStringList log;
    QString playing22;
    bool nodeOn = true, slideOn = true, trackOn = true, buttonOn = true;

    void Reset() override {}
    void PlayChannel(int channel, const QString &file) override
    {
        log << QStringLiteral("play %1 %2").arg(channel).arg(file);
        if (channel == XeSoundChannel::LinkSound)
            playing22 = file;
    }
    bool IsPlayingChannel(int channel, const QString &file) const override
    {
        return channel == XeSoundChannel::LinkSound && playing22 == file;
    }
    void StopSound(int channel) override
    {
        log << QStringLiteral("stop %1").arg(channel);
        if (channel == XeSoundChannel::LinkSound)
            playing22.clear();
    }
    void StopAllSounds() override {}
    void PauseDirectSound(bool) override {}
    void PlaySlideSound(const QString &, bool, int) override {}
    void PlayButtonSound(const QString &) override {}
    void SetSoundTrack(const XeSoundTrack &) override {}
    XeSoundTrack SoundTrack() const override { return {}; }
    void PlaySoundTrack() override {}
    void PauseSoundTrack(bool paused) override { log << QStringLiteral("pause track %1").arg(paused); }
    bool SoundTrackPlaying() const override { return false; }
    bool NodeSoundsOn() const override { return nodeOn; }
    void SetNodeSoundsOn(bool on) override { nodeOn = on; }
    bool SlideSoundsOn() const override { return slideOn; }
    void SetSlideSoundsOn(bool on) override { slideOn = on; }
    bool SoundTrackOn() const override { return trackOn; }
    void SetSoundTrackOn(bool on) override { trackOn = on; }
    bool ButtonSoundsOn() const override { return buttonOn; }
    void SetButtonSoundsOn(bool on) override { buttonOn = on; }
    void ShowVolume(int x, int y) override { log << QStringLiteral("volume %1 %2").arg(x).arg(y); }
    int Volume() const override { return 100; }
    void SetVolume(int) override {}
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
