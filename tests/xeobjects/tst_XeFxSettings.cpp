// Border and effect settings: the one class each that windows, fields,
// buttons and slide objects share, stored alike by the document file and
// the slide file, and copied whole.
#include "FxFixture.h"
#include "TestEnvironment.h"
#include "XeDocument.h"
#include "slides/XeImageObject.h"
#include "slides/XeSlideDoc.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// What the Visit function of a settings class names: every stored key with
// the value visited, and the keys still at their default.
struct Members
{
    // Keys in the order Visit reports them. A key visited twice would appear twice, and the sorted
    // comparison against the unique JSON keys would then fail.
    QStringList keys;
    QStringList atDefault;
    // Values by key. A later visit of the same key overwrites the earlier value.
    QVariantHash values;

    // Any arguments after the default are accepted and ignored, so numeric members visited with
    // extra arguments still fit this visitor.
    template <typename T, typename... Range>
    void num(const char *k, const T &v, const T &d, Range...) { add(k, v, v == d); }
    void flag(const char *k, bool v, bool d) { add(k, v, v == d); }
    void color(const char *k, const QColor &v, const QColor &d) { add(k, v, v == d); }
    // A path has no default argument and counts as default only when it is empty.
    void path(const char *k, const QString &v) { add(k, v, v.isEmpty()); }

private:
    // Records one visited member: its name, its value as a QVariant, and whether it equals the
    // default passed with it.
    void add(const char *k, const QVariant &value, bool isDefault)
    {
        keys.append(QString::fromLatin1(k));
        values.insert(keys.last(), value);
        if (isDefault)
            atDefault.append(keys.last());
    }
};

// T must offer a static Visit taking the visitor and a const settings object.
template <typename T>
Members membersOf(const T &settings)
{
    Members m;
    T::Visit(m, settings);
    return m;
}

// Takes the list by value, so the caller's list is unchanged, and the comparisons ignore key
// order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// Document folder passed to ToJson and FromJson. A sound below it is stored relative to it, as the
// check on the stored sound shows.
const QString kFolder = QStringLiteral("/documenti/corso");

// Splices the raw border and effect text into a document with one node holding one window of kind
// 0 and id 1. Both pieces must be valid JSON object text.
QByteArray documentWith(const QByteArray &border, const QByteArray &effect)
{
    return R"({"format":"arvendo-document","tag":"V6","version":1,"nodes":[{"windows":[{"kind":0,"id":1,"border":)"
        + border + R"(,"effect":)" + effect + "}]}]}";
}

// Splices the raw border and effect text into a slide holding a single object of objType 1, sized
// 9000 x 6000. The test later reads it as object 1.
QByteArray slideWith(const QByteArray &border, const QByteArray &effect)
{
    return R"({"format":"arvendo-slide","version":1,"objects":[{"objType":1,"width":9000,"height":6000,"border":)"
        + border + R"(,"effect":)" + effect + "}]}";
}

} // namespace

class tst_XeFxSettings : public QObject
{
    Q_OBJECT
private slots:
    void totalWidth_data();
    void totalWidth();
    void fixtureSetsEveryStoredMember();
    void windowSettingsRoundTripThroughTheDocument();
    void slideObjectSettingsRoundTripThroughTheSlide();
    void bothFilesBringValuesIntoTheSameRange_data();
    void bothFilesBringValuesIntoTheSameRange();
    void documentColoursKeepTheirTransparency_data();
    void documentColoursKeepTheirTransparency();
    void initializeCopiesEverything();

private:
    TestEnvironment mEnv;
};

void tst_XeFxSettings::totalWidth_data()
{
    QTest::addColumn<int>("innerStyle");
    QTest::addColumn<int>("outerStyle");
    QTest::addColumn<int>("total");

    // Line 3, inner 4, outer 5: a bevel counts only when its style is set.
    QTest::newRow("line only") << int(XeFxBorder::None) << int(XeFxBorder::None) << 3;
    // Worked sums: raised inner gives 3 + 4 = 7, sunken outer gives 3 + 5 = 8, and both give 3 + 4
    // + 5 = 12.
    QTest::newRow("inner raised") << int(XeFxBorder::Raised) << int(XeFxBorder::None) << 7;
    QTest::newRow("outer sunken") << int(XeFxBorder::None) << int(XeFxBorder::Sunken) << 8;
    QTest::newRow("both") << int(XeFxBorder::Sunken) << int(XeFxBorder::Raised) << 12;
}

