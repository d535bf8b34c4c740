#include "IXeViewer.h"

#include "XeTwips.h"

void IXeViewer::MoveTwips(const QRect &twips)
{
    setGeometry(XeTwips::ToPixels(twips));
}

QRect IXeViewer::GeometryTwips() const
{
    return XeTwips::FromPixels(geometry());
}
