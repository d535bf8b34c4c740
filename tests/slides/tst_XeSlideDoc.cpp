// The slide model and its ".ply" file: every property survives a save and
// a load, damaged files are refused or repaired without losing the rest,
// and the object list keeps the background first.
#include "FxFixture.h"
#include "TestEnvironment.h"
#include "slides/XeAnimationObject.h"
#include "slides/XeBackgroundObject.h"
#include "slides/XeImageObject.h"
#include "slides/XeShapeObject.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeTextObject.h"
#include "slides/XeVideoObject.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <typeinfo>

namespace {

template <class T>
T *add(XeSlideDoc &slide, std::unique_ptr<T> object)
{
    T *raw = object.get();
    slide.AddObject(std::move(object));
    return raw;
}

// Every common setting away from its default.
void fillCommon(XeSlideObject &o, int seed)
{
    o.Left = 100 + seed;
    o.Top = 200 + seed;
    o.Width = 3000 + seed;
    o.Height = 1500 + seed;
    o.FxBorder = FxFixture::border(seed);
    o.FxEffect = FxFixture::effect(QStringLiteral("suoni/e%1.wav").arg(seed), seed);
    o.FXSound.SndFile = QStringLiteral("suoni/s%1.wav").arg(seed);
    o.FXSound.Loop = true;
    o.FXSound.Volume = 40;
    o.FXSound.Wait = XeSoundSettings::WaitSeconds;
    o.FXSound.WaitTime = 9;
    o.DragDrop.Enabled = true;
    o.DragDrop.OriginalLeft = 11;
    o.DragDrop.OriginalTop = 12;
    o.DragDrop.EnableRotateAndResize = true;
    o.DragDrop.ReturnWhenWrong = false;
}

void fillMove(XeMoveEffect &m)
{
    m.PictureFile = QStringLiteral("mov.png");
    m.MoveMode = XeMoveEffect::TopToBottom;
    m.RotationMode = XeMoveEffect::Rotate;
    m.Speed = 123;
    m.Loop = false;
}

// A slide with one object of every kind, every setting changed.
XeSlideDoc everyKind()
{
    XeSlideDoc slide;
    // The background always exists in a new slide, so it is changed in place rather than added.
    auto *bg = slide.Background();
    bg->Width = 12000;
    bg->Height = 9000;
    bg->FileName = QStringLiteral("sfondo.png");
    bg->AutoSize = XeBackgroundObject::Tiled;
    bg->BackColor = QColor(1, 2, 3);
    bg->BackColor2 = QColor(4, 5, 6);
    bg->FxEffect.DMode = 7;
    bg->FXSound.SndFile = QStringLiteral("bg.wav");
    bg->FxBorder = FxFixture::border(9);
    bg->DragDrop.Enabled = true;

    auto *image = add(slide, std::make_unique<XeImageObject>());
    fillCommon(*image, 1);
    image->FileName = QStringLiteral("img/foto.jpg");
    image->Stretch = false;
    image->Transparent = true;
    image->TransparentColor = QColor(0, 255, 0);

    auto *shape = add(slide, std::make_unique<XeShapeObject>(false));
    fillCommon(*shape, 2);
    shape->Shape = XeShapeObject::Star;
    shape->FillStyle = XeShapeObject::PictureFill;
    shape->FillColor = QColor(9, 8, 7);
    shape->LineColor = QColor(6, 5, 4);
    shape->LineWidth = 5;
    shape->LineStyle = XeShapeObject::DashDotLine;
    shape->PictureFile = QStringLiteral("trama.png");

    auto *line = add(slide, std::make_unique<XeShapeObject>(true));
    fillCommon(*line, 3);
    line->LineColor = QColor(200, 0, 0);
    line->LineWidth = 4;
    line->LineStyle = XeShapeObject::DotLine;

    // Each text is seeded with its own type number, 5, 6 and 7, so the used-files test sees s5, s6
    // and s7.
    for (int type : {XeSlideObject::Text, XeSlideObject::RotatedText, XeSlideObject::MovingText}) {
        auto *text = add(slide, std::make_unique<XeTextObject>(type));
        fillCommon(*text, type);
        text->Text = QStringLiteral("[ITA]Ciao à tutti\n[ENG]Hello");
        text->FontName = QStringLiteral("DejaVu Serif");
        text->FontSize = 31;
        text->FontBold = text->FontItalic = text->FontUnderline = true;
        text->ForeColor = QColor(11, 22, 33);
        text->BackColor = QColor(44, 55, 66);
        text->Transparent = false;
        text->Alignment = XeTextObject::AlignCentre;
        text->WordWrap = false;
        text->Shadow = true;
        text->ShadowColor = QColor(77, 88, 99);
        text->PictureFile = QStringLiteral("carta.png");
        text->Angle = 30.5;
        fillMove(text->MoveEffect);
    }

    auto *animation = add(slide, std::make_unique<XeAnimationObject>());
    fillCommon(*animation, 8);
    animation->FrameList = {QStringLiteral("a0001.bmp"), QStringLiteral("a0002.bmp")};
    animation->Interval = 250;
    animation->Loop = false;
    animation->Transparent = true;
    animation->TransparentColor = QColor(255, 0, 255);
    fillMove(animation->MoveEffect);

    auto *video = add(slide, std::make_unique<XeVideoObject>());
    fillCommon(*video, 9);
    video->FileName = QStringLiteral("clip.avi");
    video->AutoPlay = false;
    video->Loop = true;
    video->Volume = 30;

    slide.DragSettings.Enabled = true;
    slide.DragSettings.SndFile = QStringLiteral("bravo.wav");
    // One drop target for the image, with two sound files that the used-files test lists in this
    // order.
    slide.DragSettings.Entries = {{image->Index, QRect(10, 20, 300, 400), QStringLiteral("si.wav"),
                                   QStringLiteral("no.wav")}};
    return slide;
}

// An object as the file holds it: compared this way, a member added to a
// kind is compared without anyone listing it here.
QByteArray inFile(const XeSlideObject &o, const QString &folder)
{
    // Compact JSON with paths relative to the given folder, so two objects compare equal only if
    // every stored key matches.
    return QJsonDocument(o.toJson(folder)).toJson(QJsonDocument::Compact);
}

// The fixture moves every member a class stores away from a new object's
// value in at least one object of that class (a line shares the shape's
// class and leaves its fill to the shape), so that a round trip dropping a
// member shows. The background always stands at the origin.
void checkEveryStoredMemberIsSet(const XeSlideDoc &slide)
{
    // Each key of a fresh object lands in "set" if any object of that class differs from the fresh
    // value there, otherwise in "unset".
    QHash<QString, QSet<QString>> unset;   // class -> keys no object moved
    QHash<QString, QSet<QString>> set;
    for (int i = 1; i <= slide.Count(); ++i) {
        const XeSlideObject &o = *slide.Object(i);
        // typeid of the referenced object gives its dynamic class, so the three text kinds share
        // one entry.
        const QString kind = QString::fromLatin1(typeid(o).name());
        const QJsonObject mine = o.toJson(QString());
        // A new object of the same type gives the default value of every key.
        const QJsonObject plain = XeSlideObject::Create(o.ObjType())->toJson(QString());
        for (const QString &key : plain.keys())
            (mine.value(key) != plain.value(key) ? set : unset)[kind].insert(key);
    }
    const QString background = QString::fromLatin1(typeid(XeBackgroundObject).name());
    // The background keeps left and top at the origin, so those two keys count as expected
    // defaults.
    unset[background] -= {QStringLiteral("left"), QStringLiteral("top")};
    for (auto it = unset.cbegin(); it != unset.cend(); ++it) {
        QStringList missing;
        for (const QString &key : it.value())
            if (!set.value(it.key()).contains(key) && key != QLatin1String("objType"))
                missing << key;
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(it.key() + QStringLiteral(" leaves at its default: ") + missing.join(QStringLiteral(", "))));
    }
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A failed QVERIFY returns from this helper and records a failure, but the calling test then
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class tst_XeSlideDoc : public QObject
{
    Q_OBJECT
private slots:
    void everyPropertyRoundTrips();
    void filesAreStoredRelativeToTheSlide();
    void storedBackslashesAndBlanksAreRead();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void missingFileIsReported();
    void repairsWhatItCanAndKeepsTheRest();
    void failedSaveReportsAndKeepsModified();
    void objectListKeepsBackgroundFirst();
    void addObjectGivesUniqueIndexes();
    void hitTest_data();
    void hitTest();
    void usedFilesInInformationOrder();
    void copiesAreDeep();
    void initializeCopiesOnlySameKind();
    void pictureBecomesOneObjectSlide();
    void kindNames();

private:
    TestEnvironment mEnv;
};

void tst_XeSlideDoc::everyPropertyRoundTrips()
{
    XeSlideDoc slide = everyKind();
    const QString path = mEnv.path(QStringLiteral("giro/prova.ply"));
    slide.SetFileName(path);
    // A new slide given a file name counts as modified until it is saved.
    QVERIFY(slide.GetModified());
    QVERIFY2(slide.Save(), qPrintable(slide.ErrorText()));
    QVERIFY(!slide.GetModified());

    XeSlideDoc loaded;
    QVERIFY2(loaded.Load(path), qPrintable(loaded.ErrorText()));
    QVERIFY(!loaded.GetModified());
    // After loading, FileName is the bare name and Path is the folder.
    QCOMPARE(loaded.FileName(), QStringLiteral("prova.ply"));
    QCOMPARE(loaded.Path(), mEnv.path(QStringLiteral("giro")));
    QCOMPARE(loaded.Count(), slide.Count());
    QCOMPARE(loaded.Count(), 9); // the nine kinds
    checkEveryStoredMemberIsSet(slide);
    for (int i = 1; i <= slide.Count(); ++i)
        QCOMPARE(inFile(*loaded.Object(i), loaded.Path()), inFile(*slide.Object(i), slide.Path()));
    QCOMPARE(loaded.DragSettings, slide.DragSettings);

    // Saving what was loaded writes the same bytes: nothing drifts.
    QCOMPARE(loaded.ToBytes(), slide.ToBytes());
}

void tst_XeSlideDoc::filesAreStoredRelativeToTheSlide()
{
    const QString folder = QFileInfo(mEnv.path(QStringLiteral("rel/s.ply"))).path();
    XeSlideDoc slide;
    slide.SetFileName(folder + QStringLiteral("/s.ply"));
    // A picture inside the slide's folder is stored as "pics/a.png", and one in a sibling folder
    // as "../altrove/b.png"; the test root never appears in the file.
    slide.Background()->FileName = folder + QStringLiteral("/pics/a.png");
    auto image = std::make_unique<XeImageObject>();
    image->FileName = mEnv.path(QStringLiteral("altrove/b.png"));
    slide.AddObject(std::move(image));
    QVERIFY(slide.Save());

    QFile file(folder + QStringLiteral("/s.ply"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\"pics/a.png\""));
    QVERIFY(bytes.contains("\"../altrove/b.png\""));
    QVERIFY(!bytes.contains(mEnv.root().toUtf8()));
    const QJsonObject root = QJsonDocument::fromJson(bytes).object();
    // The header the loader checks: format "arvendo-slide" and version 1.
    QCOMPARE(root.value(QStringLiteral("format")).toString(), QStringLiteral("arvendo-slide"));
    QCOMPARE(root.value(QStringLiteral("version")).toInt(), 1);

    // Moved with its folder, the slide still finds its files.
    QVERIFY(QDir().rename(folder, mEnv.path(QStringLiteral("spostata"))));
    XeSlideDoc moved;
    QVERIFY(moved.Load(mEnv.path(QStringLiteral("spostata/s.ply"))));
    QCOMPARE(moved.ResolveFile(moved.Background()->FileName), mEnv.path(QStringLiteral("spostata/pics/a.png")));
}

void tst_XeSlideDoc::storedBackslashesAndBlanksAreRead()
{
    const QString path = mEnv.path(QStringLiteral("bs/s.ply"));
    // objType 1 is the background and 2 an image; the stored names use backslashes and, for the
    // background, surrounding blanks.
    writeFile(path, R"({"format":"arvendo-slide","version":1,"objects":[
        {"objType":1,"width":9000,"height":6000,"fileName":" pics\\sfondo.png "},
        {"objType":2,"fileName":"pics\\a.png"}]})");
    XeSlideDoc slide;
    QVERIFY(slide.Load(path));
    // Loading turns backslashes into slashes and trims the blanks.
    QCOMPARE(slide.Background()->FileName, QStringLiteral("pics/sfondo.png"));
    QCOMPARE(static_cast<XeImageObject *>(slide.Object(2))->FileName, QStringLiteral("pics/a.png"));
}

