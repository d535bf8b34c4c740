/*
 * Implements the window model: kind titles and refusal messages, copying through Initialize and
 * Clone, and edits to the four collections. Buttons, text fields and image fields share file-local
 * templates that find items by Id with a linear scan. Links are handled apart because several may
 * share one id and are gathered into an XeLinkSet. Each Add and Remove checks the kind first and
 * reports a refusal through Refuse. ForEachLink and Files walk all collections, including links
 * nested inside buttons and fields.
 */
#include "XeWindow.h"

#include "XeDocument.h"
#include "XeNextFreeId.h"
#include "links/LinkData.h"
#include "XeUtility.h"

#include <QSet>

namespace {

// Returns the first item with the id, so a duplicate id behind it is never found; returns -1 when
// none matches.
template <typename List>
qsizetype indexOfId(const List &items, qint16 id)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).Id == id)
            return i;
    }
    return -1;
}

template <typename T>
std::optional<T> findById(const QList<T> &items, qint16 id)
{
    const qsizetype i = indexOfId(items, id);
    if (i < 0)
        return std::nullopt;
    return items.at(i);
}

// Appends a copy; an id of 0 or one already in use becomes the next free id,
// which is returned.
template <typename T>
qint16 appendWithFreeId(QList<T> &items, const T &item)
{
    T stored = item;
    // An id of zero, a negative id or one already present is replaced. The caller's item is left
    // unchanged, so callers must use the returned id.
    if (stored.Id <= 0 || indexOfId(items, stored.Id) >= 0)
        stored.Id = XeNextFreeId(items, [](const T &i) { return i.Id; });
    items.append(stored);
    return stored.Id;
}

template <typename T>
bool replaceById(QList<T> &items, const T &item)
{
    const qsizetype i = indexOfId(items, item.Id);
    if (i < 0)
        return false;
    // The whole item is overwritten; only the first item bearing the id is replaced.
    items[i] = item;
    return true;
}

template <typename T>
bool removeById(QList<T> &items, qint16 id)
{
    const qsizetype i = indexOfId(items, id);
    if (i < 0)
        return false;
    items.removeAt(i);
    return true;
}

} // namespace

QString XeWindow::KindTitle(int kind)
{
    switch (kind) {
    // The Italian titles feed the refusal messages; an unknown kind falls back to its number, so 9
    // gives "9".
    case Background: return QStringLiteral("Sfondo");
    case Browser: return QStringLiteral("Browser");
    case Database: return QStringLiteral("Database");
    case Image: return QStringLiteral("Immagine");
    case Internet: return QStringLiteral("Internet");
    case Video: return QStringLiteral("Video");
    case Ole: return QStringLiteral("OLE");
    case Text: return QStringLiteral("Testo");
    }
    return QString::number(kind);
}

QString XeWindow::NoCollectionText(int kind, const QString &collection)
{
    return QStringLiteral("la finestra %1 non contiene un insieme di %2").arg(KindTitle(kind), collection);
}

QString XeWindow::FullLinkSetText(qint16 id)
{
    return QStringLiteral("più di quattro collegamenti con l'identificativo %1").arg(id);
}

XeWindow::XeWindow(int kind, XeDocument *document) : WinType(kind), mDocument(document) {}

void XeWindow::Initialize(const XeWindow &source, XeDocument *document)
{
    // Member-wise copy, so that a member added later is copied too; then what
    // belongs to the source alone is dropped.
    if (&source != this)
        *this = source;
    Modified = false;
    mDocument = document;
}

std::unique_ptr<XeWindow> XeWindow::Clone(XeDocument *document) const
{
    // The kind passed here is overwritten anyway by the copy inside Initialize.
    auto copy = std::make_unique<XeWindow>(WinType, document);
    copy->Initialize(*this, document);
    return copy;
}

bool XeWindow::Refuse(const char *routine, const QString &what, QString *error) const
{
    // Refuse always returns false, so the bool methods return its result directly, while the Add
    // methods return 0.
    const QString text = NoCollectionText(WinType, what);
    XeUtility::Log(QStringLiteral("XeWindow.%1: %2").arg(QLatin1String(routine), text));
    if (error)
        *error = text;
    return false;
}

// --- buttons

std::optional<XeButton> XeWindow::Button(int index) const
{
    // Positions count from 1; 0 or anything past the end gives no button.
    if (index < 1 || index > mBtn.size())
        return std::nullopt;
    return mBtn.at(index - 1);
}

std::optional<XeButton> XeWindow::ButtonById(qint16 id) const
{
    return findById(mBtn, id);
}

qint16 XeWindow::AddButton(const XeButton &button, QString *error)
{
    if (!KindHasButtons(WinType)) {
        Refuse("AddButton", QStringLiteral("pulsanti"), error);
        // 0 is the failure value that callers test for.
        return 0;
    }
    return appendWithFreeId(mBtn, button);
}

bool XeWindow::SetButton(const XeButton &button)
{
    // The Set methods do not check the kind; they fail only when no item carries the id.
    return replaceById(mBtn, button);
}

bool XeWindow::RemoveButton(qint16 id, QString *error)
{
    if (!KindHasButtons(WinType))
        return Refuse("RemoveButton", QStringLiteral("pulsanti"), error);
    return removeById(mBtn, id);
}

