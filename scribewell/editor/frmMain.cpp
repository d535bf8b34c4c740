/*
 * The main editor window. It builds the menus, the tool bar, the format bar, the ruler and the
 * status bar, and it runs every menu item and button by command name through a map of handlers. It
 * keeps the format bar, the alignment checks and the status panels in step with the editor's
 * cursor, using cached "shown" values so that unchanged controls are not rewritten. State is
 * shared through the context: preferences, the busy guard, the find state, the printer and the UI
 * services. Commands marked as guarded, as well as typed or dropped input, run only when the busy
 * guard can be entered. Closing always goes through QuitProgram, which can be refused by the save
 * question.
 */
#include "frmMain.h"

#include "SwContext.h"
#include "SwDocument.h"
#include "SwInsert.h"
#include "SwMenuTable.h"
#include "SwTextEdit.h"
#include "XeColor.h"
#include "XeFileDialog.h"
#include "XeHelp.h"
#include "XeIconTheme.h"
#include "XeRuler.h"
#include "XeUtility.h"
#include "frmBuilder.h"
#include "frmAtxBorder.h"
#include "frmFindText.h"
#include "frmPreferencies.h"
#include "frmPrint.h"
#include "frmShadow.h"
#include "frmSymbols.h"
#include "frmUnderline.h"
#include "ipc/XeMessageChannel.h"
#include "ipc/XeMessageClient.h"
#include "menus/XeMenuBuilder.h"
#include "menus/XeToolButtons.h"
#include "richtext/XeRichFormat.h"
#include "richtext/XeRichTextFile.h"
#include "ui/UiServices.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>

namespace {

using Attribute = SwCharFormat::Attribute;

// Shown in the description panel whenever the mouse enters any tool bar (see eventFilter); leaving
// the bar clears it.
const QString kToolBarHint = QStringLiteral("Posiziona il mouse sul pulsante per ricevere informazioni");
const QString kHelpProgram = QStringLiteral("Scribewell");
const QString kOtherKind = QStringLiteral("Non è possibile aprire il file con questa estensione.");
// Like the other messages here, it uses "\r" for its line breaks.
const QString kNotFoundAgain = QStringLiteral("Ricerca nel documento completata. L'elemento ricercato non è stato "
                                              "trovato.\rVuoi ricominciare la ricerca dall'inizio?");

// One status panel. The name becomes the label's object name and the key in mPanels. The
// description is stored as the "description" property that eventFilter shows on hover.
struct Panel
{
    const char *name;
    const char *description;
};

const Panel kPanels[] = {
    {"lblPage", "Indica la pagina corrente"},
    {"lblParagraph", "Indica il paragrafo corrente"},
    {"lblLine", "Indica la riga sulla quale è posizionato il cursore"},
    {"lblColumn", "Indica la colonna sulla quale è presente il cursore"},
    {"lblSelection", "Indica la dimensione della selezione (Riga : Colonna)"},
};

// Offered sizes only. The combo is editable, so other values can be typed, and NoInsert keeps
// typed values out of the list.
const QStringList kFontSizes = {"8", "9", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};

// Format-bar buttons by attribute.
const Attribute kButtonAttributes[] = {Attribute::Bold, Attribute::Italic, Attribute::Underline, Attribute::Shadow};
// The attributes in kButtonAttributes map to format-bar buttons 2 to 5. For example, Shadow at
// position 3 is button 2+3 = 5, which is the number fmtShadow asks for.
constexpr int kFirstAttributeButton = 2;

const QStringList kAlignItems = {"mnuFormatAlignLeft", "mnuFormatAlignRight", "mnuFormatAlignCenter", "mnuFormatAlignJustify"};
// Indexed by alignment value, as kAlignItems is. For example, alignment 1 (right) gives button 13,
// and toolButton looks it up as "tlbFormatBarButton13".
const int kAlignButtons[] = {11, 13, 12, 14}; // by alignment 0 left, 1 right, 2 centred, 3 justified

} // namespace

frmMain::frmMain(SwContext &context, QWidget *parent)
    : QMainWindow(parent), mCtx(context), mImages(XeIconTheme::imageList())
{
    setObjectName(QStringLiteral("frmMain"));
    // Loaded before anything else, because the bar visibility, ruler, menu checks and background
    // colour below all read the preferences.
    mCtx.prefs.load(mCtx.settings);
    mDocument = new SwDocument(mCtx, this);
    mBuilder = new frmBuilder(this);
    setCentralWidget(mBuilder);

    // The menus must exist before the constructor reads mActions below, and all bars must be
    // registered in mToolBars before SetMenu walks them.
    buildMenus();
    QToolBar *tools = makeToolBar(QStringLiteral("tlbToolBar"), SwMenuTable::toolBar());
    addToolBar(Qt::TopToolBarArea, tools);
    addToolBarBreak();
    auto *format = new QToolBar(this);
    format->setObjectName(QStringLiteral("tlbFormatBar"));
    buildFormatBar(format);
    addToolBar(Qt::TopToolBarArea, format);
    addToolBarBreak();
    buildRuler();
    buildStatusBar();
    registerMenuIcons();
    connectCommands();
    connectEditor();

    connect(mDocument, &SwDocument::textReplaced, this, &frmMain::onTextReplaced);
    connect(mDocument, &SwDocument::captionChanged, this, &frmMain::onCaptionChanged);
    connect(mDocument, &SwDocument::fileUsed, this, [this](const QString &path) { mCtx.startScreen->AddNewFile(path); });
    connect(&mWndPrc, &classXeWndPrc::FileDropped, this, &frmMain::openDropped);
    // The listener captures this, so the destructor removes it.
    mCtx.busy.setListener([this](bool busy) { onBusyChanged(busy); });

    tools->setVisible(mCtx.prefs.toolBar);
    format->setVisible(mCtx.prefs.formatBar);
    mStatusFrame->setVisible(mCtx.prefs.statusBar);
    // The View menu's checks start from the preferences; later toggles read the check back into
    // the preference.
    mActions.value(QStringLiteral("mnuViewToolBar"))->setChecked(mCtx.prefs.toolBar);
    mActions.value(QStringLiteral("mnuViewFormatBar"))->setChecked(mCtx.prefs.formatBar);
    mActions.value(QStringLiteral("mnuViewStatusBar"))->setChecked(mCtx.prefs.statusBar);
    mActions.value(QStringLiteral("mnuViewRuler"))->setChecked(mCtx.prefs.ruler);
    // The editor is bound to the document's text object. onTextReplaced repeats these steps
    // whenever the document swaps that object.
    editor()->setDocument(mDocument->text());
    editor()->followDocumentWidth();
    showRuler(mCtx.prefs.ruler);
    applyBackColor();
    // An empty caption gives the bare program title.
    onCaptionChanged(QString());
    SetMenu();
    resize(800, 600);
}

