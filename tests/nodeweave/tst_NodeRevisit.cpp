// Going from node to node on the real page: the viewers made for one node
// are reused for the next, each taking every setting of its new window and
// forgetting the old one, and a text changed on disk is read again.

#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "TestEnvironment.h"
#include "TestPaths.h"
#include "XeBrowserList.h"
#include "XeColor.h"
#include "XeDocument.h"
#include "XeTwips.h"
#include "XeWinBrowser.h"
#include "XeWinImage.h"
#include "XeWinPictures.h"
#include "XeWinText.h"
#include "frmBuilder.h"
#include "richtext/XeRichTextFile.h"
#include "ui/ScriptedUiServices.h"

#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

namespace {

struct Look
{
    QRect pixels;
    qint32 back;
    int border;
    int scrollBars;
};

// Two nodes with two windows of each kind (text, image, browser): element 0
// and a pooled element of every kind show a window of each node.
struct Rig
{
    TestEnvironment env;
    ScriptedUiServices ui;
    NwContext ctx{ui};
    frmBuilder page;
    NwNodeDisplay display{ctx, page, *ctx.sound};

    Rig()
    {
        env.writeIni("[Arvendo]\nInstallPath=" + TestPaths::stagedData().toUtf8() + "\n");
        ctx.settings.setIniFile(QStringLiteral("arvendo60.ini"));
        ctx.settings.setIniSection(QStringLiteral("Nodeweave"));
        page.resize(900, 700);
        page.show();
    }

    QString path(const QString &name) const { return env.path(QStringLiteral("Corso/") + name); }

    QString text(const QString &name, const QString &words)
    {
        QTextDocument document;
        document.setPlainText(words);
        XeRichTextFile::save(&document, path(name), XeRichTextFile::Atx);
        return path(name);
    }
    QString picture(const QString &name, const QSize &size, const QColor &colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path(name));
        return path(name);
    }
    QString browser(const QString &name, int frames)
    {
        XeBrowserList list;
        for (int i = 0; i < frames; ++i)
            list.Frames.append({picture(QStringLiteral("%1-%2.png").arg(name).arg(i), QSize(40, 30), Qt::darkCyan),
                                QStringLiteral("Foto %1").arg(i), 0});
        list.Write(path(name));
        return path(name);
    }

    // Node n's windows, in this order: text, image, browser, twice.
    void fill()
    {
        ctx.document.Reset([this](XeDocument &d) {
            d.SetFileName(path(QStringLiteral("corso.dmt")));
            d.Prefs.Width = 800;
            d.Prefs.Height = 600;
            for (int n = 1; n <= 2; ++n) {
                XeNode *node = d.AddNode();
                for (int i = 0; i < 6; ++i) {
                    const int kind = i % 3 == 0 ? XeWindow::Text : i % 3 == 1 ? XeWindow::Image : XeWindow::Browser;
                    auto window = std::make_unique<XeWindow>(kind, &d);
                    const QString stem = QStringLiteral("n%1w%2").arg(n).arg(i);
                    window->FileName = sharesFile(n, i) ? path(QStringLiteral("n1w%1.%2").arg(i).arg(kind == XeWindow::Text ? "atx" : "brw"))
                        : kind == XeWindow::Text
                        ? text(stem + QStringLiteral(".atx"), QStringLiteral("Testo %1\n").arg(stem).repeated(items(n, i)))
                        : kind == XeWindow::Image ? picture(stem + QStringLiteral(".png"), QSize(120 * n, 90), Qt::darkRed)
                                                  : browser(stem + QStringLiteral(".brw"), items(n, i));
                    const Look look = lookOf(n, i);
                    const QRect twips = XeTwips::FromPixels(look.pixels);
                    window->Left = twips.x();
                    window->top = twips.y();
                    window->Width = twips.width();
                    window->Height = twips.height();
                    window->BackColor = look.back;
                    window->FxBorder.Width = look.border;
                    window->ScrollBars = look.scrollBars;
                    // Node 1 zooms its pictures; node 2 shows them with buttons.
                    window->ImageMode = n == 1 ? 0 : 1;
                    window->ZoomProp.Factor = n == 1 ? 3.0 : 1.0;
                    window->ZoomProp.Active = n == 1;
                    if (n == 1 && kind == XeWindow::Image) {
                        XeButton button;
                        button.Width = button.Height = 300;
                        window->AddButton(button);
                    }
                    window->TranspBackg = n == 2;
                    node->AddWindow(true, std::move(window));
                }
            }
        });
    }
    // Node 2's first text and first browser show node 1's files in windows
    // of their own: the same viewer, the same file, another window.
    static bool sharesFile(int node, int i) { return node == 2 && (i == 0 || i == 2); }
    // How many lines or frames window i of a node shows.
    static int items(int node, int i)
    {
        const int from = sharesFile(node, i) ? 1 : node;
        return i % 3 == 0 ? (from == 1 ? 40 : 2) : (from == 1 ? 12 : 3);
    }
    static Look lookOf(int node, int i)
    {
        if (node == 1)
            return {QRect(10 + (i % 3) * 260, 10 + (i / 3) * 200, 250, 180), 0xFFFFFF, 0, 2};
        return {QRect(40 + (i % 3) * 200, 300 + (i / 3) * 120, 150, 100), 0x00FFFF, 3, 0};
    }