void tst_XeSlideDoc::damagedFilesAreRefused_data()
{
    // Each row fails a whole-file check: no bytes, text that is not JSON, cut-off JSON, a list at
    // the root, another format, no version, version 2, "objects" that is not a list, and binary
    // data.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not json") << QByteArray("[Arvendo Vedrova - Presentazione]\r\n");
    QTest::newRow("truncated") << QByteArray(R"({"format":"arvendo-slide","version":1,"objects":[{"objType":1,)");
    QTest::newRow("array root") << QByteArray(R"([{"format":"arvendo-slide"}])");
    QTest::newRow("other format") << QByteArray(R"({"format":"arvendo-document","version":1,"objects":[]})");
    QTest::newRow("no version") << QByteArray(R"({"format":"arvendo-slide","objects":[]})");
    QTest::newRow("newer version") << QByteArray(R"({"format":"arvendo-slide","version":2,"objects":[]})");
    QTest::newRow("objects not a list") << QByteArray(R"({"format":"arvendo-slide","version":1,"objects":{}})");
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11);
}

void tst_XeSlideDoc::damagedFilesAreRefused()
{
    QFETCH(QByteArray, bytes);
    const QString path = mEnv.path(QStringLiteral("rotto/s.ply"));
    writeFile(path, bytes);
    XeSlideDoc slide;
    auto text = std::make_unique<XeTextObject>();
    // A text is added first, so the document counts 2 before the refused load.
    slide.AddObject(std::move(text));
    QVERIFY(!slide.Load(path));
    // Every kind of damage gives the same message.
    QCOMPARE(slide.ErrorText(), path + QStringLiteral("\n\nFormato del file non valido."));
    // A refused file leaves what was in memory alone.
    QCOMPARE(slide.Count(), 2);
}

