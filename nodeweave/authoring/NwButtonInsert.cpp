/*
 * Decides whether a window may take buttons and inserts a button copy. The steps are: refusal,
 * link dialog, file copy into the document folder, one undo state, then the add through
 * EditWindow. Every stop before the add returns an empty handle, and only a refusal or a file
 * error is shown to the author.
 */
#include "NwButtonInsert.h"

#include "NwContext.h"
#include "XeWindow.h"

QString NwButtonInsert::Refusal(const XeWindow &window)
{
    if (!XeWindow::KindHasButtons(window.WinType))
        return QStringLiteral("Non è possibile inserire i pulsanti nella finestra selezionata.");
    // An Image window takes buttons only when its ImageMode is 1.
    if (window.WinType == XeWindow::Image && window.ImageMode != 1)
        return QStringLiteral("Non è possibile inserire i pulsanti nella finestra Immagine se questa non è nella "
                              "modalità 'Pulsanti'.");
    return {};
}

XeObjectHandle NwButtonInsert::Insert(const XeWindowHandle &window, const XeButton &button, const QPoint &topLeft)
{
    const XeWindow *target = mCtx.document.Model().Window(window);
    if (!target)
        return {};
    const QString refusal = Refusal(*target);
    if (!refusal.isEmpty()) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), refusal);
        return {};
    }
    // The author names the links first: cancelling leaves the document as it was.
    mCtx.linker.SetLinks(XeLinkSet());
    mCtx.linker.ShowDialog(false, XeLinkSet::kMaxLinks);
    if (!mCtx.linker.Confirmed())
        return {};

    XeButton copy = button;
    // With Id 0, AddButton gives the button a new id. The source's conditions and conditional
    // links are dropped, and only the links just chosen in the dialog are kept.
    copy.Id = 0;
    copy.Left = topLeft.x();
    copy.top = topLeft.y();
    copy.Links = mCtx.linker.Links();
    copy.Conditions.clear();
    copy.CondLinks.clear();
    const QString folder = mCtx.document.Model().Path();
    QString error;
    // When the document has no folder yet (an empty Path), no files are copied and the button
    // keeps its original file names.
    if (!folder.isEmpty() && !copy.BringFilesInto(folder, &error)) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                            QStringLiteral("Impossibile copiare le immagini del pulsante nella cartella del "
                                           "documento.\n\n")
                                + error);
        return {};
    }
    // The undo state is saved only after the dialog and the file copy, so cancelling or a copy
    // failure leaves no undo state behind.
    mCtx.document.SaveUndo(window.Node);
    qint16 id = 0;
    mCtx.document.EditWindow(window, [&copy, &id, &error](XeWindow &w) {
        id = w.AddButton(copy, &error);
        return id != 0;
    });
    // AddButton returns 0 when the window does not take the button; the edit lambda then reports
    // no change.
    if (id == 0)
        return {};
    return {window, XeObjectHandle::Button, id};
}
