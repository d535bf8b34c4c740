// The sample document the suite ships and the run command opens: it must
// read with the real reader, name only files that lie beside it, and say
// truly how many nodes it has.

#include "TestPaths.h"
#include "links/LinkAction.h"
#include "links/LinkDescription.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "richtext/XeHotWords.h"
#include "richtext/XeRichTextFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextDocument>

namespace {

// As the data folder is staged beside the programs.
const QString kFolder = TestPaths::stagedData() + QStringLiteral("/Esempi/Benvenuto");
// The sample's own file, which is skipped when the folder's files are checked for use and compared
// byte for byte with the writer's output.
const QString kFile = kFolder + QStringLiteral("/Benvenuto.dmt");

// Every link of the document with where it sits, for the messages.
struct PlacedLink
{
    QString where;
    XeLink link;
};

// Collects links from five places: each node's start links, each button's plain links and
// conditional link sets, each window's own links, and the text and image fields whose HasLink is
// set. Nodes and windows are numbered from 1 up to their counts inclusive.
QList<PlacedLink> allLinks(const XeDocument &doc)
{
    QList<PlacedLink> links;
    for (int n = 1; n <= doc.NodeCount(); ++n) {
        const XeNode *node = doc.Nodes(n);
        for (const XeLink &l : node->Prop.StartLink)
            links.append({QStringLiteral("nodo %1, collegamenti iniziali").arg(n), l});
        for (int w = 1; w <= node->WinCount(); ++w) {
            const XeWindow *win = node->Win(w);
            const QString at = QStringLiteral("nodo %1, finestra %2").arg(n).arg(w);
            for (const XeButton &b : win->Btn()) {
                for (const XeLink &l : b.Links)
                    links.append({at + QStringLiteral(", pulsante ") + b.Caption, l});
                for (const XeLinkSet &set : b.CondLinks)
                    for (const XeLink &l : set)
                        links.append({at + QStringLiteral(", pulsante ") + b.Caption, l});
            }
            for (const XeLink &l : win->Lnk())
                links.append({at, l});
            for (const XeTextField &f : win->Txf())
                if (f.HasLink)
                    links.append({at + QStringLiteral(", campo"), f.Link});
            for (const XeImageField &f : win->Imf())
                if (f.HasLink)
                    links.append({at + QStringLiteral(", immagine"), f.Link});
        }
    }
    return links;
}

// Files that links name (a sound a button plays), resolved in the document's folder.
QStringList linkedFiles(const XeDocument &doc)
{
    QStringList files;
    for (const PlacedLink &placed : allLinks(doc)) {
        // A link's Data holds fields split by '|'; a missing field reads as an empty string
        // through value().
        const QStringList fields = placed.link.Data.split(QLatin1Char('|'));
        // Only sound links whose first field is "0" name a file, found in the second field and
        // resolved through the document's source.
        if (placed.link.Action == ActPlaySound && fields.value(0) == QLatin1String("0"))
            files << doc.Source.ResolveFile(fields.value(1));
    }
    return files;
}

} // namespace

class tst_SampleDocument : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void nodeCountIsWhatTheSampleSays();
    void everyFileItNamesLiesBesideIt();
    void everyFileBesideItIsUsed();
    void jumpsLeadToNodesThatExist();
    void everyLinkIsOneTheProgramDescribes();
    void textLinksMatchTheHotWordsOfTheirText();
    void isWhatTheWriterWrites();

private:
    // Opened once in initTestCase, which QTest runs before every other slot, and only read
    // afterwards, so every test sees the same loaded document.
    XeDocument mDoc;
    // For the whole run, so that nothing a test does writes outside it.
    TestEnvironment mEnv;
};

void tst_SampleDocument::initTestCase()
{
    QVERIFY2(mDoc.Open(kFile), qPrintable(kFile + QStringLiteral(": ") + mDoc.LastError()));
    QVERIFY2(mDoc.Load(), qPrintable(mDoc.LastError()));
    // The sample must already be in the current format, not upgraded while it is read.
    QCOMPARE(mDoc.FormatTag(), XeDocument::CurrentTag());
    // Reading alone must not mark the document as changed.
    QVERIFY(!mDoc.GetModified());
}

void tst_SampleDocument::nodeCountIsWhatTheSampleSays()
{
    // The comment must state the count, for example "... in 5 nodi", which gives 5; without a
    // match the test fails and shows the comment.
    const auto said = QRegularExpression(QStringLiteral("in (\\d+) nodi")).match(mDoc.Prefs.Comment);
    QVERIFY2(said.hasMatch(), qPrintable(mDoc.Prefs.Comment));
    QCOMPARE(mDoc.NodeCount(), said.captured(1).toInt());
    for (int n = 1; n <= mDoc.NodeCount(); ++n) {
        // Each node must have a description and at least one window.
        QVERIFY2(!mDoc.Nodes(n)->Description.isEmpty(), qPrintable(QString::number(n)));
        QVERIFY2(mDoc.Nodes(n)->WinCount() > 0, qPrintable(QString::number(n)));
    }
}

