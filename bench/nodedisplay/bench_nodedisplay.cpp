// A node change on the real page: the windows of one node hidden and the
// 20 windows of the next (pictures, texts and image browsers) shown and
// drawn, 100 times; the time of one change.
#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "XeBrowserList.h"
#include "XeTwips.h"
#include "frmBuilder.h"
#include "ui/ScriptedUiServices.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>

#include "richtext/XeRichTextFile.h"

#include <benchmark/benchmark.h>

namespace {

// Points at the temporary folder that main creates; picture, text, browser and fill all write into
// it, so they may run only after main has set it. It stays valid until main returns and the folder
// is removed with everything in it.
QTemporaryDir *gFolder = nullptr;

// Writes a solid picture with a white block in its top-left quarter and returns the full path.
// With the default 160x120 size the block is 80x60 at (10,10). QImage::save picks the format from
// the name's suffix.
QString picture(const QString &name, const QColor &colour, const QSize &size = QSize(160, 120))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.fillRect(10, 10, size.width() / 2, size.height() / 2, Qt::white);
    painter.end();
    const QString path = gFolder->filePath(name);
    image.save(path);
    return path;
}

// Thirty numbered lines of plain text go into a QTextDocument, which is saved in the Atx flavour;
// the full path is returned.
QString text(const QString &name)
{
    QTextDocument document;
    QString body;
    for (int i = 0; i < 30; ++i)
        body += QStringLiteral("Riga %1 di un testo di prova con qualche parola in più.\n").arg(i);
    document.setPlainText(body);
    const QString path = gFolder->filePath(name);
    XeRichTextFile::save(&document, path, XeRichTextFile::Atx);
    return path;
}

// Each of the eight frames gets a picture of its own, named after the browser and the frame index,
// with hue i * 40 (0 to 280). The list is written to name plus ".brw".
QString browser(const QString &name)
{
    XeBrowserList list;
    for (int i = 0; i < 8; ++i)
        list.Frames.append({picture(QStringLiteral("%1-%2.png").arg(name).arg(i), QColor::fromHsv(i * 40, 150, 200), QSize(80, 60)),
                            QStringLiteral("Foto %1").arg(i), 0});
    const QString path = gFolder->filePath(name + QStringLiteral(".brw"));
    list.Write(path);
    return path;
}

// Two nodes of 20 primary windows each: 7 pictures, 7 texts, 6 browsers.
void fill(XeDocument &document)
{
    document.SetFileName(gFolder->filePath(QStringLiteral("bench.dmt")));
    document.Prefs.Width = 1024;
    document.Prefs.Height = 768;
    for (int n = 0; n < 2; ++n) {
        XeNode *node = document.AddNode();
        for (int i = 0; i < 20; ++i) {
            // i % 3 picks the kind. For example, i = 0, 3, ..., 18 give images, i = 1, 4, ..., 19
            // give texts, and i = 2, 5, ..., 17 give browsers.
            const int kind = i % 3 == 0 ? XeWindow::Image : i % 3 == 1 ? XeWindow::Text : XeWindow::Browser;
            auto window = std::make_unique<XeWindow>(kind, &document);
            // The stem includes both node and window number, so none of the 40 windows share a
            // file. The browser frames also take their names from it.
            const QString stem = QStringLiteral("n%1w%2").arg(n).arg(i);
            window->FileName = kind == XeWindow::Image ? picture(stem + QStringLiteral(".png"), QColor::fromHsv(i * 15, 200, 200))
                             : kind == XeWindow::Text ? text(stem + QStringLiteral(".atx"))
                                                      : browser(stem);
            // A grid of five columns and four rows in pixels, 200 by 190 apart, with each cell
            // 190x180 so a 10-pixel gap remains. For example, i = 7 lands at (400, 190). The
            // lowest row ends at 3 * 190 + 180 = 750, inside the 768-pixel page.
            const QRect place((i % 5) * 200, (i / 5) * 190, 190, 180);
            const QRect twips = XeTwips::FromPixels(place);
            window->Left = twips.x();
            window->top = twips.y();
            window->Width = twips.width();
            window->Height = twips.height();
            window->ScrollBars = 2;
            node->AddWindow(true, std::move(window));
        }
    }
}

// The two nodes on a shown page with its display.
struct Rig
{
    // Members are built in declaration order. context needs ui, and display needs context, page
    // and context.sound, so ui, context and page must stay declared before display.
    ScriptedUiServices ui;
    NwContext context{ui};
    frmBuilder page;
    NwNodeDisplay display{context, page, *context.sound};

    Rig()
    {
        // The program's settings, as its start-up reads them.
        context.settings.setIniFile(QStringLiteral("arvendo60.ini"));
        context.settings.setIniSection(QStringLiteral("Nodeweave"));
        // Reset runs fill, which depends on gFolder already being set by main.
        context.document.Reset(fill);
        page.resize(1100, 800);
        page.show();
    }
};

// Each iteration hides the current node's windows, moves node between 1 and 2 (3 - node), jumps
// there and shows the new node. The first iteration goes to node 2.
void BM_NodeChange(benchmark::State &state)
{
    Rig rig;
    NwContext &context = rig.context;
    frmBuilder &page = rig.page;
    NwNodeDisplay &display = rig.display;
    int node = 1;
    for (auto _ : state) {
        display.HideNode(false, false);
        node = 3 - node;
        context.navigator.JumpToNode(node, true, false);
        display.ShowNode(false);
        // repaint draws at once rather than queueing an update, so the drawing falls inside the
        // timed iteration; processEvents then handles whatever the change queued.
        page.pageContainer()->repaint();
        QCoreApplication::processEvents();
    }
    // node holds the last node jumped to, so this counts that node's windows.
    state.counters["windows"] = context.document.Model().Nodes(node)->WinCount();
}
BENCHMARK(BM_NodeChange)->Iterations(100)->Unit(benchmark::kMillisecond);

// The same change as the program makes it: a jump through the navigator,
// which the display follows (old node hidden, new one shown).
void BM_JumpToNode(benchmark::State &state)
{
    Rig rig;
    NwContext &context = rig.context;
    frmBuilder &page = rig.page;
    // Called once before the loop. From here on the loop calls neither HideNode nor ShowNode
    // itself; only the navigator jump drives the display.
    rig.display.Follow(context.navigator);
    int node = 1;
    for (auto _ : state) {
        node = 3 - node;
        context.navigator.JumpToNode(node, true, false);
        page.pageContainer()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_JumpToNode)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

// The order matters. QT_QPA_PLATFORM must be set before QApplication reads it. gFolder must be set
// before any Rig calls fill. The two ARVENDO variables send the settings file and logs into the
// temporary folder.
int main(int argc, char **argv)
{
    // Always forces offscreen, overriding any value already set.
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
