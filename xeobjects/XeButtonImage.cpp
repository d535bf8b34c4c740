/*
 * Draws one button into a transparent image through the slide renderer, alone on an empty page.
 */
#include "XeButtonImage.h"

#include "XeButton.h"
#include "XeTwips.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeSlideRenderer.h"

#include <QPainter>

QImage XeButtonImage::Render(const XeButton &button, const QSize &box, bool pressed)
{
    const QSize own(qMax(1, XeTwips::ToPixels(button.Width)), qMax(1, XeTwips::ToPixels(button.Height)));
    const QSize fitted = own.width() <= box.width() && own.height() <= box.height()
                             ? own
                             : own.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    const double zoom = double(fitted.width()) / own.width();
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    XeButton placed = button;
    placed.Left = 0;
    placed.top = 0;
    // Placed at the origin with id 1, the id SetPressedOverlay names.
    placed.Id = 1;
    XeSlideRenderer renderer;
    renderer.SetOverlays({XeSlideOverlay::FromButton(placed)});
    if (pressed)
        renderer.SetPressedOverlay(1);
    static const XeSlideDoc empty;
    QPainter painter(&image);
    renderer.PaintOverlays(painter, empty, zoom);
    return image;
}