void tst_XeSlideDoc::missingFileIsReported()
{
    XeSlideDoc slide;
    const QString path = mEnv.path(QStringLiteral("nessuna.ply"));
    QVERIFY(!slide.Load(path));
    QCOMPARE(slide.ErrorText(), path + QStringLiteral("\n\nFile non trovato."));
}

void tst_XeSlideDoc::repairsWhatItCanAndKeepsTheRest()
{
    // Background third, an unknown kind, a duplicate index, absurd numbers,
    // wrong value types: the usable objects survive in order.
    const QString path = mEnv.path(QStringLiteral("mezzo/s.ply"));
    writeFile(path, R"({"format":"arvendo-slide","version":1,"objects":[
        {"objType":5,"index":4,"text":"primo","width":1e300,"left":-1e12},
        {"objType":42,"index":9},
        {"objType":1,"index":1,"left":500,"top":500,"width":0,"height":-3},
        "not an object",
        {"objType":3,"index":4,"shape":99,"fillColor":"nonsense","lineWidth":"5"},
        {"objType":6,"index":7,"angle":1e308}
    ],"dragSettings":{"entries":[{"object":4,"width":-5}]}})");
    XeSlideDoc slide;
    QVERIFY2(slide.Load(path), qPrintable(slide.ErrorText()));
    QCOMPARE(slide.Count(), 4);
    QCOMPARE(slide.Object(1)->ObjType(), int(XeSlideObject::Background));
    // The stored left, top, width 0 and height -3 are replaced by the 640 by 480 pixel default, in
    // twips.
    QCOMPARE(slide.Object(1)->Rect(), QRect(0, 0, 640 * 15, 480 * 15));
    QCOMPARE(slide.Object(2)->ObjType(), int(XeSlideObject::Text));
    QCOMPARE(static_cast<XeTextObject *>(slide.Object(2))->Text, QStringLiteral("primo"));
    QCOMPARE(slide.Object(2)->Width, 100000);
    QCOMPARE(slide.Object(2)->Left, -100000);
    QCOMPARE(slide.Object(3)->ObjType(), int(XeSlideObject::Shape));
    const auto *shape = static_cast<XeShapeObject *>(slide.Object(3));
    // Shape 99 is out of range and the test expects a hexagon; the nonsense colour gives the
    // default fill, and the string "5" is not taken as a line width, which stays 1.
    QCOMPARE(shape->Shape, int(XeShapeObject::Hexagon));
    QCOMPARE(shape->FillColor, XeShapeObject().FillColor);
    QCOMPARE(shape->LineWidth, 1);
    QCOMPARE(slide.Object(4)->ObjType(), int(XeSlideObject::RotatedText));
    QVERIFY(qIsFinite(static_cast<XeTextObject *>(slide.Object(4))->Angle));
    QSet<int> indexes;
    for (int i = 1; i <= slide.Count(); ++i)
        indexes.insert(slide.Object(i)->Index);
    // All indexes differ once the duplicate 4 has been renumbered.
    QCOMPARE(indexes.size(), slide.Count());
    QCOMPARE(slide.DragSettings.Entries.size(), 1);
    // The drop target's negative width is read as 0, and the entry is kept.
    QCOMPARE(slide.DragSettings.Entries.first().Target.width(), 0);
    // The log names the second entry of the list, the unknown kind.
    QVERIFY(mEnv.readLog().contains(QStringLiteral("XeSlideDoc.Load: oggetto 2 non valido")));
}

