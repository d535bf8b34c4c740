// One node with a window of every kind, shown by the real main window and
// its page: the document a scripted run or a person would see.

#include "MjpegAvi.h"
#include "NwContext.h"
#include "TestEnvironment.h"
#include "TestPaths.h"
#include "XeBrowserList.h"
#include "XeDocument.h"
#include "XeTwips.h"
#include "frmBuilder.h"
#include "frmMain.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"
#include "ui/ScriptedUiServices.h"

#include <QFile>
#include <QPainter>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Fills an image of the given pixel size with one colour and centres the label on it in white. It
// saves the image under the environment's Corso folder and returns that path. QImage::save picks
// the format from the .png suffix.
QString picture(const TestEnvironment &env, const QString &name, const QSize &size, const QColor &colour,
                const QString &label)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, label);
    // The painter is ended before saving, so all of its drawing is finished on the image.
    painter.end();
    const QString path = env.path(QStringLiteral("Corso/") + name);
    image.save(path);
    return path;
}

// Writes the sentence as an Atx rich-text file with one phrase marked as hot word 1. The phrase
// must occur in the text so that find returns a cursor over it.
QString textFile(const TestEnvironment &env)
{
    QTextDocument text;
    text.setPlainText(QStringLiteral("Benvenuti nel corso. Questa finestra di testo ha una parola calda: "
                                     "capitolo due. Il resto è testo normale."));
    QTextCursor cursor = text.find(QStringLiteral("capitolo due"));
    XeHotWords::setHotWord(cursor, 1);
    const QString path = env.path(QStringLiteral("Corso/testo.atx"));
    XeRichTextFile::save(&text, path, XeRichTextFile::Atx);
    return path;
}

