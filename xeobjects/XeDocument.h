#pragma once
// A Nodeweave document: numbered nodes (from 1), variables, preferences and
// the source its files come from, read from and written to a ".dmt" file.
// The same format holds the button lists "btnfav.dat" and "btnlib.dat".
//
// Readers never show anything: a failed Open, Load or Save returns false,
// leaves the document as it was and explains why in LastError().

#include "XeDocPrefs.h"
#include "XeDocSource.h"
#include "XeHandle.h"
#include "XeNode.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class XeDocument
{
public:
    // Tag written by this release; "V5" files (the previous release) load
    // and report themselves modified so that the next save upgrades them.
    static QString CurrentTag() { return QStringLiteral("V6"); }
    static QString PreviousTag() { return QStringLiteral("V5"); }
    static constexpr int kMaxNodes = 32767;   // node numbers are 16-bit

    XeDocument() = default;
    XeDocument(const XeDocument &) = delete;
    XeDocument &operator=(const XeDocument &) = delete;
    ~XeDocument();

    // --- nodes
    int NodeCount() const { return int(mNodes.size()); }
    XeNode *Nodes(int index) const;             // from 1; nullptr outside
    // Appends `node` (a new empty one when null) and returns it; nullptr when
    // the document already holds kMaxNodes nodes.
    XeNode *AddNode(std::unique_ptr<XeNode> node = {});
    // Empties node `index`: no windows, default settings.
    bool ClearNode(int index);
    int IndexOf(const XeNode *node) const;      // from 1; 0 when absent
    // The window a handle names; nullptr when its node or window is gone.
    XeWindow *Window(const XeWindowHandle &handle) const;
    // True when the object a handle names is there.
    bool Contains(const XeObjectHandle &handle) const;

    // --- variables: entries "name|value", in the author's order
    QStringList Variables;
    // Value of the variable (names compared without regard to case); "" when unknown.
    QString VariableValue(const QString &name) const;
    void SetVariable(const QString &name, const QString &value);

    XeDocPrefs Prefs;
    XeDocSource Source;

    // --- file
    QString FileName() const { return mFileName; }     // name without folder
    QString Path() const { return mPath; }             // folder, no trailing "/"
    QString FullPath() const;
    // Names the file (made absolute against the current folder); reads nothing.
    void SetFileName(const QString &path);
    // Names an existing file to be read by Load; false (nothing changed) when
    // the file is missing.
    bool Open(const QString &path);
    // Reads FileName(). On failure the document keeps everything it had.
    bool Load();
    // Writes FileName() atomically: the old file stays whole when this fails.
    bool Save();
    // No nodes, no variables, default preferences; the file name is kept.
    void Clear();
    QString LastError() const { return mLastError; }

    bool GetModified() const { return mModified; }
    void SetModified(bool modified) { mModified = modified; }
    // The tag of the file last read (CurrentTag() for a new document).
    QString FormatTag() const { return mFormatTag; }

    // Every file the document names: preferences, soundtrack, then each node's.
    QStringList Files() const;
    // The files it names outside its folder (absolute names, names climbing
    // out with ".."): shown, but never written to, deleted or copied into an
    // export unless the author sees them listed (XeStoredPath).
    QStringList OutsideFiles() const;

    // The file format without the file: used by Load and Save, the fuzz
    // target and tools. Paths are stored relative to `folder`.
    QByteArray ToJson(const QString &folder) const;
    bool FromJson(const QByteArray &bytes, const QString &folder);

    // Takes every node, variable and preference of `other`, which is left
    // empty; the file name and source stay.
    void TakeContentsOf(XeDocument &other);

private:
    friend class XeDocumentFile;

    std::vector<std::unique_ptr<XeNode>> mNodes;
    QString mFileName;
    QString mPath;
    QString mFormatTag = CurrentTag();
    QString mLastError;
    bool mModified = false;
};