bool XeWindow::ShiftButton(int from, int to, QString *error)
{
    if (!KindHasButtons(WinType))
        return Refuse("ShiftButton", QStringLiteral("pulsanti"), error);
    // Both positions count from 1, and QList::move shifts the items between them: moving 1 to 3
    // turns [a,b,c] into [b,c,a].
    if (from < 1 || from > mBtn.size() || to < 1 || to > mBtn.size())
        return false;
    mBtn.move(from - 1, to - 1);
    return true;
}

// --- links

qint16 XeWindow::AddLink(const XeLink &link, bool newId, QString *error)
{
    if (!KindHasLinks(WinType)) {
        Refuse("AddLink", QStringLiteral("collegamenti"), error);
        return 0;
    }
    XeLink stored = link;
    // With newId the link's own Id is ignored; the check below still rejects a non-positive id.
    if (newId)
        stored.Id = XeNextFreeId(mLnk, [](const XeLink &l) { return l.Id; });
    if (stored.Id <= 0) {
        if (error)
            *error = QStringLiteral("identificativo del collegamento non valido (%1)").arg(stored.Id);
        return 0;
    }
    // Links are not deduplicated: any link with an existing id joins that group until the group's
    // XeLinkSet reports full.
    if (FindLnkById(stored.Id).isFull()) {
        const QString text = FullLinkSetText(stored.Id);
        XeUtility::Log(QStringLiteral("XeWindow.AddLink: ") + text);
        if (error)
            *error = text;
        return 0;
    }
    mLnk.append(stored);
    return stored.Id;
}

bool XeWindow::RemoveLink(qint16 id, QString *error)
{
    if (!KindHasLinks(WinType))
        return Refuse("RemoveLink", QStringLiteral("collegamenti"), error);
    // Removes every link in the group bearing the id; false when there was none.
    return mLnk.removeIf([id](const XeLink &l) { return l.Id == id; }) > 0;
}

XeLinkSet XeWindow::FindLnkById(qint16 id) const
{
    XeLinkSet set;
    for (const XeLink &link : mLnk) {
        // Collection stops at the first link the set refuses, so the result holds only what fit.
        if (link.Id == id && !set.Add(link))
            break;
    }
    return set;
}

// --- fields

std::optional<XeTextField> XeWindow::TextFieldById(qint16 id) const
{
    return findById(mTxf, id);
}

qint16 XeWindow::AddTextField(const XeTextField &field, QString *error)
{
    if (!KindHasFields(WinType)) {
        Refuse("AddTextField", QStringLiteral("campi testo"), error);
        return 0;
    }
    return appendWithFreeId(mTxf, field);
}

bool XeWindow::SetTextField(const XeTextField &field)
{
    return replaceById(mTxf, field);
}

bool XeWindow::RemoveTextField(qint16 id, QString *error)
{
    if (!KindHasFields(WinType))
        return Refuse("RemoveTextField", QStringLiteral("campi testo"), error);
    return removeById(mTxf, id);
}

std::optional<XeImageField> XeWindow::ImageFieldById(qint16 id) const
{
    return findById(mImf, id);
}

qint16 XeWindow::AddImageField(const XeImageField &field, QString *error)
{
    if (!KindHasFields(WinType)) {
        Refuse("AddImageField", QStringLiteral("campi immagine"), error);
        return 0;
    }
    return appendWithFreeId(mImf, field);
}

bool XeWindow::SetImageField(const XeImageField &field)
{
    return replaceById(mImf, field);
}

bool XeWindow::RemoveImageField(qint16 id, QString *error)
{
    if (!KindHasFields(WinType))
        return Refuse("RemoveImageField", QStringLiteral("campi immagine"), error);
    return removeById(mImf, id);
}

void XeWindow::ForEachLink(const std::function<void(XeLink &)> &edit)
{
    // The walk goes window links first, then each button's plain links and its per-condition sets,
    // then text fields and image fields; fields only when HasLink is set.
    for (XeLink &link : mLnk)
        edit(link);
    for (XeButton &b : mBtn) {
        for (XeLink &link : b.Links)
            edit(link);
        for (XeLinkSet &set : b.CondLinks)
            for (XeLink &link : set)
                edit(link);
    }
    for (XeTextField &f : mTxf)
        if (f.HasLink)
            edit(f.Link);
    for (XeImageField &f : mImf)
        if (f.HasLink)
            edit(f.Link);
}

void XeWindow::ForEachLink(const std::function<void(const XeLink &)> &read) const
{
    // The same walk; nothing is changed through it.
    const_cast<XeWindow *>(this)->ForEachLink([&read](XeLink &link) { read(link); });
}

QStringList XeWindow::Files() const
{
    // A window with no document passes an empty folder to the link and button resolvers.
    const QString linkFolder = mDocument ? mDocument->Path() : QString();
    QStringList files{FileName};
    files += FxEffect.SndFile;
    files += CustomScrollH.Files();
    files += CustomScrollV.Files();
    for (const XeButton &b : mBtn)
        files += b.Files(linkFolder);
    for (const XeLink &link : mLnk)
        files += LinkData::Files(link, linkFolder);
    for (const XeTextField &f : mTxf)
        if (f.HasLink)
            files += LinkData::Files(f.Link, linkFolder);
    for (const XeImageField &f : mImf) {
        files += f.FileName;
        files += f.FxEffect.SndFile;
        if (f.HasLink)
            files += LinkData::Files(f.Link, linkFolder);
    }
    // Empty entries are removed, but a file named twice stays twice.
    files.removeAll(QString());
    return files;
}
