/*
 * Image object: it starts at 3000 by 2250 twips, lists its picture as a used file when the name is
 * not blank, and saves its file, stretch and transparency settings as JSON.
 */
#include "XeImageObject.h"

#include "slides/XeSlideJson.h"

using namespace XeSlideJson;

XeImageObject::XeImageObject() : XeSlideObjectKind(Image)
{
    Width = 3000;
    Height = 2250;
}

void XeImageObject::AddUsedFiles(QList<XeSlideFile> &files) const
{
    // Whitespace-only names are treated as no picture.
    if (!FileName.trimmed().isEmpty())
        files.append({FileName, fileDescription(), XeSlideFile::Picture});
    XeSlideObject::AddUsedFiles(files);
}

void XeImageObject::writeProperties(QJsonObject &o, const QString &folder) const
{
    o.insert(QStringLiteral("fileName"), storedPath(FileName, folder));
    o.insert(QStringLiteral("stretch"), Stretch);
    o.insert(QStringLiteral("transparent"), Transparent);
    o.insert(QStringLiteral("transparentColor"), colorText(TransparentColor));
}

void XeImageObject::readProperties(const QJsonObject &o)
{
    FileName = loadedPath(text(o, QStringLiteral("fileName")));
    // A missing key means stretched, matching the member default.
    Stretch = boolean(o, QStringLiteral("stretch"), true);
    Transparent = boolean(o, QStringLiteral("transparent"), false);
    TransparentColor = color(o, QStringLiteral("transparentColor"), TransparentColor);
}
