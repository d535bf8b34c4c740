/*
 * Slide background object: it starts at 640 by 480 pixels expressed in twips, lists its picture as
 * a used file only when ShowsPicture holds, and stores its file, placement mode and both colours
 * as JSON.
 */
#include "XeBackgroundObject.h"

#include "XeTwips.h"
#include "slides/XeSlideJson.h"

using namespace XeSlideJson;

XeBackgroundObject::XeBackgroundObject() : XeSlideObjectKind(Background)
{
    Width = 640 * XeTwips::PerPixel;
    Height = 480 * XeTwips::PerPixel;
}

void XeBackgroundObject::AddUsedFiles(QList<XeSlideFile> &files) const
{
    // Colour-only and gradient modes list no file even when FileName is still set.
    if (ShowsPicture())
        files.append({FileName, fileDescription(), XeSlideFile::Picture});
    XeSlideObject::AddUsedFiles(files);
}

void XeBackgroundObject::writeProperties(QJsonObject &o, const QString &folder) const
{
    o.insert(QStringLiteral("fileName"), storedPath(FileName, folder));
    o.insert(QStringLiteral("autoSize"), AutoSize);
    o.insert(QStringLiteral("backColor"), colorText(BackColor));
    o.insert(QStringLiteral("backColor2"), colorText(BackColor2));
}

void XeBackgroundObject::readProperties(const QJsonObject &o)
{
    FileName = loadedPath(text(o, QStringLiteral("fileName")));
    // Read with Stretched as the default and limited to Original through Gradient.
    AutoSize = integer(o, QStringLiteral("autoSize"), Stretched, Original, Gradient);
    BackColor = color(o, QStringLiteral("backColor"), BackColor);
    BackColor2 = color(o, QStringLiteral("backColor2"), BackColor2);
}
