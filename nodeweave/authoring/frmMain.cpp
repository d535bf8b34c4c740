/*
 * Main authoring window: it builds the menus from NwMenuTable, three toolbars, a status bar of
 * panels and a floating insert palette, and routes every menu item and button by command name
 * through runCommand to a handler that connectCommands stores. The page controller owns each
 * command's enabled, checked and visible state; applyCommandState copies that state onto actions,
 * menus and buttons, and checks the user moves are passed back to the controller. The page editing
 * objects exist only after loadBuilder, so handlers test those pointers before use. Leaving the
 * program goes through MayQuit and then QuitProgram, which mQuitting makes run once.
 */
#include "frmMain.h"

#include "NwContext.h"
#include "NwMain.h"
#include "NwMenuTable.h"
#include "NwInserter.h"
#include "NwWindowLinks.h"
#include "NwNodeDisplay.h"
#include "NwPropertyCommands.h"
#include "frmCondButton.h"
#include "NwPageEvents.h"
#include "NwReaderMode.h"
#include "menus/XeMenuBuilder.h"
#include "menus/XeToolButtons.h"
#include "XeIconTheme.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "classAppEnvirom.h"
#include "frmAppEnvirom.h"
#include "frmBuilder.h"
#include "NwClipboardCommands.h"
#include "NwPageAligner.h"
#include "NwPageDeleter.h"
#include "NwPageEditor.h"
#include "frmDownload.h"
#include "frmInfo.h"
#include "frmModels.h"
#include "frmPlayer.h"
#include "frmNewDocument.h"
#include "frmRemoteStart.h"
#include "frmToolbar.h"
#include "NwReduceImage.h"
#include "buttons/XeButtonLibrary.h"
#include "classPreview.h"
#include "frmButtonOrder.h"
#include "frmButtonSupply.h"
#include "frmFileManager.h"
#include "image/frmReduceImage.h"
#include "NwRemoteFetcher.h"
#include "ui/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSizeGrip>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Shown in the message panel whenever the mouse enters a toolbar that has this window as its event
// filter.
const QString kToolBarHint = QStringLiteral("Posiziona il mouse sul pulsante per ricevere informazioni");

// A sunken, framed panel at least 60 pixels wide; its object name lets the status panels be found
// by name.
QLabel *panel(QWidget *parent, const char *name, const char *toolTip)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setToolTip(QString::fromUtf8(toolTip));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(60);
    return label;
}
} // namespace

frmMain::frmMain(NwContext &context, QWidget *parent)
    : QMainWindow(parent), mCtx(context), mCommands(context), mOpener(context, *this), mSaver(context, *this, mOpener),
      mSiblings(context), mImages(XeIconTheme::imageList())
{
    setObjectName(QStringLiteral("frmMain"));
    // The load handler puts the hourglass on; Main takes it off when done.
    setCursor(Qt::WaitCursor);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("picMain"));
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    // The toolbars and the status bar are built before they are added to the column, so the layout
    // order below is top bar, page, status bar, whatever order they were created in.
    buildMenus();
    buildToolBars();
    mPageFrame = new QWidget(central);
    mPageFrame->setObjectName(QStringLiteral("picFrame"));
    auto *pageLayout = new QVBoxLayout(mPageFrame);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    buildStatusBar();
    column->addWidget(mToolFrame);
    // Stretch 1 gives the page frame all the spare height; the tool and status frames keep their
    // natural height.
    column->addWidget(mPageFrame, 1);
    column->addWidget(mStatusFrame);

    // The palette is created after buildToolBars and buildStatusBar, so the buttons bound there
    // see mPalette as null and count as main-window buttons.
    mPalette = new frmToolbar(mImages, this);
    connect(mPalette, &frmToolbar::closedByUser, this,
            [this] { mCtx.pageController.setChecked(QStringLiteral("mnuViewToolbar"), false); });
    // Palette buttons go through bindButton like the toolbar buttons, so they run the same named
    // commands and follow the same state.
    for (const XeToolButton &b : NwMenuTable::insertPalette())
        bindButton(mPalette->button(b.index));

    connectCommands();
    registerMenuIcons();
    // The page controller's state, now and whenever it changes.
    NwPageController &page = mCtx.pageController;
    connect(&page, &NwPageController::commandStateChanged, this, &frmMain::applyCommandState);
    connect(&page, &NwPageController::modeChanged, this, &frmMain::applyMode);
    connect(&page, &NwPageController::fullMenuChanged, this,
            [this](bool on) { mToolBars.value(QStringLiteral("tlbNavigationBar"))->setVisible(on); });
    // Every table item gets its state once now, so actions and buttons start out matching the
    // controller before any change signal arrives.
    for (const XeMenuItem &item : NwMenuTable::items())
        applyCommandState(item.name);
    // The node panel follows the navigator, whatever route a jump took.
    connect(&mCtx.navigator, &classNavigator::nodeChanged, this, &frmMain::showNodeNumber);
    // Its colours are the author's: they come back with authoring mode.
    connect(&page, &NwPageController::modeChanged, this, [this] { showNodeNumber(); });
    // From here on, each change of the busy state updates the cursor and the enabled controls
    // through onBusyChanged.
    mCtx.busy.setListener([this](bool busy) { onBusyChanged(busy); });
    // The navigator's and the linker's save questions and other documents.
    mCtx.linkStage.SetDocuments(&mOpener, &mSaver);
    // An empty caption gives the program title alone; it differs from the still-empty window
    // title, so it is always applied here.
    SetCaption(QString());
    resize(800, 600);
}

