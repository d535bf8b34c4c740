// The favourite buttons ("btnfav.dat"): at most five, loaded when the file
// is there, written only into an existing folder and together with their
// pictures; and how a button's files join a folder that may already hold
// another file of the same name.
#include "TestEnvironment.h"
#include "XeButton.h"
#include "classButtonSupply.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

namespace {

// Only the caption and the up picture are set. With the default empty picture, there is no file
// for SaveToFile to bring along.
XeButton button(const QString &caption, const QString &picture = {})
{
    XeButton b;
    b.Caption = caption;
    b.UpImage = picture;
    return b;
}

// The captions come out in the order Buttons() returns them, so comparing two lists checks both
// order and content.
QStringList captions(const classButtonSupply &supply)
{
    QStringList list;
    for (const XeButton &b : supply.Buttons())
        list << b.Caption;
    return list;
}

} // namespace

// mEnv serves tests that only need paths. Tests that read the log, or that need a fresh folder for
// each data row, create their own TestEnvironment.
class tst_ButtonSupply : public QObject
{
    Q_OBJECT
private slots:
    void keepsAtMostFive();
    void itemOutsideThePlacesIsLogged();
    void missingFileGivesNoFavourites();
    void savingNeedsTheFolder();
    void savingBringsThePicturesAlong();
    void removeAndMove();
    void bringFiles_data();
    void bringFiles();
    void bringFilesKeepsMissingNames();

private:
    TestEnvironment mEnv;
};

// Six buttons are added while kMaxStored places are available. The count of 5 signals shows that
// the rejected sixth add emits nothing.
void tst_ButtonSupply::keepsAtMostFive()
{
    classButtonSupply supply;
    QSignalSpy changed(&supply, &classButtonSupply::buttonsChanged);
    for (int i = 1; i <= 6; ++i)
        supply.AddButton(button(QStringLiteral("B%1").arg(i)));
    QCOMPARE(supply.BtnCount(), classButtonSupply::kMaxStored);
    QCOMPARE(changed.count(), 5);
    QVERIFY(!captions(supply).contains(QStringLiteral("B6")));
    // Places are counted from 1: Item(1) is the first button, so 6 lies past the last place.
    QVERIFY(!supply.Item(6).has_value());
    // Every favourite is a copy with its own id.
    QSet<qint16> ids;
    for (const XeButton &b : supply.Buttons())
        ids.insert(b.Id);
    QCOMPARE(ids.size(), 5);
}

void tst_ButtonSupply::itemOutsideThePlacesIsLogged()
{
    TestEnvironment env;
    classButtonSupply supply;
    supply.AddButton(button(QStringLiteral("A")));
    // Places 0 and 7 fall outside 1..kMaxStored. Each call writes one log line, which gives the
    // count of 2 checked below.
    QVERIFY(!supply.Item(0).has_value());
    QVERIFY(!supply.Item(7).has_value());
    QCOMPARE(env.readLog().count(QStringLiteral("classButtonSupply.Item: indice non corretto")), 2);
    QCOMPARE(supply.Item(1)->Caption, QStringLiteral("A"));
}

void tst_ButtonSupply::missingFileGivesNoFavourites()
{
    classButtonSupply supply;
    // When the file is missing, LoadFromFile returns false but leaves LastError empty, so a
    // missing file is not treated as an error.
    QVERIFY(!supply.LoadFromFile(mEnv.path(QStringLiteral("manca/btnfav.dat"))));
    QCOMPARE(supply.BtnCount(), 0);
    QVERIFY(supply.LastError().isEmpty());
}

void tst_ButtonSupply::savingNeedsTheFolder()
{
    classButtonSupply supply;
    supply.AddButton(button(QStringLiteral("A")));
    const QString file = mEnv.root() + QStringLiteral("/senza/Pulsanti/btnfav.dat");
    // The folder "senza/Pulsanti" does not exist. The checks below show that SaveToFile neither
    // writes the file nor creates the folder.
    supply.SaveToFile(file);
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(!QFileInfo::exists(QFileInfo(file).path()));
}

// The picture lives in "libreria" but is saved beside btnfav.dat, and the loaded button names the
// copy. The second button has no picture.
void tst_ButtonSupply::savingBringsThePicturesAlong()
{
    const QString picture = mEnv.path(QStringLiteral("libreria/avanti.png"));
    QVERIFY(TestEnvironment::writeFile(picture, "picture"));
    classButtonSupply supply;
    supply.AddButton(button(QStringLiteral("Avanti"), picture));
    supply.AddButton(button(QStringLiteral("Senza")));
    const QString file = mEnv.path(QStringLiteral("utente/Pulsanti/btnfav.dat"));
    supply.SaveToFile(file);
    QVERIFY2(supply.LastError().isEmpty(), qPrintable(supply.LastError()));

    classButtonSupply loaded;
    QVERIFY(loaded.LoadFromFile(file));
    QCOMPARE(captions(loaded), captions(supply));
    // Item counts places from 1, so the list index is shifted by one.
    const XeButton avanti = *loaded.Item(captions(loaded).indexOf(QStringLiteral("Avanti")) + 1);
    QCOMPARE(avanti.UpImage, QFileInfo(file).path() + QStringLiteral("/avanti.png"));
    QCOMPARE(TestEnvironment::readFile(avanti.UpImage), QByteArray("picture"));
}

