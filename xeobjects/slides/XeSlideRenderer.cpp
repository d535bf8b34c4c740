/*
 * Paints a slide document onto a QPainter in pixels at a given zoom, converting twips with
 * ToPixels. Paint draws the objects in slide order, each with an optional per-object state that
 * can move, hide, partly reveal, rotate or advance it, and then draws the window overlays.
 * Pictures come from mCache at the exact pixel size needed. Load failures and missing videos are
 * gathered in mErrors, each only once. Render wraps Paint into a fresh image whose sides never
 * exceed kMaxRenderSide.
 */
#include "XeSlideRenderer.h"

#include "XeLanguage.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "slides/XeAnimationObject.h"
#include "slides/XeBackgroundObject.h"
#include "slides/XeImageObject.h"
#include "slides/XeShapeObject.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeTextObject.h"
#include "slides/XeVideoObject.h"

#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

namespace {

// Whole pixels, so that a picture is scaled once per size and drawn sharp.
QRect snapped(const QRectF &r)
{
    // Edges are rounded rather than the size, so neighbouring rectangles meet without gaps. For
    // example, left 10.4 and right 20.6 give left 10 and width 11.
    const int left = qRound(r.left()), top = qRound(r.top());
    return QRect(left, top, qMax(0, qRound(r.right()) - left), qMax(0, qRound(r.bottom()) - top));
}

int scaledWidth(int pixels, double zoom)
{
    // Zero or negative widths stay 0 (nothing drawn), and positive ones never vanish: 1 pixel at
    // zoom 0.25 rounds to 0, then becomes 1.
    return pixels <= 0 ? 0 : qMax(1, qRound(pixels * zoom));
}

bool hasBorder(int objType)
{
    // These kinds get no FxBorder, no border shadow and no content inset.
    return objType != XeSlideObject::Background && objType != XeSlideObject::Shape
        && objType != XeSlideObject::Line;
}

Qt::PenStyle penStyle(int lineStyle)
{
    // Any unknown style draws solid.
    switch (lineStyle) {
    case XeShapeObject::DashLine: return Qt::DashLine;
    case XeShapeObject::DotLine: return Qt::DotLine;
    case XeShapeObject::DashDotLine: return Qt::DashDotLine;
    default: return Qt::SolidLine;
    }
}

// `width` one-pixel rings, light on the top and left for a raised bevel.
QRectF bevel(QPainter &painter, const QRectF &rect, int width, int style)
{
    const QColor light(255, 255, 255), dark(96, 96, 96);
    // Raised puts the light colour top and left. Every other style swaps the colours.
    const QColor topLeft = style == XeFxBorder::Raised ? light : dark;
    const QColor bottomRight = style == XeFxBorder::Raised ? dark : light;
    QRectF r = rect;
    // The loop stops once the remaining rectangle is 1 pixel or less either way, so a wide bevel
    // on a tiny item does not turn inside out. The rectangle inside the rings is returned for the
    // next layer.
    for (int i = 0; i < width && r.width() > 1 && r.height() > 1; ++i) {
        painter.fillRect(QRectF(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRectF(r.left(), r.top(), 1, r.height()), topLeft);
        painter.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), bottomRight);
        painter.fillRect(QRectF(r.right() - 1, r.top(), 1, r.height()), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
    return r;
}

// A caption at the foot of an image field, on a pale band so that it reads
// over any picture (a button previewed in the field).
void paintFieldCaption(QPainter &painter, const QRectF &content, const QString &caption, const QColor &color,
                       double zoom)
{
    // The caption area leaves 4*zoom at each side and 2*zoom at the foot. The wrapped text is
    // measured first, so the pale band starts 2*zoom above the text and never above the content's
    // top.
    const QRectF area = content.adjusted(4 * zoom, 0, -4 * zoom, -2 * zoom);
    const QRectF needed = painter.boundingRect(area, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, caption);
    const QRectF band(content.left(), qMax(content.top(), needed.top() - 2 * zoom), content.width(),
                      content.bottom() - qMax(content.top(), needed.top() - 2 * zoom));
    painter.fillRect(band, QColor(255, 255, 255, 200));
    painter.setPen(color);
    // The text is drawn with the same flags it was measured with, so it lands inside the band.
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, caption);
}

// The text with its shadow (when set) offset by `shadow` pixels below and right.
void drawShadowedText(QPainter &painter, const XeTextObject &text, const QRectF &box, int flags,
                      const QString &shown, double shadow)
{
    // The shadow is drawn first, so the text itself lies on top of it.
    if (text.Shadow) {
        painter.setPen(text.ShadowColor);
        painter.drawText(box.translated(shadow, shadow), flags, shown);
    }
    painter.setPen(text.ForeColor);
    painter.drawText(box, flags, shown);
}

int textFlags(const XeTextObject &text)
{
    // Text always starts at the top. Only the plain Text kind wraps, so moving text stays on one
    // line.
    int flags = Qt::AlignTop;
    switch (text.Alignment) {
    case XeTextObject::AlignRight: flags |= Qt::AlignRight; break;
    case XeTextObject::AlignCentre: flags |= Qt::AlignHCenter; break;
    default: flags |= Qt::AlignLeft; break;
    }
    if (text.WordWrap && text.ObjType() == XeSlideObject::Text)
        flags |= Qt::TextWordWrap;
    return flags;
}

} // namespace

