/*
 * Runs the conditional-button dialog over a private copy of CondButtonLinks, whose conditions are
 * numbered from 1. List row r maps to condition r+1, so Selected returns 0 when no row is chosen.
 * Each command changes mButton and then calls refill, which rebuilds the list and reselects a
 * number. selectionChanged then shows the selected condition's first link and enables the move
 * buttons. Condition texts go through a replaceable editor callback, link sets through the shared
 * ILinker.
 */
#include "frmCondButton.h"

#include "OkCancelButtons.h"

#include "frmCondButtonEdit.h"

#include "ILinker.h"
#include "links/LinkDescription.h"
#include "ui/UiServices.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmCondButton::frmCondButton(UiServices &ui, ILinker &linker, QString messageTitle, const QStringList &variables,
                             QWidget *parent)
    : QDialog(parent), mUi(ui), mLinker(linker), mMessageTitle(std::move(messageTitle))
{
    setObjectName(QStringLiteral("frmCondButton"));
    setWindowTitle(QStringLiteral("Tasto condizione"));
    // The default editor opens frmCondButtonEdit modally; variables is captured by value so it
    // outlives the constructor's argument.
    mEditor = [this, variables](const QString &condition) -> std::optional<QString> {
        frmCondButtonEdit editor(mUi, mMessageTitle, variables, this);
        editor.SetCondition(condition);
        if (editor.exec() != QDialog::Accepted)
            return std::nullopt;
        return editor.Condition();
    };

    mList = new QListWidget(this);
    mList->setObjectName(QStringLiteral("lstConditions"));
    connect(mList, &QListWidget::currentRowChanged, this, &frmCondButton::selectionChanged);
    connect(mList, &QListWidget::itemDoubleClicked, this, &frmCondButton::Change);
    mLink = new QLabel(this);
    mLink->setObjectName(QStringLiteral("lblLink"));
    mLink->setWordWrap(true);
    mLink->setFrameShape(QFrame::StyledPanel);

    // Makes a named push button wired to a member command.
    auto button = [this](const char *text, const char *name, void (frmCondButton::*slot)()) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    mUp = button("&Sposta su", "cmdUp", &frmCondButton::MoveUp);
    mDown = button("Sp&osta giù", "cmdDown", &frmCondButton::MoveDown);
    auto *side = new QVBoxLayout;
    side->addWidget(button("&Aggiungi", "cmdAdd", &frmCondButton::Add));
    side->addWidget(button("&Modifica", "cmdChange", &frmCondButton::Change));
    side->addWidget(button("&Rimuovi", "cmdRemove", &frmCondButton::Remove));
    side->addWidget(mUp);
    side->addWidget(mDown);
    side->addStretch();

    QDialogButtonBox *buttons = OkCancelButtons(this, [this] { return Confirm(); });

    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Elenco delle condizioni:"), this), 0, 0);
    grid->addWidget(mList, 1, 0);
    grid->addLayout(side, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Collegamento associato alla condizione selezionata:"), this), 2, 0);
    grid->addWidget(mLink, 3, 0);
    grid->addWidget(button("Scegli...", "cmdChoose", &frmCondButton::ChooseLinks), 3, 1);
    grid->addWidget(buttons, 4, 0, 1, 2);
    // refill(0) asks for row -1, so the dialog starts with nothing selected.
    refill(0);
}

void frmCondButton::SetButton(const CondButtonLinks &button)
{
    mButton = button;
    // Selects the first condition when there is one, none otherwise.
    refill(mButton.Count() > 0 ? 1 : 0);
}

int frmCondButton::Selected() const
{
    return mList->currentRow() + 1;
}

void frmCondButton::Select(int k)
{
    mList->setCurrentRow(k - 1);
    selectionChanged();
}

void frmCondButton::refill(int select)
{
    // Blocking signals keeps clear and addItems from calling selectionChanged midway; it runs once
    // at the end instead.
    const QSignalBlocker quiet(mList);
    mList->clear();
    mList->addItems(mButton.Conditions());
    // select 0 gives row -1, no selection; select 3 picks the third row.
    mList->setCurrentRow(select - 1);
    selectionChanged();
}

void frmCondButton::selectionChanged()
{
    const int k = Selected();
    const XeLinkSet links = mButton.RunLinks(k);
    // Item(1) is the set's first link; an empty set shows no description.
    mLink->setText(links.isEmpty() ? QString() : LinkDescription::Describe(links.Item(1)));
    // With 3 conditions, k=1 enables only down, k=3 only up, and k=0 neither.
    mUp->setEnabled(k > 1);
    mDown->setEnabled(k >= 1 && k < mButton.Count());
}

bool frmCondButton::needSelection()
{
    if (Selected() >= 1)
        return true;
    mUi.showMessage(MessageIcon::Warning, mMessageTitle, QStringLiteral("Nessuna voce selezionata."));
    return false;
}

void frmCondButton::Add()
{
    // A new condition starts from empty text, goes to the end, and becomes the selection.
    const std::optional<QString> condition = mEditor(QString());
    if (!condition)
        return;
    mButton.Append(*condition);
    refill(mButton.Count());
}

void frmCondButton::Change()
{
    if (!needSelection())
        return;
    const int k = Selected();
    const std::optional<QString> condition = mEditor(mButton.Condition(k));
    if (!condition)
        return;
    mButton.SetCondition(k, *condition);
    refill(k);
}

void frmCondButton::Remove()
{
    if (!needSelection())
        return;
    const int k = Selected();
    mButton.Remove(k);
    // Keeps the same position, or the new last one when the last was removed; 0 once the list is
    // empty.
    refill(qMin(k, mButton.Count()));
}

void frmCondButton::ChooseLinks()
{
    if (!needSelection())
        return;
    const int k = Selected();
    // The linker works on the condition's links and they are written back only if it reports a
    // change; refill runs either way to refresh the description.
    mLinker.SetLinks(mButton.EditableLinks(k));
    mLinker.ShowDialog(false, CondButtonLinks::kLinksPerCondition);
    if (mLinker.Modified())
        mButton.SetLinks(k, mLinker.Links());
    refill(k);
}

void frmCondButton::MoveUp()
{
    const int k = Selected();
    // MoveUp reports whether it moved, and the selection follows the condition to its new place.
    if (mButton.MoveUp(k))
        refill(k - 1);
}

void frmCondButton::MoveDown()
{
    const int k = Selected();
    if (mButton.MoveDown(k))
        refill(k + 1);
}

bool frmCondButton::Confirm()
{
    // An empty text means the conditions may be kept; otherwise the warning shows and
    // OkCancelButtons keeps the dialog open.
    const QString message = mButton.CheckForOk();
    if (message.isEmpty())
        return true;
    mUi.showMessage(MessageIcon::Warning, mMessageTitle, message);
    return false;
}
