// The navigator and the linker without the page: 10,000 jumps between two
// nodes of 20 windows each (guards, trail, announcements), and one run of
// 100 actions that show nothing (memorize the node, jump, switch the
// sounds), 25 sets of four. The page's share of a jump is
// bench_nodedisplay's BM_JumpToNode.
#include "INavigatorStage.h"
#include "XeDocumentController.h"
#include "classLinker.h"
#include "classNavigator.h"
#include "links/LinkAction.h"
#include "ui/ScriptedUiServices.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class ReaderStage : public INavigatorStage
{
public:
    bool ReaderMode() const override { return true; }
};

void twoNodes(XeDocument &document)
{
    document.SetFileName(QStringLiteral("/bench/bench.dmt"));
    for (int n = 0; n < 2; ++n) {
        XeNode *node = document.AddNode();
        for (int i = 0; i < 20; ++i)
            node->AddWindow(true, std::make_unique<XeWindow>(XeWindow::Image, &document));
    }
}

// The document of two nodes with a navigator in reader mode.
struct Rig
{
    ScriptedUiServices ui;
    XeDocumentController document;
    classNavigator navigator{document};
    ReaderStage stage;

    Rig()
    {
        document.Reset(twoNodes);
        navigator.SetUi(&ui, QStringLiteral("Nodeweave"));
        navigator.SetStage(&stage);
    }
};

void BM_JumpToNode(benchmark::State &state)
{
    Rig rig;
    classNavigator &navigator = rig.navigator;
    int node = 1;
    for (auto _ : state) {
        node = 3 - node;
        benchmark::DoNotOptimize(navigator.JumpToNode(node, true, false));
    }
    state.counters["trail"] = navigator.Trail().Count();
}
BENCHMARK(BM_JumpToNode)->Iterations(10000)->Unit(benchmark::kMicrosecond);

void BM_ExecuteLink100(benchmark::State &state)
{
    Rig rig;
    classLinker linker;
    classLinker::Services services;
    services.ui = &rig.ui;
    services.navigator = &rig.navigator;
    services.document = &rig.document;
    services.stage = &rig.stage;
    linker.SetServices(services);
    // A set holds four links: 25 sets make the 100 actions.
    XeLinkSet set;
    set.Add(XeLink(ActMemNode, QString()));
    set.Add(XeLink(ActJumpToNode, QStringLiteral("2")));
    set.Add(XeLink(ActSwitchSound, QStringLiteral("1|0|0|0")));
    set.Add(XeLink(ActJumpToNode, QStringLiteral("1")));
    for (auto _ : state) {
        for (int i = 0; i < 25; ++i) {
            linker.SetLinks(set);
            linker.ExecuteLink();
        }
    }
    state.counters["links"] = 25 * set.Count();
}
BENCHMARK(BM_ExecuteLink100)->Iterations(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir folder;
    qputenv("ARVENDO_INI", folder.filePath(QStringLiteral("arvendo60.ini")).toUtf8());
    qputenv("ARVENDO_LOG_DIR", folder.path().toUtf8());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