void tst_SampleDocument::everyFileItNamesLiesBesideIt()
{
    // Names from the document and from sound links are checked alike; a name listed twice is
    // simply checked twice.
    const QStringList files = mDoc.Files() + linkedFiles(mDoc);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        const QString clean = QDir::cleanPath(file);
        // Copied whole to another place, the sample still finds its files.
        QVERIFY2(clean.startsWith(kFolder + QLatin1Char('/')), qPrintable(file));
        QVERIFY2(QFileInfo(clean).isFile(), qPrintable(file + QStringLiteral(" is missing")));
        const QString suffix = QFileInfo(clean).suffix().toLower();
        // PNG files must decode, and RTF or ATX files must load through the program's own reader
        // and not be empty; any other suffix is only required to exist.
        if (suffix == QLatin1String("png")) {
            QVERIFY2(!QImage(clean).isNull(), qPrintable(file));
        } else if (suffix == QLatin1String("rtf") || suffix == QLatin1String("atx")) {
            QTextDocument text;
            QString error;
            QVERIFY2(XeRichTextFile::load(&text, clean, XeRichTextFile::formatForOpen(clean), &error),
                     qPrintable(file + QStringLiteral(": ") + error));
            QVERIFY2(!text.isEmpty(), qPrintable(file));
        }
    }
}

void tst_SampleDocument::everyFileBesideItIsUsed()
{
    QSet<QString> used;
    // Both sides go through cleanPath, so "a/./b" and "a/b" count as the same file.
    for (const QString &file : mDoc.Files() + linkedFiles(mDoc))
        used.insert(QDir::cleanPath(file));
    // Files in subfolders count too, so a leftover anywhere under the folder fails.
    QDirIterator it(kFolder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = QDir::cleanPath(it.next());
        if (file == kFile)
            continue;
        QVERIFY2(used.contains(file), qPrintable(file + QStringLiteral(" is shipped but not used")));
    }
}

void tst_SampleDocument::jumpsLeadToNodesThatExist()
{
    int jumps = 0;
    for (const PlacedLink &placed : allLinks(mDoc)) {
        // Only links with action 1 are checked here, with the first field of their data read as a
        // node number.
        if (placed.link.Action != 1)
            continue;
        ++jumps;
        bool ok = false;
        // The text before the first '|' is taken, so "3|..." gives 3; text that is not a number
        // leaves ok false and fails.
        const int target = placed.link.Data.section(QLatin1Char('|'), 0, 0).toInt(&ok);
        // -1 and -2 go back along the trail.
        QVERIFY2(ok && (target == -1 || target == -2 || (target >= 1 && target <= mDoc.NodeCount())),
                 qPrintable(placed.where + QStringLiteral(": ") + placed.link.Data));
    }
    // Without any jump the checks above would pass on nothing.
    QVERIFY(jumps > 0);
}

void tst_SampleDocument::everyLinkIsOneTheProgramDescribes()
{
    // Describe must produce text for every link; an empty result fails and shows the action and
    // data.
    for (const PlacedLink &placed : allLinks(mDoc))
        QVERIFY2(!LinkDescription::Describe(placed.link).isEmpty(),
                 qPrintable(placed.where + QStringLiteral(": %1 %2").arg(placed.link.Action).arg(placed.link.Data)));
}

void tst_SampleDocument::textLinksMatchTheHotWordsOfTheirText()
{
    // A link id without its hot word could never be clicked; a hot word
    // without links would do nothing.
    int texts = 0;
    for (int n = 1; n <= mDoc.NodeCount(); ++n) {
        const XeNode *node = mDoc.Nodes(n);
        for (int w = 1; w <= node->WinCount(); ++w) {
            const XeWindow *win = node->Win(w);
            if (win->WinType != XeWindow::Text)
                continue;
            ++texts;
            QTextDocument text;
            // The format is chosen from the window file's name, as when the program opens it.
            QVERIFY(XeRichTextFile::load(&text, win->FileName, XeRichTextFile::formatForOpen(win->FileName)));
            QSet<qint32> hot, linked;
            for (const XeHotWords::Range &r : XeHotWords::hotWords(&text))
                hot.insert(r.id);
            for (const XeLink &l : win->Lnk())
                linked.insert(l.Id);
            // Compared as sets, so repeated ids on either side count once.
            QCOMPARE(hot, linked);
        }
    }
    // The sample must hold at least one text window, or nothing above was tested.
    QVERIFY(texts > 0);
}

void tst_SampleDocument::isWhatTheWriterWrites()
{
    // The file comes from tools/make-sample; a hand edit would show here.
    QFile file(kFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must equal, byte for byte, the JSON the loaded document writes when given its own
    // folder.
    QVERIFY2(file.readAll() == mDoc.ToJson(kFolder),
             "Benvenuto.dmt differs from what the writer makes of it: run arvendo-make-sample again");
}

QTEST_MAIN(tst_SampleDocument)
#include "tst_SampleDocument.moc"
