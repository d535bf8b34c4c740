/*
 * Moves the authoring page into a full-screen reader window and back, and handles what the reader
 * does there. StartReader asks to save changed windows, switches the page controller to reader
 * mode, clears visited flags, creates the player, hands it the builder's page container and starts
 * the soundtrack, the start links and the reader timer. StopReader undoes those steps: it stops
 * the media, gives the page back to the builder and shows the main window before it lets go of the
 * player. The reader timer's string tag decides what a tick does: end reader mode after the end
 * screen, play the next step of a replayed path, or count down. WaitForClick and the mouse
 * handlers share mWaitingClick.
 */
#include "NwReaderMode.h"

#include "NwContext.h"
#include "NwNodeDisplay.h"
#include "NwPageEditor.h"
#include "XeColor.h"
#include "XeDocumentController.h"
#include "XeSlide.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "frmBuilder.h"
#include "frmMain.h"
#include "frmPlayer.h"
#include "frmToolbar.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>

NwReaderMode::NwReaderMode(NwContext &context, frmMain &main, QObject *parent)
    : QObject(parent), mCtx(context), mMain(main)
{
}

NwReaderMode::~NwReaderMode()
{
    // StopReader clears mPlayer before it calls deleteLater, so this only deletes a player that
    // was still open when the object is destroyed. Because mPlayer is a QPointer, a player
    // destroyed elsewhere reads as null here.
    delete mPlayer;
}

frmPlayer *NwReaderMode::player() const
{
    return mPlayer;
}

bool NwReaderMode::Active() const
{
    // Needs both the context's mode and a live player, so the loop in WaitForClick ends once
    // StopReader has cleared mPlayer or the player has been destroyed.
    return mCtx.readerMode() && mPlayer;
}

NwNodeDisplay *NwReaderMode::display() const
{
    return mMain.display();
}

bool NwReaderMode::slidePlaying() const
{
    // Only a slide background with a running effect counts. Any other background reads as not
    // playing.
    const auto *slide = display() ? qobject_cast<const XeSlide *>(display()->Background()) : nullptr;
    return slide && slide->EffectRunning();
}

// --- entering ---------------------------------------------------------------------

bool NwReaderMode::StartReader()
{
    // Refuses to start a second time while a player exists. It also refuses when there is no
    // display or builder whose page could be moved.
    if (mPlayer || !display() || !mMain.builder())
        return false;
    // The author's changed windows first: a cancelled question keeps authoring mode.
    if (mMain.editor())
        mMain.editor()->ClearSelection();
    mCtx.pageController.clearSelection();
    // A cancelled save question returns before the mode changes. Authoring is then left as it was,
    // apart from the cleared selections.
    if (!mMain.saver().AskSaveTextWindows() || !mMain.saver().AskSaveOleWindows())
        return false;
    mCtx.pageController.setPositionMode(false);
    mCtx.pageController.setMode(NwPageController::Mode::Reader);

    const XeDocument &model = mCtx.document.Model();
    // Nodes are numbered from 1 to NodeCount, and each starts this reading unvisited.
    for (int i = 1; i <= model.NodeCount(); ++i)
        model.Nodes(i)->Visited = false;

    mMain.palette()->hide();
    // The node is hidden in the main window before the player takes its page container.
    display()->HideNode(false, false);

    mPlayer = new frmPlayer;
    connectPlayer();
    // Falls back to the primary screen when the main window has none. The player covers that
    // screen's available area.
    const QRect screen = (mMain.screen() ? mMain.screen() : QApplication::primaryScreen())->availableGeometry();
    mPlayer->setGeometry(screen);
    showDocument();
    // The navigator bar stays hidden in capture mode, even when the settings ask for it.
    mPlayer->ShowNavigator(!mCtx.captureMode && mCtx.settings.ShowNavigatorBar());

    // The reader window shows before the main window hides: never no window.
    mPlayer->showMaximized();
    mPlayer->activateWindow();
    mMain.hide();
    mCtx.pageController.showAllMenus(false);
    applyCursor();

    // The preview sound stops and the reader channel resets before any soundtrack starts. In
    // capture mode no soundtrack starts at all.
    mCtx.sound->StopPreviewSound();
    mCtx.sound->Reader().Reset();
    if (!mCtx.captureMode)
        startSounds();

    display()->ForgetScrollPositions();
    display()->ShowNode(true);
    // Arms the reader timer for the first node before the start links run.
    NodeEntered();
    mCtx.linker.RunStartLinks(mCtx.captureMode);
    mCtx.linker.ClearLinkWindows();
    return true;
}

