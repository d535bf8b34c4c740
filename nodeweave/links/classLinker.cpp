/*
 * Runs and edits a link set kept as a copy in mLinks, with mHasLinks and mModified telling whether
 * a set was given and whether it changed since. ShowDialog edits the copy through an editor made
 * by the factory. ExecuteLink walks the copy and sends each link to perform, which dispatches on
 * the action to helpers, viewer actions and tools, then puts any link an action rewrote back into
 * mLinks. runNested lets start links and correction buttons run another set midway and restores
 * the outer one afterwards. Reader mode performs the actions; author mode mostly shows what they
 * would do.
 */
#include "classLinker.h"

#include "ILinkEditor.h"
#include "ILinkTools.h"
#include "INavigatorStage.h"
#include "IXeSound.h"
#include "LinkViewerActions.h"
#include "RecSoundFiles.h"
#include "XeDocumentController.h"
#include "XeLanguage.h"
#include "XeTwips.h"
#include "classNavigator.h"
#include "links/ILinkHost.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "links/LinkDescription.h"
#include "links/LinkRewrite.h"

#include "XeUtility.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

// Even an empty set counts as given, which ShowDialog requires; a new set starts unmodified.
void classLinker::SetLinks(const XeLinkSet &links)
{
    mLinks = links;
    mHasLinks = true;
    mModified = false;
}

void classLinker::ClearLinks()
{
    mLinks.Clear();
    mHasLinks = false;
    mModified = false;
}

void classLinker::ShowDialog(bool bIsStartLink, qint16 iMaxLinks)
{
    // Cleared first, so that every early return reports the dialog as not confirmed.
    mConfirmed = false;
    if (!mHasLinks) {
        XeUtility::Log(QStringLiteral("classXeLinkers.ShowDialog: nessun collegamento impostato"));
        return;
    }
    // A fresh editor for each call, owned here and destroyed when the call ends.
    const std::unique_ptr<ILinkEditor> editor = mEditorFactory ? mEditorFactory() : nullptr;
    if (!editor) {
        XeUtility::Log(QStringLiteral("classLinker.ShowDialog: editor dei collegamenti non disponibile"));
        return;
    }
    editor->SetIsStartLink(bIsStartLink);
    editor->SetMaxLinks(iMaxLinks);
    editor->CreateLinkList();
    editor->SetLinks(mLinks);
    // Only a Show() result of 1 counts as confirmation, and the links are copied back only when
    // the editor also reports a change.
    mConfirmed = editor->Show() == 1;
    if (mConfirmed && editor->Modified()) {
        // Into the linker's copy: the caller writes it back to the owner
        // (a button, a node) through the document controller.
        editor->GetLinks(mLinks);
        mModified = true;
    }
}

QString classLinker::LinkDescr(qint16 i) const
{
    if (mLinks.isEmpty()) {
        XeUtility::Log(QStringLiteral("classLinker.LinkDescr: insieme di collegamenti vuoto"));
        return {};
    }
    // Callers count the set first; an index past it is their fault, not a crash.
    if (i < 1 || i > mLinks.Count())
        return {};
    return LinkDescription::Describe(mLinks.Item(i));
}

// --- running links

namespace {
// Gives a when a equals b ignoring case, otherwise an empty string; playSound uses it as a
// case-blind comparison.
QString sound(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0 ? a : QString(); }

// Waits `ms` with events running; false when `stillOn` turned false meanwhile.
template<typename F> bool wait(int ms, F stillOn)
{
    // Events are processed in slices of up to 20 ms, and stillOn is checked after each slice; a
    // deadline of 0 ms has already expired, so the function returns true at once.
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!stillOn())
            return false;
    }
    return true;
}
} // namespace

ILinkTools &classLinker::tools() const
{
    return ILinkTools::OrNone(mServices.tools);
}

bool classLinker::readerMode() const
{
    // Without a stage this is false, so author behaviour applies.
    return mServices.stage && mServices.stage->ReaderMode();
}

// Backslashes become slashes; an absolute path is only cleaned, and a relative one is taken from
// the document's folder, so "snd\a.wav" with folder "/docs" gives "/docs/snd/a.wav". An empty
// name, or no document, comes back unchanged.
QString classLinker::resolve(const QString &name) const
{
    if (name.isEmpty() || !mServices.document)
        return name;
    const QString native = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (QDir::isAbsolutePath(native))
        return QDir::cleanPath(native);
    return QDir::cleanPath(QDir(mServices.document->Model().Path()).filePath(native));
}