frmMain::~frmMain()
{
    // The property commands and the inserter go first, before the links they were built with are
    // cleared.
    mProperties.reset();
    mInserter.reset();
    mCtx.busy.setListener({});
    // The link stage and the context keep pointers to objects this window owns, so they are
    // cleared; mCtx.page is reset only while it still points at this window's display.
    mCtx.linkStage.SetDocuments(nullptr, nullptr);
    mCtx.linkStage.SetReader(nullptr);
    mCtx.linkStage.SetDisplay(nullptr);
    delete mReader;
    mReader = nullptr;
    if (mCtx.page == mDisplay)
        mCtx.page = nullptr;
}

// --- building -----------------------------------------------------------

void frmMain::buildMenus()
{
    // Each created action runs runCommand with its item name, and the actions and menus are kept
    // by name for applyCommandState and the view handlers.
    XeMenuSet set = XeMenuBuilder::build(menuBar(), NwMenuTable::items(), this, [this](const QString &name) { runCommand(name); });
    mActions = std::move(set.actions);
    mMenus = std::move(set.menus);
    for (const XeMenuItem &item : NwMenuTable::items()) {
        // Opening any top-level menu leaves position mode first.
        if (item.kind == XeMenuItem::TopMenu)
            connect(mMenus.value(item.name), &QMenu::aboutToShow, this, [this] { SetPositionMode(false); });
        if (item.kind != XeMenuItem::Item)
            continue;
        // A check the user moves is the command's state too.
        const QString name = item.name;
        // Only plain items get this link; top menus and other kinds are skipped by the continue
        // above.
        connect(mActions.value(name), &QAction::toggled, this,
                [this, name](bool on) { mCtx.pageController.setChecked(name, on); });
    }
}

QToolBar *frmMain::makeToolBar(const QString &name, const QList<XeToolButton> &buttons)
{
    // The event filter lets eventFilter show the hint when the mouse enters the bar; registering
    // the bar by name is what toolButton and the navigation-bar visibility rely on.
    QToolBar *bar = XeToolButtons::newBar(this, name);
    bar->installEventFilter(this);
    for (QAction *button : XeToolButtons::fill(bar, buttons, mImages))
        bindButton(button);
    mToolBars.insert(name, bar);
    return bar;
}

void frmMain::bindButton(QAction *button)
{
    // The fill result holds a null entry for each separator.
    if (!button)
        return; // a separator
    // The command name comes from the action's "command" property, and the button is kept under
    // that name so applyCommandState can update it with the matching menu item.
    const QString command = button->property("command").toString();
    mButtons.insert(command, button);
    // The two palette mode buttons set the mode themselves, so they skip the reset to work mode
    // that every other button does before its command.
    const bool modeButton = command == QLatin1String("paletteWork") || command == QLatin1String("paletteMove");
    // True only for buttons whose parent widget lies inside the palette; toolbar buttons bound
    // before the palette existed get false.
    const bool onPalette = mPalette && mPalette->isAncestorOf(qobject_cast<QWidget *>(button->parent()));
    connect(button, &QAction::triggered, this, [this, command, modeButton, onPalette] {
        if (!modeButton)
            SetPositionMode(false);
        runCommand(command);
        // After a palette command the main window is activated again, so keyboard focus leaves the
        // palette.
        if (onPalette && !modeButton)
            activateWindow();
    });
    connect(button, &QAction::toggled, this, [this, command](bool on) { mCtx.pageController.setChecked(command, on); });
}

// A name can belong to a menu action, to a submenu, or to buttons only. Actions get enabled,
// checked when checkable, and visible; a submenu gets enabled and visible on its menu action;
// buttons get enabled and checked but never hidden.
void frmMain::applyCommandState(const QString &name)
{
    const NwPageController::CommandState state = mCtx.pageController.state(name);
    auto apply = [&state](QAction *action) {
        action->setEnabled(state.enabled);
        if (action->isCheckable())
            action->setChecked(state.checked);
    };
    if (QAction *a = mActions.value(name)) {
        apply(a);
        a->setVisible(state.visible);
    } else if (QMenu *m = mMenus.value(name)) {
        m->menuAction()->setEnabled(state.enabled);
        m->menuAction()->setVisible(state.visible);
    }
    for (QAction *button : mButtons.values(name))
        apply(button);
}

// Both the favourites window and the page container are optional, so each is tested before use.
void frmMain::applyMode(NwPageController::Mode mode)
{
    // The favourites leave the screen while the reader reads.
    if (mFavourites)
        mFavourites->setVisible(mode != NwPageController::Mode::Reader);
    if (!mBuilder)
        return;
    const bool position = mode == NwPageController::Mode::Position;
    // The page takes no mouse input in position mode or while busy; onBusyChanged applies the same
    // rule from the other side.
    mBuilder->pageContainer()->setEnabled(!position && !mCtx.busy.isBusy());
    if (position)
        mBuilder->pageContainer()->setCursor(frmBuilder::moveCursor());
    else
        mBuilder->pageContainer()->unsetCursor();
}

void frmMain::buildToolBars()
{
    mToolFrame = new QWidget(this);
    mToolFrame->setObjectName(QStringLiteral("picToolBar"));
    auto *row = new QHBoxLayout(mToolFrame);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeToolBar(QStringLiteral("tlbToolBar"), NwMenuTable::mainToolBar()));
    row->addStretch(1);
    row->addWidget(makeToolBar(QStringLiteral("tlbNavigationBar"), NwMenuTable::navigationBar()));
}

