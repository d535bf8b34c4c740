// Dragging a selection of 50 buttons across a background on the real page:
// the time of one mouse move, handles and outlines drawn.
#include "IXeViewer.h"
#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "NwPageEditor.h"
#include "XeMoverSet.h"
#include "XeTwips.h"
#include "frmBuilder.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Set by main to its temporary folder. fill writes the background picture and the document's file
// name into it.
QTemporaryDir *gFolder = nullptr;
constexpr int kButtons = 50;

// Lays 50 buttons out as ten columns 95 pixels apart and five rows 70 apart, each 80x40. For
// example, i = 23 gives (305, 160), and the last, i = 49, gives (875, 300).
QRect buttonPixels(int i)
{
    return QRect(20 + (i % 10) * 95, 20 + (i / 10) * 70, 80, 40);
}

// One node whose single background window carries all 50 buttons. Their places go through
// XeTwips::FromPixels, so buttonPixels and the editor's coordinates agree.
void fill(XeDocument &document)
{
    QImage image(QSize(1024, 768), QImage::Format_RGB32);
    image.fill(QColor(40, 70, 120));
    const QString back = gFolder->filePath(QStringLiteral("sfondo.png"));
    image.save(back);
    document.SetFileName(gFolder->filePath(QStringLiteral("bench.dmt")));
    document.Prefs.Width = 1024;
    document.Prefs.Height = 768;
    XeNode *node = document.AddNode();
    auto window = std::make_unique<XeWindow>(XeWindow::Background, &document);
    window->FileName = back;
    for (int i = 0; i < kButtons; ++i) {
        XeButton b;
        const QRect r = XeTwips::FromPixels(buttonPixels(i));
        b.Left = r.x(), b.top = r.y(), b.Width = r.width(), b.Height = r.height();
        b.Caption = QStringLiteral("Tasto %1").arg(i + 1);
        window->AddButton(b);
    }
    node->AddWindow(true, std::move(window));
}

void BM_DragFiftyButtons(benchmark::State &state)
{
    ScriptedUiServices ui;
    NwContext context(ui);
    context.document.Reset(fill);
    frmBuilder page;
    page.resize(1100, 800);
    page.show();
    NwNodeDisplay display(context, page, *context.sound);
    NwPageEditor editor(context, display, page.pageContainer());
    page.SetEditor(&editor);
    display.Follow(context.navigator);
    int node = 1;
    context.navigator.JumpToNode(node, true, false);
    IXeViewer *background = display.Background();
    // Turns a button's pixel centre into the twips the editor takes. Button 0 spans 20 to 99 by 20
    // to 59, so its QRect centre is (59, 39), times PerPixel.
    const auto centre = [](int i) { return buttonPixels(i).center() * XeTwips::PerPixel; };
    for (int i = 0; i < kButtons; ++i) {
        // The first click, with no modifier, selects button 0 alone. Each later click holds Shift
        // to add its button, so all 50 end up selected.
        editor.ViewerMouseDown(background, Qt::LeftButton, i ? Qt::ShiftModifier : Qt::NoModifier, centre(i));
        editor.ViewerMouseUp(Qt::LeftButton, i ? Qt::ShiftModifier : Qt::NoModifier, centre(i));
    }
    // Pressed on button 0 and not released until after the loop, so every timed move drags the
    // whole selection.
    editor.ViewerMouseDown(background, Qt::LeftButton, Qt::NoModifier, centre(0));
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 200;
        // step runs 1 to 199, then 0, so the offset climbs to 100 pixels and falls back. For
        // example, step 50 and step 150 both give 50 pixels. The vertical move is half the
        // horizontal one, which keeps the selection near its start.
        const int offset = (step < 100 ? step : 200 - step) * XeTwips::PerPixel;
        editor.ViewerMouseMove(centre(0) + QPoint(offset, offset / 2));
        page.pageContainer()->repaint();
        QCoreApplication::processEvents();
    }
    // The release ends the drag. The counter reports how many objects are still selected, expected
    // to be 50.
    editor.ViewerMouseUp(Qt::LeftButton, Qt::NoModifier, centre(0));
    state.counters["selected"] = double(editor.SelectedObjects().size());
}
BENCHMARK(BM_DragFiftyButtons)->Iterations(400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir folder;
    gFolder = &folder;
    qputenv("ARVENDO_INI", folder.filePath(QStringLiteral("arvendo60.ini")).toUtf8());
    qputenv("ARVENDO_LOG_DIR", folder.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