frmMain::~frmMain()
{
    // Detached so that a later busy change can no longer call into this destroyed window.
    mCtx.busy.setListener({});
}

SwTextEdit *frmMain::editor() const
{
    return mBuilder->editor();
}

// --- building -----------------------------------------------------------

void frmMain::buildMenus()
{
    // Every action calls runCommand with its own name. The returned set holds the actions and
    // submenus keyed by name.
    XeMenuSet set = XeMenuBuilder::build(menuBar(), SwMenuTable::items(), this, [this](const QString &name) { runCommand(name); });
    mActions = std::move(set.actions);
    mMenus = std::move(set.menus);
    // Change-case needs a selection. This is checked each time the Format menu opens, not on every
    // cursor move.
    connect(mMenus.value(QStringLiteral("mnuFormat")), &QMenu::aboutToShow, this,
            [this] { setCommandEnabled(QStringLiteral("mnuFormatCase"), editor()->textCursor().hasSelection()); });
}

QToolBar *frmMain::makeToolBar(const QString &name, const QList<XeToolButton> &buttons)
{
    // The event filter gives the bar its hover hint. Registering the bar by object name is what
    // lets toolButton, setCommandEnabled and SetMenu find it.
    QToolBar *bar = XeToolButtons::makeBar(this, name, buttons, mImages, [this](const QString &command) { runCommand(command); });
    bar->installEventFilter(this);
    mToolBars.insert(name, bar);
    return bar;
}

void frmMain::buildFormatBar(QToolBar *bar)
{
    bar->setIconSize(QSize(16, 16));
    bar->setMovable(false);
    bar->installEventFilter(this);
    mFontNames = new QComboBox(bar);
    mFontNames->setObjectName(QStringLiteral("CboFontName"));
    mFontNames->setEditable(true);
    mFontNames->setInsertPolicy(QComboBox::NoInsert);
    mFontNames->addItems(SwCharFormat::fontFamilies());
    mFontNames->setMinimumContentsLength(18);
    mFontSizes = new QComboBox(bar);
    mFontSizes->setObjectName(QStringLiteral("CboFontDim"));
    mFontSizes->setEditable(true);
    mFontSizes->setInsertPolicy(QComboBox::NoInsert);
    mFontSizes->addItems(kFontSizes);
    mFontSizes->setMinimumContentsLength(3);
    bar->addWidget(mFontNames);
    bar->addWidget(mFontSizes);
    for (QAction *button : XeToolButtons::fill(bar, SwMenuTable::formatBar(), mImages)) {
        // fill can return null entries; they carry no command and are skipped.
        if (!button)
            continue;
        const QString command = button->property("command").toString();
        // Colour, superscript and subscript are one-shot actions. The other buttons show an on/off
        // state that showFormatState and showAlignmentState set.
        button->setCheckable(command != QLatin1String("fmtColor") && command != QLatin1String("fmtSuperscript")
                             && command != QLatin1String("fmtSubscript"));
        connect(button, &QAction::triggered, this, [this, command] { runCommand(command); });
    }
    mToolBars.insert(bar->objectName(), bar);

    connect(mFontNames, &QComboBox::textActivated, this, [this](const QString &name) {
        auto guard = mCtx.busy.enter();
        // While another guarded operation runs, the activation is dropped. A blank name is
        // ignored, and a non-blank one is applied trimmed.
        if (!guard || name.trimmed().isEmpty())
            return;
        formatSelection([&name](QTextCursor &c) { SwCharFormat::setFontName(c, name.trimmed()); });
    });
    connect(mFontSizes, &QComboBox::textActivated, this, [this](const QString &typed) {
        auto guard = mCtx.busy.enter();
        if (!guard)
            return;
        bool taken = false;
        formatSelection([&](QTextCursor &c) { taken = SwCharFormat::setFontSize(c, typed); });
        // setFontSize reports whether it took the typed text. If it refused, resetting mShownSize
        // makes showFormatState rewrite the combo, so the rejected text is replaced by the
        // selection's real size.
        if (!taken) {
            mShownSize = -1; // show the selection's size again
            showFormatState();
        }
    });
}

void frmMain::buildRuler()
{
    mRulerBar = new QToolBar(this);
    mRulerBar->setObjectName(QStringLiteral("frmAtxRooll"));
    mRulerBar->setWindowTitle(QStringLiteral("Barra Righello"));
    mRulerBar->setMovable(false);
    mRulerBar->setFloatable(false);
    mRulerBar->setContentsMargins(0, 0, 0, 0);
    mRuler = new XeRuler(mRulerBar);
    mRuler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mRulerBar->addWidget(mRuler);
    addToolBar(Qt::TopToolBarArea, mRulerBar);
    // When the ruler changes the document width, the editor re-reads it.
    connect(mRuler, &XeRuler::documentWidthChanged, this, [this] { editor()->followDocumentWidth(); });
}

void frmMain::showRuler(bool on)
{
    mRulerBar->setVisible(on);
    // While hidden, the ruler is detached and follows no editor.
    mRuler->attach(on ? editor() : nullptr);
}