void frmMain::buildStatusBar()
{
    mStatusFrame = new QWidget(this);
    mStatusFrame->setObjectName(QStringLiteral("picStatusBar"));
    auto *row = new QHBoxLayout(mStatusFrame);
    row->setContentsMargins(2, 2, 2, 2);
    QToolBar *bottom = makeToolBar(QStringLiteral("tlbBottomBar"), NwMenuTable::bottomBar());
    // Button 1 of the bottom bar is the "moveArea" toggle: its check decides which way MoveArea
    // moves the page, and loadBuilder and showDocumentPage clear it.
    toolButton(QStringLiteral("tlbBottomBar"), 1)->setCheckable(true);
    row->addWidget(bottom);
    mPanelNode = panel(mStatusFrame, "pnlStatusNode", "Numero del nodo");
    // The filter lets a double-click on the node number run the jump-to-node command.
    mPanelNode->installEventFilter(this);
    mPanelWin = panel(mStatusFrame, "pnlStatusWin", "Tipo oggetto");
    mPanelMsg = panel(mStatusFrame, "pnlStatusMsg", "Barra informazioni");
    row->addWidget(mPanelNode);
    row->addWidget(mPanelWin);
    row->addWidget(mPanelMsg);
    mLoadLabel = new QLabel(QStringLiteral("Caricamento del file in corso:"), mStatusFrame);
    mLoadLabel->setObjectName(QStringLiteral("lblLoad"));
    mLoadProgress = new QProgressBar(mStatusFrame);
    mLoadProgress->setObjectName(QStringLiteral("prgLoad"));
    // The load label and progress bar stay hidden until a load shows them.
    mLoadLabel->hide();
    mLoadProgress->hide();
    row->addWidget(mLoadLabel);
    row->addWidget(mLoadProgress);
    row->addStretch(1);
    mStatusGroup = new QWidget(mStatusFrame);
    mStatusGroup->setObjectName(QStringLiteral("PicPuls"));
    auto *group = new QHBoxLayout(mStatusGroup);
    group->setContentsMargins(0, 0, 0, 0);
    mPanelPosition = panel(mStatusGroup, "pnlStatusPosition", "Posizione oggetto");
    mPanelDimension = panel(mStatusGroup, "pnlStatusDimension", "Dimensioni oggetto");
    group->addWidget(mPanelPosition);
    group->addWidget(mPanelDimension);
    row->addWidget(mStatusGroup);
    mSizeGrip = new QSizeGrip(mStatusFrame);
    mSizeGrip->setObjectName(QStringLiteral("imgStBar"));
    // layoutStatusBar shows the size grip only while the window is neither maximised nor
    // minimised.
    row->addWidget(mSizeGrip, 0, Qt::AlignBottom | Qt::AlignRight);
}

void frmMain::registerMenuIcons()
{
    XeMenuBuilder::installIcons(mWndPrc, NwMenuTable::items(), this, mImages);
}

// Runs once; a second call returns at once. Each object below takes references to the ones built
// before it (the deleter uses display and editor, the clipboard commands and the inserter use the
// deleter, the property commands use the inserter), so this order cannot be changed freely.
void frmMain::loadBuilder()
{
    if (mBuilder)
        return;
    mBuilder = new frmBuilder(mPageFrame);
    mPageFrame->layout()->addWidget(mBuilder);
    mDisplay = new NwNodeDisplay(mCtx, *mBuilder, *mCtx.sound, this);
    connect(mDisplay, &NwNodeDisplay::openRequested, this,
            [this](const QString &path) { mCtx.ui.openUrl(QUrl::fromLocalFile(path)); });
    mDisplay->Follow(mCtx.navigator);
    // From here redisplayWindow and the destructor find the page through the context.
    mCtx.page = mDisplay;
    mEditor = new NwPageEditor(mCtx, *mDisplay, mBuilder->pageContainer(), this);
    mBuilder->SetEditor(mEditor);
    mDeleter = std::make_unique<NwPageDeleter>(mCtx, *mDisplay, *mEditor);
    mClipboardCommands = std::make_unique<NwClipboardCommands>(mCtx, *mDisplay, *mEditor, *mDeleter);
    auto *events = new NwPageEvents(mCtx, this);
    mEditor->SetEvents(events);
    mBuilder->SetEvents(events);
    connect(events, &NwPageEvents::messageShown, mPanelMsg, &QLabel::setText);
    mAligner = std::make_unique<NwPageAligner>(mCtx, *mEditor);
    NwStatusPanels &panels = mEditor->Panels();
    connect(&panels, &NwStatusPanels::windowTypeShown, this, [this](const QString &picture, const QString &caption, bool primary) {
        // The caption is black for a primary window and red for any other.
        mPanelWin->setText(caption);
        mPanelWin->setProperty("picture", picture);
        mPanelWin->setToolTip(picture.isEmpty() ? QStringLiteral("Tipo oggetto") : picture);
        mPanelWin->setStyleSheet(primary ? QString() : QStringLiteral("color: red"));
    });
    connect(&panels, &NwStatusPanels::messageShown, mPanelMsg, &QLabel::setText);
    connect(&panels, &NwStatusPanels::positionShown, mPanelPosition, &QLabel::setText);
    connect(&panels, &NwStatusPanels::sizeShown, mPanelDimension, &QLabel::setText);
    // The editor names a popup from the menu table; an unknown name shows nothing.
    connect(mEditor, &NwPageEditor::popupRequested, this, [this](const QString &name) {
        if (QMenu *popup = mMenus.value(name))
            popup->popup(QCursor::pos());
    });
    // "Spostamento area" is usable while the page is taller than the frame.
    connect(mBuilder, &frmBuilder::areaMovableChanged, this, [this](bool movable) {
        if (QAction *area = toolButton(QStringLiteral("tlbBottomBar"), 1))
            area->setChecked(false);
        mCtx.pageController.setEnabled(QStringLiteral("moveArea"), movable);
    });
    mCtx.pageController.setEnabled(QStringLiteral("moveArea"), mBuilder->pageTallerThanFrame());
    mCtx.linkStage.SetDisplay(mDisplay);
    connect(mBuilder, &frmBuilder::favouriteDropped, this, &frmMain::InsertDraggedButton);
    mInserter = std::make_unique<NwInserter>(mCtx, *mDisplay, *mEditor, *mDeleter);
    // The condition dialog returns nothing when cancelled, otherwise the links the user edited
    // from the starting ones.
    mInserter->SetConditionDialog([this](const CondButtonLinks &start, const QStringList &variables)
                                      -> std::optional<CondButtonLinks> {
        frmCondButton dialog(mCtx.ui, mCtx.linker, mCtx.title(), variables, this);
        dialog.SetButton(start);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.Button();
    });
    mProperties = std::make_unique<NwPropertyCommands>(mCtx, *mDisplay, *mEditor, *mDeleter, *mInserter, this);
    // A file dropped on the window is inserted into the node, as a command would.
    connect(&mWndPrc, &classXeWndPrc::FileDropped, this, [this](const QString &file) {
        // A drop is ignored in reader mode, without the full menu, or while another command holds
        // the busy state.
        if (!fullMenu() || mCtx.readerMode())
            return;
        auto guard = mCtx.busy.enter();
        if (guard)
            mInserter->InsertDroppedFile(file);
    });
    mReader = new NwReaderMode(mCtx, *this);
    mCtx.linkStage.SetReader(mReader);
    // Nothing to edit until a document is open.
    mBuilder->pageContainer()->hide();
}

