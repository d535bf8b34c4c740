#pragma once
// Where a document's files come from: mode 0 the document folder, 1 an update
// folder whose newer files win, 2 a web site mirrored into a local folder
// ("URL|local folder"), 3 an unpacked compact document. Fetching (mode 2) and
// unpacking (mode 3) happen when a document is opened; this object holds
// the location and answers where a stored name lives.

#include <QString>
#include <QStringList>

class XeDocSource
{
public:
    enum Mode { Local = 0, Update = 1, Remote = 2, Compact = 3 };

    QString Location;
    qint32 Mode = Local;
    qint32 Country = 0;      // language code handed on to slides and forms

    // The folder relative names are stored against; the document sets it.
    QString DocFolder() const { return mDocFolder; }
    void SetDocFolder(const QString &folder) { mDocFolder = folder; }

    // Full local path of a stored (relative) name: in mode 1 the update
    // folder's copy when it exists, in mode 2 the local mirror folder,
    // otherwise the document folder. Absolute names stay as they are.
    QString LocalFile(const QString &name) const;
    QString ResolveFile(const QString &name) const { return LocalFile(name); }
    // True for a name that leaves the folder names are taken against
    // (XeStoredPath): the remote, compact and export code never fetch,
    // write or copy such a file.
    bool IsOutside(const QString &name) const;
    // Lets go of the unpacked files of a compact document (mode 3 becomes 0).
    void Release();
    void Clear();

    // Files listed with the source (a copied node's files, by name relative
    // to the folder they come from).
    int FileCount() const { return int(mFiles.size()); }
    QString ListedFile(int index) const { return mFiles.value(index); }   // from 0
    void AddFile(const QString &name);
    void ClearFiles() { mFiles.clear(); }

private:
    QString mDocFolder;
    QStringList mFiles;
};
