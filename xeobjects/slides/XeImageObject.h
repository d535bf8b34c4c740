#pragma once
// A picture placed on the slide, stretched to its rectangle or kept in
// proportion; one colour of it may be shown as transparent.

#include "slides/XeSlideObject.h"

#include <QColor>

class XeImageObject : public XeSlideObjectKind<XeImageObject>
{
public:
    XeImageObject();

    QString FileName;
    bool Stretch = true;          // false: keep the picture's proportion, centred
    bool Transparent = false;
    QColor TransparentColor = Qt::white;

    void AddUsedFiles(QList<XeSlideFile> &files) const override;

protected:
    void writeProperties(QJsonObject &object, const QString &folder) const override;
    void readProperties(const QJsonObject &object) override;
};
