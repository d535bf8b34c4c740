#pragma once
// Plain (type 5), rotated (6) and moving (7) texts. `Text` is multilingual
// ("[ITA]Ciao[ENG]Hello"); the part shown is the one of the display's language.

#include "slides/XeMoveEffect.h"
#include "slides/XeSlideObject.h"

#include <QColor>
#include <QFont>

class XeTextObject : public XeSlideObjectKind<XeTextObject>
{
public:
    enum Alignments { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

    explicit XeTextObject(int objType = XeSlideObject::Text);

    QString Text;
    QString FontName = QStringLiteral("Arial");
    int FontSize = 20;            // points at scale 1.0
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    QColor ForeColor = Qt::black;
    QColor BackColor = Qt::white;
    bool Transparent = true;      // no fill behind the text
    int Alignment = AlignLeft;
    bool WordWrap = true;
    bool Shadow = false;
    QColor ShadowColor = Qt::gray;
    QString PictureFile;          // picture behind a plain or rotated text
    double Angle = 0;             // degrees counter-clockwise, rotated texts
    XeMoveEffect MoveEffect;      // moving texts move, rotated texts turn

    // The part of Text for language `country` (XeLanguage codes).
    QString TextFor(int country) const;
    // The font at `scale` (1.0 = the slide's own size).
    QFont Font(double scale = 1.0) const;
    // The pixel size of `points` at `scale`, for every text drawn on a slide.
    static int PixelSize(double points, double scale);

    void AddUsedFiles(QList<XeSlideFile> &files) const override;

protected:
    void writeProperties(QJsonObject &object, const QString &folder) const override;
    void readProperties(const QJsonObject &object) override;
    QString fileDescription() const override;
};