void tst_XeSlideDoc::failedSaveReportsAndKeepsModified()
{
    XeSlideDoc slide;
    // A folder in the way of the file: the save cannot happen.
    const QString path = mEnv.path(QStringLiteral("occupato.ply"));
    QVERIFY(QDir().mkpath(path));
    slide.SetFileName(path);
    slide.SetModified(true);
    // The save fails, the message starts with the path and the save error, and the document stays
    // modified so the changes are not taken as saved.
    QVERIFY(!slide.Save());
    QVERIFY(slide.ErrorText().startsWith(path + QStringLiteral("\n\nErrore nel salvataggio del file.")));
    QVERIFY(slide.GetModified());

    XeSlideDoc unnamed;
    // Without a file name there is nowhere to save.
    QVERIFY(!unnamed.Save());
}

void tst_XeSlideDoc::objectListKeepsBackgroundFirst()
{
    XeSlideDoc slide;
    for (int i = 0; i < 3; ++i)
        slide.AddObject(std::make_unique<XeShapeObject>());
    // Positions count from 1, with the background at 1; a, b and c are the indexes at positions 2
    // to 4.
    const int a = slide.Object(2)->Index, b = slide.Object(3)->Index, c = slide.Object(4)->Index;

    // Moves into or out of position 1, or to positions 0 or 5, are refused because the background
    // stays first and there are only four positions.
    QVERIFY(!slide.MoveObject(3, 1));
    QVERIFY(!slide.MoveObject(1, 3));
    QVERIFY(!slide.MoveObject(2, 5));
    QVERIFY(!slide.MoveObject(0, 2));
    QVERIFY(slide.MoveObject(4, 2)); // "second plane": just above the background
    QCOMPARE(QList<int>({slide.Object(2)->Index, slide.Object(3)->Index, slide.Object(4)->Index}),
             QList<int>({c, a, b}));
    QVERIFY(slide.MoveObject(2, 4)); // to the front
    QCOMPARE(QList<int>({slide.Object(2)->Index, slide.Object(3)->Index, slide.Object(4)->Index}),
             QList<int>({a, b, c}));

    // The background cannot be removed, and position 5 does not exist; removing position 3 takes
    // out b, so PositionOf(b) gives 0.
    QVERIFY(!slide.RemoveObject(1));
    QVERIFY(!slide.RemoveObject(5));
    QVERIFY(slide.RemoveObject(3));
    QCOMPARE(slide.Count(), 3);
    QCOMPARE(slide.PositionOf(b), 0);

    // A new background takes the place of the old one.
    auto background = std::make_unique<XeBackgroundObject>();
    background->FileName = QStringLiteral("nuovo.png");
    // A new background replaces the old one at position 1, so the count stays at 3.
    QCOMPARE(slide.AddObject(std::move(background)), 1);
    QCOMPARE(slide.Count(), 3);
    QCOMPARE(slide.Background()->FileName, QStringLiteral("nuovo.png"));

    // Clear leaves a background alone, and Object beyond the count gives null.
    slide.Clear();
    QCOMPARE(slide.Count(), 1);
    QCOMPARE(slide.Object(1)->ObjType(), int(XeSlideObject::Background));
    QVERIFY(slide.Object(2) == nullptr);
}

