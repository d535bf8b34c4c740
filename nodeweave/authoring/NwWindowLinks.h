#pragma once
// Links that windows keep by id rather than on a button: hot words of a
// text window, frames of an image browser and records of a database form.
// "&Collegamento..." attaches a new link set to the author's selection
// there (a hot word, a frame, the form), "Modifica &collegamento..." edits
// the set of the hot word or frame last chosen. After any link set was
// edited, the windows its show-window links name take the new files.

#include "XeHandle.h"
#include "XeLinkSet.h"

#include <QString>

class NwContext;
class NwNodeDisplay;
class NwPageDeleter;
class NwPageEditor;
class XeDocumentController;
class XeWindow;

class NwWindowLinks
{
public:
    NwWindowLinks(NwContext &context, NwNodeDisplay &display, NwPageEditor &editor, NwPageDeleter &deleter);

    // "&Collegamento..." on the selected text, database or browser window.
    void Attach();
    // "Modifica &collegamento..." on the selected text or browser window.
    void EditLink();

    // For each show-window link of `before` whose window a show-window
    // link of `after` names with another file, that window of `node` takes
    // the new file.
    static void UpdateShownWindows(XeDocumentController &document, int node, const XeLinkSet &before,
                                   const XeLinkSet &after);
    // The file of a text name as hot words need it: ".atx", beside it.
    static QString AtxName(const QString &file);

    static QString NoTextSelectedMessage()
    {
        return QStringLiteral("Nessun testo selezionato a cui attribuire il collegamento.");
    }
    static QString NoFrameSelectedMessage()
    {
        return QStringLiteral("Nessun riquadro selezionato a cui attribuire il collegamento.");
    }
    static QString ReadOnlyMessage()
    {
        return QStringLiteral("Non è possibile apportare delle modifiche al file poiché impostato in Sola Lettura.");
    }

private:
    void attachToText(const XeWindowHandle &handle);
    void attachToForm(const XeWindowHandle &handle);
    void attachToFrame(const XeWindowHandle &handle);
    // The link editor on one empty link; the stored links' id, 0 when the
    // author cancelled or nothing could be stored.
    qint16 createLink(const XeWindowHandle &handle);
    // The windows of the current document showing the same file take the
    // links of id `id` that they lack.
    void shareLinks(const XeWindowHandle &handle, qint16 id);
    bool refuseReadOnly(const XeWindow &window) const;
    void inform(const QString &text) const;

    NwContext &mCtx;
    NwNodeDisplay &mDisplay;
    NwPageEditor &mEditor;
    NwPageDeleter &mDeleter;
};