void frmMain::buildStatusBar()
{
    mStatusFrame = new QWidget(this);
    mStatusFrame->setObjectName(QStringLiteral("picStatusBar"));
    auto *row = new QHBoxLayout(mStatusFrame);
    row->setContentsMargins(2, 0, 2, 0);
    for (const Panel &p : kPanels) {
        auto *label = new QLabel(mStatusFrame);
        label->setObjectName(QLatin1String(p.name));
        label->setProperty("description", QString::fromUtf8(p.description));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setMinimumWidth(70);
        // Each panel is filtered so hovering shows its description in mDescription.
        label->installEventFilter(this);
        row->addWidget(label);
        mPanels.insert(QLatin1String(p.name), label);
    }
    mDescription = new QLabel(mStatusFrame);
    mDescription->setObjectName(QStringLiteral("ImpDescr"));
    mDescription->setFrameShape(QFrame::Panel);
    mDescription->setFrameShadow(QFrame::Sunken);
    row->addWidget(mDescription, 1);
    // The bottom tool bar sits inside the status frame, to the right of the description.
    // makeToolBar registers it like the other bars.
    row->addWidget(makeToolBar(QStringLiteral("tlbBottomBar"), SwMenuTable::bottomBar()));
    statusBar()->setObjectName(QStringLiteral("stbStatus"));
    statusBar()->addWidget(mStatusFrame, 1);
}

void frmMain::registerMenuIcons()
{
    XeMenuBuilder::installIcons(mWndPrc, SwMenuTable::items(), this, mImages);
}

// --- commands -----------------------------------------------------------

void frmMain::connectCommands()
{
    // Handlers are keyed by command name; runCommand is the only place that looks them up and
    // calls them.
    auto on = [this](const char *name, std::function<void()> handler) { mHandlers.insert(QLatin1String(name), std::move(handler)); };
    on("mnuFileNew", [this] { mDocument->NewText(); });
    on("mnuFileOpen", [this] { mDocument->OpenText(QString()); });
    on("mnuFileSave", [this] { mDocument->Save(); });
    on("mnuFileSaveAs", [this] { mDocument->SaveText(QString()); });
    on("mnuFilePrinter", [this] { mCtx.ui.setupPrinter(mCtx.printer()); });
    on("mnuFilePrint", [this] { printText(); });
    on("mnuFileReturn", [this] { ReturnToNodeweave(); });
    on("mnuFileExit", [this] { QuitProgram(); });

    on("mnuEditUndo", [this] { editor()->undo(); });
    on("mnuEditCut", [this] { editor()->cut(); });
    on("mnuEditCopy", [this] { editor()->copy(); });
    on("mnuEditPaste", [this] { editor()->paste(); });
    on("mnuEditSelectAll", [this] { editor()->selectAll(); });
    on("mnuEditFind", [this] { find(false); });
    on("mnuEditFindNext", [this] { find(true); });

    on("mnuViewPreferences", [this] {
        if (const auto values = frmPreferencies::edit(mCtx.prefs, mCtx.ui, this)) {
            // The dialog's values replace all preferences except the four bar and ruler flags,
            // which are kept as they were because the View menu owns them. For example, a ruler
            // hidden from the menu stays hidden after OK.
            const bool bars[] = {mCtx.prefs.ruler, mCtx.prefs.toolBar, mCtx.prefs.statusBar, mCtx.prefs.formatBar};
            mCtx.prefs = *values;
            mCtx.prefs.ruler = bars[0];
            mCtx.prefs.toolBar = bars[1];
            mCtx.prefs.statusBar = bars[2];
            mCtx.prefs.formatBar = bars[3];
            applyBackColor();
        }
    });
    // setBarVisible writes the menu's check into the referenced preference field and marks the
    // preferences as changed.
    on("mnuViewToolBar", [this] { setBarVisible(QStringLiteral("mnuViewToolBar"), mToolBars.value(QStringLiteral("tlbToolBar")), mCtx.prefs.toolBar); });
    on("mnuViewFormatBar", [this] { setBarVisible(QStringLiteral("mnuViewFormatBar"), mToolBars.value(QStringLiteral("tlbFormatBar")), mCtx.prefs.formatBar); });
    // The ruler has its own handler because showRuler also attaches or detaches the editor.
    on("mnuViewRuler", [this] {
        mCtx.prefs.ruler = mActions.value(QStringLiteral("mnuViewRuler"))->isChecked();
        showRuler(mCtx.prefs.ruler);
        mCtx.prefs.changed = true;
    });
    on("mnuViewStatusBar", [this] { setBarVisible(QStringLiteral("mnuViewStatusBar"), mStatusFrame, mCtx.prefs.statusBar); });

    on("mnuInsertPageBreak", [this] { formatSelection([](QTextCursor &c) { SwInsert::pageBreak(c); }); });
    on("mnuInsertDateTime", [this] {
        formatSelection([](QTextCursor &c) { SwInsert::dateTime(c, QDateTime::currentDateTime()); });
    });
    on("mnuInsertSymbol", [this] { showSymbols(); });
    on("mnuInsertImage", [this] { insertPicture(); });
    on("mnuInsertText", [this] { insertTextFile(); });
    on("mnuInsertOle", [this] { insertOle(); });
    on("mnuInsertFormula", [this] { insertFormula(); });

    on("mnuFormatFont", [this] { chooseCharacter(); });
    // Maps the menu order (left, centre, right, justify) to alignment values. For example, i = 1,
    // "mnuFormatAlignCenter", sets alignment 2.
    const int aligns[] = {0, 2, 1, 3};
    const char *alignItems[] = {"mnuFormatAlignLeft", "mnuFormatAlignCenter", "mnuFormatAlignRight", "mnuFormatAlignJustify"};
    for (int i = 0; i < 4; ++i) {
        const int alignment = aligns[i];
        on(alignItems[i], [this, alignment] {
            formatSelection([alignment](QTextCursor &c) { SwCharFormat::setAlignment(c, alignment); });
            showAlignmentState();
        });
    }
    on("mnuFormatParagraph", [this] { editParagraph(); });
    on("mnuFormatShadow", [this] { editShadow(); });
    on("mnuFormatUnderline", [this] { editUnderline(); });
    on("mnuFormatGrow", [this] { formatSelection([](QTextCursor &c) { SwCharFormat::growBy(c, 2); }); });
    on("mnuFormatShrink", [this] { formatSelection([](QTextCursor &c) { SwCharFormat::growBy(c, -2); }); });
    on("mnuFormatCase", [this] { formatSelection([](QTextCursor &c) { SwCharFormat::switchCase(c); }); });
    on("mnuFormatClear", [this] { formatSelection([](QTextCursor &c) { SwCharFormat::clearAttributes(c); }); });

    on("fmtBold", [this] { formatSelection([](QTextCursor &c) { SwCharFormat::toggle(c, Attribute::Bold); }); });
    on("fmtItalic", [this] { formatSelection([](QTextCursor &c) { SwCharFormat::toggle(c, Attribute::Italic); }); });
    on("fmtUnderline", [this] { formatSelection([](QTextCursor &c) { SwCharFormat::toggle(c, Attribute::Underline); }); });
    on("fmtColor", [this] { chooseTextColour(); });
    on("fmtShadow", [this] {
        // Pressed: the button's shadow; released: none, whatever shadow was there.
        QAction *button = toolButton(QStringLiteral("tlbFormatBar"), 5);
        const int shadow = button && button->isChecked() ? XeRichFormat::makeShadow(XeRichFormat::ButtonShadow[0], XeRichFormat::ButtonShadow[1],
                                                                                   XeRichFormat::ButtonShadow[2], XeRichFormat::ButtonShadow[3])
                                                         : 0;
        formatSelection([shadow](QTextCursor &c) { SwCharFormat::setValue(c, Attribute::Shadow, shadow); });
    });
    on("fmtSuperscript", [this] { formatSelection([](QTextCursor &c) { SwCharFormat::raiseBy(c, 2); }); });
    on("fmtSubscript", [this] { formatSelection([](QTextCursor &c) { SwCharFormat::raiseBy(c, -2); }); });

    on("mnuHelpIndex", [this] { XeHelp::Show(mCtx.ui, mCtx.title(), mCtx.settings.InstallPath(), kHelpProgram, XeHelp::Mode::Contents); });
    on("mnuHelpSearch", [this] { XeHelp::Show(mCtx.ui, mCtx.title(), mCtx.settings.InstallPath(), kHelpProgram, XeHelp::Mode::Search); });
    on("mnuHelpWeb", [this] { XeHelp::OpenWeb(mCtx.ui, mCtx.title()); });
    on("mnuHelpSupport", [this] { XeHelp::OpenSupport(mCtx.ui, mCtx.title()); });
    on("mnuHelpAbout", [this] {
        // Shows the splash for the time Wait(3) takes, then hides it.
        mCtx.startScreen->ShowSplash();
        XeUtility::Wait(3);
        mCtx.startScreen->HideSplash();
    });
}

