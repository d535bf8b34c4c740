/*
 * Gives a video object its default size, derives the name of its first-frame picture, lists its
 * files, and writes and reads its settings as JSON.
 */
#include "XeVideoObject.h"

#include "XeUtility.h"
#include "slides/XeSlideJson.h"

using namespace XeSlideJson;

XeVideoObject::XeVideoObject() : XeSlideObjectKind(Video)
{
    Width = 4800;
    Height = 3600;
}

QString XeVideoObject::VideoFrameFile(const QString &videoFile)
{
    // A blank video name has no frame file. Otherwise ChangeExtension names the picture beside the
    // video.
    if (videoFile.trimmed().isEmpty())
        return {};
    return XeUtility::ChangeExtension(videoFile, QStringLiteral("frame.png"));
}

void XeVideoObject::AddUsedFiles(QList<XeSlideFile> &files) const
{
    // A named video brings two files, the video and its frame picture, both under the same
    // description. An unnamed one adds only the base class's files.
    if (!FileName.trimmed().isEmpty()) {
        files.append({FileName, fileDescription(), XeSlideFile::Video});
        files.append({FrameFile(), fileDescription(), XeSlideFile::Picture});
    }
    XeSlideObject::AddUsedFiles(files);
}

void XeVideoObject::writeProperties(QJsonObject &o, const QString &folder) const
{
    o.insert(QStringLiteral("fileName"), storedPath(FileName, folder));
    o.insert(QStringLiteral("autoPlay"), AutoPlay);
    o.insert(QStringLiteral("loop"), Loop);
    o.insert(QStringLiteral("volume"), Volume);
}

void XeVideoObject::readProperties(const QJsonObject &o)
{
    FileName = loadedPath(text(o, QStringLiteral("fileName")));
    // A missing autoPlay key reads as true, the member's own default.
    AutoPlay = boolean(o, QStringLiteral("autoPlay"), true);
    Loop = boolean(o, QStringLiteral("loop"), false);
    Volume = integer(o, QStringLiteral("volume"), 100, 0, 100);
}
