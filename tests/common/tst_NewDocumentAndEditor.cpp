// The new-document checks, the graphic editor's call and the preview
// panes' texts.

#include "MjpegAvi.h"
#include "TestEnvironment.h"
#include "XeGraphicEditor.h"
#include "XeNewDocumentCheck.h"
#include "classFileDialogPreviewMovie.h"
#include "ui/QtUiServices.h"
#include "ui/ScriptedUiServices.h"

#include <QCheckBox>
#include <QFile>
#include <QMediaPlayer>
#include <QPushButton>
#include <QVideoWidget>
#include <QTest>

using Failure = XeNewDocumentCheck::Failure;
// Lets the failure column hold an empty optional for an accepted name.
Q_DECLARE_METATYPE(std::optional<XeNewDocumentCheck::Failure>)

namespace {
// Writes a /bin/sh script with the given body into the environment's folder and makes it
// executable by its owner only; the results of open and write are not checked.
QString script(const TestEnvironment &env, const QString &name, const QByteArray &body)
{
    const QString path = env.path(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}
} // namespace

class tst_NewDocumentAndEditor : public QObject
{
    Q_OBJECT
private slots:
    void newDocumentCheck_data();
    void newDocumentCheck();
    void folderListFillsTheName();
    void graphicEditorRefusals();
    void graphicEditorGetsTheFileAsOneArgument();
    void graphicEditorStartFailureIsShown();
    void movieSize_data();
    void movieSize();
    void moviePreviewPlays();
};

// Each row gives the typed text, the path expected back and the failure, if any. An accepted name
// without ".dmt" gets it appended.
void tst_NewDocumentAndEditor::newDocumentCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::optional<Failure>>("failure");
    const std::optional<Failure> ok;
    QTest::newRow("plain") << "/home/a/Corso.dmt" << "/home/a/Corso.dmt" << ok;
    QTest::newRow("no extension") << "/home/a/Corso" << "/home/a/Corso.dmt" << ok;
    // A different extension is kept as part of the name, so "Corso.txt" becomes "Corso.txt.dmt".
    QTest::newRow("other extension kept") << "/home/a/Corso.txt" << "/home/a/Corso.txt.dmt" << ok;
    // A trailing dot takes only the extension, giving no double dot.
    QTest::newRow("ends with dot") << "/home/a/Corso." << "/home/a/Corso.dmt" << ok;
    // A 200-character folder name comes back whole.
    QTest::newRow("long names whole") << "/home/" + QString(200, 'c') + "/Corso" << "/home/" + QString(200, 'c') + "/Corso.dmt" << ok;
    // The root checks give an empty path with NoFolderOrName: a name directly at the root, the
    // root alone, and the empty folder between two slashes.
    QTest::newRow("root") << "/Corso.dmt" << "" << std::optional(Failure::NoFolderOrName);
    QTest::newRow("root alone") << "/" << "" << std::optional(Failure::NoFolderOrName);
    QTest::newRow("double slash") << "/home//Corso.dmt" << "" << std::optional(Failure::NoFolderOrName);
    // A relative path fails with Drive but keeps the typed path.
    QTest::newRow("relative") << "home/a/Corso.dmt" << "home/a/Corso.dmt" << std::optional(Failure::Drive);
    QTest::newRow("star") << "/home/a/Co*rso.dmt" << "/home/a/Co*rso.dmt" << std::optional(Failure::Characters);
    QTest::newRow("backslash") << "/home/a\\b/Corso.dmt" << "/home/a\\b/Corso.dmt" << std::optional(Failure::Characters);
    // A blank on either side of a slash fails with Blank.
    QTest::newRow("blank before slash") << "/home/a /Corso.dmt" << "/home/a /Corso.dmt" << std::optional(Failure::Blank);
    QTest::newRow("blank after slash") << "/home/a/ Corso.dmt" << "/home/a/ Corso.dmt" << std::optional(Failure::Blank);
}

void tst_NewDocumentAndEditor::newDocumentCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, path);
    QFETCH(std::optional<Failure>, failure);
    // The extension is passed without its dot.
    const auto result = XeNewDocumentCheck::check(typed, QStringLiteral("dmt"));
    QCOMPARE(result.failure, failure);
    QCOMPARE(result.path, path);
    // The message does not depend on the row; it is matched exactly, spacing included.
    QCOMPARE(XeNewDocumentCheck::message(Failure::Characters),
             QStringLiteral("Un percorso non può contenere i seguenti caratteri:\n                        \\/:?\"\"<>|"));
}

void tst_NewDocumentAndEditor::folderListFillsTheName()
{
    QCOMPARE(XeNewDocumentCheck::nameForFolder(QStringLiteral("/home/a/"), QStringLiteral("Corso.dmt")),
             QStringLiteral("/home/a/Corso.dmt"));
    // The root holds no document: the name box keeps only the root, which OK refuses.
    QCOMPARE(XeNewDocumentCheck::nameForFolder(QStringLiteral("/"), QStringLiteral("Corso.dmt")), QStringLiteral("/"));
    // Any failure makes the optional non-empty, so the root alone is refused.
    QVERIFY(XeNewDocumentCheck::check(QStringLiteral("/"), QStringLiteral("dmt")).failure);
}

