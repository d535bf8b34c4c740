/*
 * The link editor dialog. Each tab's link lives in mCopies. Leaving a tab stores the current page
 * into that tab's copy when its box is checked, resets every page to its defaults, then loads the
 * new tab's copy. The tree picks which page of the stack is shown; the stack's first widget is an
 * information label used for categories and unknown actions. Confirm stores the current tab and
 * commits pending anchors, and GetLinks then writes the checked tabs into the caller's set,
 * trimmed by LinkSetRules.
 */
#include "frmLink.h"

#include "OkCancelButtons.h"

#include "LinkPage.h"

#include "ui/UiServices.h"
#include "links/LinkAction.h"
#include "links/LinkSetRules.h"

#include "XeLinkSet.h"
#include "XeUtility.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Collegamenti");
// Tree items keep their action code under kCodeRole and category items keep kCategoryCode, which
// is how treeChosen tells them apart; a category's description sits under Qt::UserRole + 1.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kCategoryCode = -1;

// The categories in the order the tree lists them, with their descriptions;
// an empty key is an entry at the top level.
struct Category
{
    const char *name;
    const char *key;
    const char *description;
};
// An entry with an empty key gets no category node. CreateLinkList instead puts the uncategorised
// action whose entry equals that name directly at the top level.
const Category kCategories[] = {
    {"Navigazione", "n", "In questa categoria sono riportati i collegamenti utili per la navigazione."},
    {"Visualizzazione", "f", "In questa categoria sono riportati i collegamenti utili per la visualizzazione."},
    {"Attesa", "", ""},
    {"Immagine", "d", "In questa categoria sono riportati i collegamenti utili per le immagini."},
    {"Testo", "t", "In questa categoria sono riportati i collegamenti utili per il testo."},
    {"Video", "", ""},
    {"Internet", "i", "In questa categoria sono riportati i collegamenti utili per Internet."},
    {"Suono", "s", "In questa categoria sono riportati i collegamenti utili per il suono."},
    {"Questionario", "", ""},
    {"Modulo List", "l", "In questa categoria sono riportati i collegamenti utili per il modulo List."},
};

} // namespace

