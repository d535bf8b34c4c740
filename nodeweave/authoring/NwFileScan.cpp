/*
 * Lists every file an XeDocument uses, one entry per absolute path, with the nodes and uses that
 * name it, then adds the document folder's files that nothing names. Scan clears the state and
 * records the document file and its properties under node 0. It then walks the nodes: first those
 * reached from node 1 by jump links, then the rest in number order. Each node adds its sound, its
 * windows with their buttons, fields, slides and forms, and the files its links open. AddFileEntry
 * merges repeats through mIndex and also lists language variants, while Progress, when set, is
 * called as the walk advances.
 */
#include "NwFileScan.h"

#include "XeDocument.h"
#include "XeFormat.h"
#include "XeLanguage.h"
#include "XeNode.h"
#include "XeStoredPath.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "slides/XeSlideDoc.h"
#include "slides/XeSlideObject.h"

#include <QDir>
#include <QFileInfo>
#include <QSharedPointer>

#include <cmath>

namespace {

// Joins the node texts in an entry's Nodes; NodeNumbers and FirstNode split on the same text.
const QString kSep = QStringLiteral(", ");

// The lowercased extension after the last dot: "Foto.JPG" gives "jpg", and a name without a dot
// gives an empty string.
QString lower(const QString &path) { return QFileInfo(path).suffix().toLower(); }

// "Immagine 2", "Figura 3"... as the list names a slide object's file.
struct SlideWords
{
    QString file;     // what the object's own file is
    QString sound;    // "Suono dell'oggetto ..."
};

// Text and RotatedText share their wording; any type not listed is worded as an "Oggetto" with its
// number.
SlideWords slideWords(int type, int i)
{
    const QString n = QString::number(i);
    switch (type) {
    case XeSlideObject::Background: return {QStringLiteral("Sfondo"), QStringLiteral("Suono dell'oggetto Sfondo")};
    case XeSlideObject::Image: return {QStringLiteral("Immagine ") + n, QStringLiteral("Suono dell'oggetto Immagine ") + n};
    case XeSlideObject::Shape: return {QStringLiteral("Figura ") + n, QStringLiteral("Suono dell'oggetto Figura ") + n};
    case XeSlideObject::Line: return {QStringLiteral("Linea ") + n, QStringLiteral("Suono dell'oggetto Linea ") + n};
    case XeSlideObject::Text:
    case XeSlideObject::RotatedText: return {QStringLiteral("Testo ") + n, QStringLiteral("Suono dell'oggetto Testo ") + n};
    case XeSlideObject::MovingText:
        return {QStringLiteral("Testo in movimento ") + n, QStringLiteral("Suono dell'oggetto Testo in Movimento ") + n};
    case XeSlideObject::Animation:
        return {QStringLiteral("Animazione ") + n, QStringLiteral("Suono dell'oggetto Animazione ") + n};
    case XeSlideObject::Video: return {QStringLiteral("Video ") + n, QStringLiteral("Suono dell'oggetto Video ") + n};
    default: return {QStringLiteral("Oggetto ") + n, QStringLiteral("Suono dell'oggetto ") + n};
    }
}

} // namespace

// --- entries -----------------------------------------------------------------

QString NwFileEntry::SizeText() const
{
    // Rounded to whole KB: 1536 bytes give "2 KB" and 500 bytes give "0 KB"; a missing file shows
    // nothing.
    return Exists ? QString::number(qRound64(double(Length) / 1024.0)) + QStringLiteral(" KB") : QString();
}

QString NwFileEntry::ModifiedText() const
{
    return Exists ? XeFormat::dateTime(Modified, QStringLiteral("dd/mm/yy hh.mm.ss")) : QString();
}

QString NwFileEntry::Description() const
{
    // One line per use, in the order AddFileEntry recorded them.
    QStringList lines;
    for (const QString &use : Uses)
        lines.append(QStringLiteral(" - ") + use);
    return lines.join(QLatin1Char('\n'));
}

QList<int> NwFileEntry::NodeNumbers() const
{
    QList<int> numbers;
    // Texts that are not positive numbers, such as "Proprietà del documento", are skipped:
    // "Proprietà del documento, 3, 7" gives 3 and 7.
    for (const QString &part : Nodes.split(kSep)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (ok && n > 0)
            numbers.append(n);
    }
    return numbers;
}