// ScriptedUiServices records each message instead of showing it, and its transcript holds every
// line break as a backslash and an n.
void tst_NewDocumentAndEditor::graphicEditorRefusals()
{
    TestEnvironment env;
    ScriptedUiServices ui;
    const QString picture = env.path(QStringLiteral("a.png"));
    // The picture does not exist yet, so the call is refused with "File non trovato." although an
    // editor is given.
    QVERIFY(!XeGraphicEditor::EditWithGraphicEditor(ui, QStringLiteral("Arvendo Nodeweave"), QStringLiteral("/bin/true"), picture));
    QFile(picture).open(QIODevice::WriteOnly);
    // Now the file exists, but an empty editor path is refused with the second message.
    QVERIFY(!XeGraphicEditor::EditWithGraphicEditor(ui, QStringLiteral("Arvendo Nodeweave"), QString(), picture));
    QCOMPARE(ui.transcript(),
             (QStringList{"MESSAGE warning Arvendo Nodeweave | " + picture + "\\n\\nFile non trovato.",
                          "MESSAGE warning Arvendo Nodeweave | Non è stato specificato nessun editor grafico.\\nScegliere "
                          "il programma da utilizzare dalle preferenze di Arvendo Nodeweave"}));
}

void tst_NewDocumentAndEditor::graphicEditorGetsTheFileAsOneArgument()
{
    TestEnvironment env;
    QtUiServices ui;
    // The name holds a semicolon and spaces; it is only created, never run.
    const QString picture = env.path(QStringLiteral("una foto; rm -rf ~.png"));
    QFile(picture).open(QIODevice::WriteOnly);
    const QString record = env.path(QStringLiteral("argomenti.txt"));
    const QString editor = script(env, QStringLiteral("editor"),
                                  "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + record.toUtf8() + "'; done\nsleep 0.3\n");
    QVERIFY(XeGraphicEditor::EditWithGraphicEditor(ui, QStringLiteral("Arvendo Nodeweave"), editor, picture));
    // Waited for: the editor had ended when the call returned.
    QFile f(record);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Exactly one line, equal to the path, shows that the name arrived as a single argument, not
    // split at its blanks or its semicolon.
    QCOMPARE(QString::fromUtf8(f.readAll()), picture + QLatin1Char('\n'));
}

// The editor path points into a folder that does not exist, so starting it fails.
void tst_NewDocumentAndEditor::graphicEditorStartFailureIsShown()
{
    TestEnvironment env;
    ScriptedUiServices ui;
    const QString picture = env.path(QStringLiteral("a.png"));
    QFile(picture).open(QIODevice::WriteOnly);
    const QString missing = env.path(QStringLiteral("nessuno/editor"));
    // The call still returns true; the transcript shows the start request and then the warning.
    QVERIFY(XeGraphicEditor::EditWithGraphicEditor(ui, QStringLiteral("Arvendo Nodeweave"), missing, picture));
    QCOMPARE(ui.transcript(),
             (QStringList{"RUN " + missing + " " + picture,
                          "MESSAGE warning Arvendo Nodeweave | Errore nell'esecuzione dell'editor grafico.\\nVerificare "
                          "che il percorso inserito sia corretto."}));
}

// Each size reads as bytes / 1024 + 1 in whole numbers: 0 and 1023 give 1, 1024 gives 2, and 5 *
// 1048576 + 1 gives 5120 + 1 = 5121.
void tst_NewDocumentAndEditor::movieSize_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << "1 Kb";
    QTest::newRow("exact kilobyte") << qint64(1024) << "2 Kb";
    QTest::newRow("just under") << qint64(1023) << "1 Kb";
    QTest::newRow("large") << qint64(5 * 1024 * 1024 + 1) << "5121 Kb";
}

void tst_NewDocumentAndEditor::movieSize()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(classFileDialogPreviewMovie::sizeText(bytes), text);
}

void tst_NewDocumentAndEditor::moviePreviewPlays()
{
    TestEnvironment env;
    const QString path = env.path(QStringLiteral("prova.avi"));
    QImage frame(64, 48, QImage::Format_RGB32);
    frame.fill(Qt::red);
    // Five identical red 64 by 48 frames make a short, valid clip.
    QVERIFY(MjpegAvi::write(path, {frame, frame, frame, frame, frame}));
    QWidget dialog;
    classFileDialogPreviewMovie preview;
    QWidget *pane = preview.createPreview(&dialog);
    // The parent is shown so that isVisible on the pane and on the video widget reflects their own
    // state.
    dialog.show();
    auto *video = pane->findChild<QVideoWidget *>(QStringLiteral("vidPreview"));
    // Without "Autoplay" the file is loaded and waits for the play button.
    preview.showFile(path);
    QVERIFY(pane->isVisible());
    // The video widget stays hidden until playing starts.
    QVERIFY(!video->isVisible());
    QCOMPARE(preview.player()->source(), QUrl::fromLocalFile(path));
    QCOMPARE(preview.player()->playbackState(), QMediaPlayer::StoppedState);
    pane->findChild<QPushButton *>(QStringLiteral("cmdPlay"))->click();
    QVERIFY(video->isVisible());
    QCOMPARE(preview.player()->playbackState(), QMediaPlayer::PlayingState);
    pane->findChild<QPushButton *>(QStringLiteral("cmdStop"))->click();
    QCOMPARE(preview.player()->playbackState(), QMediaPlayer::StoppedState);
    // With it the next file plays at once; an empty name stops and hides.
    pane->findChild<QCheckBox *>(QStringLiteral("chkAutoplay"))->setChecked(true);
    preview.showFile(path);
    QCOMPARE(preview.player()->playbackState(), QMediaPlayer::PlayingState);
    preview.showFile(QString());
    QCOMPARE(preview.player()->playbackState(), QMediaPlayer::StoppedState);
    // An empty name also hides the whole pane.
    QVERIFY(!pane->isVisible());
}

// Needs a full QApplication for the widgets and the media player.
QTEST_MAIN(tst_NewDocumentAndEditor)
#include "tst_NewDocumentAndEditor.moc"
