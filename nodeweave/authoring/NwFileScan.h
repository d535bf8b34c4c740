#pragma once
// What the file manager lists: every file of the document folder and every
// file the document names, each with the nodes that use it and how. No
// widgets: frmFileManager shows the entries, tests and the benchmark read
// them directly.
//
// The scan starts at node 1 and follows jumps, so the nodes a file lists
// come in the order a reader meets them; then every other node that is not
// deleted is scanned too, so that a file used only by a node no jump reaches
// is still a used file and never offered as unused.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class XeDocument;
class XeLinkSet;
class XeNode;
class XeSlideDoc;
class XeWindow;

struct NwFileEntry
{
    // Icons by extension (any case).
    enum Icon {
        Other = 1, Missing = 2, Slide = 3, Form = 4, Picture = 5, Text = 6, Ole = 7,
        Database = 8, Html = 9, Sound = 10, Document = 11, Video = 12
    };

    QString Name;        // "Nome": relative to the document folder when inside it
    QString Path;        // absolute
    bool Exists = false;
    qint64 Length = 0;
    QDateTime Modified;
    int Icon = Other;
    QString Nodes;       // "Nodo"
    QStringList Uses;    // one line per use, without the leading " - "
    bool Unlinked = false;

    // "Dimensione": round(length / 1024) + " KB"; "" for a missing file.
    QString SizeText() const;
    // "Modificato": "dd/mm/yy hh.mm.ss"; "" for a missing file.
    QString ModifiedText() const;
    // The description box: " - " + each use, one a line.
    QString Description() const;
    // The node "Nodo" begins with; 0 when it begins with none above 0.
    int FirstNode() const;
    // The node numbers "Nodo" lists, in order.
    QList<int> NodeNumbers() const;
};

class NwFileScan
{
public:
    static int IconFor(const QString &path);
    // " (Fin. Sfondo)" ... " (Fin. Testo)" for window kinds 0 to 7.
    static QString KindSuffix(int kind);
    static QString NodesText(int node);

    // Scans `document`, whose folder is its Path().
    void Scan(const XeDocument &document);

    // Registers one use of `file` (absolute, or relative to the folder).
    void AddFileEntry(const QString &file, int node, const QString &description, bool notCounted,
                      bool languageVariant);

    const QList<NwFileEntry> &Entries() const { return mEntries; }
    // The entry of that absolute path; -1 when there is none.
    int IndexOf(const QString &path) const { return mIndex.value(path, -1); }
    // Total size in MB of the existing files the document uses.
    double TotalMb() const { return mTotalMb; }
    bool LinkedDocumentMet() const { return mLinkedDocument; }
    // The document file's entry (selected at first); -1 none.
    int DocumentEntry() const { return mDocumentEntry; }
    // Files the scan could not read (slides, forms): "<path>\n\nFile non trovato.".
    const QStringList &Warnings() const { return mWarnings; }
    // Refreshes an entry's size and date after its file changed.
    void Refresh(int index);

    // Progress while scanning: value, maximum, status text.
    std::function<void(int, int, const QString &)> Progress;

private:
    void clear();
    void walkNode(int n);
    void walkWindow(const XeWindow &window, int n);
    void walkLinks(const XeLinkSet &links, int n, const QString &suffix);
    void walkSlide(const QString &path, int n, const QString &suffix);
    void walkForm(const QString &path, int n, const QString &suffix);
    void addUnused();
    void fill(NwFileEntry &entry) const;
    QString absolute(const QString &file) const;
    void progress(int value, int maximum, const QString &text);

    const XeDocument *mDoc = nullptr;
    QString mFolder;
    QList<NwFileEntry> mEntries;
    QHash<QString, int> mIndex;   // absolute path -> entry
    QSet<int> mVisited;
    QList<int> mPending;          // nodes met through jumps, not walked yet
    double mTotalMb = 0;
    bool mLinkedDocument = false;
    int mDocumentEntry = -1;
    QStringList mWarnings;
    QHash<QString, QSharedPointer<XeSlideDoc>> mSlides;
    int mWalked = 0;
};