void tst_XeFxSettings::totalWidth()
{
    QFETCH(int, innerStyle);
    QFETCH(int, outerStyle);
    QFETCH(int, total);
    XeFxBorder b;
    b.Width = 3;
    b.InnerWidth = 4;
    b.OuterWidth = 5;
    b.InnerStyle = innerStyle;
    b.OuterStyle = outerStyle;
    QCOMPARE(b.TotalWidth(), total);
}

void tst_XeFxSettings::fixtureSetsEveryStoredMember()
{
    // The round trips (here, of the document and of the slide) prove
    // something only for members the fixture moves away from their defaults.
    QCOMPARE(membersOf(FxFixture::border(0)).atDefault, QStringList());
    // An empty atDefault list means every visited member of the fixture differs from its default.
    QCOMPARE(membersOf(FxFixture::effect(QStringLiteral("a.wav"), 0)).atDefault, QStringList());
}

void tst_XeFxSettings::windowSettingsRoundTripThroughTheDocument()
{
    XeDocument doc;
    // The window is handed over through unique_ptr, and the returned pointer stays owned by the
    // node.
    XeWindow *window = doc.AddNode()->AddWindow(true, std::make_unique<XeWindow>(XeWindow::Background, &doc));
    window->FxBorder = FxFixture::border(1);
    window->FxEffect = FxFixture::effect(kFolder + QStringLiteral("/suoni/via.wav"), 1);
    const QByteArray bytes = doc.ToJson(kFolder);

    XeDocument again;
    QVERIFY2(again.FromJson(bytes, kFolder), qPrintable(again.LastError()));
    // Nodes and windows are looked up by number, starting at 1.
    const XeWindow *read = again.Nodes(1)->Win(1);
    QCOMPARE(read->FxBorder, window->FxBorder);
    QCOMPARE(read->FxEffect, window->FxEffect);

    const QJsonObject stored = QJsonDocument::fromJson(bytes)["nodes"][0]["windows"][0].toObject();
    // The stored keys must be exactly the visited keys, with none missing and none extra.
    QCOMPARE(sorted(stored["border"].toObject().keys()), sorted(membersOf(window->FxBorder).keys));
    QCOMPARE(sorted(stored["effect"].toObject().keys()), sorted(membersOf(window->FxEffect).keys));
    // The absolute sound path below kFolder is stored relative to it.
    QCOMPARE(stored["effect"]["sound"].toString(), QStringLiteral("suoni/via.wav"));
}

void tst_XeFxSettings::slideObjectSettingsRoundTripThroughTheSlide()
{
    XeSlideDoc slide;
    auto image = std::make_unique<XeImageObject>();
    image->SetRect(QRect(150, 150, 3000, 1500));
    image->FxBorder = FxFixture::border(2);
    image->FxEffect = FxFixture::effect(QStringLiteral("suoni/via.wav"), 2);
    // Copies are taken before the move, because image is empty once AddObject has taken it.
    const XeFxBorder border = image->FxBorder;
    const XeFxEffect effect = image->FxEffect;
    slide.AddObject(std::move(image));
    const QByteArray bytes = slide.ToBytes();

    XeSlideDoc again;
    QVERIFY(again.Read(bytes));
    // The added image is object 2 and index 1 of the stored array, so the slide holds one object
    // before it.
    QCOMPARE(again.Object(2)->FxBorder, border);
    QCOMPARE(again.Object(2)->FxEffect, effect);

    // The same keys as in the document: one list of members serves both.
    const QJsonObject stored = QJsonDocument::fromJson(bytes)["objects"][1].toObject();
    QCOMPARE(sorted(stored["border"].toObject().keys()), sorted(membersOf(border).keys));
    QCOMPARE(sorted(stored["effect"].toObject().keys()), sorted(membersOf(effect).keys));
}

