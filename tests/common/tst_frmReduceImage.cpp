// The image optimisation dialog as an author uses it: the fields and their
// refusals, the colour choice a JPEG cannot keep, and saving over a
// read-only picture or under another name.

#include "TestEnvironment.h"
#include "image/frmReduceImage.h"
#include "ui/ScriptedUiServices.h"

#include <QButtonGroup>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

// Red rises from left to right, green from top to bottom, and blue varies with x*y, so the picture
// holds many distinct colours.
QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * y) % 256));
    return image;
}

// Finds a control by object name and aborts the whole run, naming the control, when it is missing.
template <typename T>
T *child(QWidget &dialog, const char *name)
{
    T *found = dialog.findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

} // namespace

class tst_frmReduceImage : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void wrongNamesAndSizesAreLogged();
    void fieldsFollowAndRefuse();
    void jpegReducedCannotBeSavedOverItself();
    void readOnlyPictureAsksFirst_data();
    void readOnlyPictureAsksFirst();
    void saveAsWritesTheNewFileOnlyWhenItWorks();

private:
    std::unique_ptr<TestEnvironment> mEnv;
    QString mPng;
};

void tst_frmReduceImage::init()
{
    // init runs before every test slot, so each test gets a fresh folder and a fresh 400 x 300
    // PNG, even after an earlier test made the picture read-only.
    mEnv = std::make_unique<TestEnvironment>();
    mPng = mEnv->path(QStringLiteral("img/foto.png"));
    QVERIFY(gradient(400, 300).save(mPng));
}

void tst_frmReduceImage::wrongNamesAndSizesAreLogged()
{
    ScriptedUiServices ui;
    frmReduceImage dialog(ui);
    // A missing file is refused and logged, and FileName() stays empty.
    dialog.SetFileName(mEnv->path(QStringLiteral("img/manca.png")));
    QCOMPARE(dialog.FileName(), QString());
    dialog.SetOptimalWidth(400);
    // 400 and 90 are accepted; the two negative sizes that follow are logged and refused.
    dialog.SetOptimalHeight(90);
    dialog.SetOptimalWidth(-5);
    dialog.SetOptimalHeight(-1);
    const QString log = mEnv->readLog();
    QVERIFY2(log.contains(QStringLiteral("frmReduceImage.FileName: file inesistente (") + mEnv->path(QStringLiteral("img/manca.png")) + ")"), qPrintable(log));
    QVERIFY(log.contains(QStringLiteral("frmReduceImage.OptimalWidth: valore non corretto (-5)")));
    QVERIFY(log.contains(QStringLiteral("frmReduceImage.OptimalHeight: valore non corretto (-1)")));
    // The refused sizes left the earlier ones: 90 of 300 is 30 %.
    dialog.SetFileName(mPng);
    QVERIFY(dialog.Load());
    // The percentage follows the height limit, the tighter of the two: the width limit of 400
    // alone would allow 100.
    QCOMPARE(child<QSpinBox>(dialog, "txtPercWidth")->value(), 30);
}

void tst_frmReduceImage::fieldsFollowAndRefuse()
{
    ScriptedUiServices ui;
    frmReduceImage dialog(ui);
    dialog.SetFileName(mPng);
    QVERIFY(dialog.Load());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("foto.png - Ottimizzazione immagine"));
    QCOMPARE(child<QLabel>(dialog, "lblOrigSize")->text(), QStringLiteral("400 x 300 pixel"));
    // An RGB32 picture reports the full 24-bit colour count.
    QCOMPARE(child<QLabel>(dialog, "lblOrigColors")->text(), QStringLiteral("16777216 colori"));

    // The aspect ratio is kept: 200 of 400 is half, so the height becomes 150 and its percentage
    // 50.
    child<QSpinBox>(dialog, "txtPixWidth")->setValue(200);
    QCOMPARE(child<QSpinBox>(dialog, "txtPixHeight")->value(), 150);
    QCOMPARE(child<QSpinBox>(dialog, "txtPercHeight")->value(), 50);
    QCOMPARE(child<QGroupBox>(dialog, "fraSize")->title(), QStringLiteral("Dimensioni consigliate"));

    // 500 is wider than the 400-pixel original and gets its own message; 150 percent and a zero
    // height get the general one.
    child<QSpinBox>(dialog, "txtPixWidth")->setValue(500);
    child<QSpinBox>(dialog, "txtPercWidth")->setValue(150);
    child<QSpinBox>(dialog, "txtPixHeight")->setValue(0);
    QCOMPARE(ui.transcript(), (QStringList{
        "MESSAGE warning Ottimizza immagine | Larghezza maggiore di quella originale.",
        "MESSAGE warning Ottimizza immagine | Valore non corretto.",
        "MESSAGE warning Ottimizza immagine | Valore non corretto."}));
    // Each refused field went back to its value.
    QCOMPARE(child<QSpinBox>(dialog, "txtPixWidth")->value(), 200);
    QCOMPARE(child<QSpinBox>(dialog, "txtPercWidth")->value(), 50);

    // The result labels are filled only once the preview is built.
    dialog.MakePreview();
    QCOMPARE(child<QLabel>(dialog, "lblResSize")->text(), QStringLiteral("200 x 150 pixel"));
    QVERIFY(child<QLabel>(dialog, "lblResKb")->text().endsWith(QStringLiteral(" Kb")));
}