frmLink::frmLink(UiServices &ui, LinkPageContext context, QString messageTitle, QWidget *parent)
    : QDialog(parent), mUi(ui), mContext(std::move(context)), mMessageTitle(std::move(messageTitle))
{
    setObjectName(QStringLiteral("frmLink"));
    setWindowTitle(kTitle);

    mTabs = new QTabBar(this);
    mTabs->setObjectName(QStringLiteral("TabColleg"));
    // Tab texts stay empty; the check box set as each tab's button carries the label, named
    // chkLink1 to chkLink4.
    const char *names[kTabs] = {"Primo", "Secondo", "Terzo", "Quarto"};
    for (int t = 0; t < kTabs; ++t) {
        mTabs->addTab(QString());
        mActive[t] = new QCheckBox(QString::fromLatin1(names[t]), mTabs);
        mActive[t]->setObjectName(QStringLiteral("chkLink%1").arg(t + 1));
        mTabs->setTabButton(t, QTabBar::LeftSide, mActive[t]);
        connect(mActive[t], &QCheckBox::toggled, this, [this, t](bool on) { activeToggled(t, on); });
    }
    connect(mTabs, &QTabBar::currentChanged, this, &frmLink::tabChanged);

    mTree = new QTreeWidget(this);
    mTree->setObjectName(QStringLiteral("TrvType"));
    mTree->setHeaderHidden(true);
    mTree->setMinimumWidth(200);
    // Programmatic selections in loadLink and ChooseAction block this signal, so only the user's
    // choices reach treeChosen and mark the dialog modified.
    connect(mTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { treeChosen(item); });

    mStack = new QStackedWidget(this);
    mInfo = new QLabel(this);
    mInfo->setObjectName(QStringLiteral("lblInfo"));
    mInfo->setWordWrap(true);
    mInfo->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // The label is added first, ahead of all the action pages.
    mStack->addWidget(mInfo);
    for (const LinkPageSpec &spec : LinkPageTable::Pages()) {
        auto *page = new LinkPage(spec, mUi, mContext, mStack);
        connect(page, &LinkPage::edited, this, [this] { mModified = true; });
        connect(page, &LinkPage::warned, this, &frmLink::warn);
        mStack->addWidget(page);
        mPages.append(page);
        if (spec.code == ActAnchorText) {
            // The anchor is chosen by selecting words in the text; its number stays out of sight.
            auto *form = static_cast<QFormLayout *>(page->layout());
            // This relies on the anchor page using a QFormLayout with a child named txtAnchor. The
            // read-only text edit added below it is where the anchor is picked by selecting text.
            form->setRowVisible(page->findChild<QWidget *>(QStringLiteral("txtAnchor")), false);
            mAnchorText = new QTextEdit(page);
            mAnchorText->setObjectName(QStringLiteral("rtfAnchor"));
            mAnchorText->setReadOnly(true);
            mAnchorText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            form->addRow(mAnchorText);
        }
    }

    QDialogButtonBox *buttons = OkCancelButtons(this, [this] { return Confirm(); });

    auto *body = new QHBoxLayout;
    body->addWidget(mTree);
    body->addWidget(mStack, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(mTabs);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(720, 460);
}

void frmLink::SetMaxLinks(qint16 maxLinks)
{
    // An out-of-range value is logged and ignored, keeping the earlier maximum. Otherwise, only
    // tab visibility changes; the hidden tabs keep their copies, but GetLinks reads only the first
    // mMaxLinks tabs.
    if (maxLinks < 1 || maxLinks > kTabs) {
        XeUtility::Log(QStringLiteral("frmLink.MaxLinks: numero massimo di collegamenti non valido"));
        return;
    }
    mMaxLinks = maxLinks;
    for (int t = 0; t < kTabs; ++t)
        mTabs->setTabVisible(t, t < maxLinks);
}

void frmLink::CreateLinkList()
{
    mTree->clear();
    for (const Category &category : kCategories) {
        const QString name = QString::fromUtf8(category.name);
        QTreeWidgetItem *parent = nullptr;
        // A non-empty key makes a category node that holds its actions.
        if (*category.key) {
            parent = new QTreeWidgetItem(mTree, {name});
            parent->setData(0, kCodeRole, kCategoryCode);
            parent->setData(0, Qt::UserRole + 1, QString::fromUtf8(category.description));
        }
        for (const LinkActionInfo &info : LinkActions::Actions()) {
            // Under a category, actions whose category equals its name belong. At the top level,
            // only an action with no category whose entry equals the name belongs; for example,
            // "Attesa" adds the uncategorised action whose entry is "Attesa".
            const bool belongs = parent ? info.category == name : info.category.isEmpty() && info.entry == name;
            if (!belongs)
                continue;
            auto *item = parent ? new QTreeWidgetItem(parent, {info.entry}) : new QTreeWidgetItem(mTree, {info.entry});
            item->setData(0, kCodeRole, info.code);
            item->setToolTip(0, info.name);
        }
    }
}

void frmLink::SetLinks(const XeLinkSet &links)
{
    for (int t = 0; t < kTabs; ++t) {
        // The set's items are numbered from 1, so tab t takes Item(t + 1). Tabs past Count() copy
        // from nullptr and start unchecked.
        mCopies[t].CopyFrom(t < links.Count() ? &links.Item(t + 1) : nullptr);
        // Blocking keeps activeToggled from running, which would mark the dialog modified and
        // might warn about the last active box.
        const QSignalBlocker quiet(mActive[t]);
        mActive[t]->setChecked(t < links.Count());
        updateTabPicture(t);
    }
    // Cleared only after the boxes are set, so loading the set is not itself a change.
    mModified = false;
    resetPages();
    {
        // Blocking keeps tabChanged from storing the previous tab's page into a copy that has just
        // been replaced.
        const QSignalBlocker quiet(mTabs);
        mTabs->setCurrentIndex(0);
    }
    mCurrentTab = 0;
    loadLink(mCopies[0]);
}

int frmLink::Show()
{
    // Maps the dialog result to ILinkEditor's 1 (confirmed) and 2 (cancelled).
    return exec() == QDialog::Accepted ? 1 : 2;
}

void frmLink::warn(const QString &text)
{
    mUi.showMessage(MessageIcon::Warning, mMessageTitle, text);
}

void frmLink::updateTabPicture(int tab)
{
    const QStyle::StandardPixmap picture = mActive[tab]->isChecked() ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_DialogCancelButton;
    mTabs->setTabIcon(tab, style()->standardIcon(picture));
}

void frmLink::resetPages()
{
    // Every page goes back to its defaults, so a page does not carry values from another tab's
    // link.
    for (LinkPage *page : mPages)
        page->SetValues(LinkPageTable::Defaults(*LinkPageTable::Page(page->Code()), mContext));
}

LinkPage *frmLink::CurrentPage() const
{
    return qobject_cast<LinkPage *>(mStack->currentWidget());
}

void frmLink::loadLink(const XeLink &link)
{
    // The loaded code and data are kept for LinkPageTable::Store and for picking the stored
    // anchor.
    mLoadedCode = link.Action;
    mLoadedData = link.Data;
    const LinkPageSpec *spec = LinkPageTable::Page(link.Action);
    // An action with no page clears the tree selection and shows the information label with
    // whatever text it last had.
    if (!spec) {
        const QSignalBlocker quiet(mTree);
        mTree->setCurrentItem(nullptr);
        mStack->setCurrentWidget(mInfo);
        return;
    }
    // A show-window link whose stored kind is at least the number of choices of that page's first
    // control cannot be shown. It gets a warning, and its page stays at defaults, though the
    // action is still selected.
    if (link.Action == ActShowWindow
        && LinkData(link.Data).number(LinkField::ShowWindow::Kind, 0) >= int(LinkPageTable::Page(ActShowWindow)->controls.at(0).choices.size())) {
        mUi.showMessage(MessageIcon::Warning, mMessageTitle,
                        QStringLiteral("Non è possibile modificare questo collegamento con questa versione di Arvendo."));
    } else {
        for (LinkPage *page : mPages)
            if (page->Code() == link.Action)
                page->SetValues(LinkPageTable::Load(*spec, link.Data, mContext));
    }
    ChooseAction(link.Action);
    // An empty new-node link is a change of its own: OK writes it.
    if (link.Action == ActNewNode && link.Data.isEmpty())
        mModified = true;
}

bool frmLink::ChooseAction(qint32 code)
{
    // Walks every item depth-first; the first item with the code is selected.
    for (QTreeWidgetItemIterator it(mTree); *it; ++it)
        if ((*it)->data(0, kCodeRole).toInt() == code) {
            const QSignalBlocker quiet(mTree);
            mTree->setCurrentItem(*it);
            for (LinkPage *page : mPages)
                if (page->Code() == code)
                    mStack->setCurrentWidget(page);
            pageShown(code);
            return true;
        }
    // False when no tree item has the code; the stack is left as it was.
    return false;
}

void frmLink::treeChosen(QTreeWidgetItem *item)
{
    // Null arrives when the tree is cleared or its selection removed.
    if (!item)
        return;
    const int code = item->data(0, kCodeRole).toInt();
    if (code == kCategoryCode) {
        mInfo->setText(QStringLiteral("Fare doppio clic sulla voce per ac- cedere alla lista dei vari comandi.\n\n")
                       + item->data(0, Qt::UserRole + 1).toString());
        mStack->setCurrentWidget(mInfo);
        return;
    }
    for (LinkPage *page : mPages)
        if (page->Code() == code)
            mStack->setCurrentWidget(page);
    pageShown(code);
    // Any choice by the user marks the dialog modified, even choosing the same action again.
    mModified = true;
}

void frmLink::pageShown(qint32 code)
{
    if (code == ActAnchorText)
        loadAnchorText();
}

// The text of the first text window an earlier tab shows, otherwise the
// node's own text.
QString frmLink::anchorTextPath() const
{
    // Only tabs before the current one count, and only checked show-window links whose kind is
    // "1". When documentFolder is set, the file is resolved against it.
    for (int t = 0; t < mCurrentTab; ++t) {
        const LinkData data(mCopies[t].Data);
        if (mActive[t]->isChecked() && mCopies[t].Action == ActShowWindow
            && data.text(LinkField::ShowWindow::Kind) == QLatin1String("1")) {
            const QString file = data.text(LinkField::ShowWindow::File);
            return mContext.documentFolder.isEmpty() ? file : QDir(mContext.documentFolder).absoluteFilePath(file);
        }
    }
    return mContext.nodeTextFile;
}

void frmLink::loadAnchorText()
{
    const QString path = anchorTextPath();
    // New anchors chosen in this text wait for OK: the text is read once.
    if (!(mAnchor.IsLoaded() && mAnchor.Path() == path)) {
        mAnchorText->setDocument(nullptr);
        if (mAnchor.Load(path)) {
            mAnchorText->setDocument(mAnchor.Document());
        } else {
            // When loading fails, the failure message is shown in red in place of the text.
            mAnchorText->setPlainText(mAnchor.Message());
            QTextCursor all(mAnchorText->document());
            all.select(QTextCursor::Document);
            QTextCharFormat red;
            red.setForeground(Qt::red);
            all.mergeCharFormat(red);
        }
    }
    // The stored anchor is selected only when this tab's link was already an anchor link and the
    // text loaded.
    if (mLoadedCode != ActAnchorText || !mAnchor.IsLoaded())
        return;
    // A missing anchor field reads as 0. An anchor of length 0 gives a beep and no selection.
    const int number = LinkData(mLoadedData).number(LinkField::AnchorText::Anchor, 0);
    const int length = mAnchor.AnchorLength(number);
    if (length == 0) {
        QApplication::beep();
        return;
    }
    SelectAnchorText(mAnchor.AnchorStart(number), mAnchor.AnchorStart(number) + length);
}

void frmLink::SelectAnchorText(int start, int end)
{
    QTextCursor cursor = mAnchorText->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    mAnchorText->setTextCursor(cursor);
}

bool frmLink::StoreLink(XeLink &link)
{
    // This is null while the stack shows the information label, since that is not a LinkPage.
    LinkPage *page = CurrentPage();
    if (!page) {
        XeUtility::Log(QStringLiteral("frmLink.StoreLink: Azione sconosciuta"));
        return false;
    }
    if (page->Code() == ActAnchorText) {
        const QTextCursor selection = mAnchorText->textCursor();
        // The anchor page's values become a single item: the number AnchorFor gives for the
        // current selection.
        page->SetValues({QString::number(mAnchor.AnchorFor(selection.selectionStart(), selection.selectionEnd()))});
    }
    QString data;
    QString message;
    // Store gets the code and data loaded for this tab as well as the page's values. On success it
    // fills data; on failure it fills message.
    if (!LinkPageTable::Store(*LinkPageTable::Page(page->Code()), page->Values(), mLoadedData, mLoadedCode,
                              mContext, data, message)) {
        warn(message);
        return false;
    }
    // The action comes from the page shown, which may differ from the loaded code.
    link.Action = page->Code();
    link.Data = data;
    return true;
}

void frmLink::ShowTab(int tab)
{
    // This goes through tabChanged, which may refuse the change and keep the old tab.
    mTabs->setCurrentIndex(tab);
}

void frmLink::tabChanged(int index)
{
    if (index == mCurrentTab)
        return;
    // An unchecked tab is not validated. When storing fails, StoreLink has already warned, and the
    // index goes back without calling this handler again.
    if (mActive[mCurrentTab]->isChecked() && !StoreLink(mCopies[mCurrentTab])) {
        const QSignalBlocker quiet(mTabs);
        mTabs->setCurrentIndex(mCurrentTab);
        return;
    }
    mCurrentTab = index;
    resetPages();
    loadLink(mCopies[index]);
}

void frmLink::SetTabActive(int tab, bool active)
{
    // Not blocked, so activeToggled runs and may put back the last checked box.
    mActive[tab]->setChecked(active);
}

void frmLink::activeToggled(int tab, bool on)
{
    // Unchecking the only checked box is reverted with a warning; the dialog is still marked
    // modified.
    if (!on) {
        bool any = false;
        for (QCheckBox *box : mActive)
            any = any || box->isChecked();
        if (!any) {
            warn(QStringLiteral("E' necessario attivare almeno una azione."));
            const QSignalBlocker quiet(mActive[tab]);
            mActive[tab]->setChecked(true);
        }
    }
    updateTabPicture(tab);
    mModified = true;
}

bool frmLink::Confirm()
{
    // No page means the information label is showing, so no action has been chosen.
    if (!CurrentPage()) {
        mUi.showMessage(MessageIcon::Information, mMessageTitle,
                        QStringLiteral("Nessun collegamento scelto.\n"
                                       "E' necessario selezionare un tipo di collegamento prima di premere OK."));
        return false;
    }
    if (mActive[mCurrentTab]->isChecked()) {
        // Storing into a temporary copy leaves mCopies unchanged when validation fails.
        XeLink stored = mCopies[mCurrentTab];
        if (!StoreLink(stored))
            return false;
        mCopies[mCurrentTab] = stored;
    }
    // New anchors reach the text file only now.
    const bool anchored = mAnchor.IsPending();
    QString error;
    if (!mAnchor.Commit(&error)) {
        warn(error);
        return false;
    }
    // The text-saved callback runs only when anchors were pending and the callback is set.
    if (anchored && mContext.textSaved)
        mContext.textSaved(mAnchor.Path());
    return true;
}

void frmLink::GetLinks(XeLinkSet &target)
{
    // The Id of the target's first link is read before the set is cleared; when it is above 0,
    // every link written takes it.
    const qint16 id = target.isEmpty() ? 0 : target.Item(1).Id;
    target.Clear();
    QList<XeLink> links;
    for (int t = 0; t < mMaxLinks; ++t)
        if (mActive[t]->isChecked()) {
            XeLink link = mCopies[t];
            if (id > 0)
                link.Id = id;
            links.append(link);
        }
    // Only the first accepted links are added; any left over are dropped with a warning, and a
    // help button is offered when showHelpTopic is set.
    const int accepted = LinkSetRules::AcceptedCount(links, mIsStartLink);
    for (int i = 0; i < accepted; ++i)
        target.Add(links.at(i));
    if (accepted == links.size())
        return;
    if (mContext.showHelpTopic)
        mUi.showMessageWithHelp(MessageIcon::Warning, mMessageTitle, LinkSetRules::IncompatibleMessage(),
                                [this] { mContext.showHelpTopic(LinkSetRules::kIncompatibleHelpTopic); });
    else
        mUi.showMessage(MessageIcon::Warning, mMessageTitle, LinkSetRules::IncompatibleMessage());
}