void NwReaderMode::showDocument()
{
    const XeDocument &model = mCtx.document.Model();
    // The page container takes the document's background colour, the same colour the player gets.
    // returnPage sets it back to white.
    const QColor back = XeColor::fromStored(model.Prefs.BackColor);
    mPlayer->SetBackColor(back);
    QWidget *page = mMain.builder()->pageContainer();
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, back);
    page->setPalette(palette);
    mPlayer->TakePage(page, QSize(model.Prefs.Width, model.Prefs.Height));
    // Only a document from a remote source gets a title bar, showing the file name of its full
    // path.
    if (model.Source.Mode == XeDocSource::Remote)
        mPlayer->ShowTitleBar(QFileInfo(model.FullPath()).fileName());
    else
        mPlayer->HideTitleBar();
}

void NwReaderMode::DocumentOpened()
{
    // Does nothing outside reader mode. Otherwise it reapplies colour, page size and title bar,
    // and startSounds leaves a soundtrack alone when it is identical and still playing.
    if (!mPlayer || !mMain.builder())
        return;
    showDocument();
    if (!mCtx.captureMode)
        startSounds();
}

void NwReaderMode::connectPlayer()
{
    connect(mPlayer, &frmPlayer::escapePressed, this, &NwReaderMode::onEscape);
    connect(mPlayer, &frmPlayer::backspacePressed, this, &NwReaderMode::onBackspace);
    connect(mPlayer, &frmPlayer::mousePressed, this, &NwReaderMode::onMousePressed);
    connect(mPlayer, &frmPlayer::clicked, this, &NwReaderMode::onClicked);
    connect(mPlayer, &frmPlayer::toolButtonClicked, this, &NwReaderMode::onToolButton);
    connect(mPlayer, &frmPlayer::readerTimerTicked, this, &NwReaderMode::TimerTick);
    connect(mPlayer, &frmPlayer::minimiseRequested, mPlayer, &QWidget::showMinimized);
    // Reload jumps again to the current node, passing the same two false flags as the first-node
    // button.
    connect(mPlayer, &frmPlayer::reloadRequested, this, [this] {
        int node = mCtx.navigator.CurrNode();
        mCtx.navigator.JumpToNode(node, false, false);
    });
    // Closing the player goes through EndDocument, so the quit question and the end screen apply
    // rather than an immediate StopReader.
    connect(mPlayer, &frmPlayer::closeRequested, this, &NwReaderMode::EndDocument);
}

void NwReaderMode::applyCursor()
{
    const XeDocument &model = mCtx.document.Model();
    // An empty pointer setting keeps the player's default cursor. A missing file warns the author,
    // while an unreadable picture is only logged.
    if (model.Prefs.DocPointer.isEmpty())
        return;
    const QString file = model.Source.ResolveFile(model.Prefs.DocPointer);
    if (!QFileInfo(file).isFile()) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                            QDir::toNativeSeparators(file) + QStringLiteral("\n\nFile non trovato."));
        return;
    }
    const QPixmap picture(file);
    if (picture.isNull()) {
        XeUtility::Log(QStringLiteral("frmPlayer.MouseIcon: puntatore non leggibile (%1)").arg(file));
        return;
    }
    mPlayer->setCursor(QCursor(picture));
}

