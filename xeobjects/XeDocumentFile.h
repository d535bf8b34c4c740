#pragma once
// The ".dmt" format: UTF-8 JSON with a format name, a tag and a version.
// Values equal to a new object's defaults are left out, which keeps large
// documents small; a missing value reads as that default. Every file a
// document names is stored relative to the document folder.

#include <QByteArray>
#include <QString>

#include <functional>

class XeDocument;
class XeNode;
class XeWindow;

class XeDocumentFile
{
public:
    XeDocumentFile() = delete;

    static QString FormatName() { return QStringLiteral("arvendo-document"); }
    static constexpr int kVersion = 1;

    static QByteArray Write(const XeDocument &document, const QString &folder);
    // Fills the empty `into`; on failure `error` says what and where.
    static bool Read(const QByteArray &bytes, const QString &folder, XeDocument &into, QString *error);

    // Every file name an object holds, from the same member lists the file
    // uses: `path` gets each full path of a member, `linkName` each name
    // link data holds (relative to the document folder) and returns the
    // name to keep. Either may be empty.
    struct PathMap
    {
        std::function<QString(const QString &)> path;
        std::function<QString(const QString &)> linkName;
    };
    static void MapPaths(XeWindow &window, const PathMap &map);
    static void MapPaths(XeNode &node, const PathMap &map);
};