void frmMain::connectCommands()
{
    // Stores one handler per command name; runCommand looks the name up there, and a later entry
    // with the same name replaces an earlier one.
    auto on = [this](const char *name, std::function<void()> handler) { mHandlers.insert(QLatin1String(name), std::move(handler)); };
    on("mnuFileNew", [this] {
        // Nothing happens when the saver does not allow the current document to be replaced.
        if (mSaver.MayReplaceDocument())
            mOpener.NewDoc();
    });
    on("mnuFileOpen", [this] {
        if (!mSaver.MayReplaceDocument())
            return;
        // The navigator starts afresh before another document is opened.
        resetNavigator();
        mOpener.OpenDoc(QString(), 1, true);
    });
    on("mnuFileOpenModel", [this] {
        if (mSaver.MayReplaceDocument())
            mOpener.OpenModel();
    });
    on("mnuFileSave", [this] { mSaver.Save(); });
    on("mnuFileSaveAs", [this] { mSaver.SaveAs(); });
    on("mnuFileInfo", [this] {
        frmInfo info(mCtx.document.Model().FullPath(), this);
        info.exec();
    });
    on("mnuEditCalltext", [this] {
        if (!mSaver.AskSaveTextWindows())
            return;
        // The window selected on the page, when one is.
        const XeWindow *selected = nullptr;
        const auto &selection = mCtx.pageController.selection();
        // Only a window as first selected object is passed; with nothing selected, or an object
        // first, the editor gets null.
        if (!selection.isEmpty() && selection.first().IsWindow())
            selected = mCtx.document.Model().Window(selection.first().Win);
        mSiblings.CallTextEditor(selected);
    });
    on("mnuEditCallshow", [this] { mSiblings.CallSlideEditor(); });
    on("mnuFilePlayer", [this] {
        if (mReader)
            mReader->StartReader();
    });
    on("mnuFileExit", [this] {
        if (MayQuit())
            QuitProgram();
    });
    on("mnuWinPosition", [this] { SetPositionMode(!positionMode()); });
    on("paletteWork", [this] { SetPositionMode(false); });
    on("paletteMove", [this] { SetPositionMode(true); });
    // By the time triggered arrives, Qt has already flipped the check, so these view handlers read
    // the new state.
    on("mnuViewButtonsbar", [this] { mToolFrame->setVisible(mActions.value(QStringLiteral("mnuViewButtonsbar"))->isChecked()); });
    on("mnuViewStatusbar", [this] { mStatusFrame->setVisible(mActions.value(QStringLiteral("mnuViewStatusbar"))->isChecked()); });
    on("mnuViewToolbar", [this] {
        // The palette is placed from the main window's geometry and maximised state each time it
        // is shown.
        if (mActions.value(QStringLiteral("mnuViewToolbar"))->isChecked())
            mPalette->ShowMe(geometry(), isMaximized());
        else
            mPalette->hide();
    });
    on("mnuViewFavorites", [this] { ShowFavourites(mActions.value(QStringLiteral("mnuViewFavorites"))->isChecked()); });
    on("mnuEditReduceImage", [this] { ReduceImage(); });
    on("mnuViewFileman", [this] { ShowFileManager(); });
    on("mnuButtonOrder", [this] { ButtonOrder(); });
    on("mnuOptPreferencies", [this] {
        if (const auto values = frmAppEnvirom::edit(mCtx.settings, mCtx.ui, this)) {
            mCtx.applyGrid(*values);
        }
    });
    on("mnuOptJumptonode", [this] { mCommands.JumpToNode(); });
    on("mnuOptNotepad", [this] { mCommands.OpenNotepad(); });
    on("mnuOptStorePath", [this] {
        QAction *item = mActions.value(QStringLiteral("mnuOptStorePath"));
        // The item's text becomes whatever StorePath returns for the current text.
        item->setText(mCommands.StorePath(item->text()));
    });
    on("mnuOptEditPath", [this] { mCommands.EditPath(); });
    on("navFirstNode", [this] {
        // Node 1 is the first node; it is jumped to with the store flag on.
        int home = 1;
        mCtx.navigator.JumpToNode(home, true, false);
    });
    on("navPreviousSection", [this] { mCtx.navigator.BackToPrevSection(); });
    on("navPreviousNode", [this] { mCtx.navigator.BackToPrevNode(); });
    on("mnuHelpIndex", [this] { mCommands.ShowHelpContents(); });
    on("mnuHelpSearch", [this] { mCommands.ShowHelpSearch(); });
    on("mnuHelpWeb", [this] { mCommands.OpenWeb(); });
    on("mnuHelpMailTo", [this] { mCommands.OpenMail(); });
    on("mnuHelpAbout", [this] {
        // The splash is shown, waited on, then hidden; the wait blocks this handler until it ends.
        mCtx.startScreen->ShowSplash();
        XeUtility::Wait(3);
        mCtx.startScreen->HideSplash();
    });
    on("mnuEditDeleteObject", [this] { if (mDeleter) mDeleter->DeleteObject(); });
    on("mnuEditDeleteAll", [this] { if (mDeleter) mDeleter->DeleteAll(); });
    on("mnuEditDeleteSound", [this] { if (mDeleter) mDeleter->DeleteSound(); });
    // Wraps a clipboard member so its handler does nothing until loadBuilder has created the
    // clipboard commands; Copy is registered directly with the same test.
    const auto clip = [this, &on](const char *name, void (NwClipboardCommands::*command)()) {
        on(name, [this, command] {
            if (mClipboardCommands)
                (mClipboardCommands.get()->*command)();
        });
    };
    clip("mnuEditUndo", &NwClipboardCommands::Undo);
    clip("mnuEditCut", &NwClipboardCommands::Cut);
    on("mnuEditCopy", [this] { if (mClipboardCommands) mClipboardCommands->Copy(); });
    clip("mnuEditPaste", &NwClipboardCommands::Paste);
    clip("mnuEditCopyNode", &NwClipboardCommands::CopyNode);
    clip("mnuEditPastenodeAll", &NwClipboardCommands::PasteNodeAll);
    clip("mnuEditPastenodeWindows", &NwClipboardCommands::PasteNodeWindows);
    clip("mnuEditPastenodeLinks", &NwClipboardCommands::PasteNodeLinks);
    // One handler per aligner command in its table, each passing that command's routine and code.
    for (const NwPageAligner::Command &command : NwPageAligner::Commands())
        on(command.menu, [this, command] {
            if (mAligner)
                mAligner->Run(command.routine, command.code);
        });
    // Reads the bottom bar's toggle, which has already been flipped by the click.
    on("moveArea", [this] { MoveArea(toolButton(QStringLiteral("tlbBottomBar"), 1)->isChecked()); });

    // Inserting (the palette's buttons run the same commands).
    const auto insertWindow = [this, &on](const char *name, int kind) {
        on(name, [this, kind] {
            if (mInserter)
                mInserter->InsertWindow(kind);
        });
    };
    insertWindow("mnuInsertBackg", XeWindow::Background);
    insertWindow("mnuInsertImage", XeWindow::Image);
    insertWindow("mnuInsertText", XeWindow::Text);
    insertWindow("mnuInsertMovie", XeWindow::Video);
    insertWindow("mnuInsertOle", XeWindow::Ole);
    insertWindow("mnuInsertDatabase", XeWindow::Database);
    insertWindow("mnuInsertInternet", XeWindow::Internet);
    insertWindow("mnuInsertBrowser", XeWindow::Browser);
    on("mnuInsertSound", [this] { if (mInserter) mInserter->InsertSound(); });
    on("mnuInsertLink", [this] { if (mInserter) mInserter->InsertLink(); });
    on("mnuWinEditLink", [this] { if (mInserter) mInserter->WindowLinks().EditLink(); });

    // Properties of the selected window and objects.
    const auto property = [this, &on](const char *name, void (NwPropertyCommands::*command)()) {
        on(name, [this, command] {
            if (mProperties)
                (mProperties.get()->*command)();
        });
    };
    property("mnuWinSize", &NwPropertyCommands::WindowSize);
    property("mnuWinOptBorder", &NwPropertyCommands::WindowBorder);
    property("mnuWinEffects", &NwPropertyCommands::WindowEffect);
    property("mnuWinOptTransparent", &NwPropertyCommands::WindowTransparent);
    property("mnuWinImageModeButtons", &NwPropertyCommands::ImageModeButtons);
    property("mnuWinImageModeZoom", &NwPropertyCommands::ImageModeZoom);
    property("mnuWinOrder", &NwPropertyCommands::WindowOrder);
    property("mnuWinVideo", &NwPropertyCommands::WindowVideo);
    property("mnuWinZoom", &NwPropertyCommands::WindowZoom);
    property("mnuEditGraphEditor", &NwPropertyCommands::GraphicEditor);
    on("mnuOptNodePref", [this] {
        // The node panel is redrawn only when the node settings report a change, since they can
        // alter its password or section colour.
        if (mProperties && mProperties->NodeSettings())
            showNodeNumber();
    });
    property("mnuButtonSize", &NwPropertyCommands::ObjectSize);
    property("mnuButtonBorder", &NwPropertyCommands::ObjectBorder);
    property("mnuButtonEffect", &NwPropertyCommands::ObjectEffect);
    property("mnuButtonLink", &NwPropertyCommands::ButtonLink);
    property("mnuButtonObject", &NwPropertyCommands::ButtonSettings);
    // The four scroll-bar items get 0 to 3 in list order (none, horizontal, vertical, both); the
    // lambda captures choice by value, so each keeps its own number.
    int choice = 0;
    for (const char *name : {"mnuWinOptScrollbarsNone", "mnuWinOptScrollbarsHoriz", "mnuWinOptScrollbarsVert",
                             "mnuWinOptScrollbarsBoth"}) {
        on(name, [this, choice] {
            if (mProperties)
                mProperties->WindowScrollBars(choice);
        });
        ++choice;
    }
}