void tst_XeSlideDoc::addObjectGivesUniqueIndexes()
{
    XeSlideDoc slide;
    auto first = std::make_unique<XeTextObject>();
    first->Index = 5;
    slide.AddObject(std::move(first));
    auto clash = std::make_unique<XeTextObject>();
    clash->Index = 5;
    slide.AddObject(std::move(clash));
    slide.AddObject(std::make_unique<XeImageObject>());
    // A free index is kept; the clashing 5 becomes 6, one above the highest, and the image gets 7.
    QCOMPARE(slide.Object(2)->Index, 5);
    QCOMPARE(slide.Object(3)->Index, 6);
    QCOMPARE(slide.Object(4)->Index, 7);
    // An index freed by a removal is not handed out while a higher one lives.
    slide.RemoveObject(3);
    slide.AddObject(std::make_unique<XeImageObject>());
    // Removing position 3 frees index 6, but 7 is still in use, so the next object gets 8.
    QCOMPARE(slide.Object(4)->Index, 8);
}

void tst_XeSlideDoc::hitTest_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    // Drawing order: background, "beyond" (moved down), lower, upper.
    QTest::newRow("background only") << QPoint(100, 100) << 1;
    // After MoveObject(4, 2) the order is background 1, beyond 2, lower 3, upper 4, and HitTest
    // gives the topmost position covering the point, in twips.
    QTest::newRow("lower object") << QPoint(1100, 1100) << 3;
    // (2500, 2500) lies in both lower and upper, and the upper one at position 4 wins.
    QTest::newRow("overlap takes the top one") << QPoint(2500, 2500) << 4;
    QTest::newRow("upper object alone") << QPoint(3900, 3900) << 4;
    // (9500, 7100) lies in beyond and still inside the 9600 by 7200 slide.
    QTest::newRow("object partly off the slide") << QPoint(9500, 7100) << 2;
    // x 9600 is already outside the slide, so the right edge is not part of it.
    QTest::newRow("outside the slide") << QPoint(9600, 100) << 0;
    QTest::newRow("negative") << QPoint(-1, 10) << 0;
    // Part of beyond lies past the slide's edge, and points there hit nothing.
    QTest::newRow("object part beyond the edge") << QPoint(9700, 7300) << 0;
}