    XeNode &node(int n) { return *ctx.document.Model().Nodes(n); }
    // Node n shown in place of the current one; with `reload` as a jump
    // of the program shows it.
    void go(int n, bool reload = false)
    {
        display.HideNode(false, false);
        QVERIFY(ctx.navigator.JumpToNode(n, true, false));
        display.ShowNode(reload);
        QCoreApplication::processEvents();
    }
};

} // namespace

class tst_NodeRevisit : public QObject
{
    Q_OBJECT
private slots:
    void reusedViewersTakeTheNewWindow_data();
    void reusedViewersTakeTheNewWindow();
    void changedTextIsReadAgain();
    void jumpsDecodeOnlyChangedPictures();
};

void tst_NodeRevisit::reusedViewersTakeTheNewWindow_data()
{
    QTest::addColumn<bool>("reload");
    QTest::newRow("showing") << false;
    QTest::newRow("jumping (reload)") << true;
}

void tst_NodeRevisit::reusedViewersTakeTheNewWindow()
{
    QFETCH(bool, reload);
    Rig rig;
    rig.fill();
    auto visit = [&](int n) { rig.go(n, reload); };
    visit(1);
    QSet<IXeViewer *> first;
    for (int i = 1; i <= 6; ++i)
        first.insert(rig.display.ViewerOf(rig.node(1).Win(i)));
    QCOMPARE(first.size(), 6);
    // What a reader did in node 1: a frame selected, a text selected.
    auto *browser = qobject_cast<XeWinBrowser *>(rig.display.ViewerOf(rig.node(1).Win(3)));
    browser->SetSelectedFrame(5);
    auto *text = qobject_cast<XeWinText *>(rig.display.ViewerOf(rig.node(1).Win(1)));
    QTextCursor selection(text->Document());
    selection.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    text->findChild<QTextEdit *>()->setTextCursor(selection);

    for (const int n : {2, 1, 2}) {
        visit(n);
        for (int i = 1; i <= 6; ++i) {
            const XeWindow *window = rig.node(n).Win(i);
            const Look look = Rig::lookOf(n, i - 1);
            auto *viewer = qobject_cast<XeWinBase *>(rig.display.ViewerOf(window));
            const QString where = QStringLiteral("node %1, window %2").arg(n).arg(i);
            QVERIFY2(viewer && first.contains(viewer), qPrintable(where));   // reused, none made
            QVERIFY2(viewer->isVisible(), qPrintable(where));
            QCOMPARE(viewer->geometry(), look.pixels);
            QCOMPARE(viewer->FileName(), window->FileName);
            QCOMPARE(viewer->BackColor(), XeColor::fromStored(look.back));
            QCOMPARE(viewer->FxBorder().Width, look.border);
            if (auto *t = qobject_cast<XeWinText *>(viewer)) {
                QCOMPARE(t->ScrollBars(), look.scrollBars);
                QCOMPARE(t->Document()->toPlainText().count(QStringLiteral("Testo")), Rig::items(n, i - 1));
                QVERIFY(!t->TranspBackg());   // transparent only in reader mode
                QVERIFY(!t->findChild<QTextEdit *>()->textCursor().hasSelection());
            } else if (auto *image = qobject_cast<XeWinImage *>(viewer)) {
                QCOMPARE(image->ImageMode(), n == 1 ? 0 : 1);
                QCOMPARE(image->Zoom().Factor, n == 1 ? 3.0 : 1.0);
                QCOMPARE(image->ButtonCount(), n == 1 ? 1 : 0);
                QCOMPARE(image->NaturalSize(), QSize(120 * n, 90));
                QCOMPARE(image->ScrollBars(), look.scrollBars);
            } else {
                auto *b = qobject_cast<XeWinBrowser *>(viewer);
                QVERIFY(b);
                QCOMPARE(b->Frames().size(), Rig::items(n, i - 1));
                QCOMPARE(b->SelectedFrame(), -1);
                QCOMPARE(b->ScrollBars(), look.scrollBars);
            }
        }
    }
    QVERIFY(rig.ui.transcript().filter(QStringLiteral("MESSAGE")).isEmpty());
}

