#pragma once
// Bringing a document in: OpenDoc (a document file, a remote-document
// descriptor ".dmw" or a compact document ".dmc"), NewDoc, and the models.
//
// A document is read aside and replaces the open one only when it was read
// whole: a cancelled dialog, a refused descriptor or a file that cannot be
// read leave the open document, its page and its unpacked files as they
// were.

#include <QString>

class NwContext;
class NwDocumentFrame;
class XeDocument;

class NwDocumentOpener
{
public:
    static inline const QString kFilter = QStringLiteral("Documento Nodeweave (*.dmt)|*.dmt|");

    NwDocumentOpener(NwContext &context, NwDocumentFrame &frame) : mCtx(context), mFrame(frame) {}

    // Opens `path` (the open dialog when empty) and shows node `node`;
    // `store` records the jump. True when a document was opened.
    bool OpenDoc(const QString &path, int node, bool store);
    // Asks for a name and a page size and makes an empty one-node document.
    bool NewDoc();
    // "Apri modello...": the model chooser, then the model opened read-only.
    bool OpenModel();

    // The folder a new document is proposed in when none is open.
    static QString defaultNewFolder();

private:
    bool readCandidate(const QString &path, XeDocument &candidate);
    bool readRemote(const QString &path, XeDocument &candidate);
    bool readCompact(const QString &path, XeDocument &candidate);
    bool readPlain(const QString &path, XeDocument &candidate);
    void applyUpdateFolder(XeDocument &candidate);
    // Makes `candidate` the open document and lets the old one's files go.
    void adopt(XeDocument &candidate);
    void showFailure(const QString &path, const QString &why);

    NwContext &mCtx;
    NwDocumentFrame &mFrame;
};
