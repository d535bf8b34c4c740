// Image optimisation without the dialog: the size fields' arithmetic and
// refusals, the colour choices each picture allows, the reduced result,
// its expected file size and saving.

#include "TestEnvironment.h"
#include "XeImageReduction.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTest>

using R = XeImageReduction;

namespace {

// A picture with many colours: a smooth gradient.
QImage gradient(int w, int h)
{
    // Red follows x and green follows y, both by integer division, while blue cycles with x + y.
    // This gives many distinct colours.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x + y) % 256));
    return image;
}

// The palette has exactly `colours` entries, and pixel (x, y) takes index (x + y) mod colours, so
// colours must be at least 1.
QImage withColours(int w, int h, int colours)
{
    QImage image(w, h, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colours; ++i)
        table << qRgb(i * 7 % 256, i * 13 % 256, i * 29 % 256);
    image.setColorTable(table);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, uint((x + y) % colours));
    return image;
}

// An uncompressed 24-bit TGA, written by hand since Qt reads but does not write it.
QByteArray tga(int w, int h)
{
    // The 18-byte header starts zeroed. Width and height are stored low byte first, so each must
    // fit in 16 bits.
    QByteArray bytes(18, '\0');
    bytes[2] = 2;
    bytes[12] = char(w & 0xFF);
    bytes[13] = char(w >> 8);
    bytes[14] = char(h & 0xFF);
    bytes[15] = char(h >> 8);
    bytes[16] = 24;
    // Every one of the w * h pixels is the same three-byte value.
    for (int i = 0; i < w * h; ++i)
        bytes += QByteArray("\x20\x80\xE0", 3);
    // The footer of a TrueVision 2.0 file, which the reader asks for.
    bytes += QByteArray(8, '\0') + QByteArray("TRUEVISION-XFILE.") + QByteArray(1, '\0');
    return bytes;
}

} // namespace

class tst_XeImageReduction : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sizeFields_data();
    void sizeFields();
    void optimalSizeStartsTheFields();
    void colourChoices_data();
    void colourChoices();
    void jpegKeepsItsColours();
    void readOnlyFormatSavesAsBmpOnly();
    void resultAndExpectedSize();
    void saveAsAnotherFormatAndFailures();
    void transparencyBecomesWhite();

private:
    TestEnvironment mEnv;
    QString mPng;
};

void tst_XeImageReduction::initTestCase()
{
    // A 400 x 300 gradient written once for the whole run. Tests reload it, and the save test
    // checks that it never changes.
    mPng = mEnv.path(QStringLiteral("img/foto.png"));
    QVERIFY(gradient(400, 300).save(mPng));
}

// An empty message means the value was accepted. A refused value leaves the picture at 400 x 300
// and 100 %. Both sides follow the rounded percent: height 100 is 33 % of 300, so the width
// becomes 400 * 0.33 = 132, and width 1 gives 1 %, so the height is 3.
void tst_XeImageReduction::sizeFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("percent");

    // The picture is 400 x 300.
    QTest::newRow("width 200: half, height follows") << "w" << 200 << "" << QSize(200, 150) << 50;
    QTest::newRow("width 1: 0 % would be shown, 1 % is") << "w" << 1 << "" << QSize(1, 3) << 1;
    QTest::newRow("height 100: 33 %") << "h" << 100 << "" << QSize(132, 100) << 33;
    QTest::newRow("width above the picture") << "w" << 401 << "Larghezza maggiore di quella originale."
                                             << QSize(400, 300) << 100;
    QTest::newRow("height above the picture") << "h" << 301 << "Altezza maggiore di quella originale."
                                              << QSize(400, 300) << 100;
    QTest::newRow("width 0") << "w" << 0 << "Valore non corretto." << QSize(400, 300) << 100;
    QTest::newRow("percent 150") << "p" << 150 << "Valore non corretto." << QSize(400, 300) << 100;
    QTest::newRow("percent 0") << "p" << 0 << "Valore non corretto." << QSize(400, 300) << 100;
    QTest::newRow("percent 33") << "p" << 33 << "" << QSize(132, 99) << 33;
    // 300 * 0.25 = 75; 400 * 0.25 = 100.
    QTest::newRow("percent 25") << "p" << 25 << "" << QSize(100, 75) << 25;
}