void frmMain::runCommand(const QString &name)
{
    // A name with no handler is logged and does nothing.
    const auto handler = mHandlers.value(name);
    if (!handler) {
        // Only reachable through a table mistake: the item should be disabled.
        XeUtility::Log(QStringLiteral("frmMain.runCommand: comando senza esecuzione (%1)").arg(name));
        return;
    }
    // The format bar's own buttons are guarded too.
    const XeMenuItem *item = SwMenuTable::find(name);
    // A name not found in the table (a format-bar "fmt" command, for example) is treated as
    // guarded. Such a command is dropped while the busy guard is held.
    if (!item || item->guarded) {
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
    // Table availability overrides the request, so an unavailable command stays disabled even when
    // on is true.
    const bool enabled = on && SwMenuTable::isAvailable(name);
    if (QAction *a = mActions.value(name))
        a->setEnabled(enabled);
    // A tool-bar button follows its menu item.
    for (QToolBar *bar : std::as_const(mToolBars))
        for (QAction *b : bar->actions())
            if (b->property("command").toString() == name)
                b->setEnabled(enabled);
}

QAction *frmMain::toolButton(const QString &bar, int index) const
{
    QToolBar *toolBar = mToolBars.value(bar);
    // The button's name is the bar's name plus "Button" plus the index. For example,
    // ("tlbFormatBar", 5) finds "tlbFormatBarButton5". A missing bar or button gives null.
    return toolBar ? toolBar->findChild<QAction *>(QStringLiteral("%1Button%2").arg(bar).arg(index)) : nullptr;
}

QString frmMain::statusText(const QString &panel) const
{
    // "ImpDescr" reads the description panel. Other names read the numbered panels, and an unknown
    // name gives an empty string.
    if (panel == QLatin1String("ImpDescr"))
        return mDescription->text();
    const QLabel *label = mPanels.value(panel);
    return label ? label->text() : QString();
}

void frmMain::formatSelection(const std::function<void(QTextCursor &)> &change)
{
    // Does nothing without an open text. The change works on a copy of the cursor, which is then
    // set back so that moves or insertions made by the change show in the editor; both bars are
    // refreshed afterwards.
    if (!mDocument->isOpen())
        return;
    QTextCursor cursor = editor()->textCursor();
    change(cursor);
    editor()->setTextCursor(cursor);
    showFormatState();
    showAlignmentState();
}

void frmMain::setBarVisible(const QString &item, QWidget *bar, bool &preference)
{
    // The preference is taken from the menu check, not toggled, so it always agrees with what the
    // menu shows.
    preference = mActions.value(item)->isChecked();
    bar->setVisible(preference);
    mCtx.prefs.changed = true;
}

void frmMain::applyBackColor()
{
    mBuilder->setBackColor(mCtx.prefs.backColor);
}

// --- menus and captions ---------------------------------------------------

QString frmMain::captionFor(const QString &document) const
{
    const QString title = mCtx.appInfo.TitleWithRelease();
    // For example, title "T" and document "a.rtf" give "T - a.rtf"; an empty document gives just
    // "T".
    return document.isEmpty() ? title : title + QStringLiteral(" - ") + document;
}

void frmMain::onCaptionChanged(const QString &caption)
{
    // The builder gets the bare caption and the window the full one. The UI services are notified
    // only when the full title really changes.
    mBuilder->setWindowTitle(caption);
    const QString text = captionFor(caption);
    if (text == windowTitle())
        return;
    setWindowTitle(text);
    mCtx.ui.captionChanged(text);
}

void frmMain::SetMenu()
{
    const bool open = mDocument->isOpen();
    // Items for an open text are hidden without one. A name that is a submenu hides the submenu's
    // own action.
    for (const QString &name : SwMenuTable::openTextItems()) {
        if (QAction *a = mActions.value(name))
            a->setVisible(open);
        else if (QMenu *m = mMenus.value(name))
            m->menuAction()->setVisible(open);
    }
    for (QAction *b : mToolBars.value(QStringLiteral("tlbToolBar"))->actions()) {
        const QString command = b->property("command").toString();
        // The number is parsed from the text after "Button" in the object name. For example,
        // "tlbToolBarButton4" gives 4.
        const int index = b->objectName().section(QStringLiteral("Button"), 1).toInt();
        // Buttons from 3 on also need an open text. Buttons 0 to 2 follow only table availability,
        // and those without a command are left alone.
        if (index >= 3)
            b->setEnabled(open && SwMenuTable::isAvailable(command));
        else if (!command.isEmpty())
            b->setEnabled(SwMenuTable::isAvailable(command));
    }
    mFontNames->setEnabled(open);
    mFontSizes->setEnabled(open);
    for (QAction *b : mToolBars.value(QStringLiteral("tlbFormatBar"))->actions()) {
        const QString command = b->property("command").toString();
        if (command.isEmpty())
            continue;
        // The format bar's own "fmt" commands are not checked against the table; they need only an
        // open text.
        const bool own = command.startsWith(QLatin1String("fmt"));
        b->setEnabled(open && (own || SwMenuTable::isAvailable(command)));
    }
    // With no text open, the editing area is hidden and the status panels are not refreshed.
    mBuilder->setVisible(open);
    if (open)
        showStatus();
}

void frmMain::ShowReturnItem(bool on)
{
    mActions.value(QStringLiteral("mnuFileReturn"))->setVisible(on);
}

// --- the editor -----------------------------------------------------------

void frmMain::connectEditor()
{
    SwTextEdit *edit = editor();
    connect(edit, &QTextEdit::cursorPositionChanged, this, &frmMain::showStatus);
    connect(edit, &QTextEdit::selectionChanged, this, &frmMain::showStatus);
    // A selection may mix formats: the bar shows what it holds.
    connect(edit, &QTextEdit::selectionChanged, this, &frmMain::showFormatState);
    connect(edit, &QTextEdit::currentCharFormatChanged, this, [this] {
        showFormatState();
        showAlignmentState();
    });
    connect(edit, &QTextEdit::cursorPositionChanged, this, &frmMain::showAlignmentState);
    connect(edit, &QTextEdit::undoAvailable, this, [this](bool on) { setCommandEnabled(QStringLiteral("mnuEditUndo"), on); });
    // Formatting keys go through the busy guard like the bar buttons, and are dropped while it is
    // held.
    connect(edit, &SwTextEdit::formatKeyPressed, this, [this](Attribute attribute) {
        auto guard = mCtx.busy.enter();
        if (guard)
            formatSelection([attribute](QTextCursor &c) { SwCharFormat::toggle(c, attribute); });
    });
    connect(edit, &SwTextEdit::formatMenuRequested, this, [this](const QPoint &at) {
        if (QMenu *format = mMenus.value(QStringLiteral("mnuFormat")))
            format->popup(at);
    });
    connect(edit, &SwTextEdit::fileDropped, this, &frmMain::openDropped);
}

void frmMain::onTextReplaced()
{
    // The document now has a new text object, so the editor, the ruler and the background are
    // bound again, in the same order as in the constructor.
    editor()->setDocument(mDocument->text());
    editor()->followDocumentWidth();
    showRuler(mCtx.prefs.ruler);
    applyBackColor();
    // The cached values are reset so that the showFormatState and showAlignmentState calls below
    // compare against these reset values, not against values cached from the old text.
    mShownFont.clear();
    mShownSize = -1;
    mShownBold = mShownItalic = mShownUnderline = mShownShadow = SwCharFormat::Mixed;
    mShownAlignment = SwCharFormat::Mixed;
    editor()->moveCursor(QTextCursor::Start);
    SetMenu();
    // A freshly loaded text starts with undo disabled.
    setCommandEnabled(QStringLiteral("mnuEditUndo"), false);
    showFormatState();
    showAlignmentState();
    editor()->setFocus();
}

void frmMain::showStatus()
{
    const QTextCursor cursor = editor()->textCursor();
    const QTextBlock block = cursor.block();
    int page = 1;
    // Counts page breaks before the cursor's block: a block adds a page when the block after it
    // begins with a forced break. For example, with blocks A, B (break before) and C, a cursor in
    // B or C shows "Pg 2".
    for (QTextBlock b = mDocument->text()->begin(); b.isValid() && b != block; b = b.next())
        if (b.next().isValid() && (b.next().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore))
            ++page;
    int line = 0;
    int column = cursor.positionInBlock();
    // Line and column are taken within the block's visual lines. For example, position 50 in a
    // line that starts at 40 shows "Cc 11". With no layout lines, the line is 0 and the column is
    // the position in the block.
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
        const QTextLine l = layout->lineForTextPosition(cursor.positionInBlock());
        if (l.isValid()) {
            line = l.lineNumber();
            column -= l.textStart();
        }
    }
    mPanels.value(QStringLiteral("lblPage"))->setText(QStringLiteral("Pg ") + QString::number(page));
    mPanels.value(QStringLiteral("lblParagraph"))->setText(QStringLiteral("Par ") + QString::number(block.blockNumber() + 1));
    mPanels.value(QStringLiteral("lblLine"))->setText(QStringLiteral("Ri ") + QString::number(line + 1));
    mPanels.value(QStringLiteral("lblColumn"))->setText(QStringLiteral("Cc ") + QString::number(column + 1));
    // Shows the absolute start and end of the selection. For example, "Sel 5 :12".
    mPanels.value(QStringLiteral("lblSelection"))
        ->setText(cursor.hasSelection() ? QStringLiteral("Sel %1 :%2").arg(cursor.selectionStart()).arg(cursor.selectionEnd())
                                        : QStringLiteral("Sel"));
    const bool selected = cursor.hasSelection();
    setCommandEnabled(QStringLiteral("mnuEditCut"), selected);
    setCommandEnabled(QStringLiteral("mnuEditCopy"), selected);
    // Undo is re-read from the text itself, not from the editor's undoAvailable signal.
    setCommandEnabled(QStringLiteral("mnuEditUndo"), mDocument->text()->isUndoAvailable());
}

