// Loading and saving a large RTF (about 5 MB of formatted text, tables and
// pictures) that the benchmark makes itself. `--sample FILE` only writes that
// file, so that other programs can be timed on the same input.
#include "RichTextSample.h"
#include "richtext/XeRtfReader.h"
#include "richtext/XeRtfWriter.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTextDocument>

namespace {

const QByteArray &sample()
{
    return RichTextSample::rtf();
}

void BM_LoadRtf(benchmark::State &state)
{
    const QByteArray &rtf = sample();
    for (auto _ : state) {
        QTextDocument doc;
        XeRtfReader reader;
        benchmark::DoNotOptimize(reader.read(rtf, &doc));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * rtf.size());
}
BENCHMARK(BM_LoadRtf)->Unit(benchmark::kMillisecond);

void BM_SaveAtx(benchmark::State &state)
{
    QTextDocument doc;
    XeRtfReader().read(sample(), &doc);
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray out = XeRtfWriter::write(&doc, XeRtfWriter::Flavor::Atx);
        size = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
}
BENCHMARK(BM_SaveAtx)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--sample") {
        QFile file(QString::fromLocal8Bit(argv[2]));
        return file.open(QIODevice::WriteOnly) && file.write(sample()) == sample().size() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
