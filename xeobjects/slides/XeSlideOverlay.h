#pragma once
// A button, text field or image field of a node, drawn over the slide that
// is the node's background. The page fills these from the node's window;
// the slide display draws them and reports clicks on buttons by Id.

#include "slides/XeBorder.h"

#include <QColor>
#include <QRect>
#include <QString>

struct XeSlideOverlay
{
    enum Kinds { Button = 0, TextField = 1, ImageField = 2 };

    int Kind = Button;
    int Id = 0;
    QRect Rect;                  // twips, on the slide
    QString Caption;             // button caption or field text (multilingual)
    QColor ForeColor = Qt::black;
    QColor BackColor = QColor(192, 192, 192);
    QString FontName = QStringLiteral("Arial");
    int FontSize = 10;           // points at scale 1.0
    QString PictureFile;         // button face or image field picture
    XeBorder FxBorder;
    bool Visible = true;
};