QRectF XeSlideRenderer::ToPixels(const QRectF &twips, double zoom)
{
    // Twips are divided by PerPixel and multiplied by zoom. At zoom 2, a width of PerPixel*100
    // twips becomes 200 pixels.
    const double f = zoom / XeTwips::PerPixel;
    return QRectF(twips.left() * f, twips.top() * f, twips.width() * f, twips.height() * f);
}

QRectF XeSlideRenderer::Placed(const XeSlideObject &object, const XeObjectState &state)
{
    QRectF twips = object.Rect();
    // A state position replaces only the top-left corner. The object keeps its own size.
    if (state.Position)
        twips.moveTopLeft(*state.Position);
    return twips;
}

QSize XeSlideRenderer::PixelSize(const XeSlideDoc &slide, double zoom)
{
    const QRectF r = ToPixels(slide.Background()->Rect(), zoom);
    // Even an empty background gives a 1×1 size, so Render can always make a valid image.
    return QSize(qMax(1, qRound(r.width())), qMax(1, qRound(r.height())));
}

void XeSlideRenderer::noteError(const QString &path, const QString &text)
{
    const XeSlideError error{path, text};
    // Errors equal in path and text are kept once, so repainting the same broken slide does not
    // grow the list.
    if (!mErrors.contains(error))
        mErrors.append(error);
}

QImage XeSlideRenderer::picture(const XeSlideDoc &slide, const QString &name, std::optional<QColor> transparent,
                                const QSize &size)
{
    // The name is resolved against the slide's folder. An invalid size asks for the natural
    // picture, and a valid one asks the cache for that exact size.
    const QString path = slide.ResolveFile(name);
    QString error;
    const QImage image = size.isValid() ? mCache.Scaled(path, transparent, size, &error)
                                        : mCache.Picture(path, transparent, &error);
    // Only a null image that comes with an error text is recorded.
    if (image.isNull() && !error.isEmpty())
        noteError(path, error);
    return image;
}

void XeSlideRenderer::drawMissing(QPainter &painter, const QRectF &rect, const QString &name)
{
    painter.save();
    painter.setPen(QPen(QColor(160, 0, 0), 1));
    painter.setBrush(QColor(235, 235, 235));
    // The outline is shrunk by a pixel so the 1-pixel pen stays inside the rectangle.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.drawLine(rect.topLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomLeft());
    // The file name is written only when the box is taller than 14 pixels, room for the 11-pixel
    // font.
    if (!name.isEmpty() && rect.height() > 14) {
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::AlignTop, XeUtility::GetFileName(name));
    }
    painter.restore();
}

