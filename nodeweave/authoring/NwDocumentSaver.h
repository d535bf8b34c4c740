#pragma once
// Taking a document out: SaveDoc with its question, the copy of a
// read-only model, saving under a new name, and the questions about text
// and OLE windows whose viewers hold unsaved changes.
//
// A save that fails shows the file and the reason and tells the caller to
// stop; the old file stays whole (every save writes aside and renames).

#include <QString>

class NwContext;
class NwDocumentFrame;
class NwDocumentOpener;

class NwDocumentSaver
{
public:
    // CopyModelToDisk's answers.
    enum CopyAnswer { Copied = 6, DoNotCopy = 7, CancelCopy = 2 };

    NwDocumentSaver(NwContext &context, NwDocumentFrame &frame, NwDocumentOpener &opener)
        : mCtx(context), mFrame(frame), mOpener(opener) {}

    // With `ask`, "Vuoi memorizzare i cambiamenti?" first. True: the caller
    // may go on (saved, or the author chose not to save); false: stop.
    bool SaveDoc(bool ask);
    int CopyModelToDisk();
    // "Sal&va come...": true when the document was saved under the new name.
    bool SaveAs();
    // "&Salva": the window questions, then the plain save.
    bool Save();
    bool AskSaveTextWindows();
    bool AskSaveOleWindows();
    // What every command that replaces or closes the document asks first:
    // changed text and OLE windows, then a modified document.
    bool MayReplaceDocument();

    // The folder a model copy is proposed in.
    static QString defaultModelFolder();

private:
    // Saves the document (under `path` when given); shows why it failed.
    bool writeDocument(const QString &path = {}, const QString &namesFrom = {});
    bool askSaveWindows(int kind);

    NwContext &mCtx;
    NwDocumentFrame &mFrame;
    NwDocumentOpener &mOpener;
    QString mModelFolder;   // where the model copied last came from
    QString mCopyPath;      // and its document's new file
};
