// The file manager's scan of a document of 1,000 nodes whose folder holds
// 5,000 files: every node names four pictures of its own (background, two
// button faces, an image window) and jumps to the next; 1,000 files are
// named by nobody. Aim: under 1 s a scan.
#include "NwFileScan.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "links/LinkAction.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kNodes = 1000;
constexpr int kFiles = 5000;

QString touch(const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
    return path;
}

void BM_FileScan(benchmark::State &state)
{
    QTemporaryDir folder;
    XeDocument document;
    document.SetFileName(folder.filePath(QStringLiteral("bench.dmt")));
    int made = 0;
    for (int n = 1; n <= kNodes; ++n) {
        XeNode *node = document.AddNode();
        auto back = std::make_unique<XeWindow>(XeWindow::Background, &document);
        back->FileName = touch(folder, QStringLiteral("sfondo%1.png").arg(n));
        XeButton button;
        button.UpImage = touch(folder, QStringLiteral("su%1.png").arg(n));
        button.DownImage = touch(folder, QStringLiteral("giu%1.png").arg(n));
        button.Links.Add(XeLink(ActJumpToNode, QString::number(n % kNodes + 1), 1));
        back->AddButton(button);
        node->AddWindow(true, std::move(back));
        auto image = std::make_unique<XeWindow>(XeWindow::Image, &document);
        image->FileName = touch(folder, QStringLiteral("foto%1.jpg").arg(n));
        node->AddWindow(true, std::move(image));
        made += 4;
    }
    for (; made < kFiles; ++made)
        touch(folder, QStringLiteral("altro%1.txt").arg(made));
    document.Save();
    NwFileScan scan;
    for (auto _ : state) {
        scan.Scan(document);
        benchmark::DoNotOptimize(scan.Entries().size());
    }
    state.counters["entries"] = double(scan.Entries().size());
}
BENCHMARK(BM_FileScan)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
