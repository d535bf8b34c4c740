/*
 * Sets up a text object's defaults for each text type, builds its font, lists its files, and
 * writes and reads its properties as JSON. The constructor gives rotated and moving texts their
 * own starting angle and move. Font goes through PixelSize, so every slide text scales the same
 * way. readProperties keeps the current value of the font name, the colours, the angle and the
 * move effect wherever the stored value is missing or unusable.
 */
#include "XeTextObject.h"

#include "XeLanguage.h"
#include "slides/XeSlideJson.h"
#include "slides/XeSlideJsonReader.h"
#include "slides/XeSlideJsonWriter.h"

#include <QtNumeric>

#include <cmath>

using namespace XeSlideJson;

XeTextObject::XeTextObject(int objType) : XeSlideObjectKind(objType)
{
    Width = 2500;
    Height = 1000;
    if (objType == RotatedText)
        Angle = 45;
    if (objType == MovingText)
        MoveEffect.MoveMode = XeMoveEffect::RightToLeft;
}

QString XeTextObject::TextFor(int country) const
{
    return XeLanguage::LocalizedText(Text, country);
}

int XeTextObject::PixelSize(double points, double scale)
{
    // Point sizes are meant for 96-dpi screens: 20 points are 26.7 pixels.
    return qMax(1, qRound(points * 96.0 / 72.0 * scale));
}

QFont XeTextObject::Font(double scale) const
{
    QFont font(FontName);
    font.setPixelSize(PixelSize(FontSize, scale));
    font.setBold(FontBold);
    font.setItalic(FontItalic);
    font.setUnderline(FontUnderline);
    return font;
}

QString XeTextObject::fileDescription() const
{
    switch (ObjType()) {
    case RotatedText: return QStringLiteral("Testo ruotato") + QString::number(Index);
    case MovingText: return QStringLiteral("Testo in movimento") + QString::number(Index);
    default: return QStringLiteral("Testo") + QString::number(Index);
    }
}

void XeTextObject::AddUsedFiles(QList<XeSlideFile> &files) const
{
    // A moving text names the picture of its move effect and the other types their own
    // PictureFile. A blank name adds nothing here, but the base class still adds its own files.
    const QString picture = ObjType() == MovingText ? MoveEffect.PictureFile : PictureFile;
    if (!picture.trimmed().isEmpty())
        files.append({picture, fileDescription(), XeSlideFile::Picture});
    XeSlideObject::AddUsedFiles(files);
}

void XeTextObject::writeProperties(QJsonObject &o, const QString &folder) const
{
    o.insert(QStringLiteral("text"), Text);
    o.insert(QStringLiteral("fontName"), FontName);
    o.insert(QStringLiteral("fontSize"), FontSize);
    o.insert(QStringLiteral("fontBold"), FontBold);
    o.insert(QStringLiteral("fontItalic"), FontItalic);
    o.insert(QStringLiteral("fontUnderline"), FontUnderline);
    o.insert(QStringLiteral("foreColor"), colorText(ForeColor));
    o.insert(QStringLiteral("backColor"), colorText(BackColor));
    o.insert(QStringLiteral("transparent"), Transparent);
    o.insert(QStringLiteral("alignment"), Alignment);
    o.insert(QStringLiteral("wordWrap"), WordWrap);
    o.insert(QStringLiteral("shadow"), Shadow);
    o.insert(QStringLiteral("shadowColor"), colorText(ShadowColor));
    o.insert(QStringLiteral("pictureFile"), storedPath(PictureFile, folder));
    o.insert(QStringLiteral("angle"), Angle);
    // The move effect is nested as a child object written by the generic slide writer.
    o.insert(QStringLiteral("moveEffect"), XeSlideJsonWriter::Write(MoveEffect, folder));
}

void XeTextObject::readProperties(const QJsonObject &o)
{
    Text = text(o, QStringLiteral("text"));
    // A blank or missing font name keeps the current family (Arial on a new object) rather than
    // setting an empty one.
    const QString font = text(o, QStringLiteral("fontName")).trimmed();
    if (!font.isEmpty())
        FontName = font;
    // The font size defaults to 20 and is kept within 1..500 points.
    FontSize = integer(o, QStringLiteral("fontSize"), 20, 1, 500);
    FontBold = boolean(o, QStringLiteral("fontBold"), false);
    FontItalic = boolean(o, QStringLiteral("fontItalic"), false);
    FontUnderline = boolean(o, QStringLiteral("fontUnderline"), false);
    ForeColor = color(o, QStringLiteral("foreColor"), ForeColor);
    BackColor = color(o, QStringLiteral("backColor"), BackColor);
    Transparent = boolean(o, QStringLiteral("transparent"), true);
    // The alignment's range is the enum's span, AlignLeft to AlignCentre.
    Alignment = integer(o, QStringLiteral("alignment"), AlignLeft, AlignLeft, AlignCentre);
    WordWrap = boolean(o, QStringLiteral("wordWrap"), true);
    Shadow = boolean(o, QStringLiteral("shadow"), false);
    ShadowColor = color(o, QStringLiteral("shadowColor"), ShadowColor);
    PictureFile = loadedPath(text(o, QStringLiteral("pictureFile")));
    // The angle is read only when it is a finite number. fmod keeps the sign, so 370 becomes 10
    // and -370 becomes -10. Without a usable value the constructor's angle stays, which is 45 for
    // a rotated text.
    const QJsonValue angle = o.value(QStringLiteral("angle"));
    if (angle.isDouble() && qIsFinite(angle.toDouble()))
        Angle = std::fmod(angle.toDouble(), 360.0);
    // The move effect is read only when stored as an object. Otherwise the constructor's effect
    // stays, which is RightToLeft for a moving text.
    if (o.value(QStringLiteral("moveEffect")).isObject())
        MoveEffect = XeSlideJsonReader::Read<XeMoveEffect>(child(o, QStringLiteral("moveEffect")));
}
