// The round trip of a text between the two real programs, each a process
// of its own with a script: Nodeweave hands the selected text window's file
// to the Scribewell that is running ("ScribewellOpenFile"), Scribewell shows
// it, the text is changed and "&Ritorna ad Arvendo Nodeweave" saves it and
// sends "dmtReloadText", and Nodeweave's text window shows the new text.
// A broken link anywhere fails one of the checks below.

#include "NodeweaveRun.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeTwips.h"
#include "XeWindow.h"
#include "richtext/XeRichTextFile.h"

#include <QFile>
#include <QTest>
#include <QTextDocument>

class tst_TextRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void textEditedInScribewellComesBackToNodeweave();

private:
    TestEnvironment mEnv;
};

void tst_TextRoundTrip::textEditedInScribewellComesBackToNodeweave()
{
    // Scribewell first, waiting for a text.
    ProgramRun scribewell(QStringLiteral("scribewell"), QStringLiteral("click cmdCancel\n"
                                                                       "expect ATX3h Testo originale\n"
                                                                       "type ATX3h Riveduto.\n"
                                                                       "answer Yes\n"
                                                                       "trigger mnuFileReturn\n"
                                                                       "wait 300\n"
                                                                       "quit\n"));
    const TestEnvironment &env = scribewell.env;
    const QString text = env.path(QStringLiteral("Corso/testi/lezione.atx"));
    QVERIFY(TestEnvironment::writeFile(text, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Testo originale\\par}"));
    XeDocument document;
    document.SetFileName(env.path(QStringLiteral("Corso/corso.dmt")));
    document.Prefs.Width = 640;
    document.Prefs.Height = 480;
    XeNode *node = document.AddNode();
    auto window = std::make_unique<XeWindow>(XeWindow::Text, &document);
    window->FileName = text;
    const QRect twips = XeTwips::FromPixels(QRect(40, 40, 300, 160));
    window->Left = twips.x();
    window->top = twips.y();
    window->Width = twips.width();
    window->Height = twips.height();
    window->ScrollBars = 2;
    node->AddWindow(true, std::move(window));
    QVERIFY(document.Save());

    scribewell.start();
    // The start choice answered: idle, listening.
    QVERIFY2(scribewell.waitFor(QStringLiteral("STEP 1 ok")), qPrintable(scribewell.out));

    // Nodeweave in the same session: the same runtime folder, so the two
    // find each other's message channels.
    NodeweaveRun nodeweave(QStringLiteral("expect xewText Testo originale\n"
                                          "mouse press picContainer 100 100\n"
                                          "mouse release picContainer 100 100\n"
                                          "trigger mnuEditCalltext\n"
                                          "expect xewText Riveduto.Testo originale\n"
                                          "quit\n"),
                           {document.FullPath()});
    nodeweave.process.setProcessEnvironment(scribewell.process.processEnvironment());
    nodeweave.start();

    const bool scribewellEnded = scribewell.finish(60000);
    const bool nodeweaveEnded = nodeweave.finish(60000);
    QVERIFY2(scribewellEnded, qPrintable(scribewell.out));
    QVERIFY2(nodeweaveEnded, qPrintable(nodeweave.out));
    // Scribewell was handed the file, changed it, saved it, and went back.
    const QStringList sw = scribewell.lines();
    QVERIFY2(sw.contains(QStringLiteral("CAPTION Arvendo Scribewell 3.0 - ") + text), qPrintable(scribewell.out));
    QVERIFY2(sw.filter(QStringLiteral("failed")).isEmpty(), qPrintable(scribewell.out));
    QVERIFY2(sw.filter(QStringLiteral("QUESTION")).size() == 1, qPrintable(scribewell.out));
    QTextDocument saved;
    QVERIFY(XeRichTextFile::load(&saved, text, XeRichTextFile::Atx));
    QCOMPARE(saved.toPlainText(), QStringLiteral("Riveduto.Testo originale"));
    // Nodeweave's text window shows the saved text: the reload came.
    QVERIFY2(nodeweave.lines().filter(QStringLiteral("failed")).isEmpty(), qPrintable(nodeweave.out));
    QVERIFY2(nodeweave.lines().contains(QStringLiteral("STEP 5 ok")), qPrintable(nodeweave.out));
}

QTEST_MAIN(tst_TextRoundTrip)
#include "tst_TextRoundTrip.moc"