void NwReaderMode::startSounds()
{
    const XeDocument &model = mCtx.document.Model();
    QStringList files;
    for (const QString &file : model.Prefs.SoundTrack)
        files << (file.trimmed().isEmpty() ? file : model.Source.ResolveFile(file));
    const XeSoundTrack track(files, true);
    IXeSound &sound = mCtx.sound->Reader();
    // Another document keeps a soundtrack that is the same and plays.
    if (track.IsEmpty() || (track == sound.SoundTrack() && sound.SoundTrackPlaying()))
        return;
    // An empty track list has already returned, so the previous soundtrack keeps playing in that
    // case.
    sound.SetSoundTrack(track);
    sound.PlaySoundTrack();
}

// --- leaving ----------------------------------------------------------------------

void NwReaderMode::StopReader()
{
    // Without a player there is nothing to hand back. The mode and menus are restored only when
    // the context still reports reader mode.
    if (!mPlayer) {
        // Nothing was moved: only the mode and the menus to put back.
        if (mCtx.readerMode()) {
            mCtx.pageController.setMode(NwPageController::Mode::Work);
            mCtx.pageController.showAllMenus(true);
        }
        return;
    }
    mCtx.pageController.setMode(NwPageController::Mode::Work);
    mCtx.pageController.showAllMenus(true);
    mCtx.pageController.clearSelection();
    mCtx.linker.ClearLinkWindows();
    // Clearing the flag lets a running WaitForClick loop leave on its next pass.
    mWaitingClick = false;
    // A failure while stopping media is only logged, so the page is still handed back and the main
    // window shown.
    try {
        stopMedia();
    } catch (const std::exception &e) {
        XeUtility::Log(QStringLiteral("frmPlayer.StopReader: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    returnPage();
    // The main window shows before the reader window goes.
    mMain.show();
    mMain.activateWindow();
    mCtx.sound->Reader().StopSound(XeSoundChannel::SoundTrack);
    // mPlayer is cleared before hide, so anything Active() or the handlers check during the hide
    // already sees reader mode as ended. deleteLater defers deletion to the event loop, because
    // this can run from one of the player's own signals.
    frmPlayer *player = mPlayer;
    mPlayer = nullptr;
    player->hide();
    player->deleteLater();
    // The insert palette comes back when its menu item is ticked.
    if (QAction *palette = mMain.action(QStringLiteral("mnuViewToolbar")); palette && palette->isChecked())
        mMain.palette()->ShowMe(mMain.geometry(), mMain.isMaximized());

    // The node is shown again in the main window with the builder disabled during ShowNode, and
    // the authoring start links then run.
    if (display() && mMain.builder()) {
        mMain.builder()->setEnabled(false);
        display()->ShowNode(true);
        mMain.builder()->setEnabled(true);
        mCtx.linker.RunStartLinks(mCtx.captureMode);
    }
    // Activated again because the node display and the start links ran after the first activation.
    mMain.activateWindow();
}

void NwReaderMode::stopMedia()
{
    mCtx.navigator.AutoRouter().StopPlaying();
    mCtx.sound->StopPreviewSound();
    mCtx.sound->Reader().StopSound(XeSoundChannel::All);
    mCtx.sound->Reader().StopAllSounds();
    if (auto *slide = display() ? qobject_cast<XeSlide *>(display()->Background()) : nullptr) {
        slide->StopEffect();
        slide->StopMedia();
    }
    mPlayer->readerTimer().stop();
    // The tag is cleared with the timer. Otherwise a leftover QuitTag would make NodeEntered
    // return early in a later reading.
    mPlayer->setTimerTag(QString());
    mPlayer->CloseTimer();
    mPlayer->HideEndScreen();
    // Every viewer stops what it plays; the node shows again in the main window.
    if (display())
        display()->HideAllViewers(true);
}

void NwReaderMode::returnPage()
{
    frmBuilder *builder = mMain.builder();
    if (!builder)
        return;
    QWidget *page = builder->pageContainer();
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, Qt::white);
    page->setPalette(palette);
    builder->AdoptPage();
}

// --- the end of the document ------------------------------------------------------

void NwReaderMode::EndDocument()
{
    // A second close request while the end screen shows does not restart its countdown.
    if (!mPlayer || mPlayer->endScreenVisible())
        return;
    const XeDocument &model = mCtx.document.Model();
    const int duration = model.Prefs.EndDuration;
    const QString image = model.Prefs.EndImage.isEmpty() ? QString() : model.Source.ResolveFile(model.Prefs.EndImage);
    if (model.Prefs.AskOnQuit) {
        // Country values above 1 choose the English question. The default answer is No, and any
        // answer other than Yes keeps reading.
        const bool english = mCtx.language.Country() > 1;
        if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(), english ? QuitQuestionEnglish() : QuitQuestion(),
                        MessageButtons::YesNo, Answer::No) != Answer::Yes)
            return;
    }
    if (display())
        display()->HideNode(false, false);
    QPixmap picture;
    // An unreadable end image is logged, and the end screen still shows, with a null picture.
    if (!image.isEmpty() && !picture.load(image))
        XeUtility::Log(QStringLiteral("frmPlayer.EndDocument: immagine finale non leggibile (%1)").arg(image));
    mPlayer->ShowEndScreen(picture, QSize(model.Prefs.Width, model.Prefs.Height));
    // With QuitTag set, the next tick leaves reader mode. The interval is EndDuration seconds with
    // a minimum of one: 0 or -3 give 1000 ms, 5 gives 5000 ms.
    mPlayer->setTimerTag(QuitTag());
    mPlayer->readerTimer().setInterval(qMax(1, duration) * 1000);
    mPlayer->readerTimer().start();
}

