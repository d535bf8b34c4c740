#pragma once
// A video on the slide. Where no video can play (the editor, an exported
// picture) its first-frame picture stands in for it.

#include "slides/XeSlideObject.h"

class XeVideoObject : public XeSlideObjectKind<XeVideoObject>
{
public:
    XeVideoObject();

    QString FileName;
    bool AutoPlay = true;     // starts when a playing slide shows it
    bool Loop = false;
    int Volume = 100;         // percent

    // The first-frame picture kept beside a video: "clip.avi" -> "clip.frame.png".
    static QString VideoFrameFile(const QString &videoFile);
    QString FrameFile() const { return VideoFrameFile(FileName); }

    void AddUsedFiles(QList<XeSlideFile> &files) const override;

protected:
    void writeProperties(QJsonObject &object, const QString &folder) const override;
    void readProperties(const QJsonObject &object) override;
};
