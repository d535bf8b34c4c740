// Saving and loading a large document: 5,000 nodes of 8 windows (a
// background and seven image windows), each window with 4 buttons that carry
// links. Reports the time of each step and the size of the file. Also two
// hostile shapes the reader once stalled on.

#include "XeDocument.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kNodes = 5000;
constexpr int kWindowsPerNode = 8;
constexpr int kButtonsPerWindow = 4;

void build(XeDocument &doc, const QString &folder)
{
    doc.Clear();
    doc.Prefs.Width = 800;
    doc.Prefs.Height = 600;
    for (int n = 1; n <= kNodes; ++n) {
        XeNode *node = doc.AddNode();
        node->SndFile = folder + QStringLiteral("/suoni/nodo%1.wav").arg(n);
        node->Description = QStringLiteral("Nodo %1").arg(n);
        node->Prop.StartLink.Add(XeLink(22, QStringLiteral("0|suoni/intro.wav|0")));
        for (int w = 0; w < kWindowsPerNode; ++w) {
            auto win = std::make_unique<XeWindow>(w == 0 ? XeWindow::Background : XeWindow::Image);
            win->FileName = folder + QStringLiteral("/immagini/n%1w%2.jpg").arg(n).arg(w);
            win->Left = 100 * w;
            win->top = 50 * w;
            win->Width = 3000;
            win->Height = 2000;
            for (int b = 1; b <= kButtonsPerWindow; ++b) {
                XeButton button;
                button.Left = 200 * b;
                button.top = 100;
                button.Caption = QStringLiteral("Pulsante %1").arg(b);
                button.UpImage = folder + QStringLiteral("/Pulsanti/su%1.bmp").arg(b);
                button.DownImage = folder + QStringLiteral("/Pulsanti/giu%1.bmp").arg(b);
                button.Links.Add(XeLink(1, QString::number(n % kNodes + 1)));
                button.Links.Add(XeLink(22, QStringLiteral("0|suoni/click.wav|0")));
                win->AddButton(button);
            }
            node->AddWindow(true, std::move(win));
        }
    }
}

struct Fixture
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("grande.dmt"));
    XeDocument doc;
    Fixture()
    {
        build(doc, dir.path());
        doc.SetFileName(path);
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void BM_DocumentBuild(benchmark::State &state)
{
    const QString folder = fixture().dir.path();
    for (auto _ : state) {
        auto doc = std::make_unique<XeDocument>();
        build(*doc, folder);
        benchmark::DoNotOptimize(doc->NodeCount());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}

void BM_DocumentSave(benchmark::State &state)
{
    Fixture &f = fixture();
    for (auto _ : state) {
        if (!f.doc.Save())
            state.SkipWithError(qPrintable(f.doc.LastError()));
    }
    state.counters["file_bytes"] = double(QFileInfo(f.path).size());
}

void BM_DocumentLoad(benchmark::State &state)
{
    Fixture &f = fixture();
    if (!QFileInfo::exists(f.path))
        f.doc.Save();
    for (auto _ : state) {
        auto doc = std::make_unique<XeDocument>();
        doc->SetFileName(f.path);
        if (!doc->Load())
            state.SkipWithError(qPrintable(doc->LastError()));
        benchmark::DoNotOptimize(doc->NodeCount());
        // Reading is measured; letting go of the document is not.
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
    state.counters["file_bytes"] = double(QFileInfo(f.path).size());
    state.counters["nodes"] = kNodes;
}

// One node with 40,000 members the reader does not know (430 KB): the
// check for a repeated name must not compare each with every earlier one.
void BM_DocumentManyMembers(benchmark::State &state)
{
    QByteArray json = R"({"format":"arvendo-document","tag":"V6","version":1,"nodes":[{)";
    for (int i = 0; i < 40000; ++i)
        json += "\"m" + QByteArray::number(i) + "\":0,";
    json += R"("state":1}]})";
    for (auto _ : state) {
        XeDocument doc;
        if (!doc.FromJson(json, QStringLiteral("/doc")))
            state.SkipWithError(qPrintable(doc.LastError()));
        benchmark::DoNotOptimize(doc.NodeCount());
    }
    state.counters["file_bytes"] = double(json.size());
}

// An old file with 200 protected nodes whose passwords were kept as typed:
// opening it hashes none of them.
void BM_DocumentOldPasswords(benchmark::State &state)
{
    QByteArray json = R"({"format":"arvendo-document","tag":"V5","version":1,"nodes":[)";
    for (int i = 0; i < 200; ++i)
        json += (i ? "," : "") + QByteArray(R"({"prop":{"password":"Apriti"}})");
    json += "]}";
    for (auto _ : state) {
        XeDocument doc;
        if (!doc.FromJson(json, QStringLiteral("/doc")))
            state.SkipWithError(qPrintable(doc.LastError()));
        benchmark::DoNotOptimize(doc.NodeCount());
    }
}

} // namespace

BENCHMARK(BM_DocumentManyMembers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentOldPasswords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentBuild)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DocumentLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