void classLinker::message(MessageIcon icon, const QString &text)
{
    // Without a UI the text goes only to the log.
    if (mServices.ui)
        mServices.ui->showMessage(icon, mServices.title, text);
    else
        XeUtility::Log(QStringLiteral("classLinker.ExecuteLink: ") + text);
}

QString classLinker::ProgramQuestion(const QString &file)
{
    return QStringLiteral("Il documento vuole aprire il file '%1'.\n"
                          "Consentire l'avvio? La risposta vale fino alla chiusura del documento.").arg(file);
}

bool classLinker::allowed(const QString &file)
{
    // The author runs his own document; a reader is asked once per file.
    if (!readerMode())
        return true;
    // Keyed by the cleaned path, so two spellings of one file share a single answer; both yes and
    // no are remembered.
    const QString key = QDir::cleanPath(file);
    const auto known = mPermissions.constFind(key);
    if (known != mPermissions.constEnd())
        return *known;
    // Without a UI, or on any answer but Yes (No is the default), the file is refused, and the
    // refusal is remembered too.
    const bool yes = mServices.ui
        && mServices.ui->ask(MessageIcon::Question, mServices.title, ProgramQuestion(QDir::toNativeSeparators(key)),
                             MessageButtons::YesNo, Answer::No) == Answer::Yes;
    mPermissions.insert(key, yes);
    return yes;
}

bool classLinker::saveQuestions()
{
    // With no stage there is nothing to save. The document question is asked only after the
    // windows question has been accepted.
    return !mServices.stage || (mServices.stage->AskSaveWindows() && mServices.stage->AskSaveDocument());
}

void classLinker::ExecuteLink()
{
    ++mNesting;
    // Each call counts itself, so that links which start further runs cannot nest past
    // kMaxNesting; the extra run is logged and skipped.
    if (mNesting > kMaxNesting) {
        XeUtility::Log(QStringLiteral("classLinker.ExecuteLink: più di %1 esecuzioni annidate, collegamento ignorato")
                           .arg(kMaxNesting));
        mLinkInAction = false;
        --mNesting;
        return;
    }
    // Restored at the end, so a nested run does not clear the flag of the run around it.
    const bool wasInAction = mLinkInAction;
    mLinkInAction = true;
    if (mLinks.isEmpty() || !mServices.navigator || !mServices.document) {
        XeUtility::Log(mLinks.isEmpty() ? QStringLiteral("classLinker.ExecuteLink: insieme di collegamenti vuoto")
                                        : QStringLiteral("classLinker.ExecuteLink: navigatore non disponibile"));
    } else {
        // A copy: an action may replace the current set (correction button).
        XeLinkSet running = mLinks;
        // The id of the last Text window a ShowWindow link of this run showed; AnchorText prefers
        // it.
        int textWindow = 0;
        for (int i = 1; i <= running.Count(); ++i) {
            XeLink &link = running.Item(i);
            const XeLink before = link;
            const Step step = perform(link, textWindow);
            // The rewritten link is stored only while mLinks still holds the unchanged link at
            // that index, so a set replaced during the action is never overwritten. Step::Stop
            // ends the set after the write-back.
            if (!(link == before) && mLinks.Count() >= i && mLinks.Item(i) == before) {
                // Rewritten (new node, new window): the owner keeps the new form.
                mLinks.Item(i) = link;
                mModified = true;
            }
            if (step == Step::Stop)
                break;
        }
    }
    mLinkInAction = wasInAction;
    --mNesting;
}