void XeSlideRenderer::drawPictureIn(QPainter &painter, const XeSlideDoc &slide, const QString &name,
                                    const QRectF &rect, std::optional<QColor> transparent, bool keepAspect)
{
    // A blank name draws nothing at all, unlike an unreadable file, which gets the missing marker.
    if (name.trimmed().isEmpty())
        return;
    QRect target = snapped(rect);
    if (target.isEmpty())
        return;
    // Keeping the aspect needs the natural size first. For example, a 400×200 picture in a 100×100
    // target becomes 100×50, placed 25 pixels down.
    if (keepAspect) {
        const QImage natural = picture(slide, name, transparent, QSize());
        if (natural.isNull()) {
            drawMissing(painter, rect, name);
            return;
        }
        const QSize fitted = natural.size().scaled(target.size(), Qt::KeepAspectRatio);
        target = QRect(target.left() + (target.width() - fitted.width()) / 2,
                       target.top() + (target.height() - fitted.height()) / 2, fitted.width(), fitted.height());
    }
    // The image is fetched at exactly the target size and drawn unscaled at a whole-pixel
    // position, which keeps it sharp.
    const QImage image = picture(slide, name, transparent, target.size());
    if (image.isNull()) {
        drawMissing(painter, rect, name);
        return;
    }
    painter.drawImage(target.topLeft(), image);
}

void XeSlideRenderer::DrawBorder(QPainter &painter, const QRectF &rect, const XeFxBorder &border, double zoom)
{
    QRectF r = rect;
    // Layers go from the outside in: outer bevel, flat band of Width, then inner bevel, each drawn
    // inside the one before.
    if (border.OuterStyle != XeFxBorder::None)
        r = bevel(painter, r, scaledWidth(border.OuterWidth, zoom), border.OuterStyle);
    const int width = scaledWidth(border.Width, zoom);
    if (width > 0) {
        // The four strips overlap at the corners in the same colour. The rectangle then shrinks by
        // the band for the inner bevel.
        painter.fillRect(QRectF(r.left(), r.top(), r.width(), width), border.Color);
        painter.fillRect(QRectF(r.left(), r.bottom() - width, r.width(), width), border.Color);
        painter.fillRect(QRectF(r.left(), r.top(), width, r.height()), border.Color);
        painter.fillRect(QRectF(r.right() - width, r.top(), width, r.height()), border.Color);
        r.adjust(width, width, -width, -width);
    }
    if (border.InnerStyle != XeFxBorder::None)
        bevel(painter, r, scaledWidth(border.InnerWidth, zoom), border.InnerStyle);
}

void XeSlideRenderer::drawBackground(QPainter &painter, const XeSlideDoc &slide, const XeSlideObject &object,
                                     double zoom)
{
    // The caller only passes the Background object here.
    const auto &bg = static_cast<const XeBackgroundObject &>(object);
    const QRectF rect = ToPixels(bg.Rect(), zoom);
    // A gradient runs from top to bottom and ignores any picture.
    if (bg.AutoSize == XeBackgroundObject::Gradient) {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, bg.BackColor);
        gradient.setColorAt(1, bg.BackColor2);
        painter.fillRect(rect, gradient);
        return;
    }
    // The colour is filled first, so it shows wherever the picture does not cover.
    painter.fillRect(rect, bg.BackColor);
    if (!bg.ShowsPicture())
        return;
    // A stretched picture fills the whole rectangle without keeping its proportion.
    if (bg.AutoSize == XeBackgroundObject::Stretched) {
        drawPictureIn(painter, slide, bg.FileName, rect);
        return;
    }
    const QImage natural = picture(slide, bg.FileName, std::nullopt, QSize());
    if (natural.isNull()) {
        drawMissing(painter, rect, bg.FileName);
        return;
    }
    // For the other modes, the picture keeps its natural pixel size times zoom, and is at least
    // 1×1.
    const QSize size(qMax(1, qRound(natural.width() * zoom)), qMax(1, qRound(natural.height() * zoom)));
    const QImage image = picture(slide, bg.FileName, std::nullopt, size);
    painter.save();
    // Clipping keeps tiles or an oversized picture inside the background.
    painter.setClipRect(rect, Qt::IntersectClip);
    if (bg.AutoSize == XeBackgroundObject::Tiled) {
        // Tiles start at the top-left at rounded positions. The last row and column are cut by the
        // clip.
        for (double y = rect.top(); y < rect.bottom(); y += size.height())
            for (double x = rect.left(); x < rect.right(); x += size.width())
                painter.drawImage(QPointF(qRound(x), qRound(y)), image);
    } else if (bg.AutoSize == XeBackgroundObject::Centred) {
        // A centred picture larger than the rectangle is cut equally on both sides.
        painter.drawImage(QPointF(qRound(rect.center().x() - size.width() / 2.0),
                                  qRound(rect.center().y() - size.height() / 2.0)),
                          image);
    } else {
        // Any other mode draws the picture at the top-left at its scaled natural size.
        painter.drawImage(rect.topLeft(), image);
    }
    painter.restore();
}