void frmMain::showFormatState()
{
    const QTextCursor cursor = editor()->textCursor();
    const QString name = SwCharFormat::fontName(cursor);
    const int size = SwCharFormat::value(cursor, Attribute::Size);
    // The combos are rewritten only when the font or size differs from what was last shown. A
    // mixed size shows as empty text.
    if (name != mShownFont || size != mShownSize) {
        mShownFont = name;
        mShownSize = size;
        mFontNames->setEditText(SwCharFormat::displayName(name));
        mFontSizes->setEditText(size == SwCharFormat::Mixed ? QString() : QString::number(size));
    }
    int *shown[] = {&mShownBold, &mShownItalic, &mShownUnderline, &mShownShadow};
    for (int i = 0; i < 4; ++i) {
        const int value = SwCharFormat::value(cursor, kButtonAttributes[i]);
        if (value == *shown[i])
            continue;
        *shown[i] = value;
        if (QAction *button = toolButton(QStringLiteral("tlbFormatBar"), kFirstAttributeButton + i)) {
            // A button is checked only for a value that is neither 0 nor Mixed. Mixed also sets
            // the "mixed" property, so the button can be drawn differently.
            button->setChecked(value != 0 && value != SwCharFormat::Mixed);
            button->setProperty("mixed", value == SwCharFormat::Mixed);
        }
    }
}