// --- the reader timer -------------------------------------------------------------

void NwReaderMode::NodeEntered()
{
    if (!mPlayer)
        return;
    CloseDelayTimer();
    // While the end screen's countdown runs, entering a node leaves the timer alone.
    if (mPlayer->timerTag() == QuitTag())
        return;
    // A path being replayed moves on when the reader has stayed its time.
    const QString left = mCtx.navigator.AutoRouter().IdleCountdown();
    bool number = false;
    // A non-negative number from IdleCountdown is the milliseconds until the replay's next step,
    // capped at INT_MAX because QTimer takes an int. For example, "2500" gives tag "1" and 2500
    // ms. Empty, non-numeric or negative text gives an empty tag and 60000 ms, and that tick just
    // stops the timer.
    const qint64 ms = left.toLongLong(&number);
    if (number && ms >= 0) {
        mPlayer->setTimerTag(QStringLiteral("1"));
        mPlayer->readerTimer().setInterval(int(qMin<qint64>(ms, std::numeric_limits<int>::max())));
    } else {
        mPlayer->setTimerTag(QString());
        mPlayer->readerTimer().setInterval(60000);
    }
    mPlayer->readerTimer().start();
}

void NwReaderMode::TimerTick()
{
    if (!mPlayer)
        return;
    const QString tag = mPlayer->timerTag();
    // The end screen's countdown is over. The player and the main window are re-enabled before
    // StopReader hands the page back.
    if (tag == QuitTag()) {
        mPlayer->readerTimer().stop();
        mPlayer->setTimerTag(QString());
        mPlayer->HideEndScreen();
        mPlayer->setEnabled(true);
        mMain.setEnabled(true);
        StopReader();
        return;
    }
    bool number = false;
    const int value = tag.toInt(&number);
    // Tag "1" plays the next replay step. The timer is armed again only when PlayNext returns a
    // step index of 0 or more; otherwise it stays stopped.
    if (number && value == 1) {
        mPlayer->readerTimer().stop();
        mPlayer->setTimerTag(QString());
        mPlayer->activateWindow();
        if (mCtx.navigator.AutoRouter().PlayNext() >= 0)
            NodeEntered();
        return;
    }
    // A tag above 1 counts down one per tick while the timer keeps running: "3" becomes "2", then
    // "1", and the following tick plays the next step.
    if (number && value > 1) {
        mPlayer->setTimerTag(QString::number(value - 1));
        return;
    }
    // Any other tag (empty, non-numeric, 0 or negative) stops the timer.
    mPlayer->setTimerTag(QString());
    mPlayer->readerTimer().stop();
}

// --- pauses -----------------------------------------------------------------------

