#include "XeSlideOverlay.h"

#include "XeButton.h"
#include "XeColor.h"
#include "XeImageField.h"
#include "XeTextField.h"

XeSlideOverlay XeSlideOverlay::FromButton(const XeButton &b)
{
    XeSlideOverlay o;
    o.Kind = Button;
    o.Id = b.Id;
    o.Rect = QRect(b.Left, b.top, b.Width, b.Height);
    o.Caption = b.Caption;
    o.ForeColor = XeColor::fromStored(b.FontColor);
    o.BackColor = XeColor::fromStored(b.BackColor);
    o.Transparent = b.Transparent;
    o.Shape = qBound(int(Rectangle), int(b.Shape), int(PictureOnly));
    o.FontName = b.FontName;
    o.FontSize = b.FontSize;
    o.FontBold = b.FontBold;
    o.FontItalic = b.FontItalic;
    o.FontUnderline = b.FontUnderline;
    o.PictureFile = b.AnimEnabled && !b.AnimFrames.isEmpty() ? b.AnimFrames.first() : b.UpImage;
    o.DownPictureFile = b.DownImage;
    return o;
}

XeSlideOverlay XeSlideOverlay::FromTextField(const XeTextField &f)
{
    XeSlideOverlay o;
    o.Kind = TextField;
    o.Id = f.Id;
    o.Rect = QRect(f.Left, f.top, f.Width, f.Height);
    o.Caption = f.Text;
    o.ForeColor = XeColor::fromStored(f.FontColor);
    o.BackColor = XeColor::fromStored(f.BackColor);
    o.Transparent = f.Transparent;
    o.Alignment = qBound(0, int(f.Alignment), 2);
    o.FontName = f.FontName;
    o.FontSize = f.FontSize;
    o.FontBold = f.FontBold;
    o.FontItalic = f.FontItalic;
    o.FontUnderline = f.FontUnderline;
    o.FxBorder = f.FxBorder;
    return o;
}

XeSlideOverlay XeSlideOverlay::FromImageField(const XeImageField &f)
{
    XeSlideOverlay o;
    o.Kind = ImageField;
    o.Id = f.Id;
    o.Rect = QRect(f.Left, f.top, f.Width, f.Height);
    o.BackColor = XeColor::fromStored(f.BackColor);
    o.Transparent = f.Transparent;
    o.Shape = f.Shape == 1 ? Rounded : Rectangle;
    o.Stretch = f.Stretch;
    o.PictureFile = f.FileName;
    o.FxBorder = f.FxBorder;
    return o;
}

QList<XeSlideOverlay> XeSlideOverlay::FromButtons(const QList<XeButton> &buttons)
{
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
