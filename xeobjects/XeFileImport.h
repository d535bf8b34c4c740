#pragma once
// Brings the files that pasted windows, buttons and nodes use from the
// folder of the document they were copied in into the folder of the
// document they are pasted into, keeping sub-folders, and points the pasted
// objects at the copies.
//
// No file already there is ever replaced: the same file is reused, another
// file of that name makes the copy take a free name ("foto (2).jpg") that
// the pasted object then names. Names outside the source folder
// (XeStoredPath) are neither copied nor changed. A slide brings its own
// files along; as the slide names them, another file of that name in the
// destination is left alone and reported. A copy that fails is reported and
// the object keeps naming the file it came with.

#include <QHash>
#include <QString>
#include <QStringList>

class XeNode;
class XeWindow;

class XeFileImport
{
public:
    XeFileImport(const QString &fromFolder, const QString &toFolder);

    // False when both folders are one (or either is unknown): nothing to bring.
    bool Needed() const { return mNeeded; }

    // The full path the pasted object is to name for the full path `path`.
    QString Bring(const QString &path);
    // The same for a name link data hold (relative to the source folder):
    // the name to keep, relative to the destination folder.
    QString BringLinkName(const QString &name);
    // Every file the object names, and the names changed to the copies.
    void Bring(XeWindow &window);
    void Bring(XeNode &node);

    // Two regular files with the same bytes.
    static bool SameContents(const QString &a, const QString &b);
    // "foto (2).jpg", "foto (3).jpg"... beside `path`: the first name no
    // file has ("" when none is left).
    static QString FreeName(const QString &path);

    // The files that could not be brought, once each.
    const QStringList &Failures() const { return mFailures; }
    // The message for them ("" when there are none): the paths, a blank
    // line, and what happened.
    QString FailureText() const;

private:
    QString bringInside(const QString &source, const QString &relative);
    void bringSlideFiles(const QString &slide, const QString &copy);
    void fail(const QString &path);

    QString mFrom;
    QString mTo;
    bool mNeeded = false;
    QHash<QString, QString> mBrought;   // source path -> path the objects name
    QStringList mFailures;
};
