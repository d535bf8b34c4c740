/*
 * JSON form of one object's drag-and-drop settings, using the same keys that XeDragDrop::Visit
 * names.
 */
#include "XeDragDrop.h"

#include "slides/XeSlideJson.h"

using namespace XeSlideJson;

QJsonObject XeDragDrop::toJson() const
{
    return {
        {QStringLiteral("enabled"), Enabled},
        {QStringLiteral("originalLeft"), OriginalLeft},
        {QStringLiteral("originalTop"), OriginalTop},
        {QStringLiteral("rotateAndResize"), EnableRotateAndResize},
        {QStringLiteral("returnWhenWrong"), ReturnWhenWrong},
    };
}

XeDragDrop XeDragDrop::fromJson(const QJsonObject &o)
{
    XeDragDrop d;
    d.Enabled = boolean(o, QStringLiteral("enabled"), false);
    // The original place may be negative but stays within plus or minus kMaxTwips.
    d.OriginalLeft = integer(o, QStringLiteral("originalLeft"), 0, -kMaxTwips, kMaxTwips);
    d.OriginalTop = integer(o, QStringLiteral("originalTop"), 0, -kMaxTwips, kMaxTwips);
    d.EnableRotateAndResize = boolean(o, QStringLiteral("rotateAndResize"), false);
    // A missing key gives true, as the member default does.
    d.ReturnWhenWrong = boolean(o, QStringLiteral("returnWhenWrong"), true);
    return d;
}