void tst_XeSlideDoc::hitTest()
{
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    XeSlideDoc slide;
    auto lower = std::make_unique<XeShapeObject>();
    lower->SetRect(QRect(1000, 1000, 2000, 2000));
    slide.AddObject(std::move(lower));
    auto upper = std::make_unique<XeShapeObject>();
    upper->SetRect(QRect(2000, 2000, 2000, 2000));
    slide.AddObject(std::move(upper));
    auto beyond = std::make_unique<XeShapeObject>();
    beyond->SetRect(QRect(9000, 7000, 2000, 2000));
    slide.AddObject(std::move(beyond));
    // Moves beyond just above the background, under the other two shapes.
    slide.MoveObject(4, 2);
    QCOMPARE(slide.HitTest(point.x(), point.y()), expected);
}

void tst_XeSlideDoc::usedFilesInInformationOrder()
{
    XeSlideDoc slide = everyKind();
    const QList<XeSlideFile> files = slide.UsedFiles();
    QStringList rows;
    for (const XeSlideFile &f : files)
        rows << QStringLiteral("%1|%2|%3").arg(f.FileName, f.Description).arg(f.Icon);
    // The objects were added in order with no clashes, so their indexes run i, i+1 and so on.
    const int i = slide.Object(2)->Index; // image; the others follow by one
    // Per object, pictures come before sounds; descriptions are a kind name plus the Index, except
    // animation frames, which are numbered by frame; the video also lists a frame picture named
    // after it, the line has no picture, and the drop sounds come last with the slide's own sound
    // after them.
    const QStringList expected = {
        QStringLiteral("sfondo.png|Sfondo|1"),
        QStringLiteral("bg.wav|Sfondo|2"),
        QStringLiteral("img/foto.jpg|Immagine%1|1").arg(i),
        QStringLiteral("suoni/s1.wav|Immagine%1|2").arg(i),
        QStringLiteral("trama.png|Figura%1|1").arg(i + 1),
        QStringLiteral("suoni/s2.wav|Figura%1|2").arg(i + 1),
        QStringLiteral("suoni/s3.wav|Linea%1|2").arg(i + 2),
        QStringLiteral("carta.png|Testo%1|1").arg(i + 3),
        QStringLiteral("suoni/s5.wav|Testo%1|2").arg(i + 3),
        QStringLiteral("carta.png|Testo ruotato%1|1").arg(i + 4),
        QStringLiteral("suoni/s6.wav|Testo ruotato%1|2").arg(i + 4),
        QStringLiteral("mov.png|Testo in movimento%1|1").arg(i + 5),
        QStringLiteral("suoni/s7.wav|Testo in movimento%1|2").arg(i + 5),
        QStringLiteral("a0001.bmp|Animazione1|1"),
        QStringLiteral("a0002.bmp|Animazione2|1"),
        QStringLiteral("suoni/s8.wav|Animazione%1|2").arg(i + 6),
        QStringLiteral("clip.avi|Video%1|3").arg(i + 7),
        QStringLiteral("clip.frame.png|Video%1|1").arg(i + 7),
        QStringLiteral("suoni/s9.wav|Video%1|2").arg(i + 7),
        QStringLiteral("si.wav|Trascinamento|2"),
        QStringLiteral("no.wav|Trascinamento|2"),
        QStringLiteral("bravo.wav|Trascinamento|2"),
    };
    QCOMPARE(rows, expected);

    // A background shown as a colour or gradient uses no picture.
    slide.Background()->AutoSize = XeBackgroundObject::ColourOnly;
    QCOMPARE(slide.UsedFiles().first().FileName, QStringLiteral("bg.wav"));
}