void classLinker::RunStartLinks(bool capturing)
{
    // Nothing runs while capturing.
    if (capturing || !mServices.navigator || !mServices.document)
        return;
    const XeNode *node = mServices.document->Model().Nodes(mServices.navigator->CurrNode());
    if (!node || node->Prop.StartLink.isEmpty())
        return;
    const bool reader = readerMode();
    const bool replaying = mServices.navigator->AutoRouter().Playing();
    static const QList<int> kNotWhileReplaying{0, 1, 2, 3, 5, 9, 11, 17, 23, 24, 25, 27};
    XeLinkSet set;
    QList<int> from;
    for (int i = 1; i <= node->Prop.StartLink.Count(); ++i) {
        const XeLink &link = node->Prop.StartLink.Item(i);
        // In author mode only ActShowWindow links run. In reader mode every link runs, except that
        // actions listed in kNotWhileReplaying are skipped while the auto-router is playing.
        if (reader ? !(replaying && kNotWhileReplaying.contains(link.Action)) : link.Action == ActShowWindow) {
            set.Add(link);
            // from keeps each chosen link's 1-based position in the node's whole StartLink set, so
            // that PutBack can return rewritten links to their places.
            from << i;
        }
    }
    if (set.isEmpty())
        return;
    // Taken before the run, since the run may jump to another node.
    const int number = mServices.navigator->CurrNode();
    // A window inserted or a node made by a start link is made once: the
    // node keeps the rewritten links (the run may have left the node).
    const std::optional<XeLinkSet> rewritten = runNested(set);
    if (!rewritten || !mServices.host)
        return;
    // The node is read again after the run, and the rewritten links are merged into its full start
    // set before being stored.
    if (const XeNode *owner = mServices.document->Model().Nodes(number)) {
        XeLinkSet whole = owner->Prop.StartLink;
        LinkRewrite::PutBack(whole, from, *rewritten);
        mServices.host->StoreStartLinks(number, whole);
    }
}

std::optional<XeLinkSet> classLinker::runNested(const XeLinkSet &set)
{
    // Start links run in the middle of the jump a set made, a correction
    // button's verification in the middle of the button's set: that set is
    // the current one again afterwards, so that what it rewrote still
    // reaches its owner.
    const XeLinkSet outer = mLinks;
    const bool outerHas = mHasLinks;
    const bool outerModified = mModified;
    SetLinks(set);
    ExecuteLink();
    std::optional<XeLinkSet> rewritten;
    // Only a modified run returns its set; otherwise the result is empty and the caller stores
    // nothing.
    if (mModified)
        rewritten = mLinks;
    mLinks = outer;
    mHasLinks = outerHas;
    mModified = outerModified;
    return rewritten;
}

classLinker::Step classLinker::laterTool(const XeLink &link, const QString &name, const QString &authoringText)
{
    XeUtility::Log(QStringLiteral("classLinker.ExecuteLink: %1 (azione %2) non ancora disponibile").arg(name).arg(link.Action));
    // Author mode shows authoringText when there is one; the set always continues.
    if (!readerMode() && !authoringText.isEmpty())
        info(authoringText);
    return Step::Next;
}

classLinker::Step classLinker::viewerAction(const std::function<void(LinkViewerActions &)> &action)
{
    // Without a stage the page has no windows: the actions say so.
    static INavigatorStage noStage;
    // No current node: the action is skipped. Otherwise a LinkViewerActions is built for this call
    // around the current node, with refusals going through message().
    const XeNode *node = mServices.document->Model().Nodes(mServices.navigator->CurrNode());
    if (!node)
        return Step::Next;
    LinkViewerActions actions(mServices.stage ? *mServices.stage : noStage, *node,
                              [this](MessageIcon icon, const QString &text) { message(icon, text); });
    action(actions);
    return Step::Next;
}

classLinker::Step classLinker::toolLink(const XeLink &link, const QString &name, const QString &authoringText)
{
    const bool reader = readerMode();
    // In author mode with a text, only the text is shown; otherwise the tools run the link, and a
    // refusal from them is logged as not yet available.
    if (!reader && !authoringText.isEmpty()) {
        info(authoringText);
        return Step::Next;
    }
    if (tools().RunToolLink(link, reader))
        return Step::Next;
    return laterTool(link, name, {});
}

classLinker::Step classLinker::question(const XeLink &link)
{
    const LinkData data(link);
    const bool reader = readerMode();
    // In reader mode the answers must be registered first; if that fails, the rest of the set does
    // not run.
    if (reader && !tools().RegisterAnswers(mServices.navigator->CurrNode()))
        return Step::Stop;
    const QString mode = data.text(LinkField::Question::Mode);
    Step step = Step::Next;
    if (mode == QLatin1String("3")) {
        // Only a confirmed, successful save reopens the document.
        if (!mServices.stage || !mServices.stage->AskSaveDocument())
            return Step::Stop;
        mServices.stage->OpenDoc(mServices.document->Model().FullPath(), data.number(LinkField::Question::Node, 1), true);
    } else {
        static const QStringList kTexts{
            QStringLiteral("In modalità Lettore avvia la stampa del resoconto del questionario."),
            QStringLiteral("In modalità Lettore visualizza il resoconto del questionario."),
            QStringLiteral("In modalità Lettore salva il resoconto del questionario.")};
        // Modes "0" to "2" pick the author text by index, so "1" gives the second text; any other
        // mode gives an empty text, and the tools run even in author mode.
        step = toolLink(link, QStringLiteral("questionario"), kTexts.value(mode.toInt()));
    }
    tools().StartAnswerTime();
    return step;
}

