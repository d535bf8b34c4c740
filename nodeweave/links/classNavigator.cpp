/*
 * Carries out every node jump for reader and author. JumpToNode checks the target and lets the
 * stage, the questionnaire and the sound control finish with the node being left. It then picks
 * the random-path target, asks for the password, and updates the current node, the trail and the
 * recorded path before showing the node and running its start links. The back commands and path
 * replay all end in JumpToNode, or in the stage's OpenDoc for another document. The back commands
 * copy the trail first and restore the copy when the jump is refused, because XeTrail::Back
 * consumes entries.
 */
#include "classNavigator.h"

#include "ILinkTools.h"
#include "INavigatorStage.h"
#include "IXeSound.h"
#include "XeDocumentController.h"
#include "XeUtility.h"

#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QRandomGenerator>

classNavigator::classNavigator(const XeDocumentController &document, QObject *parent)
    : QObject(parent), mDocument(document)
{
    // Every step the router replays arrives here, so a replayed path passes through the same
    // guards as a reader's jump.
    connect(&mRouter, &XeAutoRouter::ChangeNode, this, &classNavigator::PlayStep);
}

QString classNavigator::RecordingMessage()
{
    return QStringLiteral("Consulta il documento secondo il percorso di navigazione desiderato: Nodeweave registrerà "
                          "il numero del nodo ed il tempo di permanenza.\n"
                          "Per terminare seleziona dal menu Strumenti la voce 'Percorso di navigazione | Fine Percorso'.");
}

ILinkTools &classNavigator::tools() const
{
    // Callers use tools() without checking mTools for null.
    return ILinkTools::OrNone(mTools);
}

bool classNavigator::readerMode() const
{
    // Without a stage the navigator behaves as in author mode.
    return mStage && mStage->ReaderMode();
}

void classNavigator::message(MessageIcon icon, const QString &title, const QString &text)
{
    // Without UI services the text goes to the log, prefixed with the JumpToNode name whichever
    // method raised it.
    if (mUi)
        mUi->showMessage(icon, title, text);
    else
        XeUtility::Log(QStringLiteral("classNavigator.JumpToNode: ") + text);
}

