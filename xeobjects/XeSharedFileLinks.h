#pragma once
// A text or form file names the links of its hot words and records by id,
// so every window showing that file must hold the links behind those ids.
// These routines find, for one window, the links that the other windows of
// its kind and file hold and it lacks: in its own document, and in the
// other documents of the file's folder.

#include "XeLink.h"

#include <QList>
#include <QString>

class XeDocument;
class XeWindow;

namespace XeSharedFileLinks {

// Only text and database windows share their file's links.
bool SharesLinks(const XeWindow &window);
// Same kind, same file (names compared without case).
bool ShowSameFile(const XeWindow &a, const XeWindow &b);

// The links, by id, that windows of `document` sharing the file of `target`
// hold and `target` lacks; each id taken once, from the first window that
// has it. A show-window link forgets its window: the copy makes its own.
QList<XeLink> MissingLinks(const XeDocument &document, const XeWindow &target);
// The same over every other document ("*.dmt") of the file's folder;
// `currentDocument` (a full path) is left out. An unreadable document is
// skipped: it has nothing to give.
QList<XeLink> MissingLinksFromFolder(const XeWindow &target, const QString &currentDocument);

} // namespace XeSharedFileLinks