classLinker::Step classLinker::verify(const XeLink &link)
{
    const int node = mServices.navigator->CurrNode();
    const bool reader = readerMode();
    if (reader && !tools().RegisterAnswers(node))
        return Step::Stop;
    const std::optional<XeLinkSet> result = tools().VerifyLinks(mLinks, reader, link.Data, node);
    // No result means the tools cannot verify; an empty result means there is nothing to run. Both
    // stop the set.
    if (!result) {
        laterTool(link, QStringLiteral("pulsante di correzione"), {});
        return Step::Stop;
    }
    if (result->isEmpty())
        return Step::Stop;
    tools().StartAnswerTime();
    const XeDocument &model = mServices.document->Model();
    // The pointer is moved to the page centre in twips, capped at 32767 to fit qint16, so notes
    // and volume windows opened by the result appear there.
    mMouseX = qint16(qMin(XeTwips::FromPixels(model.Prefs.Width) / 2, 32767));
    mMouseY = qint16(qMin(XeTwips::FromPixels(model.Prefs.Height) / 2, 32767));
    runNested(*result);
    // Stop in every case: links after the correction button run only through the result set.
    return Step::Stop;
}

classLinker::Step classLinker::speak(const XeLink &link)
{
    const LinkData data(link);
    INavigatorStage *stage = mServices.stage;
    // Pitch and rate default to 5; if speech cannot be opened, nothing is said.
    if (!stage || !stage->OpenSpeech(data.number(LinkField::Speak::Pitch, 5), data.number(LinkField::Speak::Rate, 5)))
        return Step::Next;
    if (readerMode() && mServices.sound)
        mServices.sound->PauseSoundTrack(true);
    // Source "1" speaks a resolved file; any other value speaks the background fields.
    if (data.text(LinkField::Speak::Source) == QLatin1String("1"))
        stage->SpeakFile(resolve(data.text(LinkField::Speak::File)));
    else
        stage->SpeakBackgroundFields();
    return Step::Next;
}

classLinker::Step classLinker::recordSound(const XeLink &link)
{
    QString refusal;
    // The link's data is the recording's name; CheckName and the folder creation can refuse it.
    const std::optional<QString> file = RecSoundFiles::FileFor(mServices.installFolder, link.Data, refusal);
    if (!file) {
        message(MessageIcon::Warning, refusal);
        return Step::Next;
    }
    if (mServices.stage)
        mServices.stage->ShowRecording(*file);
    return Step::Next;
}

