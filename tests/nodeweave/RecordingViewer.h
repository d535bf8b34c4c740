#pragma once
// A viewer that records what the page hands it, for tests of the node
// display: the settings of the last Load, the calls in order, and a few
// answers a test can choose (the natural size, a failing load, link ids).

#include "INwViewerHost.h"
#include "INwNodeSound.h"
#include "IXeViewer.h"
#include "XeWindow.h"

#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class RecordingViewer : public IXeViewer
{
public:
    explicit RecordingViewer(int kind, QWidget *parent = nullptr) : IXeViewer(parent), mKind(kind) {}

    int Kind() const override { return mKind; }
    bool Load(const XeWindow &window) override
    {
        calls << QStringLiteral("Load");
        loaded = window.Clone(nullptr);
        ++loads;
        if (onLoad)
            onLoad(window);
        if (!loadError.isEmpty())
            emit FileError(loadError);
        return loadResult;
    }
    void Clear() override { calls << QStringLiteral("Clear"); }
    void SetPlayMode(bool play) override { mPlay = play; }
    bool PlayMode() const override { return mPlay; }
    QSize NaturalSize() const override { return natural; }
    void PlayEntrance(const XeFxEffect &effect) override
    {
        calls << QStringLiteral("Entrance %1").arg(effect.Mode);
        show();
    }
    bool HasLinkId(qint16 id) const override { return !missingIds.contains(id); }
    void MergeLinkIds(const QList<qint16> &ids) override { merged = ids; }
    void PlayMedia() override { calls << QStringLiteral("PlayMedia"); }
    void StopMedia() override { calls << QStringLiteral("StopMedia"); }
    void ToggleMedia() override { calls << QStringLiteral("ToggleMedia"); }
    void EnterPressed() override { calls << QStringLiteral("EnterPressed"); }

    QStringList calls;
    std::unique_ptr<XeWindow> loaded;
    int loads = 0;
    QSize natural;
    bool loadResult = true;
    QString loadError;                 // emitted as FileError during Load
    QSet<qint16> missingIds;
    QList<qint16> merged;
    std::function<void(const XeWindow &)> onLoad;

private:
    int mKind;
    bool mPlay = false;
};

// The page of a test: recording viewers, the border, and which kinds have
// no viewer.
class RecordingHost : public INwViewerHost
{
public:
    IXeViewer *CreateViewer(int kind) override
    {
        if (noViewer.contains(kind))
            return nullptr;
        auto *viewer = new RecordingViewer(kind, &page);
        viewer->hide();
        if (prepare)
            prepare(viewer);
        ++created;
        return viewer;
    }
    bool InternetEngineAvailable() const override { return engine; }
    void SetDocBorderVisible(bool visible) override { border = visible; }
    void ClearSelection() override { ++selectionCleared; }

    QWidget page;
    QSet<int> noViewer{XeWindow::Database};
    bool engine = true;
    bool border = false;
    int created = 0;
    int selectionCleared = 0;
    std::function<void(RecordingViewer *)> prepare;
};

class RecordingSound : public INwNodeSound
{
public:
    void PlayNodeSound(const QString &file) override { calls << QStringLiteral("Play ") + file; }
    void PauseNodeSound() override { calls << QStringLiteral("Pause"); }
    void StopNodeSound() override { calls << QStringLiteral("Stop"); }
    void StopCdAudio() override { calls << QStringLiteral("StopCd"); }
    QStringList calls;
};
