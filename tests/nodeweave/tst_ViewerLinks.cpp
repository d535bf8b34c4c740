// Links that command the viewers, run on the real page: the zoom and the
// scrolling of a primary image window with an initial zoom, and the text
// note, which disables the node's windows until a click or Escape closes it.
#include "PageFixture.h"

#include "NwNodeDisplay.h"
#include "XeTextNote.h"
#include "XeWinImage.h"
#include "XeWinText.h"
#include "links/LinkAction.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"

#include <QAbstractTextDocumentLayout>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

class tst_ViewerLinks : public QObject
{
    Q_OBJECT
private slots:
    void zoomAndMoveChangeTheImage();
    void anchorScrollsTheTextShownBySameSet();
    void textNoteDisablesTheWindowsUntilClosed_data();
    void textNoteDisablesTheWindowsUntilClosed();
};

namespace {
void runLink(Page &p, const XeLink &link)
{
    XeLinkSet set;
    set.Add(link);
    p.ctx.linker.SetLinks(set);
    p.ctx.linker.ExecuteLink();
}

IXeViewer *viewerOf(Page &p, int index)
{
    return p.main->display()->ViewerOf(&p.window(index));
}
} // namespace

void tst_ViewerLinks::zoomAndMoveChangeTheImage()
{
    Page p;
    p.dress = [](XeWindow &w) {
        if (w.WinType != XeWindow::Image)
            return;
        w.ImageMode = XeWinImage::ZoomMode;
        w.ZoomProp.Active = true;
        w.ZoomProp.Factor = 2.0;
    };
    p.fill();
    auto *image = qobject_cast<XeWinImage *>(viewerOf(p, 2));
    QVERIFY(image && image->isVisible());
    QCOMPARE(image->size(), QSize(200, 150));
    QCOMPARE(image->PictureRect().size(), QSize(400, 300));

    runLink(p, XeLink(ActZoomImage, QStringLiteral("0|10")));
    QCOMPARE(image->Zoom().Factor, 2.0 + 10 * XeWinImage::kZoomLevel);
    QCOMPARE(image->PictureRect().size(), QSize(600, 450));
    // The point at the window's centre stays there: (100, 75) of the view
    // was (50, 37.5) of the picture at 2x, so (150, 112.5) at 3x.
    QCOMPARE(image->Zoom().OffsetX, 50);
    QCOMPARE(image->Zoom().OffsetY, 38);

    // Steps of a window 200 x 150: 10 per cent of a quarter is 5 and 3.75.
    runLink(p, XeLink(ActMoveImage, QStringLiteral("3|10")));
    runLink(p, XeLink(ActMoveImage, QStringLiteral("1|10")));
    QCOMPARE(image->Zoom().OffsetX, 55);
    QCOMPARE(image->Zoom().OffsetY, 42);
    QCOMPARE(image->PictureRect().topLeft(), QPoint(-55, -42));
    runLink(p, XeLink(ActMoveImage, QStringLiteral("0|50")));
    QCOMPARE(image->Zoom().OffsetY, 42 - 19);   // 18.75

    runLink(p, XeLink(ActZoomImage, QStringLiteral("1|10")));
    QCOMPARE(image->Zoom().Factor, 2.0);
    QVERIFY(p.messages().isEmpty());

    // Once the image is hidden the links say where they work.
    QVERIFY(p.ctx.linkStage.HideWindow(p.window(2).Id));
    runLink(p, XeLink(ActZoomImage, QStringLiteral("0|10")));
    QCOMPARE(p.messages(), QStringList{QStringLiteral("MESSAGE information %1 | %2").arg(
        kTitle, QStringLiteral("L'ingrandimento può essere effettuato solo sulla finestra Immagine del nodo."))});
}

