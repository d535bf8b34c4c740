/*
 * Frame animation object: it picks the frame shown at a given time, gathers a numbered run of
 * frame files from the first picture, lists the frames among the files the slide uses, and writes
 * and reads its settings as JSON. FrameAt counts frames from 0 by elapsed time, while FrameFile
 * reads the separate 1-based frameIndex.
 */
#include "XeAnimationObject.h"

#include "XeUtility.h"
#include "slides/XeSlideJson.h"
#include "slides/XeSlideJsonReader.h"
#include "slides/XeSlideJsonWriter.h"

using namespace XeSlideJson;

XeAnimationObject::XeAnimationObject() : XeSlideObjectKind(Animation)
{
    Width = 1500;
    Height = 1500;
}

QString XeAnimationObject::FrameFile() const
{
    // frameIndex is 1-based, so 0 or any value past the list gives an empty name instead of an
    // out-of-range read.
    if (frameIndex < 1 || frameIndex > FrameList.size())
        return {};
    return FrameList.at(frameIndex - 1);
}

int XeAnimationObject::FrameAt(qint64 elapsedMs) const
{
    const int count = int(FrameList.size());
    if (count <= 1 || elapsedMs <= 0)
        return 0;
    // The interval is raised to at least 1, so a zero Interval cannot divide by zero; for example,
    // 250 ms at 100 ms per frame is step 2.
    const qint64 step = elapsedMs / qMax(1, Interval);
    // Looping wraps round: with 3 frames, step 5 shows frame 2.
    if (Loop)
        return int(step % count);
    // Without looping the step is capped at the last frame, which then stays.
    return int(qMin<qint64>(step, count - 1));
}

QStringList XeAnimationObject::FrameSequence(const QString &firstFile)
{
    const QString path = XeUtility::NativeSeparators(firstFile);
    const QString extension = XeUtility::GetExtension(path);
    // The stem drops ".extension", for example "a/walk007.png" gives "a/walk007".
    const QString stem = extension.isEmpty() ? path : path.left(path.size() - extension.size() - 1);
    int digits = 0;
    // Up to 4 trailing digits are counted, and only digits after the last '/' count, so a digit
    // that ends a folder name is never taken as a frame number.
    while (digits < 4 && digits < stem.size() && stem.at(stem.size() - 1 - digits).isDigit()
           && stem.size() - 1 - digits > stem.lastIndexOf(QLatin1Char('/')))
        ++digits;
    if (digits == 0)
        return XeUtility::FileExists(path) ? QStringList{path} : QStringList{};
    const QString prefix = stem.left(stem.size() - digits);
    // For "walk007" the prefix is "walk", the first number is 7 and the width is 3, so the names
    // walk007 to walk055 are tried.
    const int first = stem.right(digits).toInt();
    QStringList frames;
    for (int n = first; n <= first + 48; ++n) {
        QString name = prefix + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
        if (!extension.isEmpty())
            name += QLatin1Char('.') + extension;
        // Missing numbers are skipped rather than ending the run, so gaps in the numbering are
        // allowed.
        if (XeUtility::FileExists(name))
            frames.append(name);
    }
    return frames;
}

void XeAnimationObject::AddUsedFiles(QList<XeSlideFile> &files) const
{
    // Blank names are skipped, and each frame is described by the kind name plus its 1-based
    // position.
    for (int i = 0; i < FrameList.size(); ++i)
        if (!FrameList.at(i).trimmed().isEmpty())
            files.append({FrameList.at(i), KindName() + QString::number(i + 1), XeSlideFile::Picture});
    XeSlideObject::AddUsedFiles(files);
}

void XeAnimationObject::writeProperties(QJsonObject &o, const QString &folder) const
{
    o.insert(QStringLiteral("frames"), pathList(FrameList, folder));
    o.insert(QStringLiteral("interval"), Interval);
    o.insert(QStringLiteral("loop"), Loop);
    o.insert(QStringLiteral("transparent"), Transparent);
    o.insert(QStringLiteral("transparentColor"), colorText(TransparentColor));
    o.insert(QStringLiteral("moveEffect"), XeSlideJsonWriter::Write(MoveEffect, folder));
}

void XeAnimationObject::readProperties(const QJsonObject &o)
{
    FrameList = pathList(o.value(QStringLiteral("frames")).toArray());
    // Read with a default of 100 and kept within 10 to 60000 ms.
    Interval = integer(o, QStringLiteral("interval"), 100, 10, 60000);
    Loop = boolean(o, QStringLiteral("loop"), true);
    Transparent = boolean(o, QStringLiteral("transparent"), false);
    TransparentColor = color(o, QStringLiteral("transparentColor"), TransparentColor);
    MoveEffect = XeSlideJsonReader::Read<XeMoveEffect>(child(o, QStringLiteral("moveEffect")));
}