// --- commands -----------------------------------------------------------

void frmMain::runCommand(const QString &name)
{
    // The handler and the table item are both needed: the item says whether the command runs under
    // the busy guard.
    const auto handler = mHandlers.value(name);
    const XeMenuItem *item = NwMenuTable::find(name);
    if (!handler || !item) {
        // Only reachable through a table mistake: the item should be disabled.
        XeUtility::Log(QStringLiteral("frmMain.runCommand: comando senza esecuzione (%1)").arg(name));
        return;
    }
    // The same state the menu item and the buttons show, whoever asks.
    if (!mCtx.pageController.isEnabled(name))
        return;
    // A guarded command runs only when the busy guard is obtained, and the guard is released when
    // it leaves scope after the handler returns.
    if (item->guarded) {
        auto guard = mCtx.busy.enter();
        if (!guard)
            return;
        handler();
        return;
    }
    handler();
}

void frmMain::setCommandEnabled(const QString &name, bool on)
{
    mCtx.pageController.setEnabled(name, on);
}

// Buttons are named "<bar>Button<index>", so bar "tlbBottomBar" with index 1 looks up
// "tlbBottomBarButton1"; the result is null for an unknown bar or index.
QAction *frmMain::toolButton(const QString &bar, int index) const
{
    QToolBar *toolBar = mToolBars.value(bar);
    return toolBar ? toolBar->findChild<QAction *>(QStringLiteral("%1Button%2").arg(bar).arg(index)) : nullptr;
}