void XeSlideRenderer::drawText(QPainter &painter, const XeSlideDoc &slide, const XeSlideObject &object,
                               const QRectF &rect, double zoom, const XeObjectState &state)
{
    const auto &text = static_cast<const XeTextObject &>(object);
    QString shown = text.TextFor(mCountry);
    // A negative VisibleChars shows the whole text. Otherwise only its first VisibleChars
    // characters are drawn.
    if (state.VisibleChars >= 0)
        shown = shown.left(state.VisibleChars);
    const QFont font = text.Font(zoom);
    const int flags = textFlags(text);
    // The shadow offset is 2 pixels per unit of zoom, and never below 1.
    const double shadow = qMax(1.0, 2 * zoom);

    if (text.ObjType() == XeSlideObject::RotatedText) {
        // Turned about the centre of its rectangle; the rectangle holds the picture.
        if (!text.Transparent)
            painter.fillRect(rect, text.BackColor);
        drawPictureIn(painter, slide, text.PictureFile, rect);
        // A state angle, when set, overrides the stored angle.
        const double angle = state.Angle.value_or(text.Angle);
        painter.save();
        painter.setFont(font);
        painter.translate(rect.center());
        // Qt turns positive angles clockwise on screen, so the angle is negated to turn the text
        // the other way.
        painter.rotate(-angle);
        // The box is four times the rectangle each way and is not clipped, so long text is not cut
        // by its own rectangle while turned.
        const QRectF box(-rect.width() * 2, -rect.height() * 2, rect.width() * 4, rect.height() * 4);
        drawShadowedText(painter, text, box, Qt::AlignCenter, shown, shadow);
        painter.restore();
        return;
    }

    // Moving text takes its picture from the move effect, not from its own PictureFile.
    const QString picture = text.ObjType() == XeSlideObject::MovingText ? text.MoveEffect.PictureFile : text.PictureFile;
    if (!text.Transparent)
        painter.fillRect(rect, text.BackColor);
    drawPictureIn(painter, slide, picture, rect);
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(font);
    // The text is clipped to the rectangle and kept 2*zoom from each side.
    drawShadowedText(painter, text, rect.adjusted(2 * zoom, 0, -2 * zoom, 0), flags, shown, shadow);
    painter.restore();
}

