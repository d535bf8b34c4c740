#pragma once
// Scribewell's main window: menus, tool bar, format bar with the font
// lists, status bar and the editing window. Menus and bars are built from
// SwMenuTable; each command goes to the code that carries it out, under
// the busy guard where the table says so. The document logic is SwDocument;
// the formatting logic SwCharFormat.

#include "SwCharFormat.h"
#include "XeImageList.h"
#include "classXeWndPrc.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QComboBox;
class QDialog;
class QLabel;
class QMenu;
class QToolBar;
class SwContext;
class SwDocument;
class SwTextEdit;
class frmBuilder;
class frmSymbols;
class XeRuler;

class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(SwContext &context, QWidget *parent = nullptr);
    ~frmMain() override;

    SwDocument &document() const { return *mDocument; }
    frmBuilder *builder() const { return mBuilder; }
    SwTextEdit *editor() const;
    QAction *action(const QString &name) const { return mActions.value(name); }
    QMenu *menu(const QString &name) const { return mMenus.value(name); }
    QAction *toolButton(const QString &bar, int index) const;
    QComboBox *fontNames() const { return mFontNames; }
    QComboBox *fontSizes() const { return mFontSizes; }
    XeRuler *ruler() const { return mRuler; }
    QString statusText(const QString &panel) const;

    // Runs a command as the menu item or button would.
    void runCommand(const QString &name);

    // Shows or hides what needs an open text.
    void SetMenu();
    void ShowReturnItem(bool on);
    // A command from Nodeweave: acted on whatever the focus; refused while
    // busy or when unknown.
    bool LinkExecute(const QString &command);
    // "&Ritorna ad Arvendo Nodeweave".
    void ReturnToNodeweave();
    void QuitProgram();
    // Opens the text of a drop when it is a text file; else the warning.
    void openDropped(const QString &path);
    // The caption for a document caption ("" when nothing is open).
    QString captionFor(const QString &document) const;
    // The editor's background and the strip beside it.
    void applyBackColor();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    QToolBar *makeToolBar(const QString &name, const QList<struct XeToolButton> &buttons);
    void buildFormatBar(QToolBar *bar);
    void buildStatusBar();
    void registerMenuIcons();
    void connectCommands();
    void connectEditor();
    void onBusyChanged(bool busy);
    void onTextReplaced();
    void onCaptionChanged(const QString &caption);
    void showStatus();
    void showFormatState();
    void showAlignmentState();
    void buildRuler();
    void showRuler(bool on);
    void setBarVisible(const QString &item, QWidget *bar, bool &preference);
    void formatSelection(const std::function<void(QTextCursor &)> &change);
    void find(bool again);
    void chooseCharacter();
    void chooseTextColour();
    // Runs a formatting dialog; OK applies it to the selection.
    void applyOnOk(QDialog &dialog, const std::function<void(QTextCursor &)> &apply);
    void editParagraph();
    void editShadow();
    void editUnderline();
    void printText();
    void insertPicture();
    void insertTextFile();
    void insertOle();
    void insertFormula();
    void showSymbols();
    void setCommandEnabled(const QString &name, bool on);

    SwContext &mCtx;
    SwDocument *mDocument = nullptr;
    XeImageList mImages;
    classXeWndPrc mWndPrc;
    QHash<QString, QAction *> mActions;
    QHash<QString, QMenu *> mMenus;
    QHash<QString, std::function<void()>> mHandlers;
    QHash<QString, QToolBar *> mToolBars;
    QHash<QString, QLabel *> mPanels;
    bool mQuitting = false;

    QComboBox *mFontNames = nullptr; // CboFontName
    QComboBox *mFontSizes = nullptr; // CboFontDim
    QWidget *mStatusFrame = nullptr;
    QLabel *mDescription = nullptr;  // ImpDescr
    frmBuilder *mBuilder = nullptr;
    XeRuler *mRuler = nullptr;        // frmAtxRooll's strip
    QToolBar *mRulerBar = nullptr;
    QPointer<frmSymbols> mSymbols;

    // The format state last shown on the format bar.
    QString mShownFont;
    int mShownSize = -1;
    int mShownBold = SwCharFormat::Mixed;
    int mShownItalic = SwCharFormat::Mixed;
    int mShownUnderline = SwCharFormat::Mixed;
    int mShownShadow = SwCharFormat::Mixed;
    int mShownAlignment = SwCharFormat::Mixed;
};