QString frmMain::captionFor(const QString &title, const QString &caption)
{
    // "Title" with "doc" gives "Title - doc"; an empty caption gives "Title" alone.
    return caption.isEmpty() ? title : title + QStringLiteral(" - ") + caption;
}

void frmMain::SetCaption(const QString &caption)
{
    const QString text = captionFor(mCtx.appInfo.TitleWithRelease(), caption);
    // An unchanged title is not set again, so captionChanged is not repeated.
    if (text == windowTitle())
        return;
    setWindowTitle(text);
    mCtx.ui.captionChanged(text);
}

void frmMain::SetFullMenu(bool on)
{
    // "&Annulla" goes off with the undo state it would apply.
    mCtx.document.DiscardUndo();
    mCtx.pageController.setFullMenu(on);
}

bool frmMain::fullMenu() const
{
    return mCtx.pageController.fullMenu();
}

void frmMain::ShowAllMenu(bool on)
{
    mCtx.pageController.showAllMenus(on);
}

void frmMain::SetPositionMode(bool on)
{
    mCtx.pageController.setPositionMode(on);
}

bool frmMain::positionMode() const
{
    return mCtx.pageController.positionMode();
}

int frmMain::moveAreaTop(int frameInnerHeightTwips, int pageHeightTwips, bool down)
{
    // Example: frame 6000 and page 9000 twips give margin -1500; down returns -3000, bringing the
    // page's bottom to the frame's bottom, and up returns 0. A shorter page, 9000 and 6000, gives
    // 3000 down and 1500 up, which centres it.
    const int margin = (frameInnerHeightTwips - pageHeightTwips) / 2;
    return down ? 2 * margin : qMax(0, margin);
}

void frmMain::MoveArea(bool down)
{
    if (!mBuilder)
        return;
    const int top = moveAreaTop(mBuilder->height() * XeTwips::PerPixel,
                                mBuilder->pageContainer()->height() * XeTwips::PerPixel, down);
    // The top is worked out in twips and converted back with integer division, so it can land up
    // to a pixel off the exact value.
    mBuilder->setPageTop(top / XeTwips::PerPixel);
}

int frmMain::statusMessageWidth(int frameWidthTwips, int messageLeftTwips, int groupWidthTwips)
{
    // Example: frame 12000, message left 3000 and group 2500 twips leave 12000 - 3000 - 2500 - 180
    // = 6320; any negative result becomes 100.
    const int width = frameWidthTwips - messageLeftTwips - groupWidthTwips - 180;
    return width < 0 ? 100 : width;
}

void frmMain::layoutStatusBar()
{
    const int width = statusMessageWidth(mStatusFrame->width() * XeTwips::PerPixel, mPanelMsg->x() * XeTwips::PerPixel,
                                         mStatusGroup->width() * XeTwips::PerPixel);
    // The minimum width is capped at 2000 pixels.
    mPanelMsg->setMinimumWidth(qMin(width / XeTwips::PerPixel, 2000));
    // The size grip only makes sense while the window is in its normal state.
    mSizeGrip->setVisible(windowState() == Qt::WindowNoState);
}

QString frmMain::statusMessage() const
{
    return mPanelMsg->text();
}

void frmMain::showNodeNumber()
{
    const int current = mCtx.navigator.CurrNode();
    mPanelNode->setText(QString::number(current));
    // The author sees a node with a password in red, a section start in blue.
    const XeNode *node = mCtx.document.Model().Nodes(current);
    QString style;
    if (node && !mCtx.readerMode()) {
        if (!node->Prop.Password.isEmpty())
            style = QStringLiteral("background-color: #ff0000; color: white");
        else if (node->Prop.Section)
            style = QStringLiteral("background-color: #0000ff; color: white");
    }
    mPanelNode->setStyleSheet(style);
}

void frmMain::onBusyChanged(bool busy)
{
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    // While busy, the tool and status frames, the palette, the favourites and the page take no
    // input.
    mToolFrame->setEnabled(!busy);
    mStatusFrame->setEnabled(!busy);
    mPalette->setEnabled(!busy);
    if (mFavourites)
        mFavourites->setEnabled(!busy);
    if (mBuilder) {
        mBuilder->setEnabled(!busy);
        // Even when not busy, the page container stays disabled in position mode, matching
        // applyMode.
        mBuilder->pageContainer()->setEnabled(!busy && !positionMode());
        if (!busy && mBuilder->pageContainer()->isVisible())
            mBuilder->pageContainer()->setFocus();
    }
}

bool frmMain::LinkExecute(const QString &command)
{
    // The window is restored and activated before the busy test, so it comes forward even when the
    // command is then refused.
    const QString trimmed = command.trimmed();
    if (isMinimized())
        showNormal();
    activateWindow();
    auto guard = mCtx.busy.enter();
    if (!guard)
        return false; // a busy program ignores the command
    return mCommands.ExecuteLinkCommand(trimmed);
}