void XeSlideRenderer::PaintObject(QPainter &painter, const XeSlideDoc &slide, const XeSlideObject &object,
                                  double zoom, const XeObjectState &state)
{
    if (state.Hidden)
        return;
    // The background takes no state position, border or shadow. Only Reveal and Hidden affect it.
    if (object.ObjType() == XeSlideObject::Background) {
        painter.save();
        if (state.Reveal < 1.0)
            painter.setClipPath(XeEffectCatalog::RevealPath(object.FxEffect.Family(),
                                                            ToPixels(object.Rect(), zoom), state.Reveal),
                                Qt::IntersectClip);
        drawBackground(painter, slide, object, zoom);
        painter.restore();
        return;
    }
    const QRectF rect = ToPixels(Placed(object, state), zoom);
    // Objects with an empty pixel rectangle, such as zero width, are skipped entirely.
    if (rect.isEmpty())
        return;

    painter.save();
    // A Reveal below 1 clips to the part uncovered so far by the object's effect family.
    if (state.Reveal < 1.0)
        painter.setClipPath(XeEffectCatalog::RevealPath(object.FxEffect.Family(), rect, state.Reveal),
                            Qt::IntersectClip);
    const bool bordered = hasBorder(object.ObjType());
    // The shadow is the rectangle offset down and right by ShadowDepth*zoom. It is drawn first, so
    // the content covers the overlapping part.
    if (bordered && object.FxBorder.Shadow) {
        const double depth = object.FxBorder.ShadowDepth * zoom;
        painter.fillRect(rect.translated(depth, depth), object.FxBorder.ShadowColor);
    }
    // Content sits inside the whole border width. The border itself is drawn last over the outer
    // rectangle.
    const double inset = bordered ? object.FxBorder.TotalWidth() * zoom : 0;
    const QRectF content = rect.adjusted(inset, inset, -inset, -inset);

    switch (object.ObjType()) {
    case XeSlideObject::Image: {
        const auto &image = static_cast<const XeImageObject &>(object);
        // The transparent colour is passed only when Transparent is set. A stretched image does
        // not keep its aspect.
        drawPictureIn(painter, slide, image.FileName, content,
                      image.Transparent ? std::optional<QColor>(image.TransparentColor) : std::nullopt,
                      !image.Stretch);
        break;
    }
    case XeSlideObject::Shape: {
        const auto &shape = static_cast<const XeShapeObject &>(object);
        // Shapes are never bordered, so they use the full rectangle.
        const QPainterPath path = XeShapeObject::ShapePath(shape.Shape, rect);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // Solid fills the path, and PictureFill clips the picture to it. Other fill styles leave
        // the inside empty.
        if (shape.FillStyle == XeShapeObject::Solid) {
            painter.fillPath(path, shape.FillColor);
        } else if (shape.FillStyle == XeShapeObject::PictureFill) {
            painter.save();
            painter.setClipPath(path, Qt::IntersectClip);
            drawPictureIn(painter, slide, shape.PictureFile, rect);
            painter.restore();
        }
        if (shape.LineWidth > 0) {
            painter.setPen(QPen(shape.LineColor, scaledWidth(shape.LineWidth, zoom), penStyle(shape.LineStyle)));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
        }
        break;
    }
    case XeSlideObject::Line: {
        const auto &line = static_cast<const XeShapeObject &>(object);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // A line is always at least 1 pixel wide, even with LineWidth 0. Flat caps make it end
        // exactly at its endpoints.
        painter.setPen(QPen(line.LineColor, qMax(1, scaledWidth(line.LineWidth, zoom)), penStyle(line.LineStyle),
                            Qt::FlatCap));
        painter.drawLine(XeShapeObject::LinePath(rect));
        break;
    }
    case XeSlideObject::Text:
    case XeSlideObject::RotatedText:
    case XeSlideObject::MovingText:
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        drawText(painter, slide, object, content, zoom, state);
        break;
    case XeSlideObject::Animation: {
        const auto &animation = static_cast<const XeAnimationObject &>(object);
        // A state frame of 0 or more wins. Otherwise the stored frameIndex is counted from 1, so 3
        // shows FrameList[2]. Out of range shows a marker without a name.
        const int frame = state.Frame >= 0 ? state.Frame : animation.frameIndex - 1;
        if (frame >= 0 && frame < animation.FrameList.size())
            drawPictureIn(painter, slide, animation.FrameList.at(frame), content,
                          animation.Transparent ? std::optional<QColor>(animation.TransparentColor) : std::nullopt);
        else
            drawMissing(painter, content, QString());
        break;
    }
    case XeSlideObject::Video: {
        const auto &video = static_cast<const XeVideoObject &>(object);
        painter.fillRect(content, Qt::black);
        // The checks run in order: a named but missing file is recorded and marked; then the live
        // frame from the state; then the saved still frame; otherwise a play mark.
        if (!video.FileName.trimmed().isEmpty() && !QFileInfo(slide.ResolveFile(video.FileName)).isFile()) {
            noteError(slide.ResolveFile(video.FileName), XeSlideError::NotFound());
            drawMissing(painter, content, video.FileName);
        } else if (!state.VideoFrame.isNull()) {
            // The live frame is fitted inside the content and centred, leaving black bars.
            const QSize fitted = state.VideoFrame.size().scaled(content.size().toSize(), Qt::KeepAspectRatio);
            const QRectF target(content.center().x() - fitted.width() / 2.0,
                                content.center().y() - fitted.height() / 2.0, fitted.width(), fitted.height());
            painter.drawImage(target, state.VideoFrame);
        } else if (QFileInfo(slide.ResolveFile(video.FrameFile())).isFile()) {
            drawPictureIn(painter, slide, video.FrameFile(), content, std::nullopt, true);
        } else {
            // No frame yet: a play mark where the picture will be.
            painter.setRenderHint(QPainter::Antialiasing, true);
            // The triangle's size is a quarter of the shorter side, and it points right.
            const double s = qMin(content.width(), content.height()) / 4;
            const QPointF c = content.center();
            painter.setBrush(QColor(255, 255, 255, 200));
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(QPolygonF{c + QPointF(-s / 2, -s / 2), c + QPointF(s / 2, 0), c + QPointF(-s / 2, s / 2)});
        }
        break;
    }
    default:
        break;
    }
    if (bordered)
        DrawBorder(painter, rect, object.FxBorder, zoom);
    painter.restore();
}