void tst_ViewerLinks::anchorScrollsTheTextShownBySameSet()
{
    Page p;
    p.fill();
    // A long text whose anchor 7 lies far below the window's first lines.
    QTextDocument text;
    QStringList lines;
    for (int i = 1; i <= 80; ++i)
        lines << QStringLiteral("Riga %1 del testo.").arg(i);
    text.setPlainText(lines.join(QLatin1Char('\n')));
    QTextCursor target = text.find(QStringLiteral("Riga 60 "));
    QVERIFY(XeHotWords::setAnchor(target, 7));
    const QString path = p.env.path(QStringLiteral("Corso/lungo.atx"));
    QVERIFY(XeRichTextFile::save(&text, path, XeRichTextFile::Atx));
    auto window = std::make_unique<XeWindow>(XeWindow::Text);
    window->FileName = path;
    const QRect r = px(20, 100, 300, 120);
    window->Left = r.x(), window->top = r.y(), window->Width = r.width(), window->Height = r.height();
    const XeWindowHandle handle = p.ctx.document.AddWindow(1, false, std::move(window));
    QVERIFY(handle.WindowId > 0);

    XeLinkSet set;
    set.Add(XeLink(ActShowWindow, QStringLiteral("1|%1|lungo.atx||0|3|0|").arg(handle.WindowId)));
    set.Add(XeLink(ActAnchorText, QStringLiteral("7")));
    p.ctx.linker.SetLinks(set);
    p.ctx.linker.ExecuteLink();
    auto *viewer = qobject_cast<XeWinText *>(p.main->display()->ViewerOf(p.ctx.document.Model().Nodes(1)->FindWinById(handle.WindowId)));
    QVERIFY(viewer && viewer->isVisible());
    QCoreApplication::processEvents();
    // Line 60 is the window's first line.
    const int top = viewer->Document()->documentLayout()->hitTest(QPointF(2, viewer->VScrollValue() + 2), Qt::FuzzyHit);
    QCOMPARE(viewer->Document()->findBlock(top).text(), QStringLiteral("Riga 60 del testo."));
    QVERIFY(p.messages().isEmpty());

    // Another set: the text an earlier set showed is not its own, and the
    // node has no text window of its own.
    runLink(p, XeLink(ActAnchorText, QStringLiteral("7")));
    QCOMPARE(p.messages(), QStringList{QStringLiteral("MESSAGE warning %1 | %2").arg(
        kTitle, QStringLiteral("Nessuna finestra testo presente nel nodo."))});
}

void tst_ViewerLinks::textNoteDisablesTheWindowsUntilClosed_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("Escape") << false;
    QTest::newRow("click") << true;
}

void tst_ViewerLinks::textNoteDisablesTheWindowsUntilClosed()
{
    QFETCH(bool, byClick);
    Page p;
    p.fill();
    QVERIFY(TestEnvironment::writeFile(p.env.path(QStringLiteral("Corso/nota.txt")),
                                       "[ITA]Una nota sulla pagina[ENG]A note on the page"));
    // The author tests the first button's link with a double click.
    p.ctx.document.EditWindow({1, p.window(1).Id}, [](XeWindow &w) {
        XeButton button = w.Btn().at(0);
        button.Links.Add(XeLink(ActTextNote, QStringLiteral("nota.txt|0|Arial|14|1|0|0|0|255|14811135")));
        return w.SetButton(button);
    });
    const QPointer<IXeViewer> background = viewerOf(p, 1);
    const QPointer<IXeViewer> image = viewerOf(p, 2);
    QVERIFY(background && image);
    p.run({QStringLiteral("mouse dblclick picContainer 30 30")});

    auto *note = p.main->builder()->findChild<XeTextNote *>();
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QCOMPARE(note->Text(), QStringLiteral("Una nota sulla pagina"));
    // The author's test of a button runs as if the page's centre was clicked.
    QCOMPARE(note->pos(), QPoint(320, 240));
    QCOMPARE(note->parentWidget(), p.main->builder()->pageContainer());
    QVERIFY(!background->isEnabled());
    QVERIFY(!image->isEnabled());
    // The events still on their way when the link ran do not close it.
    QCoreApplication::processEvents();
    QVERIFY(note->isVisible());

    if (byClick)
        QTest::mouseClick(p.main->builder()->pageContainer(), Qt::LeftButton, {}, QPoint(5, 400));
    else
        QTest::keyClick(p.main.get(), Qt::Key_Escape);
    QVERIFY(!note->isVisible());
    QVERIFY(background->isEnabled());
    QVERIFY(image->isEnabled());
}

QTEST_MAIN(tst_ViewerLinks)
#include "tst_ViewerLinks.moc"