bool classNavigator::JumpToNode(int &iNode, bool bStoreNode, bool bChangeNode)
{
    const XeDocument &model = mDocument.Model();
    const XeNode *target = model.Nodes(iNode);
    if (!target) {
        message(MessageIcon::Error, mTitle, NodeMissingMessage());
        return false;
    }
    if (target->State == XeNode::Deleted) {
        message(MessageIcon::Warning, mTitle, NodeDeletedMessage());
        return false;
    }
    const bool reader = readerMode();
    // With bChangeNode set, everything about the node being left is skipped here and below,
    // because a rebuilt page has no departure to process.
    if (!bChangeNode && reader && mStage)
        mStage->NodeLeaving();
    // In author mode, declining the save offer cancels the jump before anything has changed.
    if (!bChangeNode && !reader && mStage && !mStage->AskSaveWindows())
        return false;
    // The questionnaire may hold the reader in a node until it is answered.
    if (!bChangeNode && reader && !tools().RegisterAnswers(mCurrNode))
        return false;
    // A pause's countdown belongs to the node being left.
    if (mStage)
        mStage->CloseDelayTimer();
    // A working copy: iNode is written back only once every refusal has been passed.
    int node = iNode;
    // Only stored reader jumps go through the random path; back moves and replayed steps land
    // exactly where asked.
    if (reader && bStoreNode)
        node = RandomTarget(node);
    // The password is asked for the node the random path chose, so a protected node picked at
    // random still asks.
    if (reader && !passwordAccepted(node))
        return false;
    // Recorded only once the jump is certain to happen: a refused jump leaves
    // the path as it was.
    if (mRouter.Recording() && !bChangeNode && mStage)
        mRouter.RecordOpenWindows(mStage->OpenLinkWindowIds().join(XeUtility::Separator()));

    // Sound is handled only in reader mode: the leaving node's StopPrevSound flag stops its five
    // channels, and PauseSoundTrack(false) is called on every reader jump.
    if (reader && mSound) {
        const XeNode *leaving = model.Nodes(mCurrNode);
        if (!bChangeNode && leaving && leaving->Prop.StopPrevSound) {
            for (int channel : {XeSoundChannel::SlideSounds, XeSoundChannel::Outside, XeSoundChannel::NodeEntry,
                                XeSoundChannel::LinkSound, XeSoundChannel::WindowSound})
                mSound->StopSound(channel);
        }
        mSound->PauseSoundTrack(false);
    }
    if (mStage)
        mStage->ResetBackground();
    // Read while the old node's form windows are still there.
    if (!bChangeNode)
        tools().KeepCurrentRecord(mCurrNode);
    // Observers receive both numbers while mCurrNode still names the old node.
    emit nodeAboutToChange(mCurrNode, node);
    if (mRouter.Recording())
        mRouter.RecordStep(model.FullPath(), node);
    // From here the jump is committed: iNode returns the node really entered, which may differ
    // from the one asked.
    iNode = node;
    mCurrNode = node;
    XeNode *entered = model.Nodes(node);
    // Only reader visits mark the node, so only they count toward the random path's visited pool.
    if (reader)
        entered->Visited = true;
    // Each entry keeps the document path too, which lets backTo tell a step into another document.
    if (bStoreNode)
        mTrail.Add(model.FullPath(), node, entered->Prop.Section);
    if (reader)
        tools().FillTextFields(node);
    if (mStage) {
        mStage->NodeEntered();
        mStage->ShowNode(node);
    }
    emit nodeChanged(node);
    // Start links run after nodeChanged, so observers already show the new node when the links
    // act.
    if (mRunStartLinks)
        mRunStartLinks();
    tools().StartAnswerTime();
    return true;
}

bool classNavigator::passwordAccepted(int node)
{
    // Called only from JumpToNode, with the node about to be entered.
    const XeNodePassword &password = mDocument.Model().Nodes(node)->Prop.Password;
    if (password.isEmpty())
        return true;
    // With no way to ask, a protected node is refused.
    if (!mUi)
        return false;
    const std::optional<QString> typed = mUi->inputText(mTitle, PasswordPrompt(), QString());
    // Cancelling the prompt refuses the jump without a message.
    if (!typed)
        return false;
    if (!password.Matches(*typed)) {
        mUi->showMessage(MessageIcon::Error, QStringLiteral("Protezione"), PasswordWrongMessage());
        return false;
    }
    return true;
}

// Example: five pool nodes and an exit node 9 with RndExitNodes 3. Once three pool nodes are
// visited, the unvisited list is cleared and 9 is returned although two pool nodes remain. With
// RndExitNodes 0 the exit is reached only when every pool node is visited.
int classNavigator::RandomTarget(int requested)
{
    const XeDocument &model = mDocument.Model();
    const XeNode *asked = model.Nodes(requested);
    if (!asked || asked->Prop.RndType == XeNodeProp::RndNone)
        return requested;
    QList<int> unvisited;
    int pool = 0;
    int exitNode = 0;
    int exitAfter = 0;
    // Node 1, the home node, is never examined. If several nodes are marked as exits, the last one
    // found wins.
    for (int i = 2; i <= model.NodeCount(); ++i) {
        const XeNode *n = model.Nodes(i);
        if (n->Prop.RndType == XeNodeProp::RndPool) {
            ++pool;
            if (!n->Visited)
                unvisited << i;
        } else if (n->Prop.RndType == XeNodeProp::RndExit) {
            exitNode = i;
            exitAfter = n->Prop.RndExitNodes;
        }
    }
    const int visited = pool - int(unvisited.size());
    if (exitAfter > 0 && visited == exitAfter)
        unvisited.clear();
    if (unvisited.isEmpty()) {
        if (exitNode)
            return exitNode;
        message(MessageIcon::Warning, mTitle, NoExitNodeMessage());
        // No exit node is defined: the reader is warned and sent to the home node.
        return 1;
    }
    // Uniform pick among the unvisited pool nodes.
    return unvisited.at(QRandomGenerator::global()->bounded(int(unvisited.size())));
}

