/*
 * Turns a window's buttons, text fields and image fields into XeSlideOverlay records the renderer
 * can draw. placed copies what every item has (id, rectangle, background and transparency).
 * lettered adds the font and text colour shared by buttons and text fields. Each From function
 * then fills its kind's own members and brings enumerated values into the overlay's ranges. The
 * list versions convert item by item, keeping order.
 */
#include "XeSlideOverlay.h"

#include "XeButton.h"
#include "XeColor.h"
#include "XeImageField.h"
#include "XeTextField.h"

namespace {

// What every item of a window has: id, place and background.
template <typename Item>
XeSlideOverlay placed(XeSlideOverlay::Kinds kind, const Item &item)
{
    XeSlideOverlay o;
    o.Kind = kind;
    o.Id = item.Id;
    o.Rect = QRect(item.Left, item.top, item.Width, item.Height);
    // Colours are held in their stored form and converted through XeColor::fromStored.
    o.BackColor = XeColor::fromStored(item.BackColor);
    o.Transparent = item.Transparent;
    return o;
}

// What buttons and text fields have besides: their lettering.
template <typename Item>
XeSlideOverlay lettered(XeSlideOverlay::Kinds kind, const Item &item)
{
    XeSlideOverlay o = placed(kind, item);
    o.ForeColor = XeColor::fromStored(item.FontColor);
    o.FontName = item.FontName;
    o.FontSize = item.FontSize;
    o.FontBold = item.FontBold;
    o.FontItalic = item.FontItalic;
    o.FontUnderline = item.FontUnderline;
    return o;
}

} // namespace

XeSlideOverlay XeSlideOverlay::FromButton(const XeButton &b)
{
    XeSlideOverlay o = lettered(Button, b);
    o.Caption = b.Caption;
    // Out-of-range shapes are clamped. A stored 7 becomes PictureOnly, and a negative one becomes
    // Rectangle.
    o.Shape = qBound(int(Rectangle), int(b.Shape), int(PictureOnly));
    // An animated button with frames shows its first frame as its face. Otherwise it shows its up
    // picture.
    o.PictureFile = b.AnimEnabled && !b.AnimFrames.isEmpty() ? b.AnimFrames.first() : b.UpImage;
    o.DownPictureFile = b.DownImage;
    o.Remanent = b.Remanent;
    return o;
}

XeSlideOverlay XeSlideOverlay::FromTextField(const XeTextField &f)
{
    XeSlideOverlay o = lettered(TextField, f);
    o.Caption = f.Text;
    // Alignment is clamped to 0 (left), 1 (right) or 2 (centre). A stored 5 gives centre.
    o.Alignment = qBound(0, int(f.Alignment), 2);
    o.FxBorder = f.FxBorder;
    return o;
}

XeSlideOverlay XeSlideOverlay::FromImageField(const XeImageField &f)
{
    XeSlideOverlay o = placed(ImageField, f);
    // Only a stored 1 gives rounded corners. Every other value, including 2, draws a plain
    // rectangle, so image fields never become ellipses.
    o.Shape = f.Shape == 1 ? Rounded : Rectangle;
    o.Stretch = f.Stretch;
    o.PictureFile = f.FileName;
    o.FxBorder = f.FxBorder;
    return o;
}

QList<XeSlideOverlay> XeSlideOverlay::FromButtons(const QList<XeButton> &buttons)
{
    // Order is kept, so later items are drawn over earlier ones.
    QList<XeSlideOverlay> list;
    for (const XeButton &b : buttons)
        list.append(FromButton(b));
    return list;
}

QList<XeSlideOverlay> XeSlideOverlay::FromTextFields(const QList<XeTextField> &fields)
{
    QList<XeSlideOverlay> list;
    for (const XeTextField &f : fields)
        list.append(FromTextField(f));
    return list;
}

QList<XeSlideOverlay> XeSlideOverlay::FromImageFields(const QList<XeImageField> &fields)
{
    QList<XeSlideOverlay> list;
    for (const XeImageField &f : fields)
        list.append(FromImageField(f));
    return list;
}
