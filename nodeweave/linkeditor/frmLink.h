#pragma once
// "Collegamenti": the link editor. Four tabs, one per link of the set, each
// with a check box that puts the link in the set; the tree of actions by
// category; one page per action (LinkPage, from LinkPageTable). Links are
// edited as copies and written back only by GetLinks after OK.

#include "ILinkEditor.h"
#include "LinkPageTable.h"
#include "links/AnchorChoice.h"

#include "XeLink.h"

#include <QDialog>
#include <QList>

class LinkPage;
class QCheckBox;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class UiServices;

class frmLink : public QDialog, public ILinkEditor
{
    Q_OBJECT
public:
    static constexpr int kTabs = 4;

    // Messages carry `messageTitle`, the program's title.
    frmLink(UiServices &ui, LinkPageContext context, QString messageTitle, QWidget *parent = nullptr);

    void SetIsStartLink(bool isStartLink) override { mIsStartLink = isStartLink; }
    void SetMaxLinks(qint16 maxLinks) override;
    void CreateLinkList() override;
    void SetLinks(const XeLinkSet &links) override;
    int Show() override;
    bool Modified() const override { return mModified; }
    void GetLinks(XeLinkSet &target) override;

    bool IsStartLink() const { return mIsStartLink; }
    // Validates the current page and writes it into `link`.
    bool StoreLink(XeLink &link);
    // What OK does: true when the dialog may close confirmed.
    bool Confirm();

    // For the dialog's callers and tests: the tab shown, the entry chosen.
    void ShowTab(int tab);
    bool ChooseAction(qint32 code);
    void SetTabActive(int tab, bool active);
    LinkPage *CurrentPage() const;
    // The text anchors are chosen in, and the selection made there.
    AnchorChoice &Anchors() { return mAnchor; }
    void SelectAnchorText(int start, int end);

private:
    void tabChanged(int index);
    void activeToggled(int tab, bool on);
    void treeChosen(QTreeWidgetItem *item);
    void loadLink(const XeLink &link);
    void resetPages();
    void showCategory(const QString &category);
    void updateTabPicture(int tab);
    void warn(const QString &text);
    void pageShown(qint32 code);
    void loadAnchorText();
    QString anchorTextPath() const;

    UiServices &mUi;
    LinkPageContext mContext;
    QString mMessageTitle;
    bool mIsStartLink = false;
    qint16 mMaxLinks = kTabs;
    bool mModified = false;
    int mCurrentTab = 0;
    qint32 mLoadedCode = -1;
    QString mLoadedData;
    XeLink mCopies[kTabs];
    QCheckBox *mActive[kTabs] = {};

    QTabBar *mTabs = nullptr;
    QTreeWidget *mTree = nullptr;
    QStackedWidget *mStack = nullptr;
    QLabel *mInfo = nullptr;
    QList<LinkPage *> mPages;
    AnchorChoice mAnchor;
    QTextEdit *mAnchorText = nullptr;
};