classLinker::Step classLinker::perform(XeLink &link, int &textWindow)
{
    const LinkData data(link);
    classNavigator &navigator = *mServices.navigator;
    const bool reader = readerMode();
    switch (link.Action) {
    case ActNewNode: {
        if (!mServices.host)
            return laterTool(link, QStringLiteral("ActNewNode"), {});
        // ResolveNewNode may rewrite the link, and ExecuteLink then keeps the new form; a node
        // number below 1 jumps nowhere.
        const int node = LinkRewrite::ResolveNewNode(link, *mServices.host);
        if (node < 1)
            return Step::Next;
        int target = node;
        navigator.JumpToNode(target, true, false);
        return Step::Next;
    }
    case ActJumpToNode: {
        int node = data.number(LinkField::JumpToNode::Node);
        // -1 goes back to the previous node and -2 to the previous section; any other value is a
        // node number.
        if (node == -1)
            navigator.BackToPrevNode();
        else if (node == -2)
            navigator.BackToPrevSection();
        else
            navigator.JumpToNode(node, true, false);
        return Step::Next;
    }
    case ActOpenDmt: {
        // If a save question is declined, the rest of the set stops and no document opens.
        if (!saveQuestions())
            return Step::Stop;
        const QString path = resolve(data.text(LinkField::OpenDmt::Document));
        if (mServices.stage)
            mServices.stage->OpenDoc(path, data.number(LinkField::OpenDmt::Node, 1), true);
        return Step::Next;
    }
    case ActPlayPath: {
        if (!reader) {
            info(QStringLiteral("In modalità Lettore verrà avviato il percorso di registrazione memmorizzato nel file '")
                 + QDir::toNativeSeparators(mServices.document->Model().Path()) + QLatin1Char('\\') + link.Data
                 + QStringLiteral("'."));
            return Step::Next;
        }
        // In reader mode nothing is loaded unless the save questions are accepted first.
        if (!saveQuestions())
            return Step::Stop;
        XeAutoRouter &router = navigator.AutoRouter();
        router.SetDocFolder(mServices.document->Model().Path());
        if (!router.LoadPath(resolve(link.Data)))
            return Step::Next;
        // A negative PlayNext lets the set continue; otherwise the path is playing and the
        // remaining links are dropped.
        return router.PlayNext() < 0 ? Step::Next : Step::Stop;
    }
    case ActQuitProgram:
        if (reader) {
            if (mServices.stage)
                mServices.stage->EndOfDocument();
        } else {
            info(QStringLiteral("In modalità Lettore verrà chiuso ") + mServices.title + QLatin1Char('.'));
        }
        return Step::Next;
    case ActShowWindow:
        return showWindow(link, textWindow);
    case ActTextNote: {
        QFile file(resolve(data.text(LinkField::TextNote::File)));
        QString text;
        // The file is read as UTF-8; a missing file gives empty text, and an empty or blank text
        // shows nothing.
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
        if (text.trimmed().isEmpty())
            return Step::Next;
        // A Display value other than "0" shows the text in a message box; "0" shows a note at the
        // stored pointer position, in the part for the current country.
        if (data.text(LinkField::TextNote::Display) != QLatin1String("0")) {
            if (mServices.ui)
                mServices.ui->showMessage(MessageIcon::Information, QStringLiteral("Informazione"), text);
            return Step::Next;
        }
        const int country = mServices.language ? mServices.language->Country() : 0;
        return viewerAction([&](LinkViewerActions &a) { a.TextNote(data, text, QPoint(mMouseX, mMouseY), country); });
    }
    case ActMemNode:
        if (XeNode *node = mServices.document->Model().Nodes(navigator.CurrNode()))
            node->Memorized = true;
        return Step::Next;
    case ActShellFile:
        return shellFile(link);
    case ActDelay:
        return delay(link);
    case ActLinkURL:
        // Browser "1" opens the address in the node's Internet window; otherwise it goes to the
        // outside handler. Both ways pass through SafeAddress.
        if (data.text(LinkField::LinkURL::Browser) == QLatin1String("1"))
            return viewerAction([&](LinkViewerActions &a) {
                a.OpenInInternetWindow(data.text(LinkField::LinkURL::Address), QStringLiteral("Impossibile avviare il browser Internet."));
            });
        return openAddress(data.text(LinkField::LinkURL::Address), QStringLiteral("Impossibile avviare il browser Internet."));
    case ActSendEMail: {
        // Only the subject is percent-encoded, so "a b" becomes "a%20b"; the address goes in as
        // stored.
        const QString subject = QString::fromLatin1(QUrl::toPercentEncoding(data.text(LinkField::SendEMail::Subject)));
        return openAddress(QStringLiteral("mailto:") + data.text(LinkField::SendEMail::Address) + QStringLiteral("?Subject=") + subject,
                           QStringLiteral("Impossibile avviare il programma per scrivere messaggi di posta elettronica."));
    }
    case ActPlaySound:
        return playSound(link);
    case ActSetVolume:
        // Data "1" in author mode only explains itself; every other case opens the volume window
        // at the pointer position.
        if (link.Data == QLatin1String("1") && !reader) {
            info(QStringLiteral("In modalità Lettore visualizza la finestra per la regolazione del suono wave riprodotto "
                                "tramite il collegamento con suono."));
        } else if (mServices.sound) {
            // "0" and "1" alike: the reader's own slider, never an outside program.
            mServices.sound->ShowVolume(mMouseX, mMouseY);
        }
        return Step::Next;
    case ActSwitchSound:
        if (!reader) {
            info(QStringLiteral("In Lettore attiva o disattiva i suoni relativi al nodo o alla colonna sonora."));
        } else if (IXeSound *s = mServices.sound) {
            // Each flag toggles its own setting, independently of the others.
            if (data.flag(LinkField::SwitchSound::NodeEntry)) s->SetNodeSoundsOn(!s->NodeSoundsOn());
            if (data.flag(LinkField::SwitchSound::Slide)) s->SetSlideSoundsOn(!s->SlideSoundsOn());
            if (data.flag(LinkField::SwitchSound::SoundTrack)) s->SetSoundTrackOn(!s->SoundTrackOn());
            if (data.flag(LinkField::SwitchSound::ButtonClick)) s->SetButtonSoundsOn(!s->ButtonSoundsOn());
        }
        return Step::Next;
    case ActQuestion:
        return question(link);
    case ActLanguage:
        // The stored language is counted from 0 and SetCountry from 1; the tools are told only
        // when the change succeeds.
        if (mServices.language && mServices.language->SetCountry(data.number(LinkField::Language::Language) + 1))
            tools().LanguageChanged(mServices.language->Country());
        return Step::Next;
    case ActFindNode: return toolLink(link, QStringLiteral("ricerca dei nodi"));
    case ActPrint: return toolLink(link, QStringLiteral("stampa"));
    case ActZoomImage: return viewerAction([&](LinkViewerActions &a) { a.ZoomImage(data); });
    case ActMoveImage: return viewerAction([&](LinkViewerActions &a) { a.MoveImage(data); });
    case ActPlayVideo: return viewerAction([&](LinkViewerActions &a) { a.PlayVideo(data); });
    case ActAnchorText: return viewerAction([&](LinkViewerActions &a) { a.AnchorText(data, textWindow); });
    case ActSearchText: return toolLink(link, QStringLiteral("ricerca nel testo"));
    case ActWebCommand:
        return viewerAction([&](LinkViewerActions &a) {
            if (!a.WebCommand(data))
                QApplication::beep();
        });
    case ActRecSound: return recordSound(link);
    case ActSpeak: return speak(link);
    case ActListProduct: return toolLink(link, QStringLiteral("ordine dei prodotti"));
    case ActListOrder: return toolLink(link, QStringLiteral("visualizzazione dell'ordine"));
    case ActListPrint: return toolLink(link, QStringLiteral("stampa dell'ordine"));
    case ActChkVarStore: return laterTool(link, QStringLiteral("ricalcolo delle variabili"), {});
    // Conditions do nothing when run, and the set continues.
    case ActChkQuestion:
    case ActChkUserData:
    case ActEmptyCondition:
        return Step::Next;
    case ActVerifyButton:
        return verify(link);
    default:
        XeUtility::Log(QStringLiteral("classLinker.ExecuteLink: azione sconosciuta"));
        return Step::Next;
    }
}

