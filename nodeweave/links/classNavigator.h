#pragma once
// The one object that moves the reader and the author from node to node.
// Every jump of the program goes through JumpToNode, whatever started it (a
// menu, a tool-bar button, the node panel, a link); whoever shows the
// current node (the node panel, the NODE line of scripted runs, the maps)
// follows nodeAboutToChange and nodeChanged and never the route a jump took.
// Created once with the program context.
//
// A jump is guarded in this order: the node exists, is not deleted, the
// open link windows are recorded for a path being recorded, the author's
// changed windows are offered for saving, the questionnaire may object to
// leaving the node, the random path picks the node, the node's password is
// asked (reader mode). Every refusal is a message
// and leaves the current node, the trail and the page as they were.

#include "XeAutoRouter.h"
#include "XeTrail.h"

#include <QObject>

#include "ui/UiServices.h"

#include <functional>

class ILinkTools;
class INavigatorStage;
class IXeSound;
class XeDocumentController;

class classNavigator : public QObject
{
    Q_OBJECT
public:
    explicit classNavigator(const XeDocumentController &document, QObject *parent = nullptr);

    // Messages and the password question; without them refusals are only logged.
    void SetUi(UiServices *ui, const QString &title) { mUi = ui; mTitle = title; }
    void SetStage(INavigatorStage *stage) { mStage = stage; }
    // The questionnaire and the database forms: leaving a node registers its
    // answers and keeps its form record, entering one fills its fields.
    void SetTools(ILinkTools *tools) { mTools = tools; }
    // The reader's sound control: leaving a node may stop its sounds.
    void SetSound(IXeSound *sound) { mSound = sound; }
    // Runs the start links of the node just shown (the linker's RunStartLinks).
    void SetStartLinks(std::function<void()> run) { mRunStartLinks = std::move(run); }

    // The current node; 1, the home node, until the first jump.
    int CurrNode() const { return mCurrNode; }
    // CurrNode back to 1, announcing nothing: a document being opened shows
    // its first node with a jump of its own.
    void Initialize() { mCurrNode = 1; }
    void ClearTrail() { mTrail.Clear(); }
    const XeTrail &Trail() const { return mTrail; }
    XeAutoRouter &AutoRouter() { return mRouter; }

    // Shows node `iNode`. bStoreNode: an ordinary navigation, recorded in the
    // trail and open to the random path, which may change `iNode`;
    // bChangeNode: the page is rebuilt after a document change and the node
    // being left is not processed. False when the jump did not happen.
    bool JumpToNode(int &iNode, bool bStoreNode, bool bChangeNode);
    // Back to the previous entry of the trail, and to the previous section
    // start; with nothing to go back to, nothing happens. A refused jump
    // leaves the trail as it was. False when no jump happened.
    bool BackToPrevNode();
    bool BackToPrevSection();

    // The random-path rule: the node a jump to `requested` really enters.
    int RandomTarget(int requested);

    // The path menu's two commands: starts recording (with its message) or
    // stops it; the caller stores the file.
    void StartRecordingPath();
    // Replays one step of a path (the router's ChangeNode).
    void PlayStep(const QString &document, int node, const QString &windows);

    // Messages of the refusals, as the reader sees them.
    static QString NodeMissingMessage() { return QStringLiteral("Il nodo richiesto non esiste."); }
    static QString NodeDeletedMessage() { return QStringLiteral("Il nodo richiesto è stato cancellato."); }
    static QString PasswordPrompt()
    {
        return QStringLiteral("Questo nodo è stato protetto. Per potervi accedere è necessario inserire la password.");
    }
    static QString PasswordWrongMessage() { return QStringLiteral("La password inserita non è corretta."); }
    static QString NoExitNodeMessage()
    {
        return QStringLiteral("Non è stato specificato nessun nodo di uscita per il percorso casuale, verrà scelto il nodo 1.");
    }
    static QString RecordingMessage();
    static QString MissingStoredWindowMessage()
    {
        return QStringLiteral("Navigazione automatica: finestra memorizzata non presente nel nodo.");
    }

signals:
    // Before the page leaves `from` for `to`: the last moment to let go of
    // what belongs to the old node.
    void nodeAboutToChange(int from, int to);
    // `node` is the current node and is shown.
    void nodeChanged(int node);

private:
    bool readerMode() const;
    ILinkTools &tools() const;
    bool passwordAccepted(int node);
    // Goes back to a trail entry; `checkNode` adds the deleted and same-node tests.
    bool backTo(const QString &entry, bool checkNode);
    bool sameDocument(const QString &path) const;
    void message(MessageIcon icon, const QString &title, const QString &text);

    const XeDocumentController &mDocument;
    UiServices *mUi = nullptr;
    QString mTitle;
    INavigatorStage *mStage = nullptr;
    ILinkTools *mTools = nullptr;
    IXeSound *mSound = nullptr;
    std::function<void()> mRunStartLinks;
    int mCurrNode = 1;
    XeTrail mTrail;
    XeAutoRouter mRouter;
};
