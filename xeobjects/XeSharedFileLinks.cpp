/*
 * Copies, for one window, the links it lacks from other windows that show the same file.
 * MissingLinks and MissingLinksFromFolder both start from the set of ids the target already holds
 * and hand that one set to collectMissing. collectMissing walks nodes and windows in order and
 * adds each new id once. The folder form loads each other ".dmt" of the file's folder in name
 * order and keeps the same set, so an id found in an earlier document is not taken again from a
 * later one.
 */
#include "XeSharedFileLinks.h"

#include "XeDocument.h"
#include "XeNode.h"
#include "XeWindow.h"
#include "links/LinkAction.h"
#include "links/LinkRewrite.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace XeSharedFileLinks {

namespace {

QString comparableFile(const XeWindow &window)
{
    // Made absolute and cleaned so that a relative name and an "a/../b" form of the same file
    // compare equal; symbolic links are not resolved.
    return QDir::cleanPath(QFileInfo(window.FileName).absoluteFilePath());
}

void collectMissing(const XeDocument &document, const XeWindow &target, QSet<qint16> &held, QList<XeLink> &found)
{
    // Nodes and windows are numbered from 1; a null node is passed over by the inner loop's
    // condition.
    for (int n = 1; n <= document.NodeCount(); ++n) {
        const XeNode *node = document.Nodes(n);
        for (int i = 1; node && i <= node->WinCount(); ++i) {
            const XeWindow *other = node->Win(i);
            if (other == &target || !ShowSameFile(*other, target))
                continue;
            for (const XeLink &link : other->Lnk()) {
                // Ids of 0 or below are never copied, and an id the target holds or an earlier
                // window already gave is skipped, so the first window met in node order supplies
                // it.
                if (link.Id <= 0 || held.contains(link.Id))
                    continue;
                // Every link of that id, in their order, comes from this window.
                const XeLinkSet set = other->FindLnkById(link.Id);
                for (int k = 1; k <= set.Count(); ++k) {
                    XeLink copy = set.Item(k);
                    if (copy.Action == ActShowWindow)
                        LinkRewrite::ForgetWindow(copy);
                    found.append(copy);
                }
                // The id is marked only after its whole set is copied, so a later link of the same
                // id in this window cannot add it a second time.
                held.insert(link.Id);
            }
        }
    }
}

QSet<qint16> heldIds(const XeWindow &target)
{
    QSet<qint16> ids;
    // Every id the target holds goes in, 0 and negative ones too; collectMissing skips those
    // anyway.
    for (const XeLink &link : target.Lnk())
        ids.insert(link.Id);
    return ids;
}

} // namespace

bool SharesLinks(const XeWindow &window)
{
    return (window.WinType == XeWindow::Text || window.WinType == XeWindow::Database) && !window.FileName.isEmpty();
}

bool ShowSameFile(const XeWindow &a, const XeWindow &b)
{
    return a.WinType == b.WinType && SharesLinks(a)
           && comparableFile(a).compare(comparableFile(b), Qt::CaseInsensitive) == 0;
}

QList<XeLink> MissingLinks(const XeDocument &document, const XeWindow &target)
{
    QList<XeLink> found;
    // A window of another kind, or one without a file, shares nothing, so the result is empty.
    if (!SharesLinks(target))
        return found;
    QSet<qint16> held = heldIds(target);
    collectMissing(document, target, held, found);
    return found;
}

QList<XeLink> MissingLinksFromFolder(const XeWindow &target, const QString &currentDocument)
{
    QList<XeLink> found;
    // Same early exit as MissingLinks: nothing is read from the folder for a window that shares no
    // links.
    if (!SharesLinks(target))
        return found;
    QSet<qint16> held = heldIds(target);
    const QDir folder = QFileInfo(target.FileName).absoluteDir();
    const QString current = QDir::cleanPath(QFileInfo(currentDocument).absoluteFilePath());
    const QStringList documents =
        folder.entryList({QStringLiteral("*.dmt")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : documents) {
        const QString path = folder.absoluteFilePath(name);
        // Compared with case, unlike ShowSameFile, so the current document is left out only when
        // its cleaned path matches exactly.
        if (QDir::cleanPath(path).compare(current, Qt::CaseSensitive) == 0)
            continue;
        XeDocument other;
        if (!other.Open(path) || !other.Load())
            continue;
        collectMissing(other, target, held, found);
    }
    return found;
}

} // namespace XeSharedFileLinks
