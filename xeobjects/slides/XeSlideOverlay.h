#pragma once
// A button, text field or image field of a node, drawn over the slide that
// is the node's background. Built from the window's buttons (`Btn`), text
// fields (`Txf`) and image fields (`Imf`); the slide display draws them and
// reports clicks on buttons by Id.

#include "XeFxBorder.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>

class XeButton;
class XeImageField;
class XeTextField;

struct XeSlideOverlay
{
    enum Kinds { Button = 0, TextField = 1, ImageField = 2 };
    enum Shapes { Rectangle = 0, Rounded = 1, Ellipse = 2, PictureOnly = 3 };

    int Kind = Button;
    int Id = 0;
    QRect Rect;                  // twips, on the slide
    QString Caption;             // button caption or field text (multilingual); an
                                 // image field shows one only as a button's preview
    QColor ForeColor = Qt::black;
    QColor BackColor = QColor(192, 192, 192);
    bool Transparent = false;    // no fill behind caption or picture
    int Shape = Rectangle;
    int Alignment = 0;           // text fields: 0 left, 1 right, 2 centre
    bool Stretch = true;         // image fields: false keeps the proportion
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;        // points at scale 1.0
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QString PictureFile;         // button face or image field picture
    QString DownPictureFile;     // button face while pressed
    XeFxBorder FxBorder;
    bool Visible = true;
    bool Remanent = false;       // buttons: stays pressed once clicked (reader mode)
    bool Down = false;           // drawn pressed whatever the mouse does
    bool Highlighted = false;    // image fields: framed in HighlightColor (the editor's preview)

    // The frame of a highlighted image field.
    static QColor HighlightColor() { return QColor(0, 120, 215); }

    static XeSlideOverlay FromButton(const XeButton &button);
    static XeSlideOverlay FromTextField(const XeTextField &field);
    static XeSlideOverlay FromImageField(const XeImageField &field);
    static QList<XeSlideOverlay> FromButtons(const QList<XeButton> &buttons);
    static QList<XeSlideOverlay> FromTextFields(const QList<XeTextField> &fields);
    static QList<XeSlideOverlay> FromImageFields(const QList<XeImageField> &fields);
};