void NwReaderMode::ShowDelayTimer(int seconds, int style)
{
    if (!mPlayer || !mMain.builder())
        return;
    QWidget *page = mMain.builder()->pageContainer();
    // The countdown is placed over the page's rectangle in global screen coordinates. Reload stays
    // disabled until CloseDelayTimer turns it back on.
    const QRect onScreen(page->mapToGlobal(QPoint(0, 0)), page->size());
    mPlayer->SetReloadEnabled(false);
    mPlayer->ShowTimer(seconds, style, onScreen);
}

void NwReaderMode::CloseDelayTimer()
{
    if (!mPlayer)
        return;
    mPlayer->CloseTimer();
    mPlayer->SetReloadEnabled(true);
    // The page is repainted where the countdown covered it.
    if (mMain.builder())
        mMain.builder()->pageContainer()->update();
}

bool NwReaderMode::WaitForClick()
{
    if (!mPlayer || !mMain.builder())
        return false;
    QWidget *page = mMain.builder()->pageContainer();
    // The page's enabled state and the player's cursor are saved, and restored only if the player
    // still exists after the wait.
    const bool wasEnabled = page->isEnabled();
    const QCursor pointer = mPlayer->cursor();
    page->setEnabled(false);
    mPlayer->setCursor(frmPlayer::WaitClickCursor());
    mWaitingClick = true;
    // A nested event loop that waits up to 50 ms per pass. onClicked clears the flag, while
    // StopReader or the player's destruction make Active() false. The result is true only when the
    // wait ended with reader mode still active.
    while (mWaitingClick && Active())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    const bool clicked = Active();
    mWaitingClick = false;
    if (mPlayer) {
        mPlayer->setCursor(pointer);
        page->setEnabled(wasEnabled);
    }
    return clicked;
}

// --- the reader's input -----------------------------------------------------------

void NwReaderMode::onEscape()
{
    // Esc always stops a replayed path, but it leaves reader mode only when no slide effect is
    // running.
    if (!mCtx.readerMode())
        return;
    mCtx.navigator.AutoRouter().StopPlaying();
    if (!slidePlaying())
        StopReader();
}

void NwReaderMode::onBackspace()
{
    if (slidePlaying())
        return;
    if (auto *slide = display() ? qobject_cast<XeSlide *>(display()->Background()) : nullptr)
        slide->OnBackspace();
}

void NwReaderMode::onMousePressed()
{
    // A press during a slide effect only skips that effect.
    if (auto *slide = display() ? qobject_cast<XeSlide *>(display()->Background()) : nullptr) {
        if (slide->EffectRunning()) {
            slide->SkipEffect();
            return;
        }
    }
    // During WaitForClick the press does nothing more; the clicked signal ends the wait.
    if (mWaitingClick)
        return;
    mCtx.navigator.AutoRouter().StopPlaying();
    // A press beside the windows a link opened closes the latest one.
    mCtx.linker.HideLastLinkWindow();
}

void NwReaderMode::onClicked()
{
    mWaitingClick = false;
}

void NwReaderMode::onToolButton(int index)
{
    if (slidePlaying())
        return;
    XeAutoRouter &router = mCtx.navigator.AutoRouter();
    // The author button during a replay stops it and leaves reader mode, even while a link is
    // running. The other buttons are ignored while a link is in action.
    if (index == frmPlayer::BuildMode && router.Playing()) {
        router.StopPlaying();
        StopReader();
        return;
    }
    if (mCtx.linker.LinkInAction())
        return;
    switch (index) {
    case frmPlayer::BuildMode:
        StopReader();
        break;
    case frmPlayer::FirstNode: {
        // Nodes are numbered from 1, so this jumps to the first node.
        int home = 1;
        mCtx.navigator.JumpToNode(home, false, false);
        break;
    }
    case frmPlayer::PrevSection:
        mCtx.navigator.BackToPrevSection();
        break;
    case frmPlayer::PrevNode:
        mCtx.navigator.BackToPrevNode();
        break;
    // Other tool-button indices do nothing here.
    default:
        break;
    }
}
