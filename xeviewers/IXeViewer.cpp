/*
 * Converts the viewer's geometry between twips and pixels with XeTwips and hands entrance effects
 * to XeWindowEffect.
 */
#include "IXeViewer.h"

#include "XeTwips.h"
#include "XeWindowEffect.h"

void IXeViewer::MoveTwips(const QRect &twips)
{
    setGeometry(XeTwips::ToPixels(twips));
}

QRect IXeViewer::GeometryTwips() const
{
    return XeTwips::FromPixels(geometry());
}

void IXeViewer::PlayEntrance(const XeFxEffect &effect)
{
    XeWindowEffect::Play(this, effect);
}