void tst_XeImageReduction::sizeFields()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(QString, message);
    QFETCH(QSize, pixels);
    QFETCH(int, percent);
    R r;
    QVERIFY(r.Load(mPng, QSize(), nullptr));
    const QString said = field == "w" ? r.SetPixelWidth(value) : field == "h" ? r.SetPixelHeight(value) : r.SetPercent(value);
    QCOMPARE(said, message);
    QCOMPARE(QSize(r.PixelWidth(), r.PixelHeight()), pixels);
    QCOMPARE(r.Percent(), percent);
    // The caption changes to the recommended wording whenever the percent is not 100.
    QCOMPARE(r.SizeCaption(), percent == 100 ? QStringLiteral("Dimensioni") : QStringLiteral("Dimensioni consigliate"));
}

void tst_XeImageReduction::optimalSizeStartsTheFields()
{
    R r;
    // Width first (25 %), then height: 100 of 300 is 33 %.
    QVERIFY(r.Load(mPng, QSize(100, 100), nullptr));
    QCOMPARE(r.Percent(), 33);
    QCOMPARE(QSize(r.PixelWidth(), r.PixelHeight()), QSize(132, 100));
    // An optimal size above the picture's is not taken.
    QVERIFY(r.Load(mPng, QSize(800, 600), nullptr));
    QCOMPARE(r.Percent(), 100);
    QString error;
    // A missing file makes Load fail and fill in the error.
    QVERIFY(!r.Load(mEnv.path(QStringLiteral("img/manca.png")), QSize(), &error));
    QVERIFY(!error.isEmpty());
}

// A colours value of 2 means a mono picture, 0 means the full-colour gradient, and any other value
// means a palette of that size. The row gives the option chosen on load and whether each of the
// five options is enabled.
void tst_XeImageReduction::colourChoices_data()
{
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("2 colours: no choice") << 2 << 0 << QList<bool>{false, false, false, false, false};
    QTest::newRow("16 colours") << 16 << 1 << QList<bool>{true, true, false, false, false};
    QTest::newRow("256 colours") << 200 << 2 << QList<bool>{true, true, true, true, false};
    QTest::newRow("16 million") << 0 << 4 << QList<bool>{true, true, true, true, true};
}

void tst_XeImageReduction::colourChoices()
{
    QFETCH(int, colours);
    QFETCH(int, chosen);
    QFETCH(QList<bool>, enabled);
    const QString file = mEnv.path(QStringLiteral("img/colori%1.png").arg(colours));
    const QImage image = colours == 2 ? gradient(64, 48).convertToFormat(QImage::Format_Mono)
                       : colours ? withColours(64, 48, colours) : gradient(64, 48);
    QVERIFY(image.save(file));
    R r;
    QVERIFY(r.Load(file, QSize(), nullptr));
    QCOMPARE(r.Option(), chosen);
    // Each enabled list holds five entries, so kOptionCount must not exceed five.
    for (int i = 0; i < R::kOptionCount; ++i)
        QCOMPARE(r.OptionEnabled(i), enabled.at(i));
}

void tst_XeImageReduction::jpegKeepsItsColours()
{
    // The upper-case extension is still recognised as JPEG, as the WriteFormat check at the end
    // shows.
    const QString file = mEnv.path(QStringLiteral("img/FOTO.JPG"));
    QVERIFY(gradient(80, 60).save(file, "jpg"));
    R r;
    QVERIFY(r.Load(file, QSize(), nullptr));
    QVERIFY(r.NoDepth());
    QVERIFY(r.SaveEnabled());
    // For JPEG, choosing 256 colours returns a refusal message, of which only the first 40
    // characters are compared, and disables saving. Choosing 256 greys is accepted with an empty
    // message and enables saving again.
    QCOMPARE(r.ChooseOption(R::Colours256).left(40), QStringLiteral("Nel formato JPG l'immagine viene sempre "));
    QVERIFY(!r.SaveEnabled());
    QCOMPARE(r.ChooseOption(R::Grey256), QString());
    QVERIFY(r.SaveEnabled());
    QCOMPARE(R::WriteFormat(file), QByteArray("jpg"));
}

