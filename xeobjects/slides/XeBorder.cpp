/*
 * Border settings converted to and from JSON, plus the content inset. fromJson starts from a
 * default border, so any missing key keeps its default.
 */
#include "XeBorder.h"

#include "slides/XeSlideJson.h"

using namespace XeSlideJson;

int XeBorder::TotalWidth() const
{
    // A bevel adds its width only when its style is set; for example, Width 2 plus a Raised inner
    // bevel of 3 plus an outer width of 4 with OuterStyle None gives 5.
    return Width + (InnerStyle != None ? InnerWidth : 0) + (OuterStyle != None ? OuterWidth : 0);
}

QJsonObject XeBorder::toJson() const
{
    return {
        {QStringLiteral("width"), Width},
        {QStringLiteral("color"), colorText(Color)},
        {QStringLiteral("innerStyle"), InnerStyle},
        {QStringLiteral("innerWidth"), InnerWidth},
        {QStringLiteral("outerStyle"), OuterStyle},
        {QStringLiteral("outerWidth"), OuterWidth},
        {QStringLiteral("shadow"), Shadow},
        {QStringLiteral("shadowColor"), colorText(ShadowColor)},
        {QStringLiteral("shadowDepth"), ShadowDepth},
    };
}

XeBorder XeBorder::fromJson(const QJsonObject &o)
{
    XeBorder b;
    b.Width = integer(o, QStringLiteral("width"), 0, 0, 100);
    b.Color = color(o, QStringLiteral("color"), b.Color);
    // Both bevel styles are limited to None through Sunken.
    b.InnerStyle = integer(o, QStringLiteral("innerStyle"), None, None, Sunken);
    b.InnerWidth = integer(o, QStringLiteral("innerWidth"), 0, 0, 100);
    b.OuterStyle = integer(o, QStringLiteral("outerStyle"), None, None, Sunken);
    b.OuterWidth = integer(o, QStringLiteral("outerWidth"), 0, 0, 100);
    b.Shadow = boolean(o, QStringLiteral("shadow"), false);
    b.ShadowColor = color(o, QStringLiteral("shadowColor"), b.ShadowColor);
    // A missing depth falls back to 5, matching the member default.
    b.ShadowDepth = integer(o, QStringLiteral("shadowDepth"), 5, 0, 100);
    return b;
}