// Writes the bytes verbatim and returns the path. The open and write results are not checked, and
// the QFile destructor closes the file.
QString plainFile(const TestEnvironment &env, const QString &name, const QByteArray &bytes)
{
    const QString path = env.path(QStringLiteral("Corso/") + name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

class tst_NodePage : public QObject
{
    Q_OBJECT
private slots:
    void everyKindOnOnePage();
};

// Builds the real main window and one node holding one window of each kind, each backed by a file
// made here. It then jumps to node 1 and checks the outcome. Only the database window is reported,
// the page takes the document's size, and every other kind has a visible viewer of its own.
void tst_NodePage::everyKindOnOnePage()
{
    TestEnvironment env;
    // The suite's staged data folder, as an installed program finds it.
    env.writeIni("[Arvendo]\nInstallPath=" + TestPaths::stagedData().toUtf8() + "\n");
    ScriptedUiServices ui;
    NwContext ctx(ui);
    // A lambda that does nothing replaces endProgram, so calling it has no effect in this test.
    ctx.endProgram = [] {};
    ctx.settings.setIniFile(QStringLiteral("arvendo60.ini"));
    ctx.settings.setIniSection(QStringLiteral("Nodeweave"));
    frmMain main(ctx);
    main.loadBuilder();
    main.SetFullMenu(true);
    // The main window is larger than the 720x500 page checked below.
    main.resize(1100, 760);
    main.show();

    // The files of the node.
    const QString background = picture(env, QStringLiteral("sfondo.png"), QSize(800, 560), QColor(40, 70, 120), QString());
    const QString image = picture(env, QStringLiteral("foto.png"), QSize(200, 150), QColor(200, 90, 30), QStringLiteral("Immagine"));
    XeBrowserList gallery;
    // Four 80x60 frames with hues 70, 140, 210 and 280 are made. Only frame 2 gets 1 in the third
    // field.
    for (int i = 1; i <= 4; ++i)
        gallery.Frames.append({picture(env, QStringLiteral("galleria/%1.png").arg(i), QSize(80, 60),
                                       QColor::fromHsv(i * 70, 160, 200), QString::number(i)),
                               QStringLiteral("Foto %1").arg(i), qint16(i == 2 ? 1 : 0)});
    const QString browser = env.path(QStringLiteral("Corso/galleria.brw"));
    QVERIFY(gallery.Write(browser));
    QList<QImage> frames;
    for (int i = 0; i < 10; ++i)
        frames << QImage(QSize(160, 120), QImage::Format_RGB32), frames.last().fill(QColor::fromHsv(i * 30, 200, 220));
    const QString video = env.path(QStringLiteral("Corso/film.avi"));
    QVERIFY(MjpegAvi::write(video, frames));
    const QString web = plainFile(env, QStringLiteral("pagina.htm"),
                                  "<html><body style='background:#ffe'><h2>Pagina Internet</h2>"
                                  "<p>Una pagina locale.</p></body></html>");
    // The OLE file holds only a PDF header line, and the form holds "{}".
    const QString ole = plainFile(env, QStringLiteral("listino.pdf"), "%PDF-1.4\n");
    const QString form = plainFile(env, QStringLiteral("clienti.frt"), "{}");
    const QString text = textFile(env);

    struct Entry { int kind; QString file; QRect pixels; };
    const QList<Entry> entries{
        {XeWindow::Background, background, {}},
        {XeWindow::Browser, browser, {20, 20, 380, 110}},
        {XeWindow::Database, form, {420, 20, 200, 110}},
        {XeWindow::Image, image, {20, 150, 200, 150}},
        {XeWindow::Internet, web, {240, 150, 260, 150}},
        {XeWindow::Video, video, {520, 150, 160, 120}},
        {XeWindow::Ole, ole, {20, 320, 140, 100}},
        {XeWindow::Text, text, {180, 320, 320, 140}},
    };
    ctx.document.Reset([&](XeDocument &d) {
        d.SetFileName(env.path(QStringLiteral("Corso/corso.dmt")));
        d.Prefs.Width = 720;
        d.Prefs.Height = 500;
        XeNode *node = d.AddNode();
        for (const Entry &e : entries) {
            auto window = std::make_unique<XeWindow>(e.kind, &d);
            window->FileName = e.file;
            const QRect twips = XeTwips::FromPixels(e.pixels);
            window->Left = twips.x();
            window->top = twips.y();
            window->Width = twips.width();
            window->Height = twips.height();
            // Only the text window gets scroll-bar value 2, and the background gets a border width
            // of 0.
            window->ScrollBars = e.kind == XeWindow::Text ? 2 : 0;
            window->OptToolBar = true;
            window->FxBorder.Width = e.kind == XeWindow::Background ? 0 : 1;
            node->AddWindow(true, std::move(window));
        }
    });
    int first = 1;
    // The node number is passed as a named int. JumpToNode must succeed, because the checks below
    // assume node 1 is shown.
    QVERIFY(ctx.navigator.JumpToNode(first, true, false));

    // Exactly one MESSAGE line is expected: the database window cannot be shown. All the other
    // kinds load without a warning.
    QCOMPARE(ui.transcript().filter(QStringLiteral("MESSAGE")),
             QStringList{QStringLiteral("MESSAGE warning Arvendo Nodeweave | Errore nella visualizzazione della "
                                        "finestra Database.")});
    QWidget *page = main.builder()->pageContainer();
    QVERIFY(page->isVisible());
    QCOMPARE(page->size(), QSize(720, 500));
    QVERIFY(!main.builder()->DocBorderVisible());
    // There are seven names for eight windows, because the database window gets no visible viewer.
    const QStringList names{"xewBackg", "xewBrowser", "xewImage", "xewInternet", "xewMovie", "xewOle", "xewText"};
    for (const QString &name : names) {
        auto *viewer = page->findChild<QWidget *>(name);
        QVERIFY2(viewer && viewer->isVisible(), qPrintable(name));
    }
    // The text viewer sits at its own pixel rectangle after the twips round trip. The background
    // fills the page from the origin.
    QCOMPARE(page->findChild<QWidget *>(QStringLiteral("xewText"))->geometry(), QRect(180, 320, 320, 140));
    QCOMPARE(page->findChild<QWidget *>(QStringLiteral("xewBackg"))->geometry(), QRect(0, 0, 720, 500));

    // A person looking at it: ARVENDO_HOLD_MS keeps the window up for a screenshot.
    if (const int hold = qEnvironmentVariableIntValue("ARVENDO_HOLD_MS"); hold > 0)
        QTest::qWait(hold);
}

QTEST_MAIN(tst_NodePage)
#include "tst_NodePage.moc"