void tst_XeImageReduction::readOnlyFormatSavesAsBmpOnly()
{
    // The file is written before the skip check, so it exists whether or not a TGA reader is
    // present.
    const QString file = mEnv.path(QStringLiteral("img/vecchio.TGA"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tga(40, 20));
    f.close();
    if (!QImageReader::supportedImageFormats().contains("tga"))
        QSKIP("no TGA reader (qt6-image-formats-plugins)");
    R r;
    QString error;
    QVERIFY2(r.Load(file, QSize(), &error), qPrintable(error));
    // The format can be read but not written, so saving is disabled and the output format falls
    // back to BMP.
    QVERIFY(r.OnlyBmp());
    QVERIFY(!r.SaveEnabled());
    QCOMPARE(R::WriteFormat(file), QByteArray("bmp"));
    // The estimate is a BMP's: 54 bytes of headers and 40 x 20 pixels of 3 bytes.
    QCOMPARE(r.ExpectedBytes(r.MakeResult()), qint64(54 + 40 * 20 * 3));
}

void tst_XeImageReduction::resultAndExpectedSize()
{
    R r;
    QVERIFY(r.Load(mPng, QSize(), nullptr));
    // At 50 %, 400 x 300 becomes 200 x 150, the size expected for every option below.
    QCOMPARE(r.SetPercent(50), QString());

    struct Case { int option; QImage::Format format; qint64 colours; QString label; };
    const QList<Case> cases = {
        {R::BlackWhite, QImage::Format_Mono, 2, "2 colori"},
        {R::Colours16, QImage::Format_Indexed8, 16, "16 colori"},
        {R::Colours256, QImage::Format_Indexed8, 256, "256 colori"},
        {R::Grey256, QImage::Format_Grayscale8, 256, "256 toni di grigio"},
        {R::TrueColour, QImage::Format_RGB888, R::kTrueColourCount, "16777216 colori"},
    };
    for (const Case &c : cases) {
        r.ChooseOption(c.option);
        const QImage result = r.MakeResult();
        QCOMPARE(result.size(), QSize(200, 150));
        QCOMPARE(result.format(), c.format);
        // An indexed image can hold up to 256 entries, so the limit of 16 is checked separately.
        if (c.option == R::Colours16)
            QVERIFY(result.colorCount() <= 16);
        QCOMPARE(r.ResultColours(result), c.colours);
        QCOMPARE(r.ResultColoursText(result), c.label);
        QVERIFY(r.ExpectedBytes(result) > 0);
    }
    QCOMPARE(R::KbText(1536), QStringLiteral("2 Kb"));   // 1.5 to the even neighbour
    // 2560 / 1024 = 2.5 rounds to 2, just as 1.5 rounds to 2.
    QCOMPARE(R::KbText(2560), QStringLiteral("2 Kb"));
    QCOMPARE(R::SizeText(QSize(200, 150)), QStringLiteral("200 x 150 pixel"));
}

void tst_XeImageReduction::saveAsAnotherFormatAndFailures()
{
    R r;
    QVERIFY(r.Load(mPng, QSize(), nullptr));
    // At 25 %, the copy should be 100 x 75, which is checked after saving.
    r.SetPercent(25);
    r.ChooseOption(R::Grey256);
    QString error;
    const QString copy = mEnv.path(QStringLiteral("img/Copia di foto.bmp"));
    // The .bmp extension decides the written format, even though the source is a PNG.
    QVERIFY2(r.SaveAs(copy, &error), qPrintable(error));
    const QImage saved(copy);
    QCOMPARE(saved.size(), QSize(100, 75));
    QVERIFY(saved.isGrayscale());

    // A folder that does not exist, and a format nothing writes: refused, nothing written.
    QVERIFY(!r.SaveAs(mEnv.path(QStringLiteral("img")) + QStringLiteral("/manca/x.png"), &error));
    QVERIFY(!error.isEmpty());
    const QString pcx = mEnv.path(QStringLiteral("img/x.pcx"));
    // No writer exists for .pcx, so the save must fail without creating the file.
    QVERIFY(!r.SaveAs(pcx, &error));
    QVERIFY(!QFile::exists(pcx));
    // The picture itself was never touched.
    QCOMPARE(QImage(mPng).size(), QSize(400, 300));
}

void tst_XeImageReduction::transparencyBecomesWhite()
{
    // A see-through picture keeps its look: clear areas turn white, never black.
    QImage clear(40, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // One opaque red line on row 15, from x = 10 to 29, on a fully transparent picture.
    for (int x = 10; x < 30; ++x)
        clear.setPixel(x, 15, qRgba(200, 30, 30, 255));
    const QString file = mEnv.path(QStringLiteral("img/trasparente.png"));
    QVERIFY(clear.save(file));
    XeImageReduction reduction;
    QString error;
    QVERIFY(reduction.Load(file, QSize(), &error));
    for (int option : {XeImageReduction::TrueColour, XeImageReduction::Grey256, XeImageReduction::Colours256}) {
        reduction.ChooseOption(option);
        const QImage result = reduction.MakeResult();
        // Pixel (0, 0) was transparent and must come out white, while (20, 15) lies on the red
        // line and must not.
        QCOMPARE(QColor(result.pixel(0, 0)), QColor(Qt::white));
        QVERIFY(QColor(result.pixel(20, 15)) != QColor(Qt::white));
    }
}

QTEST_GUILESS_MAIN(tst_XeImageReduction)
#include "tst_XeImageReduction.moc"