classLinker::Step classLinker::showWindow(XeLink &link, int &textWindow)
{
    const bool reader = readerMode();
    LinkData data(link);
    int id = data.number(LinkField::ShowWindow::WindowId);
    // An empty WindowId means the window must first be inserted. ResolveShowWindow rewrites the
    // link, and data is reread so later fields come from the new form. An unknown window kind
    // stops the set.
    if (data.text(LinkField::ShowWindow::WindowId).isEmpty()) {
        if (!mServices.host)
            return laterTool(link, QStringLiteral("inserimento della finestra"), {});
        const LinkRewrite::WindowTarget target = LinkRewrite::ResolveShowWindow(link, *mServices.host);
        if (target.outcome == LinkRewrite::WindowTarget::UnknownKind)
            return Step::Stop;
        id = target.windowId;
        data = LinkData(link);
    }
    const QString windowSound = data.text(LinkField::ShowWindow::SoundFile);
    // The window's sound starts in reader mode even when the window then turns out to be missing.
    if (!windowSound.isEmpty() && reader && mServices.sound)
        mServices.sound->PlayChannel(XeSoundChannel::WindowSound, resolve(windowSound));
    INavigatorStage *stage = mServices.stage;
    if (!stage || id == 0 || !stage->HasWindow(id)) {
        QApplication::beep();
        return Step::Next;
    }
    // A Text window is remembered for AnchorText links later in the same run.
    if (data.number(LinkField::ShowWindow::Kind) == int(LinkWindowKind::Text))
        textWindow = id;
    const QString hideMode = data.text(LinkField::ShowWindow::HideMode);
    // The author always toggles; the reader toggles only with hide mode "3".
    const bool toggles = !reader || hideMode == QLatin1String("3");
    if (toggles && stage->WindowVisible(id)) {
        // A second click on the same link hides what the first showed.
        if (!reader && !stage->AskSaveWindows())
            return Step::Stop;
        stage->HideWindow(id);
        if (reader && mServices.sound)
            mServices.sound->StopSound(XeSoundChannel::WindowSound);
        return Step::Next;
    }
    stage->ShowWindow(id);
    // Non-toggling reader windows are kept most recent first, each only once, for
    // HideLastLinkWindow.
    if (reader && !toggles) {
        mLinkWindows.removeAll(id);
        mLinkWindows.prepend(id);
    }
    if (reader && hideMode == QLatin1String("1")) {
        const int node = mServices.navigator->CurrNode();
        // Hide mode "1" waits HideSeconds. Leaving reader mode during the wait stops the set; a
        // node change keeps the window shown but still stops the sound.
        if (!wait(data.number(LinkField::ShowWindow::HideSeconds) * 1000, [this] { return readerMode(); }))
            return Step::Stop;
        if (mServices.navigator->CurrNode() == node) {
            stage->HideWindow(id);
            mLinkWindows.removeAll(id);
        }
        if (mServices.sound)
            mServices.sound->StopSound(XeSoundChannel::WindowSound);
    }
    return Step::Next;
}