bool frmMain::MayQuit()
{
    // A modified document must be saved first; SaveDoc returning false keeps the program open.
    if (mCtx.document.Modified() && !mSaver.SaveDoc(true))
        return false;
    // Quitting is refused outright in reader mode.
    if (mCtx.readerMode())
        return false;
    // The text windows are asked before the OLE windows, and a refusal from the first stops the
    // second question.
    return mSaver.AskSaveTextWindows() && mSaver.AskSaveOleWindows();
}

void frmMain::QuitProgram()
{
    // mQuitting stops a second run and lets closeEvent accept the close without asking again.
    if (mQuitting)
        return;
    mQuitting = true;
    mCtx.pageController.clearSelection();
    // The sounds and the reader's sound stop here once the sound channels exist.
    SetPositionMode(false);
    // Sound stops before the palette and favourites go, and the favourites are written after their
    // window is hidden.
    mCtx.sound->Quit();
    mPalette->hide();
    ShowFavourites(false);
    mCtx.saveFavourites();
    // A compact document's unpacked files go with it.
    mCtx.document.Source().Release();
    if (mBuilder)
        mBuilder->pageContainer()->hide();
    // The window position is saved while the window is still shown; the document is reset only
    // after it is hidden, and endProgram comes last.
    mCtx.settings.SaveAppWinPosition(this);
    mCtx.startScreen->Finish();
    NwMain::CheckImageManVersion(false);
    mWndPrc.ResetMenu();
    hide();
    mCtx.document.Reset();
    mCtx.endProgram();
}

// --- authoring tools --------------------------------------------------------

void frmMain::ShowFavourites(bool on)
{
    // The menu check is set only when it differs, since setting it emits toggled and sends the
    // state back to the page controller.
    if (QAction *item = mActions.value(QStringLiteral("mnuViewFavorites")); item && item->isChecked() != on)
        item->setChecked(on);
    if (!on) {
        if (mFavourites) {
            mFavourites->hide();
            // Hiding destroys the favourites window; the next show builds a new one.
            mFavourites->deleteLater();
            mFavourites = nullptr;
        }
        return;
    }
    if (!mFavourites) {
        mFavourites = new frmButtonSupply(mCtx.btnSupply, this);
        mFavourites->SetSaver([this] { mCtx.saveFavourites(); });
        connect(mFavourites, &frmButtonSupply::closedByUser, this, [this] {
            mCtx.pageController.setChecked(QStringLiteral("mnuViewFavorites"), false);
            ShowFavourites(false);
        });
        connect(mFavourites, &frmButtonSupply::moreRequested, this, &frmMain::MoreButtons);
    }
    // (frame left + frame width - 1900, frame top + 1200) twips.
    const QRect frame = geometry();
    // The window sits 1900 twips left of the main window's right edge and 1200 twips below its
    // top, on every show.
    mFavourites->move(frame.left() + frame.width() - XeTwips::ToPixels(1900), frame.top() + XeTwips::ToPixels(1200));
    mFavourites->setEnabled(!mCtx.busy.isBusy());
    // In reader mode the window exists but stays hidden.
    mFavourites->setVisible(!mCtx.readerMode());
    mFavourites->raise();
}

void frmMain::InsertDraggedButton(int index, const QPoint &page)
{
    auto guard = mCtx.busy.enter();
    if (!guard || !mEditor)
        return;
    // The dragged index is looked up in the button supply; an index with no button inserts
    // nothing.
    const std::optional<XeButton> button = mCtx.btnSupply.Item(index);
    if (!button)
        return;
    mEditor->InsertDraggedButton(*button, page);
}

void frmMain::MoreButtons()
{
    auto guard = mCtx.busy.enter();
    if (!guard || !mEditor)
        return;
    // Without a selected window the user is told so and nothing else happens.
    if (!mCtx.document.Model().Window(mEditor->SelectedWindow())) {
        mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(), QStringLiteral("Nessuna finestra selezionata."));
        return;
    }
    const QString favourites = classButtonSupply::FavouritesToWrite();
    // The favourites file's folder is created before the library may write into it.
    XeUtility::MakeFolder(QFileInfo(favourites).absolutePath());
    XeButtonLibrary library(mCtx.ui, mCtx.title(), this);
    library.SetLibraryFile(classButtonSupply::LibraryFile(mCtx.settings.InstallPath()));
    library.SetFavouritesFile(favourites);
    library.SetButtonSupply(&mCtx.btnSupply);
    library.Prepare();
    library.Place(0, 0);
    // Nothing is inserted when the library is closed without a choice.
    if (!library.Show())
        return;
    mEditor->InsertIntoSelected(library.ChosenButton());
}

void frmMain::ReduceImage()
{
    // The dialog reports whether it changed the file and under what name it ended up.
    NwReduceImage command(mCtx, [this](const QString &file, int width, int height) {
        frmReduceImage dialog(mCtx.ui, this);
        dialog.SetFileName(file);
        dialog.SetOptimalWidth(width);
        dialog.SetOptimalHeight(height);
        dialog.exec();
        return NwReduceImage::Outcome{dialog.Modified(), dialog.FileName()};
    });
    // Without an editor a default window handle is passed; the window is redrawn only when Run
    // reports a change.
    const XeWindowHandle window = mEditor ? mEditor->SelectedWindow() : XeWindowHandle();
    if (command.Run(window))
        redisplayWindow(window.WindowId);
}

void frmMain::ShowFileManager()
{
    // The preview is created on first use and kept for later openings.
    if (!mPreview)
        mPreview = std::make_unique<classPreview>();
    int node = 0;
    {
        // The manager lives in this block, so it is destroyed before the jump; JumpNode is read
        // while it still exists.
        frmFileManager manager(mCtx, *mPreview, this);
        // Modal from the start: the scan shows its progress in the window.
        manager.setModal(true);
        // The scan runs after show and before exec, so its progress appears in the visible window.
        manager.show();
        manager.Scan();
        manager.exec();
        node = manager.JumpNode();
    }
    activateWindow();
    // JumpNode is 0 when no node was chosen; a chosen node is jumped to with the store flag on.
    if (node > 0)
        jumpToNode(node, true);
}

