/*
 * Opens the selected text in the Scribewell program and the node's background slide in Vedrova.
 * Each program is described by a Sibling record kept in a function-local static. Every call first
 * checks that the program file is present. It then tries the running copy through the message
 * client, and starts a new process only when there is no answer. For slides, a background that is
 * a plain picture can first be turned into a one-object ".ply" slide, and the window is then
 * pointed at that slide. All failures are reported to the author through the UI services and end
 * in false or an empty path.
 */
#include "NwSiblingEditors.h"

#include "NwContext.h"
#include "XeNode.h"
#include "XePaths.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "ipc/XeMessageClient.h"
#include "slides/XeBackgroundObject.h"
#include "slides/XeSlideDoc.h"
#include "ui/UiServices.h"

#include <QFileInfo>

const NwSiblingEditors::Sibling &NwSiblingEditors::scribewell()
{
    // Built once, on the first call, and returned by reference, so callers may keep the reference.
    // Each open command ends in a space so that the path can be appended directly.
    static const Sibling s{QStringLiteral("scribewell"), QStringLiteral("Arvendo Scribewell"),
                           QStringLiteral("Arvendo Scribewell"), QStringLiteral("ArvendoScribewell"),
                           QStringLiteral("ScribewellOpenFile ")};
    return s;
}

const NwSiblingEditors::Sibling &NwSiblingEditors::vedrova()
{
    static const Sibling s{QStringLiteral("vedrova"), QStringLiteral("Arvendo Vedrova"), QStringLiteral("Arvendo Vedrova"),
                           QStringLiteral("ArvendoVedrova"), QStringLiteral("VedrovaOpenFile ")};
    return s;
}

// The program folder can be changed later with setProgramFolder. The answer timeout starts at its
// in-class default of 3000 ms.
NwSiblingEditors::NwSiblingEditors(NwContext &context) : mCtx(context), mProgramFolder(XePaths::programFolder()) {}

bool NwSiblingEditors::programPresent(const Sibling &sibling)
{
    // The program must exist as a regular file that can be executed. If not, the warning names the
    // folder that was searched.
    const QFileInfo program(mProgramFolder + QLatin1Char('/') + sibling.program);
    if (program.isFile() && program.isExecutable())
        return true;
    mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                        QStringLiteral("Non è possibile individuare %1. Controllare che sia presente nella cartella di "
                                       "Arvendo (%2).")
                            .arg(sibling.title, mProgramFolder));
    return false;
}

bool NwSiblingEditors::startProgram(const Sibling &sibling, const QStringList &arguments)
{
    const QString program = mProgramFolder + QLatin1Char('/') + sibling.program;
    // If the launch fails, the message shows the full path that was tried.
    if (mCtx.ui.startProgram(program, arguments, QString()))
        return true;
    mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                        program + QStringLiteral("\n\nErrore nel caricamento del file.\nErrore 0 (impossibile avviare il programma)."));
    return false;
}

bool NwSiblingEditors::startPlain(const Sibling &sibling)
{
    return startProgram(sibling, {});
}

bool NwSiblingEditors::hand(const Sibling &sibling, const QString &path)
{
    // The path is appended to the open command, for example "ScribewellOpenFile " followed by the
    // path. The client waits up to mTimeoutMs for an answer.
    const auto result = XeMessageClient::send(sibling.application, sibling.topic, sibling.openCommand + path, mTimeoutMs);
    if (result == XeMessageClient::Result::Accepted)
        return true;
    // A running copy that refuses does not cause a second copy to be started.
    if (result == XeMessageClient::Result::Refused) {
        // Busy with a dialog of its own: said, so the click is not lost in silence.
        XeUtility::Log(QStringLiteral("Global.CallEditor: %1 ha rifiutato il file (%2)").arg(sibling.title, path));
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                            QStringLiteral("%1 è occupato e non può aprire il file. Chiudere la finestra aperta in %1 "
                                           "e riprovare.")
                                .arg(sibling.title));
        return false;
    }
    // Any result other than Accepted or Refused counts as no answer. The program is then started
    // with the switch and the path as separate arguments, so a path with spaces needs no quoting.
    return startProgram(sibling, {QStringLiteral("/NodeweaveCall"), path});
}