bool classNavigator::sameDocument(const QString &path) const
{
    // Both paths are normalised and compared case-insensitively, so two spellings of the same file
    // count as one document.
    return QDir::cleanPath(path).compare(QDir::cleanPath(mDocument.Model().FullPath()), Qt::CaseInsensitive) == 0;
}

bool classNavigator::backTo(const QString &entry, bool checkNode)
{
    const QString document = XeTrail::DocumentOf(entry);
    int node = XeTrail::NodeOf(entry);
    // Another document: in author mode either save offer can be declined to stay. Otherwise the
    // stage's OpenDoc opens the document at the stored node.
    if (!sameDocument(document)) {
        if (!readerMode() && mStage && (!mStage->AskSaveWindows() || !mStage->AskSaveDocument()))
            return false;
        return mStage && mStage->OpenDoc(document, node, false);
    }
    if (checkNode) {
        const XeNode *n = mDocument.Model().Nodes(node);
        // A deleted node in the trail sends the reader home instead, stored in the trail like an
        // ordinary jump.
        if (n && n->State == XeNode::Deleted) {
            message(MessageIcon::Warning, mTitle, NodeDeletedMessage());
            int home = 1;
            return JumpToNode(home, true, false);
        }
        // Going back to the node already shown beeps and counts as refused, so the caller restores
        // the trail.
        if (node == mCurrNode) {
            QApplication::beep();
            return false;
        }
    }
    // bStoreNode is false: going back adds no trail entry and skips the random path.
    return JumpToNode(node, false, false);
}

bool classNavigator::BackToPrevNode()
{
    // Back removes the entry it returns, so this copy is what undoes a refused jump.
    const XeTrail before = mTrail;
    const QString entry = mTrail.Back();
    // An empty trail names no node: there is nowhere to go back to.
    if (entry.isEmpty())
        return false;
    if (backTo(entry, true))
        return true;
    mTrail = before;
    return false;
}

bool classNavigator::BackToPrevSection()
{
    const XeTrail before = mTrail;
    QString entry;
    // Pops entries until one starts a section or is the home node. If none does, the oldest entry
    // popped is used.
    for (;;) {
        const QString previous = mTrail.Back();
        if (previous.isEmpty())
            break;
        entry = previous;
        if (XeTrail::IsSection(entry) || XeTrail::NodeOf(entry) == 1)
            break;
    }
    if (entry.isEmpty()) {
        mTrail = before;
        return false;
    }
    if (backTo(entry, false))
        return true;
    mTrail = before;
    return false;
}

void classNavigator::StartRecordingPath()
{
    message(MessageIcon::Information, mTitle, RecordingMessage());
    mRouter.SetDocFolder(mDocument.Model().Path());
    mRouter.StartRecording();
}

void classNavigator::PlayStep(const QString &document, int node, const QString &windows)
{
    if (!sameDocument(document)) {
        if (!mStage || !mStage->OpenDoc(document, node, true))
            return;
    } else if (!JumpToNode(node, false, false)) {
        return;
    }
    // The ids are the separator-joined list RecordOpenWindows stored. An empty id ends the list,
    // and the first window that cannot be shown stops the rest with one warning.
    for (const QString &id : windows.split(XeUtility::Separator())) {
        if (id.isEmpty())
            break;
        if (!mStage || !mStage->ShowWindow(id.toInt())) {
            message(MessageIcon::Warning, mTitle, MissingStoredWindowMessage());
            break;
        }
    }
}