void frmMain::ButtonOrder()
{
    if (!mEditor)
        return;
    const XeWindowHandle window = mEditor->SelectedWindow();
    if (!mCtx.document.Model().Window(window))
        return;
    // The object selection is cleared before the dialog reorders the buttons, and the window's
    // objects are redrawn afterwards.
    mEditor->SelectObject({});
    frmButtonOrder dialog(mCtx, this);
    dialog.SetWindow(window);
    dialog.exec();
    mEditor->RedrawObjects(window);
}

// --- document frame -------------------------------------------------------

void frmMain::prepareForLoading()
{
    // Pasting a node's windows or links is switched off while a document loads.
    setCommandEnabled(QStringLiteral("mnuEditPastenodeWindows"), false);
    setCommandEnabled(QStringLiteral("mnuEditPastenodeLinks"), false);
    SetPositionMode(false);
    mCtx.pageController.clearSelection();
    // The page hides the old node's windows here once it shows nodes.
}

void frmMain::showDocumentPage(const QSize &pagePixels)
{
    // The bottom bar's move toggle starts unchecked on each new page.
    if (QAction *area = toolButton(QStringLiteral("tlbBottomBar"), 1))
        area->setChecked(false);
    if (mActions.value(QStringLiteral("mnuViewToolbar"))->isChecked() && !mCtx.readerMode())
        mPalette->ShowMe(geometry(), isMaximized());
    if (!mBuilder)
        return;
    // While reading, the reader window holds the page.
    if (mCtx.readerMode() && mReader && mReader->Active()) {
        mReader->DocumentOpened();
        return;
    }
    // The container is hidden during a resize and only when the new size is valid and different;
    // it is recentred and shown either way.
    if (pagePixels.isValid() && mBuilder->pageSize() != pagePixels) {
        mBuilder->pageContainer()->hide();
        mBuilder->setPageSize(pagePixels);
    }
    mBuilder->recentre();
    mBuilder->pageContainer()->show();
}

void frmMain::checkViewBars()
{
    for (const char *name : {"mnuViewButtonsbar", "mnuViewStatusbar", "mnuViewToolbar"})
        mActions.value(QLatin1String(name))->setChecked(true);
    mToolFrame->show();
    mStatusFrame->show();
}

void frmMain::resetNavigator()
{
    mCtx.navigator.Initialize();
}

void frmMain::jumpToNode(int node, bool store)
{
    mCtx.navigator.JumpToNode(node, store, false);
}

void frmMain::focusMain()
{
    // In reader mode the player's window takes focus instead of this one.
    if (mReader && mReader->Active())
        mReader->player()->activateWindow();
    else
        activateWindow();
}

void frmMain::redisplayWindow(int window)
{
    if (mCtx.page)
        mCtx.page->showWindowAgain(window);
}

bool frmMain::askNewDocument(QString &path, int &width, int &height)
{
    return AskNewDocument(mCtx.ui, mCtx.title(), QStringLiteral("Indica il nome del nuovo documento"), path, width,
                          height, this);
}

bool frmMain::askRemoteStart(const QString &url, const QString &folder)
{
    frmRemoteStart dialog(url, folder, this);
    return dialog.exec() == QDialog::Accepted;
}

bool frmMain::fetchRemoteDocument(const QUrl &webFolder, const QString &relativeDocument, const QString &folder,
                                  QString *error)
{
    NwRemoteFetcher fetcher;
    // The progress dialog stays shown while fetchDocument runs and is hidden once it returns.
    frmDownload progress(fetcher, this);
    progress.show();
    const bool fetched = fetcher.fetchDocument(webFolder, relativeDocument, folder);
    progress.hide();
    // The error text is written only on failure and only when the caller passed a place for it.
    if (!fetched && error)
        *error = fetcher.errorString();
    return fetched;
}

QString frmMain::chooseModel()
{
    frmModels models(mCtx.ui, mCtx.title(), mCtx.settings.InstallPath(), this);
    // An empty tag is returned when the model styles cannot be read; otherwise the tag is read
    // whatever way the dialog was closed.
    if (!models.ReadModelStyles())
        return {};
    models.exec();
    return models.Tag();
}

void frmMain::PlaySound(const QString &file)
{
    mCtx.sound->PlaySound(file);
}

// --- events -------------------------------------------------------------

void frmMain::closeEvent(QCloseEvent *event)
{
    // During QuitProgram the close is accepted without asking again.
    if (mQuitting) {
        event->accept();
        return;
    }
    // The window's close button asks what "&Esci" asks, whichever child
    // window is active; a busy program stays open.
    auto guard = mCtx.busy.enter();
    if (!guard || !MayQuit()) {
        event->ignore();
        return;
    }
    QuitProgram();
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Resizing reflows the message panel and recentres the page.
    layoutStatusBar();
    if (mBuilder)
        mBuilder->recentre();
}

void frmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A change of window state reflows the status bar, which hides or shows the size grip.
    if (event->type() == QEvent::WindowStateChange)
        layoutStatusBar();
    // When the window becomes active again, the two frames are shown or hidden to match their view
    // checks.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        mToolFrame->setVisible(mActions.value(QStringLiteral("mnuViewButtonsbar"))->isChecked());
        mStatusFrame->setVisible(mActions.value(QStringLiteral("mnuViewStatusbar"))->isChecked());
    }
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter && qobject_cast<QToolBar *>(watched))
        mPanelMsg->setText(kToolBarHint);
    if (watched == mPanelNode && event->type() == QEvent::MouseButtonDblClick) {
        if (fullMenu())
            runCommand(QStringLiteral("mnuOptJumptonode"));
        // The double-click is consumed even without the full menu, where it does nothing.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