void XeSlideRenderer::PaintOverlays(QPainter &painter, const XeSlideDoc &slide, double zoom)
{
    // Overlays are drawn in list order, later ones over earlier ones. Each is kept in its own
    // save/restore.
    for (const XeSlideOverlay &item : std::as_const(mOverlays)) {
        if (!item.Visible)
            continue;
        const QRectF rect = ToPixels(item.Rect, zoom);
        if (rect.isEmpty())
            continue;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The caption is taken in the language chosen by mCountry.
        const QString caption = XeLanguage::LocalizedText(item.Caption, mCountry);
        QFont font(item.FontName);
        font.setPixelSize(XeTextObject::PixelSize(item.FontSize, zoom));
        font.setBold(item.FontBold);
        font.setItalic(item.FontItalic);
        font.setUnderline(item.FontUnderline);
        painter.setFont(font);
        QPainterPath outline;
        // Rounded corners use a fifth of the shorter side as radius. Rectangle and PictureOnly
        // both use a plain rectangle outline.
        if (item.Shape == XeSlideOverlay::Ellipse)
            outline.addEllipse(rect);
        else if (item.Shape == XeSlideOverlay::Rounded)
            outline.addRoundedRect(rect, qMin(rect.width(), rect.height()) / 5, qMin(rect.width(), rect.height()) / 5);
        else
            outline.addRect(rect);
        const double inset = item.FxBorder.TotalWidth() * zoom;
        const QRectF content = rect.adjusted(inset, inset, -inset, -inset);
        switch (item.Kind) {
        case XeSlideOverlay::Button: {
            // A button is drawn pressed while the mouse holds it or while Down forces it.
            const bool pressed = item.Id == mPressedOverlay || item.Down;
            // The down face is used only when one is named. Otherwise a pressed button keeps its
            // normal face.
            const QString face = pressed && !item.DownPictureFile.trimmed().isEmpty() ? item.DownPictureFile
                                                                                   : item.PictureFile;
            painter.setClipPath(outline, Qt::IntersectClip);
            // A face picture is stretched over the whole button. Without one, PictureOnly and
            // transparent buttons get no fill, and only rectangles get the bevel.
            if (!face.trimmed().isEmpty()) {
                drawPictureIn(painter, slide, face, rect);
            } else if (item.Shape != XeSlideOverlay::PictureOnly && !item.Transparent) {
                painter.fillPath(outline, item.BackColor);
                if (item.Shape == XeSlideOverlay::Rectangle)
                    bevel(painter, rect, qMax(1, qRound(2 * zoom)), pressed ? XeFxBorder::Sunken : XeFxBorder::Raised);
            }
            painter.setPen(item.ForeColor);
            // A pressed caption moves 1 pixel down and right.
            painter.drawText(pressed ? rect.translated(1, 1) : rect, Qt::AlignCenter | Qt::TextWordWrap, caption);
            break;
        }
        case XeSlideOverlay::TextField: {
            if (!item.Transparent)
                painter.fillRect(rect, item.BackColor);
            // A text field without its own border still gets a 1-pixel sunken frame.
            if (item.FxBorder.IsEmpty())
                bevel(painter, rect, 1, XeFxBorder::Sunken);
            int align = Qt::AlignVCenter | Qt::TextWordWrap;
            align |= item.Alignment == 1 ? Qt::AlignRight : item.Alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
            painter.setPen(item.ForeColor);
            // Text is kept 3*zoom from the sides and 1 pixel from the top and bottom.
            painter.drawText(content.adjusted(3 * zoom, 1, -3 * zoom, -1), align, caption);
            break;
        }
        case XeSlideOverlay::ImageField:
            painter.setClipPath(outline, Qt::IntersectClip);
            if (!item.Transparent)
                painter.fillRect(rect, item.BackColor);
            // An empty picture shows a dashed placeholder, unless the highlight frame already
            // marks the field.
            if (!item.PictureFile.trimmed().isEmpty()) {
                drawPictureIn(painter, slide, item.PictureFile, content, std::nullopt, !item.Stretch);
            } else if (!item.Highlighted) {
                painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
                painter.drawRect(rect.adjusted(0, 0, -1, -1));
            }
            if (!caption.isEmpty())
                paintFieldCaption(painter, content, caption, item.ForeColor, zoom);
            break;
        default:
            break;
        }
        // This drops every clip, including Paint's clip to the background, before the border and
        // highlight are drawn.
        painter.setClipping(false);
        // Only rectangular overlays get their FxBorder.
        if (item.Shape == XeSlideOverlay::Rectangle)
            DrawBorder(painter, rect, item.FxBorder, zoom);
        if (item.Highlighted) {
            // Inside the field, over its border: nothing of the page around it is covered.
            const double width = qMax(2.0, 3 * zoom);
            // The pen is twice the width and centred on the outline. Clipping to the outline keeps
            // just the inner half, so the frame appears inside the field.
            painter.setClipPath(outline);
            painter.setPen(QPen(XeSlideOverlay::HighlightColor(), 2 * width));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(outline);
        }
        painter.restore();
    }
}