void tst_XeSlideDoc::copiesAreDeep()
{
    XeSlideDoc original = everyKind();
    XeSlideDoc copy = original;
    // Changing an object, the background and the list of the copy must leave the original alone.
    static_cast<XeImageObject *>(copy.Object(2))->FileName = QStringLiteral("altro.png");
    copy.Background()->Width = 1;
    copy.RemoveObject(3);
    QCOMPARE(static_cast<XeImageObject *>(original.Object(2))->FileName, QStringLiteral("img/foto.jpg"));
    QCOMPARE(original.Background()->Width, 12000);
    QCOMPARE(original.Count(), 9);
    // Assigning back gives a copy that writes the same bytes.
    copy = original;
    QCOMPARE(copy.Count(), 9);
    QCOMPARE(copy.ToBytes(), original.ToBytes());
}

void tst_XeSlideDoc::initializeCopiesOnlySameKind()
{
    XeTextObject source(XeSlideObject::Text);
    source.Index = 3;
    source.Text = QStringLiteral("copiato");
    source.FxBorder.Width = 4;
    XeTextObject target(XeSlideObject::Text);
    target.Index = 9;
    // Initialize copies content and border but keeps the target's own Index.
    QVERIFY(target.Initialize(source));
    QCOMPARE(target.Text, QStringLiteral("copiato"));
    QCOMPARE(target.FxBorder.Width, 4);
    QCOMPARE(target.Index, 9);

    XeTextObject rotated(XeSlideObject::RotatedText);
    // Another text kind is refused and left unchanged, and so is another class.
    QVERIFY(!rotated.Initialize(source));
    QCOMPARE(rotated.ObjType(), int(XeSlideObject::RotatedText));
    QVERIFY(rotated.Text.isEmpty());
    XeImageObject image;
    QVERIFY(!image.Initialize(source));
}

