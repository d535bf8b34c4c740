/*
 * Joins a real document controller, navigator and linker to recording doubles, so a test can run
 * link sets and then read back what was asked of the stage. RecordingStage answers every stage
 * call from plain public fields and appends one text line per request to log, which tests compare
 * against. LinkRun builds its members in declaration order and fills the document. It then hands
 * the same ui, stage and sound to the navigator, and the same objects, bundled as Services, to the
 * linker. Tests set and execute links with run() and move between nodes with jump().
 */
#pragma once
// A small document, a navigator and a linker joined as the program joins
// them, with a stage and a sound control that record what they are asked.

#include "INavigatorStage.h"
#include "RecordingSound.h"
#include "XeDocumentController.h"
#include "XeLanguage.h"
#include "classLinker.h"
#include "classNavigator.h"
#include "links/DocumentLinkHost.h"
#include "ui/ScriptedUiServices.h"

#include <QMap>
#include <QSet>
#include <QStringList>

// Queries read only the public fields, so a test arranges the stage by assigning them before the
// call; the methods that act append a line to log.
class RecordingStage : public INavigatorStage
{
public:
    bool reader = false;
    QSet<int> windows;        // ids of the current node's windows
    // Windows now shown. ShowWindow adds only ids present in windows, and each ShowNode empties
    // the set.
    QSet<int> visible;
    QStringList log;
    // Returned by both AskSaveWindows and AskSaveDocument, but only AskSaveDocument writes "save"
    // to the log.
    bool saveAnswer = true;
    bool clickComes = true;   // what WaitForClick reports
    // LinkRun sets this to reload the document; if it is left empty, OpenDoc still logs the
    // request and returns false.
    std::function<bool(const QString &, int, bool)> openDoc;

    bool ReaderMode() const override { return reader; }
    // The ids come from a QSet, so their order is not fixed; compare them as a set.
    QStringList OpenLinkWindowIds() const override
    {
        QStringList ids;
        for (int id : visible)
            ids << QString::number(id);
        return ids;
    }
    // Entering a node hides every window at once without logging a hide for each one.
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
    // The hide is logged even for a window that was not visible, but the call returns false in
    // that case.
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
    // Closing the timer is counted rather than logged, so tests check timerClosed instead of log.
    void CloseDelayTimer() override { timerClosed++; }
    bool WaitForClick() override
    {
        log << QStringLiteral("wait click");
        return clickComes;
    }
    int timerClosed = 0;

    // --- the windows' own commands
    QMap<int, ImageZoom> images;        // image viewers by window id
    QMap<int, QSet<int>> anchors;       // the anchors of each text window
    // Only a visible window that has a viewer in images reports a zoom; otherwise *zoom is left
    // untouched and the result is false.
    bool ImageZoomState(int id, ImageZoom *zoom) const override
    {
        if (!visible.contains(id) || !images.contains(id))
            return false;
        *zoom = images.value(id);
        return true;
    }
    bool ZoomImage(int id, int levels) override { return did(QStringLiteral("zoom %1 %2").arg(id).arg(levels)); }
    bool ScrollImage(int id, int dx, int dy) override { return did(QStringLiteral("scroll %1 %2 %3").arg(id).arg(dx).arg(dy)); }
    bool ToggleVideo(int id) override { return did(QStringLiteral("toggle video %1").arg(id)); }
    bool StopVideo(int id) override { return did(QStringLiteral("stop video %1").arg(id)); }
    // Every request is logged, but it succeeds only for an anchor number listed for that window in
    // anchors.
    bool ShowTextAnchor(int id, int number) override
    {
        did(QStringLiteral("anchor %1 %2").arg(id).arg(number));
        return anchors.value(id).contains(number);
    }
    bool OpenInWindow(int id, const QUrl &url) override { return did(QStringLiteral("address %1 %2").arg(id).arg(url.toString())); }
    bool WebCommand(int id, int command) override { return did(QStringLiteral("web %1 %2").arg(id).arg(command)); }
    // Logs the text, its position in twips, the font family and size, the set style flags in the
    // fixed order bold, italic, struck, underlined, and then the text and back colour names.
    void ShowTextNote(const QString &text, const NoteStyle &style, const QPoint &twips) override
    {
        const QFont &f = style.font;
        QStringList styles;
        if (f.bold()) styles << QStringLiteral("bold");
        if (f.italic()) styles << QStringLiteral("italic");
        if (f.strikeOut()) styles << QStringLiteral("struck");
        if (f.underline()) styles << QStringLiteral("underlined");
        log << QStringLiteral("note \"%1\" at %2,%3 in %4 %5pt [%6] %7 on %8")
                   .arg(text).arg(twips.x()).arg(twips.y()).arg(f.family()).arg(f.pointSize())
                   .arg(styles.join(QLatin1Char(' ')), style.text.name(), style.back.name());
    }

private:
    // Logs the command and returns true, so each window command routed here succeeds in tests.
    bool did(const QString &what)
    {
        log << what;
        return true;
    }
};

// navigator and host take document in their initializers, so document must stay declared before
// them or they would bind to an unconstructed controller.
struct LinkRun
{
    ScriptedUiServices ui;
    XeDocumentController document;
    classNavigator navigator{document};
    classLinker linker;
    RecordingStage stage;
    RecordingSound sound;
    XeLanguage language;
    DocumentLinkHost host{document};

    // `nodes` nodes in a document named `path` (folder/name.dmt).
    explicit LinkRun(int nodes, const QString &path = QStringLiteral("/docs/a.dmt"))
    {
        load(nodes, path);
        navigator.SetUi(&ui, QStringLiteral("Nodeweave"));
        navigator.SetStage(&stage);
        navigator.SetSound(&sound);
        // The navigator starts the start links through this callback and never holds the linker
        // itself.
        navigator.SetStartLinks([this] { linker.RunStartLinks(); });
        // The linker receives each of its services through this one bundle, built from the same
        // objects given to the navigator, so one stage log records both.
        classLinker::Services s;
        s.ui = &ui;
        s.title = QStringLiteral("Nodeweave");
        s.navigator = &navigator;
        s.document = &document;
        s.stage = &stage;
        s.host = &host;
        s.sound = &sound;
        s.language = &language;
        linker.SetServices(s);
        // Another document opens as the document lifecycle does it.
        stage.openDoc = [this](const QString &p, int node, bool store) {
            load(document.Model().NodeCount(), p);
            navigator.Initialize();
            return navigator.JumpToNode(node, store, true);
        };
    }

    // Replaces the whole document with the requested number of fresh nodes and sets its file name
    // to path.
    void load(int nodes, const QString &path)
    {
        document.Reset([&](XeDocument &d) {
            for (int i = 0; i < nodes; ++i)
                d.AddNode();
            d.SetFileName(path);
        });
    }

    // Dereferences the pointer without a check, so n must name an existing node.
    XeNode &node(int n) { return *document.Model().Nodes(n); }

    // Replaces the linker's links with these, kept in the order given, and executes them at once.
    void run(std::initializer_list<XeLink> links)
    {
        XeLinkSet set;
        for (const XeLink &link : links)
            set.Add(link);
        linker.SetLinks(set);
        linker.ExecuteLink();
    }
    // Passes false as the third argument, where openDoc passes true.
    bool jump(int n, bool store = true)
    {
        return navigator.JumpToNode(n, store, false);
    }
};