// A text edited on disk between two visits is shown as it is now: when
// its file changed in size or time, and, with the author's reload, even
// when neither changed.
void tst_NodeRevisit::changedTextIsReadAgain()
{
    Rig rig;
    rig.fill();
    const XeWindow *window = rig.node(1).Win(4);   // the second text: a pooled element
    const QString file = window->FileName;
    auto shown = [&] {
        return qobject_cast<XeWinText *>(rig.display.ViewerOf(rig.node(1).Win(4)))->Document()->toPlainText();
    };
    rig.go(1);
    QVERIFY(shown().startsWith(QStringLiteral("Testo n1w3")));

    rig.go(2);
    rig.text(QStringLiteral("n1w3.atx"), QStringLiteral("Cambiato una volta"));
    rig.go(1);
    QCOMPARE(shown(), QStringLiteral("Cambiato una volta"));

    // The same window hidden and shown again by the same viewer.
    rig.display.HideWindow(rig.node(1).Win(4), false);
    rig.text(QStringLiteral("n1w3.atx"), QStringLiteral("Cambiato ancora"));
    rig.display.ShowWindow(rig.node(1).Win(4), false);
    QCOMPARE(shown(), QStringLiteral("Cambiato ancora"));
    // Edits the author has not saved yet outlast a change on disk.
    auto *viewer = qobject_cast<XeWinText *>(rig.display.ViewerOf(rig.node(1).Win(4)));
    QTextCursor(viewer->Document()).insertText(QStringLiteral("Nota: "));
    rig.text(QStringLiteral("n1w3.atx"), QStringLiteral("Cambiato fuori"));
    rig.display.ShowWindow(rig.node(1).Win(4), false);
    QCOMPARE(shown(), QStringLiteral("Nota: Cambiato ancora"));
    viewer->Document()->setModified(false);

    // Same size and time: a jump keeps what was read; the reload reads it.
    rig.text(QStringLiteral("n1w3.atx"), QStringLiteral("Cambiato una volta"));
    rig.go(2);
    rig.go(1);
    QCOMPARE(shown(), QStringLiteral("Cambiato una volta"));
    const QDateTime time = QFileInfo(file).lastModified();
    rig.go(2);
    rig.text(QStringLiteral("n1w3.atx"), QStringLiteral("Cambiato due volte"));
    QFile touched(file);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    QVERIFY(touched.setFileTime(time, QFileDevice::FileModificationTime));
    touched.close();
    rig.go(1);
    QCOMPARE(shown(), QStringLiteral("Cambiato una volta"));
    QCOMPARE(rig.display.reloadTextWindows(), 2);
    QCOMPARE(shown(), QStringLiteral("Cambiato due volte"));
}

// A jump reloads every window: a picture and a browser frame are decoded
// again only when their files changed.
void tst_NodeRevisit::jumpsDecodeOnlyChangedPictures()
{
    Rig rig;
    rig.fill();
    auto jump = [&](int n) { rig.go(n, true); };
    const QString picture = rig.node(1).Win(2)->FileName;
    const QString frame = rig.path(QStringLiteral("n1w2.brw-0.png"));
    XePictureCache &cache = XeWinPictures::Cache();
    jump(1);
    auto *image = qobject_cast<XeWinImage *>(rig.display.ViewerOf(rig.node(1).Win(2)));
    QCOMPARE(image->NaturalSize(), QSize(120, 90));
    const qint64 pictureKey = cache.Picture(picture, std::nullopt, nullptr).cacheKey();
    const qint64 frameKey = cache.Picture(frame, std::nullopt, nullptr).cacheKey();

    jump(2);
    jump(1);
    QCOMPARE(cache.Picture(picture, std::nullopt, nullptr).cacheKey(), pictureKey);
    QCOMPARE(cache.Picture(frame, std::nullopt, nullptr).cacheKey(), frameKey);

    jump(2);
    rig.picture(QStringLiteral("n1w1.png"), QSize(200, 100), Qt::darkGreen);
    rig.picture(QStringLiteral("n1w2.brw-0.png"), QSize(20, 20), Qt::darkGreen);
    jump(1);
    image = qobject_cast<XeWinImage *>(rig.display.ViewerOf(rig.node(1).Win(2)));
    QCOMPARE(image->NaturalSize(), QSize(200, 100));
    QCOMPARE(cache.Picture(frame, std::nullopt, nullptr).size(), QSize(20, 20));
}

QTEST_MAIN(tst_NodeRevisit)
#include "tst_NodeRevisit.moc"
