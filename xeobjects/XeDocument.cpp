/*
 * Owns a document's nodes and ties them to it, along with its variables, preferences and file
 * name. Open only checks and records the file. Load reads it through XeFileRead into a scratch
 * document and takes over that document's contents; Save writes it back through XeSaveFile. Node
 * indexes run from 1, each held node points back here through SetDocument, and failures leave an
 * Italian message in mLastError.
 */
#include "XeDocument.h"

#include "XeDocumentFile.h"
#include "XeFileRead.h"
#include "XeSaveFile.h"
#include "XeStoredPath.h"
#include "XeUtility.h"

#include <QDir>
#include <QFileInfo>

XeDocument::~XeDocument() = default;

XeNode *XeDocument::Nodes(int index) const
{
    // Indexes from 1: 0, or any index above NodeCount, gives null.
    return index >= 1 && index <= NodeCount() ? mNodes[size_t(index - 1)].get() : nullptr;
}

XeNode *XeDocument::AddNode(std::unique_ptr<XeNode> node)
{
    // At the cap the node is not taken and null comes back; a node passed in is destroyed with the
    // argument.
    if (NodeCount() >= kMaxNodes)
        return nullptr;
    // A null argument adds a new empty node.
    if (!node)
        node = std::make_unique<XeNode>(this);
    node->SetDocument(this);
    mNodes.push_back(std::move(node));
    return mNodes.back().get();
}

bool XeDocument::ClearNode(int index)
{
    XeNode *node = Nodes(index);
    if (!node)
        return false;
    node->Clear();
    return true;
}

int XeDocument::IndexOf(const XeNode *node) const
{
    for (size_t i = 0; i < mNodes.size(); ++i) {
        if (mNodes[i].get() == node)
            return int(i + 1);
    }
    // 0 when the node is not in this document, which is never a valid index.
    return 0;
}

XeWindow *XeDocument::Window(const XeWindowHandle &handle) const
{
    const XeNode *node = Nodes(handle.Node);
    // Null when either the node or the window id is not found.
    return node ? node->FindWinById(handle.WindowId) : nullptr;
}

bool XeDocument::Contains(const XeObjectHandle &handle) const
{
    const XeWindow *window = Window(handle.Win);
    if (!window)
        return false;
    switch (handle.ObjectKind) {
    case XeObjectHandle::Window: return true;
    case XeObjectHandle::Button: return window->ButtonById(handle.Id).has_value();
    case XeObjectHandle::Link: return !window->FindLnkById(handle.Id).isEmpty();
    case XeObjectHandle::TextField: return window->TextFieldById(handle.Id).has_value();
    case XeObjectHandle::ImageField: return window->ImageFieldById(handle.Id).has_value();
    }
    return false;
}

QString XeDocument::VariableValue(const QString &name) const
{
    for (const QString &entry : Variables) {
        // Each entry holds a name and a value split by the separator. Names match without regard
        // to case and the first match wins, so a missing variable and an empty value both give an
        // empty string.
        if (XeUtility::GetToken(entry, 1).compare(name, Qt::CaseInsensitive) == 0)
            return XeUtility::GetToken(entry, 2);
    }
    return {};
}

void XeDocument::SetVariable(const QString &name, const QString &value)
{
    const QString entry = name + XeUtility::Separator() + value;
    for (QString &existing : Variables) {
        if (XeUtility::GetToken(existing, 1).compare(name, Qt::CaseInsensitive) == 0) {
            // The whole entry is replaced, so the name takes the new spelling: setting "Score"
            // over an entry named "score" stores "Score".
            existing = entry;
            return;
        }
    }
    Variables.append(entry);
}

QString XeDocument::FullPath() const
{
    if (mFileName.isEmpty())
        return {};
    return mPath + QLatin1Char('/') + mFileName;
}