void frmMain::showAlignmentState()
{
    const int alignment = SwCharFormat::alignment(editor()->textCursor());
    if (alignment == mShownAlignment)
        return;
    mShownAlignment = alignment;
    // The "mixed" mark is set on all four buttons. A mixed alignment leaves the checks as they
    // were.
    for (int i = 0; i < 4; ++i)
        if (QAction *button = toolButton(QStringLiteral("tlbFormatBar"), kAlignButtons[i]))
            button->setProperty("mixed", alignment == SwCharFormat::MixedAlignment);
    if (alignment == SwCharFormat::MixedAlignment)
        return;
    for (int i = 0; i < 4; ++i) {
        const bool on = i == alignment;
        // kAlignItems follows alignment values, so i is the alignment. For example, i = 2 checks
        // "mnuFormatAlignCenter".
        mActions.value(kAlignItems.at(i))->setChecked(on);
        if (QAction *button = toolButton(QStringLiteral("tlbFormatBar"), kAlignButtons[i]))
            button->setChecked(on);
    }
}

// --- dialogs and insertions -------------------------------------------------

void frmMain::find(bool again)
{
    SwFindState &state = mCtx.find;
    // The dialog opens for a new search, or for "find next" when there is no previous text. After
    // the dialog, the search is treated as a first search.
    if (!again || state.text.isEmpty()) {
        frmFindText dialog(state, SwFind::proposal(editor()->textCursor()), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        again = false;
    }
    const QTextCursor before = editor()->textCursor();
    // The last argument is true only for a first search that asked to start from the beginning of
    // the text.
    int hit = SwFind::search(before, state, SwFind::startPosition(before, state, again, !again && state.fromStart));
    if (hit < 0) {
        if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(), kNotFoundAgain, MessageButtons::YesNo, Answer::Yes) != Answer::Yes)
            return;
        // Only a first search records the wrap into its fromStart choice; a "find next" wrap
        // leaves that choice as it was.
        if (!again)
            state.fromStart = true;
        hit = SwFind::search(before, state, SwFind::startPosition(before, state, false, true));
        if (hit < 0)
            return;
    }
    QTextCursor match(mDocument->text());
    match.setPosition(hit);
    // Selects as many characters as the searched text has. For example, hit 120 with "abc" selects
    // 120 to 123.
    match.setPosition(hit + int(state.text.size()), QTextCursor::KeepAnchor);
    editor()->setTextCursor(match);
}

void frmMain::chooseCharacter()
{
    const QTextCursor cursor = editor()->textCursor();
    QString name = SwCharFormat::fontName(cursor);
    // An empty font name, or "system" in any case, is replaced by "Arial" before the dialog opens.
    if (name.isEmpty() || name.compare(QLatin1String("system"), Qt::CaseInsensitive) == 0)
        name = QStringLiteral("Arial");
    QFont font(name);
    const int size = SwCharFormat::value(cursor, Attribute::Size);
    // A mixed size starts the dialog at 10. In these attributes -1 means on, and underline counts
    // as on for any value other than 0 and Mixed.
    font.setPointSize(size == SwCharFormat::Mixed ? 10 : size);
    font.setBold(SwCharFormat::value(cursor, Attribute::Bold) == -1);
    font.setItalic(SwCharFormat::value(cursor, Attribute::Italic) == -1);
    font.setStrikeOut(SwCharFormat::value(cursor, Attribute::Strike) == -1);
    const int underline = SwCharFormat::value(cursor, Attribute::Underline);
    font.setUnderline(underline != 0 && underline != SwCharFormat::Mixed);
    const auto chosen = mCtx.ui.chooseFont(font);
    if (!chosen)
        return;
    formatSelection([&chosen](QTextCursor &c) {
        // The family and size are written only when the dialog gives them. The four flags are
        // always written back as -1 or 0.
        if (!chosen->family().isEmpty())
            SwCharFormat::setFontName(c, chosen->family());
        if (chosen->pointSize() > 0)
            SwCharFormat::setValue(c, Attribute::Size, chosen->pointSize());
        SwCharFormat::setValue(c, Attribute::Bold, chosen->bold() ? -1 : 0);
        SwCharFormat::setValue(c, Attribute::Italic, chosen->italic() ? -1 : 0);
        SwCharFormat::setValue(c, Attribute::Strike, chosen->strikeOut() ? -1 : 0);
        SwCharFormat::setValue(c, Attribute::Underline, chosen->underline() ? -1 : 0);
    });
}