void tst_frmReduceImage::jpegReducedCannotBeSavedOverItself()
{
    // Upper-case extension, so the JPEG check has to work regardless of case.
    const QString jpg = mEnv->path(QStringLiteral("img/FOTO.JPG"));
    QVERIFY(gradient(120, 90).save(jpg, "jpg"));
    ScriptedUiServices ui;
    frmReduceImage dialog(ui);
    dialog.SetFileName(jpg);
    QVERIFY(dialog.Load());
    QVERIFY(child<QPushButton>(dialog, "cmdSave")->isEnabled());
    // Choosing optColors2 for a JPEG warns once and disables Save.
    child<QRadioButton>(dialog, "optColors2")->click();
    QVERIFY(!child<QPushButton>(dialog, "cmdSave")->isEnabled());
    QCOMPARE(ui.transcript().value(0), QStringLiteral(
        "MESSAGE warning Ottimizza immagine | Nel formato JPG l'immagine viene sempre memorizzata a 16 milioni di "
        "colori. Se si vuole comunque ridurre il numero di colori, sarà necessario salvare il file in un altro formato."));
    // Choosing optColors3 enables Save again.
    child<QRadioButton>(dialog, "optColors3")->click();
    QVERIFY(child<QPushButton>(dialog, "cmdSave")->isEnabled());
}

void tst_frmReduceImage::readOnlyPictureAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("yes") << "Yes";
    QTest::newRow("no") << "No";
}

void tst_frmReduceImage::readOnlyPictureAsksFirst()
{
    QFETCH(QString, answer);
    // Read-only for everyone, so Save must ask before overwriting.
    QFile::setPermissions(mPng, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ScriptedUiServices ui;
    ui.queueAnswer(answer);
    frmReduceImage dialog(ui);
    dialog.SetFileName(mPng);
    QVERIFY(dialog.Load());
    child<QSpinBox>(dialog, "txtPercWidth")->setValue(50);
    // Save asks the queued question first, and the answer decides whether the file is rewritten.
    dialog.Save();
    QCOMPARE(ui.transcript().value(0), QStringLiteral("QUESTION question Ottimizza immagine | ") + mPng
                                           + QStringLiteral("\\n\\nIl file è impostato in Sola Lettura. Vuoi "
                                                            "sovrascrivere ugualmente il file? -> ") + answer);
    const bool saved = answer == QLatin1String("Yes");
    // Modified() is true only when the save happened.
    QCOMPARE(dialog.Modified(), saved);
    // 50 percent of 400 x 300 is 200 x 150.
    QCOMPARE(QImage(mPng).size(), saved ? QSize(200, 150) : QSize(400, 300));
    // After a save the dialog shows the picture as it is now.
    QCOMPARE(child<QLabel>(dialog, "lblOrigSize")->text(), saved ? QStringLiteral("200 x 150 pixel")
                                                                  : QStringLiteral("400 x 300 pixel"));
}

void tst_frmReduceImage::saveAsWritesTheNewFileOnlyWhenItWorks()
{
    ScriptedUiServices ui;
    frmReduceImage dialog(ui);
    dialog.SetFileName(mPng);
    QVERIFY(dialog.Load());
    child<QSpinBox>(dialog, "txtPercWidth")->setValue(25);

    // The folder does not exist, so the save fails with an error message.
    ui.queueAnswer(mEnv->path(QStringLiteral("img")) + QStringLiteral("/manca/copia.png"));
    dialog.SaveAs();
    // After the failed save the file name and Modified() are unchanged.
    QCOMPARE(dialog.FileName(), mPng);
    QVERIFY(!dialog.Modified());
    QVERIFY(ui.transcript().last().startsWith(QStringLiteral("MESSAGE error Ottimizza immagine | ")));
    QVERIFY(ui.transcript().last().contains(QStringLiteral("\\n\\nErrore nel salvataggio dell'immagine.\\nErrore (")));

    const QString copy = mEnv->path(QStringLiteral("img/Copia di foto.jpg"));
    ui.queueAnswer(copy);
    dialog.SaveAs();
    QVERIFY2(ui.transcript().contains(QStringLiteral("FILE Scegli il nuovo nome per l'immagine -> ") + copy),
             qPrintable(ui.transcript().join('\n')));
    QCOMPARE(dialog.FileName(), copy);
    QVERIFY(dialog.Modified());
    // 25 percent of 400 x 300 is 100 x 75; the original PNG is left at its full size.
    QCOMPARE(QImage(copy).size(), QSize(100, 75));
    QCOMPARE(QImage(mPng).size(), QSize(400, 300));
}

// QTEST_MAIN creates a QApplication, which the dialog's widgets need.
QTEST_MAIN(tst_frmReduceImage)
#include "tst_frmReduceImage.moc"