void XeDocument::SetFileName(const QString &path)
{
    if (path.isEmpty()) {
        mFileName.clear();
        mPath.clear();
    } else {
        // A relative path is taken against the program's current folder.
        const QString full = XeUtility::ResolvePath(path, QDir::currentPath());
        mFileName = XeUtility::GetFileName(full);
        mPath = XeUtility::GetFolder(full);
    }
    // Keeps stored names resolving against the new folder; the folder is cleared along with the
    // name.
    Source.SetDocFolder(mPath);
}

bool XeDocument::Open(const QString &path)
{
    const QString full = XeUtility::ResolvePath(path, QDir::currentPath());
    if (full.isEmpty() || !QFileInfo(full).isFile()) {
        mLastError = QStringLiteral("File non trovato.");
        return false;
    }
    // Nothing is read here; Load does that.
    SetFileName(full);
    return true;
}

bool XeDocument::Load()
{
    if (mFileName.isEmpty()) {
        mLastError = QStringLiteral("Nessun file indicato.");
        return false;
    }
    // The read is capped at kDocumentBytes; a status that is neither a failure nor ok gets its
    // text from ProblemText below.
    const XeFileRead::Result file = XeFileRead::read(FullPath(), XeFileRead::kDocumentBytes);
    if (file.status == XeFileRead::Status::Failed) {
        mLastError = QStringLiteral("Errore nella lettura del file (%1).").arg(file.why);
        return false;
    }
    if (!file.ok()) {
        mLastError = XeFileRead::ProblemText(file);
        return false;
    }
    return FromJson(file.bytes, mPath);
}

bool XeDocument::FromJson(const QByteArray &bytes, const QString &folder)
{
    // Reads into a scratch document so that a failed read leaves this one as it was.
    XeDocument loaded;
    QString error;
    if (!XeDocumentFile::Read(bytes, folder, loaded, &error)) {
        mLastError = error;
        return false;
    }
    TakeContentsOf(loaded);
    mLastError.clear();
    return true;
}

QByteArray XeDocument::ToJson(const QString &folder) const
{
    return XeDocumentFile::Write(*this, folder);
}

bool XeDocument::Save()
{
    if (mFileName.isEmpty()) {
        mLastError = QStringLiteral("Nessun file indicato.");
        return false;
    }
    if (mNodes.empty()) {
        // A file with no node could not be opened again.
        mLastError = QStringLiteral("Il documento non contiene nessun nodo.");
        return false;
    }
    QString error;
    if (!XeSaveFile::write(FullPath(), ToJson(mPath), &error)) {
        mLastError = QStringLiteral("Errore nel salvataggio del file (%1).").arg(error);
        XeUtility::Log(QStringLiteral("XeDocument.Save: ") + FullPath() + QStringLiteral(": ") + mLastError);
        return false;
    }
    // The file now has the current format and matches the document.
    mFormatTag = CurrentTag();
    mModified = false;
    mLastError.clear();
    return true;
}

void XeDocument::Clear()
{
    // The file name and Source are kept.
    mNodes.clear();
    Variables.clear();
    Prefs = XeDocPrefs();
    mFormatTag = CurrentTag();
    mModified = false;
}

void XeDocument::TakeContentsOf(XeDocument &other)
{
    mNodes = std::move(other.mNodes);
    // The moved nodes still point at the scratch document, so each one is pointed back here.
    for (const auto &node : mNodes)
        node->SetDocument(this);
    Variables = std::move(other.Variables);
    Prefs = std::move(other.Prefs);
    mFormatTag = other.mFormatTag;
    mModified = other.mModified;
}

QStringList XeDocument::OutsideFiles() const
{
    return XeStoredPath::OutsideOf(mPath, Files());
}

QStringList XeDocument::Files() const
{
    // The soundtrack comes first, then the preferences' four files, the frame sound and each
    // node's files in order; empty names are dropped and duplicates are kept.
    QStringList files = Prefs.SoundTrack;
    files += Prefs.Files();
    files += Prefs.FrameSound;
    for (const auto &node : mNodes)
        files += node->Files();
    files.removeAll(QString());
    return files;
}