bool NwSiblingEditors::CallTextEditor(const XeWindow *selected)
{
    const Sibling &sibling = scribewell();
    // The program is checked before anything else, so the author is never asked about a program
    // that cannot start.
    if (!programPresent(sibling))
        return false;
    if (!selected || selected->WinType != XeWindow::Text) {
        // With no text window selected, the author can still open the editor empty. Yes is the
        // default answer.
        if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                        QStringLiteral("Nessuna finestra testo selezionata. Vuoi aprire Arvendo Scribewell?"),
                        MessageButtons::YesNo, Answer::Yes)
            != Answer::Yes)
            return false;
        return startPlain(sibling);
    }
    return hand(sibling, selected->FileName);
}

bool NwSiblingEditors::CallSlideEditor()
{
    const Sibling &sibling = vedrova();
    if (!programPresent(sibling))
        return false;
    const int current = mCtx.navigator.CurrNode();
    const XeNode *node = mCtx.document.Model().Nodes(current);
    // Window 1 of the current node is taken as the background. A missing node or a node with no
    // windows is handled like a node without a background.
    const XeWindow *background = node && node->WinCount() >= 1 ? node->Win(1) : nullptr;
    if (!background || background->WinType != XeWindow::Background) {
        if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                        QStringLiteral("Nessuna finestra sfondo presente nel nodo. Vuoi aprire Arvendo Vedrova?"),
                        MessageButtons::YesNo, Answer::Yes)
            != Answer::Yes)
            return false;
        return startPlain(sibling);
    }
    QString slide = background->FileName;
    // The extension is compared without regard to case, so "PLY" is also handed over directly. Any
    // other extension, such as "jpg", goes through slideFromPicture first.
    if (XeUtility::GetExtension(slide).compare(QLatin1String("ply"), Qt::CaseInsensitive) != 0) {
        slide = slideFromPicture(current, *background);
        if (slide.isEmpty())
            return false;
    }
    return hand(sibling, slide);
}

QString NwSiblingEditors::slideFromPicture(int node, const XeWindow &background)
{
    // The slide takes the picture's name with the ".ply" extension; for example, "sfondo.jpg"
    // becomes "sfondo.ply".
    const QString slidePath = XeUtility::ChangeExtension(background.FileName, QStringLiteral("ply"));
    if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                    QStringLiteral("Nella finestra Sfondo è presente un'immagine.\nVuoi procedere alla creazione "
                                   "automatica della diapositiva '%1'?")
                        .arg(slidePath),
                    MessageButtons::YesNo, Answer::Yes)
        != Answer::Yes)
        return {};
    // Replacing an existing slide needs a second Yes, and for this question No is the default
    // answer.
    if (XeUtility::FileExists(slidePath)
        && mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                       slidePath + QStringLiteral("\nFile già esistente.\n\nSostituire il file?"), MessageButtons::YesNo,
                       Answer::No)
            != Answer::Yes)
        return {};
    // The new slide has only a background object, which takes the picture file, the size and the
    // effect from the window.
    XeSlideDoc slide;
    XeBackgroundObject *object = slide.Background();
    object->FileName = background.FileName;
    object->Width = background.Width;
    object->Height = background.Height;
    object->FxEffect = background.FxEffect;
    slide.SetFileName(slidePath);
    if (!slide.Save()) {
        mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(), slide.ErrorText());
        return {};
    }
    // The window is pointed at the saved slide, so the next call hands over the ".ply" directly
    // without asking again.
    mCtx.document.EditWindow({node, background.Id}, [&slidePath](XeWindow &window) {
        window.FileName = slidePath;
        return true;
    });
    return slidePath;
}
