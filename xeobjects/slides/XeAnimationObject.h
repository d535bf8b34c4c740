#pragma once
// A frame animation: a list of pictures shown one after the other, which
// may also travel across the slide like a moving text.

#include "slides/XeMoveEffect.h"
#include "slides/XeSlideObject.h"

#include <QColor>
#include <QStringList>

class XeAnimationObject : public XeSlideObjectKind<XeAnimationObject>
{
public:
    XeAnimationObject();

    QStringList FrameList;        // frame pictures in order
    int frameIndex = 1;           // 1-based frame that FrameFile names
    int Interval = 100;           // ms per frame
    bool Loop = true;
    bool Transparent = false;
    QColor TransparentColor = Qt::white;
    XeMoveEffect MoveEffect;

    QString FrameFile() const;
    // The frame shown `elapsedMs` after the start (0-based); the last frame
    // stays once a non-looping animation has run through.
    int FrameAt(qint64 elapsedMs) const;

    // The frames of an animation chosen by its first picture: with trailing
    // digits (at most 4) in the name, every existing file of the next 49
    // numbers with the same prefix, width and extension; else that file alone.
    static QStringList FrameSequence(const QString &firstFile);

    void AddUsedFiles(QList<XeSlideFile> &files) const override;

protected:
    void writeProperties(QJsonObject &object, const QString &folder) const override;
    void readProperties(const QJsonObject &object) override;
};
