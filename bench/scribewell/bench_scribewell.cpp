// Scribewell's editor on the 5 MB RTF of the rich-text benchmark: opening
// it up to the first painted screen, scrolling through it a screen at a
// time, and saving it as ".atx". The main window is the real one, shown on
// whatever platform QT_QPA_PLATFORM names (offscreen by default).

#include "RichTextSample.h"
#include "SwContext.h"
#include "SwDocument.h"
#include "SwTextEdit.h"
#include "frmMain.h"
#include "richtext/XeRichTextFile.h"
#include "ui/ScriptedUiServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <memory>

namespace {

struct Editor
{
    QTemporaryDir folder;
    ScriptedUiServices ui;
    SwContext context{ui};
    std::unique_ptr<frmMain> main;
    QString sample = folder.filePath(QStringLiteral("grande.rtf"));

    Editor()
    {
        qputenv("ARVENDO_INI", folder.filePath(QStringLiteral("arvendo60.ini")).toUtf8());
        context.settings.setIniFile(QStringLiteral("arvendo60.ini"));
        context.settings.setIniSection(QStringLiteral("Scribewell"));
        QFile file(sample);
        file.open(QIODevice::WriteOnly);
        file.write(RichTextSample::rtf());
        file.close();
        main = std::make_unique<frmMain>(context);
        main->resize(1024, 768);
        main->show();
        QApplication::processEvents();
    }
    // Opens the sample and paints the first screen.
    void openAndPaint()
    {
        main->document().OpenText(sample);
        main->editor()->viewport()->grab();
    }
};

Editor &editor()
{
    static Editor e;
    return e;
}

void BM_OpenToFirstPaint(benchmark::State &state)
{
    Editor &e = editor();
    for (auto _ : state)
        e.openAndPaint();
}
BENCHMARK(BM_OpenToFirstPaint)->Unit(benchmark::kMillisecond);

// The two halves of the above: reading the file into a new text, then
// showing it and painting the first screen.
void BM_ReadOnly(benchmark::State &state)
{
    Editor &e = editor();
    for (auto _ : state) {
        QTextDocument text;
        benchmark::DoNotOptimize(XeRichTextFile::load(&text, e.sample, XeRichTextFile::Rtf));
    }
}
BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond);

void BM_ScrollThrough(benchmark::State &state)
{
    Editor &e = editor();
    e.openAndPaint();
    QScrollBar *bar = e.main->editor()->verticalScrollBar();
    int screens = 0;
    for (auto _ : state) {
        // The editor lays the text out a part at a time; scrolling to the
        // end needs all of it.
        e.main->editor()->document()->pageCount();
        QApplication::processEvents();
        screens = 0;
        for (int at = 0; at <= bar->maximum(); at += bar->pageStep(), ++screens) {
            bar->setValue(at);
            e.main->editor()->viewport()->grab();
        }
    }
    state.counters["screens"] = screens;
}
BENCHMARK(BM_ScrollThrough)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SaveAtx(benchmark::State &state)
{
    Editor &e = editor();
    e.openAndPaint();
    const QString target = e.folder.filePath(QStringLiteral("grande.atx"));
    for (auto _ : state)
        benchmark::DoNotOptimize(e.main->document().SaveText(target));
}
BENCHMARK(BM_SaveAtx)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
