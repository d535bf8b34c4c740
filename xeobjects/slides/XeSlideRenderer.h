#pragma once
// Draws a slide with QPainter at any zoom (1.0 = 15 twips a pixel): the
// display control paints with it, and exports and captures render a
// picture of the slide with it. A file that cannot be shown is recorded
// as an error and drawn as an empty frame; the rest of the slide is drawn.

#include "slides/XePictureCache.h"
#include "slides/XeSlideError.h"
#include "slides/XeSlideOverlay.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;
class XeSlideDoc;
class XeSlideObject;

// What a running display changes on one object between frames.
struct XeObjectState
{
    bool Hidden = false;               // waiting for its entrance, or gone
    double Reveal = 1.0;               // entrance effect progress, 0..1
    std::optional<QPointF> Position;   // twips: flying in or moving
    int Frame = -1;                    // animation frame (0-based); -1 its frameIndex
    int VisibleChars = -1;             // text effect; -1 the whole text
    std::optional<double> Angle;       // a rotated text while it turns
    QImage VideoFrame;                 // the playing video's current frame
};

class XeSlideRenderer
{
public:
    // Rendered pictures are at most this many pixels a side.
    static constexpr int kMaxRenderSide = 8192;

    void SetLanguage(int country) { mCountry = country; }
    int Language() const { return mCountry; }
    void SetOverlays(const QList<XeSlideOverlay> &overlays) { mOverlays = overlays; }
    const QList<XeSlideOverlay> &Overlays() const { return mOverlays; }
    void SetShowOverlays(bool show) { mShowOverlays = show; }
    // The button drawn pressed (its down picture); 0 none.
    void SetPressedOverlay(int id) { mPressedOverlay = id; }
    // Overlay `id` drawn pressed (or not) from now on; false when there is none.
    bool SetOverlayDown(int id, bool down);

    // Paints the slide with its top-left corner at the painter's origin.
    void Paint(QPainter &painter, const XeSlideDoc &slide, double zoom,
               const QHash<int, XeObjectState> *states = nullptr);
    void PaintObject(QPainter &painter, const XeSlideDoc &slide, const XeSlideObject &object, double zoom,
                     const XeObjectState &state);
    void PaintOverlays(QPainter &painter, const XeSlideDoc &slide, double zoom);

    // The slide as a picture, no effects, at `zoom` (reduced to stay within
    // kMaxRenderSide); what exports and node captures save.
    QImage Render(const XeSlideDoc &slide, double zoom = 1.0);
    // The size in pixels the slide takes at `zoom`.
    static QSize PixelSize(const XeSlideDoc &slide, double zoom);
    static QRectF ToPixels(const QRectF &twips, double zoom);
    // Where the object stands (twips): its own place, or where it is flying
    // in or moving to.
    static QRectF Placed(const XeSlideObject &object, const XeObjectState &state);
    // A border drawn inside `rect`, as objects and the windows' viewers show it.
    static void DrawBorder(QPainter &painter, const QRectF &rect, const XeFxBorder &border, double zoom = 1.0);

    // Files that could not be shown since the last ClearErrors, once each.
    const QList<XeSlideError> &Errors() const { return mErrors; }
    void ClearErrors() { mErrors.clear(); }
    XePictureCache &Cache() { return mCache; }

private:
    QImage picture(const XeSlideDoc &slide, const QString &name, std::optional<QColor> transparent,
                   const QSize &size);
    void noteError(const QString &path, const QString &text);
    void drawMissing(QPainter &painter, const QRectF &rect, const QString &name);
    void drawPictureIn(QPainter &painter, const XeSlideDoc &slide, const QString &name, const QRectF &rect,
                       std::optional<QColor> transparent = std::nullopt, bool keepAspect = false);
    void drawBackground(QPainter &painter, const XeSlideDoc &slide, const XeSlideObject &object, double zoom);
    void drawText(QPainter &painter, const XeSlideDoc &slide, const XeSlideObject &object, const QRectF &rect,
                  double zoom, const XeObjectState &state);

    int mCountry = 0;
    bool mShowOverlays = true;
    int mPressedOverlay = 0;
    QList<XeSlideOverlay> mOverlays;
    QList<XeSlideError> mErrors;
    XePictureCache mCache;
};
