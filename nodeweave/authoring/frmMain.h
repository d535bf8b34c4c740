#pragma once
// Nodeweave's main window: menus, the three tool bars, the status bar, the
// insert palette and the page. Menus and tool bars are built from
// NwMenuTable; each command goes by its name to the code that carries it
// out, under the busy guard where the table says so. The mode and the state
// of every command are data in the page controller (NwPageController); this
// window only applies them, to the menu item and every button of a command
// alike. A command carried out by a later part of the program stays disabled.

#include "NwCommands.h"
#include "NwDocumentFrame.h"
#include "NwDocumentOpener.h"
#include "NwDocumentSaver.h"
#include "NwSiblingEditors.h"
#include "NwPageController.h"
#include "XeImageList.h"
#include "classXeWndPrc.h"

#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>

class NwContext;
class QLabel;
class QMenu;
class QProgressBar;
class QSizeGrip;
class QToolBar;
class frmBuilder;
class NwPageAligner;
class NwPageEditor;
class NwPageDeleter;
class NwClipboardCommands;
class NwNodeDisplay;
class NwInserter;
class NwPropertyCommands;
class frmToolbar;
class frmButtonSupply;
class classPreview;
class NwReaderMode;

class frmMain : public QMainWindow, public NwDocumentFrame
{
    Q_OBJECT
public:
    explicit frmMain(NwContext &context, QWidget *parent = nullptr);
    ~frmMain() override;

    // "" gives "Arvendo Nodeweave 6.0"; otherwise that, " - " and the text.
    void SetCaption(const QString &caption) override;
    static QString captionFor(const QString &title, const QString &caption);
    void SetFullMenu(bool on) override;
    bool fullMenu() const;
    void ShowAllMenu(bool on);
    void SetPositionMode(bool on);
    bool positionMode() const;
    // Bottom-bar button 1: moves the page down to twice its margin, or back.
    void MoveArea(bool down);
    // The page top (twips) MoveArea gives.
    static int moveAreaTop(int frameInnerHeightTwips, int pageHeightTwips, bool down);
    // The message panel's width (twips) for a frame of that width.
    static int statusMessageWidth(int frameWidthTwips, int messageLeftTwips, int groupWidthTwips);
    void QuitProgram();
    // Whether the program may end: a modified document saved or let go,
    // changed text and OLE windows asked about. False: stay.
    bool MayQuit();

    // The document commands (start-up and links use them too).
    NwDocumentOpener &opener() { return mOpener; }
    NwDocumentSaver &saver() { return mSaver; }
    NwSiblingEditors &siblings() { return mSiblings; }

    // --- NwDocumentFrame
    QWidget *dialogParent() override { return this; }
    void prepareForLoading() override;
    void showDocumentPage(const QSize &pagePixels) override;
    void checkViewBars() override;
    void resetNavigator() override;
    void jumpToNode(int node, bool store) override;
    void focusMain() override;
    void redisplayWindow(int window) override;
    bool askNewDocument(QString &path, int &width, int &height) override;
    bool askRemoteStart(const QString &url, const QString &folder) override;
    bool fetchRemoteDocument(const QUrl &webFolder, const QString &relativeDocument, const QString &folder,
                             QString *error) override;
    QString chooseModel() override;
    // The preview player: plays a sound file in authoring mode.
    void PlaySound(const QString &file);
    // A command from a sibling program: refused while busy or when unknown.
    bool LinkExecute(const QString &command);