void tst_XeSlideDoc::pictureBecomesOneObjectSlide()
{
    XeFxEffect effect;
    effect.DMode = 22;
    const XeSlideDoc slide = XeSlideDoc::FromPicture(QStringLiteral("/doc/foto.jpg"), 9000, 6000, effect);
    QCOMPARE(slide.Count(), 1);
    // The picture's name is kept as given, the background stretched over the given twips, and the
    // effect is copied.
    QCOMPARE(slide.Background()->FileName, QStringLiteral("/doc/foto.jpg"));
    QCOMPARE(slide.Background()->AutoSize, int(XeBackgroundObject::Stretched));
    QCOMPARE(slide.Background()->Rect(), QRect(0, 0, 9000, 6000));
    QCOMPARE(slide.Background()->FxEffect.DMode, 22);
}

void tst_XeSlideDoc::kindNames()
{
    const QStringList names = {"Sfondo", "Immagine", "Figura", "Linea", "Testo", "Testo Ruotato", "TestoInMov",
                               "Animazione", "Video"};
    // Kinds 1 to 9 each have a name and can be created with that type; 0 and 10 give null.
    for (int type = 1; type <= 9; ++type) {
        QCOMPARE(XeSlideObject::KindName(type), names.at(type - 1));
        auto object = XeSlideObject::Create(type);
        QVERIFY(object);
        QCOMPARE(object->ObjType(), type);
    }
    QVERIFY(XeSlideObject::Create(0) == nullptr);
    QVERIFY(XeSlideObject::Create(10) == nullptr);
    // Shape 8 has a name and 16 an empty one.
    QCOMPARE(XeShapeObject::ShapeName(8), QStringLiteral("Triangolo equilatero"));
    QCOMPARE(XeShapeObject::ShapeName(16), QString());
    // The defaults the insertion commands rely on.
    QCOMPARE(XeShapeObject(true).Rect().size(), QSize(4000, 150));
    QCOMPARE(XeShapeObject(true).Shape, 100);
    QCOMPARE(XeShapeObject(false).Rect().size(), QSize(1500, 1500));
    QCOMPARE(XeTextObject().Rect().size(), QSize(2500, 1000));
}

QTEST_GUILESS_MAIN(tst_XeSlideDoc)
#include "tst_XeSlideDoc.moc"
