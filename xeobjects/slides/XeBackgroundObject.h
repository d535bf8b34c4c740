#pragma once
// Object 1 of every slide: its size is the slide's size, and it shows a
// colour, a gradient or a picture placed by `AutoSize`.

#include "slides/XeSlideObject.h"

#include <QColor>

class XeBackgroundObject : public XeSlideObjectKind<XeBackgroundObject>
{
public:
    enum AutoSizeMode { Original = 0, Centred = 1, Stretched = 2, Tiled = 3, ColourOnly = 4, Gradient = 5 };

    XeBackgroundObject();

    QString FileName;
    int AutoSize = Stretched;   // AutoSizeMode; a picture is shown only up to Tiled
    QColor BackColor = Qt::white;
    QColor BackColor2 = QColor(0, 0, 128); // end of the gradient, top to bottom

    bool ShowsPicture() const { return AutoSize <= Tiled && !FileName.trimmed().isEmpty(); }

    void AddUsedFiles(QList<XeSlideFile> &files) const override;

protected:
    void writeProperties(QJsonObject &object, const QString &folder) const override;
    void readProperties(const QJsonObject &object) override;
    QString fileDescription() const override { return KindName(); }
};