    // Runs a command as the menu item or button would: nothing when the
    // command is disabled.
    void runCommand(const QString &name);
    // True when `name` has code that carries it out here.
    bool hasHandler(const QString &name) const { return mHandlers.contains(name); }
    QAction *action(const QString &name) const { return mActions.value(name); }
    QMenu *menu(const QString &name) const { return mMenus.value(name); }
    QAction *toolButton(const QString &bar, int index) const;
    frmBuilder *builder() const { return mBuilder; }
    NwPageEditor *editor() const { return mEditor; }
    NwInserter *inserter() const { return mInserter.get(); }
    NwPropertyCommands *properties() const { return mProperties.get(); }
    NwPageDeleter *deleter() const { return mDeleter.get(); }
    NwClipboardCommands *clipboardCommands() const { return mClipboardCommands.get(); }
    NwNodeDisplay *display() const { return mDisplay; }
    // Reader mode (made with the page).
    NwReaderMode *reader() const { return mReader; }
    frmToolbar *palette() const { return mPalette; }
    classXeWndPrc &wndPrc() { return mWndPrc; }
    const XeImageList &images() const { return mImages; }
    QString statusMessage() const;
    // Enables a command (its menu item and its buttons) only when this build
    // carries it out.
    void setCommandEnabled(const QString &name, bool on);
    // Step 12 of the start-up: the page joins the frame.
    void loadBuilder();

    // --- authoring tools
    // "Pulsanti p&referiti": the favourites window exists while checked.
    void ShowFavourites(bool on);
    frmButtonSupply *favourites() const { return mFavourites; }
    // Favourite `index` dropped at `page` (twips): into the window there.
    void InsertDraggedButton(int index, const QPoint &page);
    // "&Altri...": a button of the library into the selected window.
    void MoreButtons();
    // "Ottimi&zza Immagine" on the selected window's picture.
    void ReduceImage();
    // "Finestra &Gestione File...": modal; a jump chosen there happens after.
    void ShowFileManager();
    // "&Ordine..." of the button menu: the selected window's buttons.
    void ButtonOrder();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildToolBars();
    void buildStatusBar();
    void registerMenuIcons();
    void connectCommands();
    void onBusyChanged(bool busy);
    void layoutStatusBar();
    void showNodeNumber();
    QToolBar *makeToolBar(const QString &name, const QList<struct XeToolButton> &buttons);
    // A button runs its command; any but the mode buttons leaves position mode.
    void bindButton(QAction *button);
    void applyCommandState(const QString &name);
    void applyMode(NwPageController::Mode mode);

    NwContext &mCtx;
    NwCommands mCommands;
    NwDocumentOpener mOpener;
    NwDocumentSaver mSaver;
    NwSiblingEditors mSiblings;
    XeImageList mImages;
    classXeWndPrc mWndPrc;
    QHash<QString, QAction *> mActions;
    QHash<QString, QMenu *> mMenus;
    QHash<QString, std::function<void()>> mHandlers;
    QHash<QString, QToolBar *> mToolBars;
    QMultiHash<QString, QAction *> mButtons;   // command -> tool-bar and palette buttons

    bool mQuitting = false;

    QWidget *mToolFrame = nullptr;   // picToolBar
    QWidget *mPageFrame = nullptr;   // picFrame
    QWidget *mStatusFrame = nullptr; // picStatusBar
    QWidget *mStatusGroup = nullptr; // PicPuls
    QLabel *mPanelNode = nullptr;
    QLabel *mPanelWin = nullptr;
    QLabel *mPanelMsg = nullptr;
    QLabel *mPanelPosition = nullptr;
    QLabel *mPanelDimension = nullptr;
    QLabel *mLoadLabel = nullptr;
    QProgressBar *mLoadProgress = nullptr;
    QSizeGrip *mSizeGrip = nullptr;
    frmBuilder *mBuilder = nullptr;
    NwNodeDisplay *mDisplay = nullptr;
    NwPageEditor *mEditor = nullptr;
    std::unique_ptr<NwPageDeleter> mDeleter;
    std::unique_ptr<NwPageAligner> mAligner;
    std::unique_ptr<NwClipboardCommands> mClipboardCommands;
    frmToolbar *mPalette = nullptr;
    frmButtonSupply *mFavourites = nullptr;
    std::unique_ptr<classPreview> mPreview;
    std::unique_ptr<NwInserter> mInserter;
    std::unique_ptr<NwPropertyCommands> mProperties;
    NwReaderMode *mReader = nullptr;
};