void XeSlideRenderer::Paint(QPainter &painter, const XeSlideDoc &slide, double zoom,
                            const QHash<int, XeObjectState> *states)
{
    // Objects without an entry in states use this default, unchanged state.
    static const XeObjectState still;
    painter.save();
    // Nothing is drawn outside the slide's background rectangle.
    painter.setClipRect(ToPixels(slide.Background()->Rect(), zoom), Qt::IntersectClip);
    // Objects are numbered from 1 and drawn in that order, so later ones cover earlier ones.
    // States are looked up by each object's Index, not by its position.
    for (int i = 1; i <= slide.Count(); ++i) {
        const XeSlideObject *object = slide.Object(i);
        const XeObjectState *state = &still;
        if (states) {
            if (auto it = states->constFind(object->Index); it != states->constEnd())
                state = &*it;
        }
        PaintObject(painter, slide, *object, zoom, *state);
    }
    // Overlays come after every object, so they always lie on top.
    if (mShowOverlays)
        PaintOverlays(painter, slide, zoom);
    painter.restore();
}

QImage XeSlideRenderer::Render(const XeSlideDoc &slide, double zoom)
{
    QSize size = PixelSize(slide, zoom);
    // If either side is too long, the zoom shrinks so the longer side fits. Twice the limit halves
    // the zoom. The size is then recomputed from the new zoom.
    if (size.width() > kMaxRenderSide || size.height() > kMaxRenderSide) {
        zoom *= double(kMaxRenderSide) / qMax(size.width(), size.height());
        size = PixelSize(slide, zoom);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // White shows wherever the slide leaves pixels unpainted or partly transparent.
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint(painter, slide, zoom);
    painter.end();
    return image;
}

bool XeSlideRenderer::SetOverlayDown(int id, bool down)
{
    // Only the first button with the Id changes. Fields sharing that Id are ignored, and false
    // means no button has it.
    for (XeSlideOverlay &overlay : mOverlays)
        if (overlay.Id == id && overlay.Kind == XeSlideOverlay::Button) {
            overlay.Down = down;
            return true;
        }
    return false;
}
