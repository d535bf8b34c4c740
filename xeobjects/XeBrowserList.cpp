/*
 * Reads and writes the frame list of an image-browser window, held in the public Frames list. Read
 * either lists a folder's pictures through FromFolder or parses the text file line by line,
 * resolving each picture against the file's folder. Write turns the pictures back into paths
 * relative to the target file's folder, so a list read and written in the same place keeps its
 * names.
 */
#include "XeBrowserList.h"

#include "XeSaveFile.h"
#include "XeUtility.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {
// A browser shows thumbnails; a list longer than this is cut rather than
// letting a damaged file stall the page.
constexpr int kMaxFrames = 10000;
}

QList<XeBrowserList::Frame> XeBrowserList::FromFolder(const QString &folder)
{
    QStringList patterns;
    // One pattern per image format the installed Qt readers support, such as "*.png".
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    QList<Frame> frames;
    const QFileInfoList entries = QDir(folder).entryInfoList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        if (frames.size() >= kMaxFrames)
            break;
        // Link id 0 because a folder's pictures run no links; the caption drops only the last
        // extension, e.g. "a.b.png" gives "a.b".
        frames.append({entry.absoluteFilePath(), entry.completeBaseName(), 0});
    }
    return frames;
}

bool XeBrowserList::Read(const QString &path, QString *error)
{
    // Cleared first, so a failed read leaves no frames.
    Frames.clear();
    const QFileInfo info(path);
    if (info.isDir()) {
        Frames = FromFolder(path);
        // An empty folder still counts as read.
        return true;
    }
    if (!info.isFile()) {
        if (error)
            *error = QStringLiteral("File non trovato.");
        return false;
    }
    const QString folder = info.absolutePath();
    const QString text = XeUtility::ReadTextFile(path);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (Frames.size() >= kMaxFrames)
            break;
        Frame frame;
        frame.Picture = XeUtility::ResolvePath(XeUtility::GetToken(line, 1), folder);
        frame.Caption = XeUtility::GetToken(line, 2);
        // A missing or non-numeric id reads as 0, and other values are clamped into qint16, e.g.
        // 40000 becomes 32767 and -5 becomes 0.
        frame.LinkId = qint16(std::clamp(XeUtility::GetToken(line, 3).toInt(), 0, 32767));
        Frames.append(frame);
    }
    return true;
}

bool XeBrowserList::Write(const QString &path, QString *error) const
{
    const QString folder = QFileInfo(path).absolutePath();
    QString text;
    for (const Frame &frame : Frames) {
        QString caption = frame.Caption;
        // A bar or line break in a caption would split the frame's fields or its line when the
        // file is read back.
        caption.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        text += XeUtility::RelativePath(folder, frame.Picture) + QLatin1Char('|') + caption + QLatin1Char('|')
            + QString::number(frame.LinkId) + QLatin1Char('\n');
    }
    return XeSaveFile::write(path, text.toUtf8(), error);
}