int NwFileEntry::FirstNode() const
{
    bool ok = false;
    // Only the first item counts: "4, 9" gives 4, while an entry first named by the document
    // properties, or an unlinked one, gives 0.
    const int n = Nodes.section(kSep, 0, 0).toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// --- scan --------------------------------------------------------------------

int NwFileScan::IconFor(const QString &path)
{
    // Built once on first use; the lookup goes by lowercase extension, and any extension not
    // listed gives Other.
    static const QHash<QString, int> icons = [] {
        QHash<QString, int> map;
        const auto add = [&map](int icon, std::initializer_list<const char *> extensions) {
            for (const char *e : extensions)
                map.insert(QLatin1String(e), icon);
        };
        add(NwFileEntry::Slide, {"ply"});
        add(NwFileEntry::Form, {"frt", "frl"});
        add(NwFileEntry::Picture, {"bmp", "dib", "img", "jif", "jpg", "pcx", "tga", "tif", "wmf", "wpg", "dxf", "eps",
                                   "fmf", "pak", "pcd", "png"});
        add(NwFileEntry::Text, {"txt", "rtf", "atx"});
        add(NwFileEntry::Ole, {"ole"});
        add(NwFileEntry::Database, {"mdb", "ldb"});
        add(NwFileEntry::Html, {"htm"});
        add(NwFileEntry::Sound, {"wav", "mid", "rmi", "mp3", "aif"});
        add(NwFileEntry::Document, {"dmt"});
        add(NwFileEntry::Video, {"avi", "mov", "qt", "mpg", "mpv", "mp2", "fli", "flc"});
        return map;
    }();
    return icons.value(lower(path), NwFileEntry::Other);
}

QString NwFileScan::KindSuffix(int kind)
{
    static const char *const names[] = {"Sfondo", "Browser", "Database", "Immagine", "Internet", "Video", "Ole", "Testo"};
    // The kind indexes names, so it is checked first; an invalid kind gives no suffix.
    if (!XeWindow::IsValidKind(kind))
        return {};
    return QStringLiteral(" (Fin. %1)").arg(QLatin1String(names[kind]));
}

// Node 0 stands for the document's own settings, and a negative node for files found only in the
// folder.
QString NwFileScan::NodesText(int node)
{
    if (node == 0)
        return QStringLiteral("Proprietà del documento");
    if (node < 0)
        return QStringLiteral("Non collegato al documento");
    return QString::number(node);
}

void NwFileScan::clear()
{
    mEntries.clear();
    mIndex.clear();
    mVisited.clear();
    mPending.clear();
    mTotalMb = 0;
    mLinkedDocument = false;
    // -1 means no entry is the document file yet.
    mDocumentEntry = -1;
    mWarnings.clear();
    mSlides.clear();
    mWalked = 0;
}

void NwFileScan::progress(int value, int maximum, const QString &text)
{
    // Progress is optional; with none set, the scan reports nothing.
    if (Progress)
        Progress(value, maximum, text);
}

QString NwFileScan::absolute(const QString &file) const
{
    // Stored names are read relative to the document folder, with surrounding spaces dropped.
    return XeStoredPath::ResolveInside(mFolder, file.trimmed()).path;
}

void NwFileScan::fill(NwFileEntry &entry) const
{
    const QFileInfo info(entry.Path);
    entry.Exists = info.isFile();
    // A missing file keeps size 0 and an invalid date, so SizeText and ModifiedText show nothing
    // for it.
    entry.Length = entry.Exists ? info.size() : 0;
    entry.Modified = entry.Exists ? info.lastModified() : QDateTime();
}

void NwFileScan::Refresh(int index)
{
    if (index < 0 || index >= mEntries.size())
        return;
    NwFileEntry &entry = mEntries[index];
    fill(entry);
    // A file that has appeared since gets its type icon; an icon is never set back to Missing
    // here.
    if (entry.Exists && entry.Icon == NwFileEntry::Missing)
        entry.Icon = IconFor(entry.Path);
}

void NwFileScan::AddFileEntry(const QString &file, int node, const QString &description, bool notCounted,
                              bool languageVariant)
{
    // Blank names, as unset properties and button images leave them, add nothing.
    if (file.trimmed().isEmpty())
        return;
    const QString path = absolute(file);
    // A path already listed only gains this node, when it is not yet among its nodes, and one more
    // use, so its size is counted once.
    if (const int known = mIndex.value(path, -1); known >= 0) {
        NwFileEntry &entry = mEntries[known];
        const QString nodeText = NodesText(node);
        if (!entry.Nodes.split(kSep).contains(nodeText))
            entry.Nodes += kSep + nodeText;
        entry.Uses.append(description);
        return;
    }
    NwFileEntry entry;
    entry.Path = path;
    // Files inside the folder are shown relative to it, others with their full path.
    entry.Name = XeStoredPath::IsInside(mFolder, path) ? QDir(mFolder).relativeFilePath(path) : path;
    fill(entry);
    if (entry.Exists) {
        entry.Icon = IconFor(path);
        // Sizes add up in MiB (1 MiB = 1048576 bytes); unlinked files are left out of the total.
        if (!notCounted)
            mTotalMb += double(entry.Length) / double(1 << 20);
    } else {
        entry.Icon = NwFileEntry::Missing;
    }
    entry.Nodes = NodesText(node);
    // The missing-file warning goes with the first use only; uses added through the known-path
    // branch carry none.
    entry.Uses.append(entry.Exists ? description : description + QStringLiteral(" (ATTENZIONE: FILE NON PRESENTE!)"));
    entry.Unlinked = notCounted;
    // The index is taken before the append, so it is the place this entry will have.
    mIndex.insert(path, int(mEntries.size()));
    if (mDoc && path == mDoc->FullPath())
        mDocumentEntry = int(mEntries.size());
    mEntries.append(entry);

    // Only names holding '[' are expanded into language variants; variants and unlinked files are
    // not expanded again, which ends the recursion.
    if (!entry.Name.contains(QLatin1Char('[')) || notCounted || languageVariant)
        return;
    QString variant = path;
    // Each step localizes the previous result, not the original path; every result that differs
    // from the path and exists is listed with that language's name.
    for (int language = 1; language <= 5; ++language) {
        variant = XeLanguage::LocalizedFile(variant, language);
        if (variant != path && QFileInfo(variant).isFile())
            AddFileEntry(variant, node,
                         description + QStringLiteral(" (file relativo alla lingua ") + XeLanguage::Name(language)
                             + QLatin1Char(')'),
                         false, true);
    }
}

void NwFileScan::Scan(const XeDocument &document)
{
    clear();
    mDoc = &document;
    // A document never saved has no folder, so the current directory is used to resolve names.
    mFolder = document.Path().isEmpty() ? QDir::currentPath() : document.Path();
    progress(0, 0, QStringLiteral("Ricerca dei file utilizzati..."));

    // Document-wide files are recorded under node 0; soundtrack pieces are numbered from 0 in
    // their descriptions.
    AddFileEntry(document.FullPath(), 0, QStringLiteral("Documento corrente"), false, false);
    for (int i = 0; i < document.Prefs.SoundTrack.size(); ++i)
        AddFileEntry(document.Prefs.SoundTrack.at(i), 0,
                     QStringLiteral("Brano della colonna sonora numero ") + QString::number(i), false, false);
    AddFileEntry(document.Prefs.ButtonPointer, 0, QStringLiteral("Puntatore sulle aree attive"), false, false);
    AddFileEntry(document.Prefs.DocPointer, 0, QStringLiteral("Puntatore del documento"), false, false);
    AddFileEntry(document.Prefs.ButtonSound, 0, QStringLiteral("Suono per il click sull'area attiva"), false, false);
    AddFileEntry(document.Prefs.EndImage, 0, QStringLiteral("Immagine di uscita dal documento"), false, false);
    const struct { const char *name; const char *description; } listModule[] = {
        {"Aziende.txt", "Database aziende modulo List"},
        {"Prodotti[ITA].txt", "Database prodotti modulo List"},
        {"lowloc.dat", "Posizione finestra modulo List"},
    };
    // The List module's files are listed only when present, so their absence raises no
    // missing-file warning.
    for (const auto &file : listModule) {
        const QString path = QDir(mFolder).filePath(QLatin1String(file.name));
        if (QFileInfo(path).isFile())
            AddFileEntry(path, 0, QLatin1String(file.description), false, false);
    }

    // From node 1 along the jumps, then every node no jump reaches.
    const int count = document.NodeCount();
    progress(0, count, QStringLiteral("Ricerca dei file utilizzati..."));
    // Node 1 is queued first so that everything it reaches by jumps is walked before node 2: with
    // 3 nodes where node 1 jumps to 3, the order is 1, 3, 2, and later calls on visited nodes
    // return at once.
    mPending.append(1);
    for (int n = 1; n <= count; ++n) {
        while (!mPending.isEmpty()) {
            const int next = mPending.takeFirst();
            walkNode(next);
        }
        // Nodes that no jump reached are walked here, in number order.
        walkNode(n);
    }
    // Folder files are checked only after every node has filled mIndex.
    addUnused();
    progress(count, count, QString());
}

void NwFileScan::walkNode(int n)
{
    const XeNode *node = mDoc->Nodes(n);
    // Missing and deleted nodes add nothing, and the visited check makes a repeated queue entry
    // harmless.
    if (!node || node->State == XeNode::Deleted || mVisited.contains(n))
        return;
    // The node is marked before its links are walked, so a jump back to it from its own links is
    // not queued.
    mVisited.insert(n);
    progress(++mWalked, mDoc->NodeCount(), QStringLiteral("Ricerca dei file utilizzati..."));
    // The start link's descriptions carry no window suffix.
    walkLinks(node->Prop.StartLink, n, QString());
    AddFileEntry(node->SndFile, n, QStringLiteral("Suono associato al nodo ") + QString::number(n), false, false);
    for (int i = 1; i <= node->WinCount(); ++i)
        walkWindow(*node->Win(i), n);
    // Anything else the node names (button sounds, effect sounds, image
    // fields) is a used file too.
    for (const QString &file : node->Files()) {
        if (file.trimmed().isEmpty())
            continue;
        const int known = mIndex.value(absolute(file), -1);
        // A file already listed for this node is skipped, so Files() does not add a vaguer use
        // beside the one a window or button gave.
        if (known < 0 || !mEntries.at(known).NodeNumbers().contains(n))
            AddFileEntry(file, n, QStringLiteral("File utilizzato nel nodo ") + QString::number(n), false, false);
    }
}

void NwFileScan::walkWindow(const XeWindow &w, int n)
{
    // inNode is the node number followed by the kind suffix, such as "5 (Fin. Immagine)" when the
    // kind indexes that name.
    const QString suffix = KindSuffix(w.WinType);
    const QString inNode = QString::number(n) + suffix;
    // Only a primary window's file is listed as the window's own, while slide and form files are
    // walked below whatever that flag is.
    if (w.Primary)
        AddFileEntry(w.FileName, n, QStringLiteral("Finestra del nodo ") + inNode, false, false);
    const QString kind = lower(w.FileName);
    if (kind == QLatin1String("ply"))
        walkSlide(absolute(w.FileName), n, suffix);
    else if (kind == QLatin1String("frt") || kind == QLatin1String("frl"))
        walkForm(absolute(w.FileName), n, suffix);

    if (XeWindow::KindHasButtons(w.WinType)) {
        for (const XeButton &b : w.Btn()) {
            AddFileEntry(b.UpImage, n, QStringLiteral("Immagine del pulsante rilasciato del nodo ") + inNode, false, false);
            AddFileEntry(b.DownImage, n, QStringLiteral("Immagine del pulsante premuto del nodo ") + inNode, false, false);
            AddFileEntry(b.MousemoveImage, n, QStringLiteral("Immagine su passaggio del pulsante del nodo ") + inNode,
                         false, false);
            AddFileEntry(b.Pointer, n, QStringLiteral("Puntatore del pulsante del nodo ") + inNode, false, false);
            AddFileEntry(b.SndFile, n, QStringLiteral("Suono del pulsante del nodo ") + inNode, false, false);
            // Animation frames are numbered from 1 in their descriptions.
            for (int i = 0; i < b.AnimFrames.size(); ++i)
                AddFileEntry(b.AnimFrames.at(i), n,
                             QStringLiteral("Animazione %1 del pulsante del nodo ").arg(i + 1) + inNode, false, false);
            AddFileEntry(b.ImageFieldFile, n,
                         QStringLiteral("Immagine del campo Anteprima %1 del pulsante del nodo ").arg(b.ImageFieldId) + inNode,
                         false, false);
            walkLinks(b.Links, n, suffix);
            // Conditional link sets are walked like the plain links.
            for (const XeLinkSet &set : b.CondLinks)
                walkLinks(set, n, suffix);
        }
    }
    if (XeWindow::KindHasFields(w.WinType)) {
        for (const XeImageField &field : w.Imf())
            AddFileEntry(field.FileName, n, QStringLiteral("Campo immagine del nodo ") + inNode, false, false);
    }
    if (w.WinType == XeWindow::Text) {
        for (const QString &file : w.CustomScrollH.Files())
            AddFileEntry(file, n, QStringLiteral("Barra scroll personalizzata orizzontale del nodo ") + inNode, false, false);
        for (const QString &file : w.CustomScrollV.Files())
            AddFileEntry(file, n, QStringLiteral("Barra scroll personalizzata verticale del nodo ") + inNode, false, false);
    }
    if (XeWindow::KindHasLinks(w.WinType)) {
        // The window's links are gathered into one set so that walkLinks treats them as it treats
        // button links.
        XeLinkSet links;
        for (const XeLink &link : w.Lnk())
            links.Add(link);
        walkLinks(links, n, suffix);
    }
}

void NwFileScan::walkLinks(const XeLinkSet &links, int n, const QString &suffix)
{
    const QString inNode = QString::number(n) + suffix;
    const auto add = [&](const XeStoredPath::Resolved &file, const char *what) {
        if (!file.path.isEmpty())
            AddFileEntry(file.path, n, QLatin1String(what) + inNode, false, false);
    };
    for (const XeLink &link : links) {
        const LinkData data(link);
        switch (link.Action) {
        case ActJumpToNode: {
            const int target = data.number(LinkField::JumpToNode::Node);
            // Only targets in range and not yet visited are queued; a target may be queued twice
            // before it is walked, and walkNode skips the second.
            if (target >= 1 && target <= mDoc->NodeCount() && !mVisited.contains(target))
                mPending.append(target);
            break;
        }
        case ActOpenDmt:
            add(data.file(LinkField::OpenDmt::Document, mFolder), "Documento Nodeweave collegato nel nodo ");
            // Marks that the document links another document, whether or not that file's name
            // resolved.
            mLinkedDocument = true;
            break;
        case ActPlayPath:
            add(data.file(LinkField::PlayPath::File, mFolder), "Collegamento con 'Percorso di navigazione' del nodo ");
            break;
        case ActShowWindow: {
            XeStoredPath::Resolved file = data.file(LinkField::ShowWindow::File, mFolder);
            if (data.text(LinkField::ShowWindow::Kind) == QLatin1String("6") && !file.path.isEmpty())
                file.path += QStringLiteral(".mdb");
            add(file, "Collegamento con 'Finestra' del nodo ");
            add(data.file(LinkField::ShowWindow::SoundFile, mFolder), "Collegamento con 'Finestra' del nodo ");
            break;
        }
        case ActTextNote:
            add(data.file(LinkField::TextNote::File, mFolder), "Collegamento con 'Nota di testo' del nodo ");
            break;
        case ActShellFile: {
            const QString mode = data.text(LinkField::ShellFile::Mode);
            // Only modes "0" and "1" name a file to list; other modes add nothing.
            if (mode == QLatin1String("0") || mode == QLatin1String("1"))
                add(data.file(LinkField::ShellFile::File, mFolder), "Collegamento con 'Programma' del nodo ");
            break;
        }
        case ActPrint:
            add(data.file(LinkField::Print::File, mFolder), "Collegamento con 'Stampa' del nodo ");
            break;
        case ActPlaySound:
            if (data.text(LinkField::PlaySound::Source) == QLatin1String("0"))
                add(data.file(LinkField::PlaySound::File, mFolder), "Collegamento con 'Suono' del nodo ");
            break;
        case ActSpeak:
            if (data.text(LinkField::Speak::Source) == QLatin1String("1"))
                add(data.file(LinkField::Speak::File, mFolder), "Collegamento con 'Modulo Speak' del nodo ");
            break;
        default:
            break;
        }
    }
}

void NwFileScan::walkSlide(const QString &path, int n, const QString &suffix)
{
    // Slides are cached by path, so a slide used in several windows is loaded and warned about
    // once.
    QSharedPointer<XeSlideDoc> slide = mSlides.value(path);
    if (!slide) {
        slide.reset(new XeSlideDoc);
        // A missing or unreadable slide adds one warning, kept once by its text, and is replaced
        // by an empty XeSlideDoc, so its objects add nothing and it is not loaded again.
        if (!QFileInfo(path).isFile() || !slide->Load(path)) {
            const QString warning = path + QStringLiteral("\n\nFile non trovato.");
            if (!mWarnings.contains(warning))
                mWarnings.append(warning);
            slide.reset(new XeSlideDoc);
        }
        mSlides.insert(path, slide);
    }
    const QString name = XeStoredPath::IsInside(mFolder, path) ? QDir(mFolder).relativeFilePath(path) : path;
    const QString tail = QStringLiteral(" della diapositiva ") + name + QStringLiteral(" del nodo ") + QString::number(n)
                         + suffix;
    // Objects are numbered from 1, the same number the descriptions show.
    for (int i = 1; i <= slide->Count(); ++i) {
        const XeSlideObject *object = slide->Object(i);
        QList<XeSlideFile> files;
        object->AddUsedFiles(files);
        const SlideWords words = slideWords(object->ObjType(), i);
        for (const XeSlideFile &file : files) {
            QString what = words.file;
            // A sound always gets the sound wording, a video's picture is named as its first
            // frame, and any other file gets the object's file wording.
            if (file.Icon == XeSlideFile::Sound) {
                what = words.sound;
            } else if (object->ObjType() == XeSlideObject::Video && file.Icon == XeSlideFile::Picture) {
                what = QStringLiteral("Primo frame del Video ") + QString::number(i);
            }
            // Names are resolved by the slide itself, not against the document folder.
            if (!file.FileName.trimmed().isEmpty())
                AddFileEntry(slide->ResolveFile(file.FileName), n, what + tail, false, false);
        }
    }
    const auto slideFile = [&](const QString &name, const QString &what) {
        if (!name.trimmed().isEmpty())
            AddFileEntry(slide->ResolveFile(name), n, what + tail, false, false);
    };
    // Each drag entry gives a sound for the right and one for the wrong position, followed by the
    // one shared sound for completion.
    for (const XeDragEntry &entry : slide->DragSettings.Entries) {
        slideFile(entry.RightSndFile, QStringLiteral("Suono del trascinamento (pos. corretta)"));
        slideFile(entry.WrongSndFile, QStringLiteral("Suono del trascinamento (pos. non corretta)"));
    }
    slideFile(slide->DragSettings.SndFile, QStringLiteral("Suono del trascinamento (comp. completata)"));
}

void NwFileScan::walkForm(const QString &path, int n, const QString &suffix)
{
    // A missing form is warned about, but its database is still listed, so it shows as a missing
    // file too.
    if (!QFileInfo(path).isFile()) {
        const QString warning = path + QStringLiteral("\n\nFile non trovato.");
        if (!mWarnings.contains(warning))
            mWarnings.append(warning);
    }
    const QString form = XeUtility::GetFileName(path);
    // The database is the form's path with the extension changed: "/doc/ordini.frt" gives
    // "/doc/ordini.mdb".
    AddFileEntry(XeUtility::ChangeExtension(path, QStringLiteral("mdb")), n,
                 QStringLiteral("Database dati relativo al file ") + form + QStringLiteral(" del nodo ")
                     + QString::number(n) + suffix,
                 false, false);
}

void NwFileScan::addUnused()
{
    // Only files directly in the folder, sorted by name; sub-folders are not searched.
    const QFileInfoList files = QDir(mFolder).entryInfoList(QDir::Files, QDir::Name);
    progress(0, int(files.size()), QStringLiteral("Ricerca dei file non utilizzati..."));
    int done = 0;
    for (const QFileInfo &file : files) {
        progress(++done, int(files.size()), QStringLiteral("Ricerca dei file non utilizzati..."));
        // Compared in cleaned absolute form against the paths mIndex holds.
        const QString path = QDir::cleanPath(file.absoluteFilePath());
        // Node -1 marks these files as unlinked; notCounted keeps them out of the total and out of
        // language expansion.
        if (!mIndex.contains(path))
            AddFileEntry(path, -1, QStringLiteral("File non collegato a questo documento"), true, false);
    }
}