void classLinker::HideLastLinkWindow()
{
    if (mLinkWindows.isEmpty())
        return;
    // Hides the most recently shown link window and forgets it; repeated calls go back through
    // older windows.
    const int id = mLinkWindows.takeFirst();
    if (mServices.stage)
        mServices.stage->HideWindow(id);
    if (readerMode() && mServices.sound)
        mServices.sound->StopSound(XeSoundChannel::WindowSound);
}

classLinker::Step classLinker::shellFile(const XeLink &link)
{
    const LinkData data(link);
    const QString mode = data.text(LinkField::ShellFile::Mode);
    UiServices *ui = mServices.ui;
    // Mode "2" opens a folder, "1" opens a file with its associated program, and any other mode
    // runs the file as a program with arguments.
    if (mode == QLatin1String("2")) {
        const QString folder = resolve(data.text(LinkField::ShellFile::Folder));
        if (!QFileInfo(folder).isDir()) {
            message(MessageIcon::Warning, QDir::toNativeSeparators(folder) + QStringLiteral("\n\nPercorso non trovato."));
            return Step::Next;
        }
        if (allowed(folder) && ui)
            ui->openUrl(QUrl::fromLocalFile(folder));
        return Step::Next;
    }
    const QString file = resolve(data.text(LinkField::ShellFile::Program));
    if (!QFileInfo::exists(file)) {
        message(MessageIcon::Warning, QDir::toNativeSeparators(file) + QStringLiteral("\n\nFile non trovato."));
        return Step::Next;
    }
    // Permission is asked only after the file is known to exist, so a missing file gives no
    // question.
    if (!allowed(file) || !ui)
        return Step::Next;
    if (mode == QLatin1String("1")) {
        if (!ui->openUrl(QUrl::fromLocalFile(file)))
            message(MessageIcon::Warning,
                    QStringLiteral("Non è possibile trovare nessun programma associato all'estensione '%1'.")
                        .arg(QFileInfo(file).suffix().toUpper()));
        return Step::Next;
    }
    // The stored arguments are split first, then each one gets the values of
    // the variables: a value can never add, split or quote an argument.
    QStringList arguments = QProcess::splitCommand(data.text(LinkField::ShellFile::CommandLine).trimmed());
    const XeDocument &model = mServices.document->Model();
    for (const QString &entry : model.Variables) {
        // Each variable's first token is its name; every "[name]" in an argument is replaced, so
        // "[x].txt" with x worth "ab" gives "ab.txt".
        const QString name = XeUtility::GetToken(entry, 1);
        if (name.isEmpty())
            continue;
        const QString value = model.VariableValue(name);
        for (QString &argument : arguments)
            argument.replace(QLatin1Char('[') + name + QLatin1Char(']'), value);
    }
    if (!ui->startProgram(file, arguments, QDir::currentPath()))
        message(MessageIcon::Warning, QDir::toNativeSeparators(file)
                    + QStringLiteral("\n\nErrore nel caricamento del file.\nErrore 0 (impossibile avviare il programma)."));
    return Step::Next;
}