void tst_ButtonSupply::removeAndMove()
{
    classButtonSupply supply;
    for (const char *c : {"A", "B", "C"})
        supply.AddButton(button(QLatin1String(c)));
    const QStringList before = captions(supply);
    // Moving place 1 to place 3 shifts the other two up: A, B, C becomes B, C, A. Place 6 does not
    // exist, so the second move fails.
    QVERIFY(supply.MoveButton(1, 3));
    QCOMPARE(captions(supply), (QStringList{before.at(1), before.at(2), before.at(0)}));
    QVERIFY(!supply.MoveButton(1, 6));
    // RemoveButton takes a button Id, not a place. No button has Id 999.
    QVERIFY(supply.RemoveButton(supply.Item(2)->Id));
    QCOMPARE(supply.BtnCount(), 2);
    QVERIFY(!supply.RemoveButton(999));
}

// The source file always holds "ABC". Each row says what the target folder already holds under
// "foto.png" and "foto (2).png", and which name the copy should get.
void tst_ButtonSupply::bringFiles_data()
{
    QTest::addColumn<QByteArray>("there");   // what the folder holds under the name; "" nothing
    QTest::addColumn<QByteArray>("second");  // what it holds under "name (2)"
    QTest::addColumn<QString>("expected");
    QTest::newRow("free name") << QByteArray() << QByteArray() << "foto.png";
    QTest::newRow("same bytes already there") << QByteArray("ABC") << QByteArray() << "foto.png";
    QTest::newRow("another file of that name") << QByteArray("XYZ") << QByteArray() << "foto (2).png";
    QTest::newRow("both names taken") << QByteArray("XYZ") << QByteArray("QQQ") << "foto (3).png";
}

// For example, in the row "both names taken", "foto.png" holds XYZ and "foto (2).png" holds QQQ,
// and neither matches ABC. So the copy takes "foto (3).png". In the row "same bytes already
// there", the existing file is reused and nothing is written.
void tst_ButtonSupply::bringFiles()
{
    QFETCH(QByteArray, there);
    QFETCH(QByteArray, second);
    QFETCH(QString, expected);
    TestEnvironment env;
    const QString source = env.path(QStringLiteral("origine/foto.png"));
    QVERIFY(TestEnvironment::writeFile(source, "ABC"));
    const QString folder = env.path(QStringLiteral("documento"));
    QDir().mkpath(folder);
    if (!there.isEmpty())
        QVERIFY(TestEnvironment::writeFile(folder + QStringLiteral("/foto.png"), there));
    if (!second.isEmpty())
        QVERIFY(TestEnvironment::writeFile(folder + QStringLiteral("/foto (2).png"), second));

    XeButton button;
    button.UpImage = source;
    QString error;
    QVERIFY2(button.BringFilesInto(folder, &error), qPrintable(error));
    const QString copy = button.UpImage;
    QCOMPARE(copy, folder + QLatin1Char('/') + expected);
    QCOMPARE(TestEnvironment::readFile(copy), QByteArray("ABC"));
    // Nothing the folder held was written over.
    if (!there.isEmpty())
        QCOMPARE(TestEnvironment::readFile(folder + QStringLiteral("/foto.png")), there);
    if (!second.isEmpty())
        QCOMPARE(TestEnvironment::readFile(folder + QStringLiteral("/foto (2).png")), second);
    // A file already in the folder stays itself.
    QVERIFY(button.BringFilesInto(folder));
    QCOMPARE(button.UpImage, copy);
}

// The source "manca.png" is never written. The call still returns true and leaves that name as it
// was, while the existing frame is copied under its bare file name.
void tst_ButtonSupply::bringFilesKeepsMissingNames()
{
    TestEnvironment env;
    const QString folder = env.path(QStringLiteral("documento"));
    QDir().mkpath(folder);
    const QString frame = env.path(QStringLiteral("libreria/f1.png"));
    QVERIFY(TestEnvironment::writeFile(frame, "frame"));
    XeButton b;
    b.UpImage = env.root() + QStringLiteral("/libreria/manca.png");
    b.AnimFrames = {frame};
    QString error;
    QVERIFY(b.BringFilesInto(folder, &error));
    QCOMPARE(b.UpImage, env.root() + QStringLiteral("/libreria/manca.png"));
    QCOMPARE(b.AnimFrames, QStringList{folder + QStringLiteral("/f1.png")});
}

QTEST_GUILESS_MAIN(tst_ButtonSupply)
#include "tst_ButtonSupply.moc"