// Each row puts one out-of-range member into the border or the effect, and both readers must bring
// it to the same value. For example, width 500 becomes kMaxWidth, shadow depth -3 becomes 0, grain
// 0 becomes 1, and 3 stays 3.
void tst_XeFxSettings::bothFilesBringValuesIntoTheSameRange_data()
{
    QTest::addColumn<bool>("inBorder");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("read");

    QTest::newRow("line too wide") << true << "width" << 500 << XeFxBorder::kMaxWidth;
    QTest::newRow("unknown bevel") << true << "innerStyle" << 7 << int(XeFxBorder::Sunken);
    QTest::newRow("negative shadow") << true << "shadowDepth" << -3 << 0;
    QTest::newRow("effect beyond the catalogue") << false << "dMode" << 200 << XeEffectCatalog::kLast;
    QTest::newRow("window effect beyond the list") << false << "mode" << 25 << XeFxEffect::kLastWindowMode;
    QTest::newRow("no grain") << false << "grain" << 0 << 1;
    QTest::newRow("delay too long") << false << "delay" << 90000 << XeFxEffect::kMaxDelay;
    QTest::newRow("in range") << false << "mEffect" << 3 << 3;
}

void tst_XeFxSettings::bothFilesBringValuesIntoTheSameRange()
{
    QFETCH(bool, inBorder);
    QFETCH(QString, key);
    QFETCH(int, stored);
    QFETCH(int, read);
    // Builds a one-member object, for example {"width":500}.
    const QByteArray member = "{\"" + key.toLatin1() + "\":" + QByteArray::number(stored) + "}";
    const QByteArray border = inBorder ? member : "{}";
    const QByteArray effect = inBorder ? "{}" : member;

    XeDocument doc;
    QVERIFY2(doc.FromJson(documentWith(border, effect), kFolder), qPrintable(doc.LastError()));
    const XeWindow *window = doc.Nodes(1)->Win(1);
    const Members fromDocument = inBorder ? membersOf(window->FxBorder) : membersOf(window->FxEffect);
    // The value is found by the key name that Visit reports, so the row key must match it. An
    // unknown key would read as 0.
    QCOMPARE(fromDocument.values.value(key).toInt(), read);

    XeSlideDoc slide;
    QVERIFY(slide.Read(slideWith(border, effect)));
    const XeSlideObject *background = slide.Object(1);
    const Members fromSlide = inBorder ? membersOf(background->FxBorder) : membersOf(background->FxEffect);
    QCOMPARE(fromSlide.values.value(key).toInt(), read);
}

void tst_XeFxSettings::documentColoursKeepTheirTransparency_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QColor>("colour");

    // Each stored number must be read as the colour in its row, with alpha kept where the number
    // carries it.
    QTest::newRow("plain number, opaque as ever") << QByteArray("255") << QColor(255, 0, 0);
    QTest::newRow("half see-through") << QByteArray("2130706687") << QColor(255, 0, 0, 128);
    QTest::newRow("wholly see-through") << QByteArray("4278255360") << QColor(0, 255, 0, 0);
}

void tst_XeFxSettings::documentColoursKeepTheirTransparency()
{
    QFETCH(QByteArray, stored);
    QFETCH(QColor, colour);
    XeDocument doc;
    QVERIFY2(doc.FromJson(documentWith("{\"shadowColor\":" + stored + "}", "{}"), kFolder), qPrintable(doc.LastError()));
    QCOMPARE(doc.Nodes(1)->Win(1)->FxBorder.ShadowColor, colour);
    // Written back as it was read.
    QVERIFY(doc.ToJson(kFolder).contains("\"shadowColor\":" + stored));
}

void tst_XeFxSettings::initializeCopiesEverything()
{
    const XeFxBorder border = FxFixture::border(3);
    XeFxBorder otherBorder;
    // Initialize must copy every member, which the equality operator then checks.
    otherBorder.Initialize(border);
    QCOMPARE(otherBorder, border);

    const XeFxEffect effect = FxFixture::effect(QStringLiteral("b.wav"), 3);
    XeFxEffect otherEffect;
    otherEffect.Initialize(effect);
    QCOMPARE(otherEffect, effect);
}

QTEST_GUILESS_MAIN(tst_XeFxSettings)
#include "tst_XeFxSettings.moc"