void frmMain::chooseTextColour()
{
    const int current = SwCharFormat::value(editor()->textCursor(), Attribute::Color);
    // A mixed colour starts the dialog from stored value 0.
    const auto chosen = mCtx.ui.chooseColor(XeColor::fromStored(current == SwCharFormat::Mixed ? 0 : current));
    if (!chosen)
        return;
    const int stored = XeColor::toStored(*chosen);
    formatSelection([stored](QTextCursor &c) { SwCharFormat::setValue(c, Attribute::Color, stored); });
}

void frmMain::applyOnOk(QDialog &dialog, const std::function<void(QTextCursor &)> &apply)
{
    // The change runs only on acceptance, and through formatSelection, so the bars are refreshed.
    if (dialog.exec() == QDialog::Accepted)
        formatSelection(apply);
}

void frmMain::editParagraph()
{
    frmAtxBorder dialog(editor()->textCursor(), this);
    // The lambda captures the dialog by reference; it runs inside applyOnOk while the dialog still
    // exists.
    applyOnOk(dialog, [&dialog](QTextCursor &c) { frmAtxBorder::apply(c, dialog.values()); });
}

void frmMain::editShadow()
{
    frmShadow dialog(mCtx.ui, editor()->textCursor(), mCtx.prefs.backColor, this);
    applyOnOk(dialog, [&dialog](QTextCursor &c) { frmShadow::apply(c, dialog.values()); });
}

void frmMain::editUnderline()
{
    frmUnderline dialog(editor()->textCursor(), this);
    applyOnOk(dialog, [&dialog](QTextCursor &c) { frmUnderline::apply(c, dialog.value()); });
}

void frmMain::printText()
{
    QPrinter &printer = mCtx.printer();
    // A PDF file chosen in the printer set-up needs no printer. (Without a
    // printer Qt turns to PDF by itself, but with no file to write.)
    const bool pdfChosen = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    // Refuses to print only when there is neither a PDF file chosen nor any installed printer.
    if (!pdfChosen && QPrinterInfo::availablePrinterNames().isEmpty()) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                            QStringLiteral("Non è possibile avviare la stampa poichè non è stata rilevata nessuna "
                                           "stampante installata."));
        return;
    }
    frmPrint dialog(mCtx.ui, mCtx.title(), printer, *mDocument->text(), mCtx.print, this);
    dialog.exec();
}

void frmMain::insertPicture()
{
    XeFileDialog dialog(mCtx.ui);
    dialog.SetTitle(QStringLiteral("Scegli l'immagine da inserire"));
    dialog.AddFilters(QStringLiteral("Tutti i file|*.bmp;*.dib;*.ico;*.wmf;*.png;*.jpg;*.jpeg;*.gif|"
                                     "OS/2 o Windows Bitmap (*.bmp)|*.bmp|Divice Indipendent Bitmap (*.dib)|*.dib|"
                                     "File Icona (*.ico)|*.ico|Windows Meta File (*.wmf)|*.wmf|"
                                     "Immagini PNG, JPEG e GIF (*.png;*.jpg;*.gif)|*.png;*.jpg;*.jpeg;*.gif|"));
    if (!dialog.Show())
        return;
    QTextCursor cursor = editor()->textCursor();
    // The caret is returned to where it was before the picture was inserted. On failure the
    // message shows the file name and the error text.
    const int caret = cursor.position();
    QString error;
    if (!XeRichTextFile::insertPicture(cursor, dialog.FileName(), &error)) {
        mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(), dialog.FileName() + QStringLiteral("\r\r") + error);
        return;
    }
    cursor.setPosition(caret);
    editor()->setTextCursor(cursor);
}

void frmMain::insertTextFile()
{
    XeFileDialog dialog(mCtx.ui);
    dialog.SetTitle(QStringLiteral("Scegli il file di testo da inserire"));
    dialog.AddFilters(SwDocument::openFilters());
    if (!dialog.Show())
        return;
    const QString path = dialog.FileName();
    QTextCursor cursor = editor()->textCursor();
    QString error;
    if (!XeRichTextFile::insert(cursor, path, XeRichTextFile::formatOfFile(path), &error)) {
        mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(), path + QStringLiteral("\r\r") + error);
        return;
    }
    editor()->setTextCursor(cursor);
    // The modified flag is set explicitly after the inserted text.
    mDocument->text()->setModified(true);
}

void frmMain::insertOle()
{
    XeFileDialog dialog(mCtx.ui);
    dialog.SetTitle(QStringLiteral("Scegli un file da inserire come oggetto OLE"));
    dialog.AddFilters(QStringLiteral("Tutti i file (*.*)|*.*|Microsoft Excel (*.xls)|*.xls|Microsoft Word (*.doc)|*.doc|"
                                     "Microsoft Works (*.wks)|*.wks|"));
    // Cancelling the file dialog shows nothing. Otherwise this error is always shown and the text
    // is not touched.
    if (!dialog.Show())
        return;
    // No program on this system embeds itself in a text: the insertion fails
    // as it does where none is registered, and the text stays as it was.
    mCtx.ui.showMessage(MessageIcon::Error, mCtx.title(),
                        dialog.FileName() + QStringLiteral("\r\rImpossibile trovare un programma associato a questa "
                                                           "estensione, oppure il programma non è compatibile con OLE 2.0."));
}

void frmMain::insertFormula()
{
    // The only effect is this warning; the text is not changed.
    mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(),
                        QStringLiteral("Non è possibile collegare Equation Editor. Controllare che l'applicazione sia "
                                       "stata installata correttamente.\rErrore 429 (Equation Editor non è disponibile "
                                       "su questo sistema)."));
}