classLinker::Step classLinker::openAddress(const QString &address, const QString &failure)
{
    const QUrl url = LinkViewerActions::SafeAddress(address);
    // A refused address, a missing UI and a failed open all give the same failure text.
    if (url.isEmpty() || !mServices.ui || !mServices.ui->openUrl(url))
        message(MessageIcon::Warning, failure);
    return Step::Next;
}

classLinker::Step classLinker::delay(const XeLink &link)
{
    const LinkData data(link);
    const bool reader = readerMode();
    const int seconds = data.number(LinkField::Delay::Seconds);
    INavigatorStage *stage = mServices.stage;
    // Mode "1" waits for a click in reader mode; the author only gets the explanation.
    if (data.text(LinkField::Delay::Mode) == QLatin1String("1")) {
        if (!reader) {
            info(QStringLiteral("In modalità Lettore attende la pressione del tasto del mouse."));
            return Step::Next;
        }
        // Reader mode left meanwhile: the rest of the set is not for the author.
        return stage && stage->WaitForClick() ? Step::Next : Step::Stop;
    }
    if (reader && data.flag(LinkField::Delay::MouseEnabled)) {
        const int node = mServices.navigator->CurrNode();
        const int style = data.number(LinkField::Delay::TimerStyle);
        // Cleared while waiting and set again afterwards. The set continues only if the wait ended
        // in reader mode and on the same node.
        mLinkInAction = false;
        if (style != 0 && stage)
            stage->ShowDelayTimer(seconds, style);
        const bool finished = wait(seconds * 1000, [this] { return readerMode(); });
        if (style != 0 && stage)
            stage->CloseDelayTimer();
        mLinkInAction = true;
        return finished && mServices.navigator->CurrNode() == node ? Step::Next : Step::Stop;
    }
    // A plain wait that cannot be cut short; this path is also taken in author mode, whatever the
    // MouseEnabled flag says.
    wait(seconds * 1000, [] { return true; });
    return Step::Next;
}

classLinker::Step classLinker::playSound(const XeLink &link)
{
    const LinkData data(link);
    const bool reader = readerMode();
    IXeSound *s = mServices.sound;
    const QString source = data.text(LinkField::PlaySound::Source);
    // Source "1" plays a CD track, "2" a recording named in the recordings folder, and any other
    // value a resolved file.
    if (source == QLatin1String("1")) {
        if (mServices.stage)
            mServices.stage->PlayCdTrack(data.number(LinkField::PlaySound::Track));
        return Step::Next;
    }
    QString file;
    if (source == QLatin1String("2")) {
        // A recording is named, never a path: the name stays in its folder.
        const QString name = data.text(LinkField::PlaySound::Recording);
        const QString refusal = RecSoundFiles::CheckName(name);
        if (!refusal.isEmpty()) {
            message(MessageIcon::Warning, refusal);
            return Step::Next;
        }
        file = QDir(RecSoundFiles::Folder(mServices.installFolder)).filePath(name);
        if (!QFileInfo::exists(file)) {
            message(MessageIcon::Warning, QStringLiteral("Il suono '") + QDir::toNativeSeparators(file)
                        + QStringLiteral("' non esiste.\nPer registrarlo è necessario utilizzare il comando 'Registra suono'."));
            return Step::Next;
        }
    } else {
        file = resolve(data.text(LinkField::PlaySound::File));
    }
    if (!s)
        return laterTool(link, QStringLiteral("suono"), {});
    // The author always hears the sound. In reader mode a forced file sound pauses the soundtrack
    // and plays, but a recording is never forced.
    if (!reader || (source != QLatin1String("2") && data.flag(LinkField::PlaySound::ForceHearing))) {
        if (reader)
            s->PauseSoundTrack(true);
        s->PlayChannel(XeSoundChannel::LinkSound, file);
        return Step::Next;
    }
    // Otherwise the link toggles: the same sound, while it is still playing, is stopped. A
    // recording always counts as the same, and only file sounds are remembered in mLastSound.
    const bool same = source == QLatin1String("2") || !sound(file, mLastSound).isEmpty();
    if (same && s->IsPlayingChannel(XeSoundChannel::LinkSound, file)) {
        s->StopSound(XeSoundChannel::LinkSound);
    } else {
        s->PlayChannel(XeSoundChannel::LinkSound, file);
        if (source != QLatin1String("2"))
            mLastSound = file;
    }
    return Step::Next;
}
