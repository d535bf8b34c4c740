#pragma once
// The editor's clipboard for one window or for page objects, in memory
// only, on deep copies: after CopyWindow it holds that window alone; after
// CopyObjects a primary background carrying copies of the selected buttons,
// then text fields, then image fields. It remembers the folder of the
// document copied from, so that a paste into another folder brings the
// files along (XeFileImport).

#include "XeDocument.h"
#include "XeHandle.h"

#include <QList>

class WindowClipboard
{
public:
    WindowClipboard();

    // Copies `source` (any kind 0-7) of the document `documentPath` names;
    // an unknown kind is logged and copies nothing (false).
    bool CopyWindow(const XeWindow &source, const QString &documentPath);
    // Copies the objects of `source` the handles name, buttons in the order
    // given, then text fields, then image fields; false when none is there.
    bool CopyObjects(const XeWindow &source, const QList<XeObjectHandle> &objects, const QString &documentPath);
    void Clear();

    // The copied window; nullptr when nothing was copied.
    const XeWindow *Window() const;
    // The folder of the document copied from.
    QString Folder() const { return mStore.Path(); }

private:
    XeNode &node() const { return *mStore.Nodes(1); }
    void restart(const QString &documentPath);

    XeDocument mStore;   // one node, never saved
};