void frmMain::showSymbols()
{
    // Only one symbol window exists at a time; a second request brings the existing one forward.
    if (mSymbols) {
        mSymbols->raise();
        mSymbols->activateWindow();
        return;
    }
    // The wait cursor covers building the window and is restored once it is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    mSymbols = new frmSymbols(this);
    connect(mSymbols, &frmSymbols::insertRequested, this, [this](QChar character, const QString &font) {
        // Each chosen symbol goes through formatSelection, so nothing is inserted without an open
        // text.
        formatSelection([&](QTextCursor &c) { SwInsert::symbol(c, character, font); });
    });
    mSymbols->show();
    QApplication::restoreOverrideCursor();
}

void frmMain::openDropped(const QString &path)
{
    const QString extension = XeUtility::GetExtension(path).toLower();
    // Only the extensions txt, rtf and atx are accepted, compared in lower case, so "A.RTF" opens.
    // Any other file gets a warning with its path.
    if (extension != QLatin1String("txt") && extension != QLatin1String("rtf") && extension != QLatin1String("atx")) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), path + QStringLiteral("\r\r") + kOtherKind);
        return;
    }
    // The open runs only if the busy guard can be entered; otherwise the dropped file is ignored.
    auto guard = mCtx.busy.enter();
    if (guard)
        mDocument->OpenText(path);
}

// --- Nodeweave ----------------------------------------------------------------

bool frmMain::LinkExecute(const QString &command)
{
    // Commands are "ScribewellOpenFile <path>" or "ScribewellNewFile <name>". The whole command
    // and the argument are both trimmed. For example, " ScribewellOpenFile  a.rtf " opens "a.rtf".
    // A prefix with an empty argument counts as unrecognised.
    static const QString openFile = QStringLiteral("ScribewellOpenFile ");
    static const QString newFile = QStringLiteral("ScribewellNewFile ");
    const QString trimmed = command.trimmed();
    // Acted on whatever the focus: the window comes forward as far as the
    // desktop lets it, and the command runs.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    auto guard = mCtx.busy.enter();
    // The window is brought forward even when the guard is held; in that case the command returns
    // false and does not run.
    if (!guard)
        return false;
    bool done = false;
    if (trimmed.startsWith(openFile) && !trimmed.mid(openFile.size()).trimmed().isEmpty())
        done = mDocument->OpenText(trimmed.mid(openFile.size()).trimmed());
    else if (trimmed.startsWith(newFile) && !trimmed.mid(newFile.size()).trimmed().isEmpty())
        done = mDocument->NewText(trimmed.mid(newFile.size()).trimmed());
    else {
        XeUtility::Log(QStringLiteral("frmMain.LinkExecute: comando non riconosciuto (%1)").arg(trimmed.left(80)));
        return false;
    }
    // Only a command that succeeded marks the call as coming from Nodeweave and shows the return
    // item.
    if (done) {
        mCtx.calledByNodeweave = true;
        ShowReturnItem(true);
    }
    return done;
}

void frmMain::ReturnToNodeweave()
{
    // Checks first that the application and topic are being served, so nothing is saved or hidden
    // when no one can receive the message.
    if (!XeMessageClient::isServed(XeMessageChannel::kNodeweaveApplication, XeMessageChannel::kNodeweaveTopic)) {
        mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), QStringLiteral("Arvendo Nodeweave non è presente in memoria."));
        return;
    }
    // If the save question is refused, the window stays as it is.
    if (!mDocument->AskSave())
        return;
    showMinimized();
    SetMenu();
    setWindowTitle(captionFor(QString()));
    mCtx.ui.captionChanged(windowTitle());
    const auto result = XeMessageClient::send(XeMessageChannel::kNodeweaveApplication, XeMessageChannel::kNodeweaveTopic,
                                              QStringLiteral("dmtReloadText"));
    // A failed send is only logged; the return item is hidden and the flag cleared anyway.
    if (result != XeMessageClient::Result::Accepted)
        XeUtility::Log(QStringLiteral("frmMain.ReturnToNodeweave: dmtReloadText %1").arg(XeMessageClient::resultName(result)));
    ShowReturnItem(false);
    mCtx.calledByNodeweave = false;
}

// --- the end --------------------------------------------------------------------

void frmMain::QuitProgram()
{
    // Guards against running twice. A refused save question leaves mQuitting false, so the program
    // keeps running.
    if (mQuitting)
        return;
    if (!mDocument->AskSave())
        return;
    // Set before hide(), so the closeEvent that follows accepts instead of asking again.
    mQuitting = true;
    if (mSymbols)
        mSymbols->close();
    hide();
    // Preferences are written only if something changed them; a failed save is logged and quitting
    // goes on.
    if (mCtx.prefs.changed && !mCtx.prefs.save(mCtx.settings))
        XeUtility::Log(QStringLiteral("frmMain.QuitProgram: preferenze non salvate"));
    mCtx.startScreen->Finish();
    mCtx.settings.SaveAppWinPosition(this);
    mWndPrc.ResetMenu();
    mCtx.endProgram();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    if (!mQuitting) {
        // The close box asks like "&Esci": a changed text can stop it.
        event->ignore();
        QuitProgram();
        return;
    }
    event->accept();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Entering a tool bar shows the fixed hint, and entering a panel shows that panel's
    // description. Only leaving a tool bar clears it, so a panel's text stays until something else
    // replaces it.
    if (event->type() == QEvent::Enter) {
        if (qobject_cast<QToolBar *>(watched))
            mDescription->setText(kToolBarHint);
        else if (const QVariant d = watched->property("description"); d.isValid())
            mDescription->setText(d.toString());
    } else if (event->type() == QEvent::Leave && qobject_cast<QToolBar *>(watched)) {
        mDescription->clear();
    }
    // The event is always passed on and never consumed here.
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::onBusyChanged(bool busy)
{
    // While busy, the wait cursor shows and every tool bar and the editing area are disabled.
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
    for (QToolBar *bar : std::as_const(mToolBars))
        bar->setEnabled(!busy);
    mBuilder->setEnabled(!busy);
    // Focus goes back to the editor only when the guard is released and the editing area is shown.
    if (!busy && mBuilder->isVisible())
        editor()->setFocus();
}
