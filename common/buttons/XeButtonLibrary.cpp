/*
 * Lets the author pick a button from a button library file. Prepare() loads the library document
 * and fills an icon list with one rendered tile per button. Show() places and runs the dialog, and
 * on OK the chosen button is copied into mChosen. Row i of the list matches mButtons at i, which
 * AddToFavourites and Accept rely on. The list starts empty, so Prepare() runs before Show().
 */
#include "XeButtonLibrary.h"

#include "IButtonSupply.h"
#include "XeButtonImage.h"
#include "XeDocument.h"
#include "XeNode.h"
#include "XeTwips.h"
#include "XeUtility.h"
#include "XeWindow.h"
#include "ui/UiServices.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each tile is 120 by 60 pixels; the grid adds 16 in each direction for spacing.
constexpr QSize kTile(120, 60);

} // namespace

XeButtonLibrary::XeButtonLibrary(UiServices &ui, const QString &messageTitle, QWidget *parent)
    : QDialog(parent), mUi(ui), mTitle(messageTitle)
{
    setObjectName(QStringLiteral("frmButtonLibrary"));
    setWindowTitle(QStringLiteral("Libreria pulsanti"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Scegli il pulsante da inserire:"), this));
    mList = new QListWidget(this);
    mList->setObjectName(QStringLiteral("lstButtons"));
    mList->setViewMode(QListView::IconMode);
    mList->setIconSize(kTile);
    mList->setGridSize(kTile + QSize(16, 16));
    mList->setMovement(QListView::Static);
    mList->setResizeMode(QListView::Adjust);
    // Buttons carry no text under them: the whole tile shows the choice.
    mList->setStyleSheet(QStringLiteral("QListView::item:selected { background: palette(highlight); border-radius: 4px; }"));
    // Room for four columns and four rows of the grid: 4 × (120 + 16) + 24 = 568 wide and 4 × (60
    // + 16) + 8 = 312 high.
    mList->setMinimumSize(4 * (kTile.width() + 16) + 24, 4 * (kTile.height() + 16) + 8);
    layout->addWidget(mList, 1);
    auto *row = new QHBoxLayout;
    mFavourite = new QPushButton(QStringLiteral("Aggiungi ai &preferiti"), this);
    mFavourite->setObjectName(QStringLiteral("cmdFavourite"));
    row->addWidget(mFavourite);
    row->addStretch(1);
    mOk = new QPushButton(QStringLiteral("&OK"), this);
    mOk->setObjectName(QStringLiteral("cmdOK"));
    mOk->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    row->addWidget(mOk);
    row->addWidget(cancel);
    layout->addLayout(row);

    connect(mList, &QListWidget::itemSelectionChanged, this, &XeButtonLibrary::selectionChanged);
    connect(mList, &QListWidget::itemDoubleClicked, this, &XeButtonLibrary::Accept);
    connect(mFavourite, &QPushButton::clicked, this, &XeButtonLibrary::AddToFavourites);
    connect(mOk, &QPushButton::clicked, this, &XeButtonLibrary::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // OK and the favourite button start disabled, since nothing is chosen yet.
    selectionChanged();
}

bool XeButtonLibrary::Prepare()
{
    // Both lists are emptied first, so preparing again does not duplicate tiles and rows stay
    // aligned with mButtons.
    mButtons.clear();
    mList->clear();
    XeDocument library;
    if (!library.Open(mLibraryFile) || !library.Load()) {
        // A failed open or load shows the file name and the document's own error, or "File non
        // trovato." when it gave none. The list stays empty and false is returned.
        const QString why = library.LastError().isEmpty() ? QStringLiteral("File non trovato.") : library.LastError();
        mUi.showMessage(MessageIcon::Warning, mTitle, mLibraryFile + QStringLiteral("\n\n") + why);
        selectionChanged();
        return false;
    }
    // The library is one node whose windows hold the buttons, in order.
    if (const XeNode *node = library.Nodes(1)) {
        // Windows are numbered from 1, and each adds its button in window order.
        for (int i = 1; i <= node->WinCount(); ++i)
            mButtons += node->Win(i)->Btn();
    }
    for (const XeButton &button : std::as_const(mButtons)) {
        auto *item = new QListWidgetItem(QIcon(QPixmap::fromImage(XeButtonImage::Render(button, kTile))),
                                         QString(), mList);
        // The tile has no text, so the tooltip names it: the caption, or the up picture's file
        // name when the caption is empty.
        item->setToolTip(button.Caption.isEmpty() ? XeUtility::GetFileName(button.UpImage) : button.Caption);
        item->setSizeHint(kTile + QSize(12, 12));
    }
    selectionChanged();
    return true;
}

void XeButtonLibrary::Place(int left, int top)
{
    // The place is kept in pixels, relative to the owner window's top-left corner. Place(0, 0)
    // gives a null point, which Show() treats as no place and centres the dialog instead.
    mPlace = QPoint(XeTwips::ToPixels(left), XeTwips::ToPixels(top));
}

bool XeButtonLibrary::Show()
{
    // adjustSize comes first so rect() has the final size used for centring.
    adjustSize();
    if (QWidget *owner = parentWidget()) {
        const QRect frame = owner->window()->geometry();
        if (mPlace.isNull())
            move(frame.center() - rect().center());
        else
            move(frame.topLeft() + mPlace);
    }
    return exec() == QDialog::Accepted;
}

void XeButtonLibrary::SelectRow(int row)
{
    mList->setCurrentRow(row);
}

void XeButtonLibrary::selectionChanged()
{
    // A row counts as chosen only when there is a current row and that item is also selected, so a
    // current but deselected item leaves OK off.
    const bool chosen = mList->currentRow() >= 0 && mList->currentItem() && mList->currentItem()->isSelected();
    // The favourite button also needs a supply to add to.
    mFavourite->setEnabled(chosen && mSupply);
    mOk->setEnabled(chosen);
}

void XeButtonLibrary::AddToFavourites()
{
    const int row = mList->currentRow();
    if (!mSupply || row < 0 || row >= mButtons.size())
        return;
    // The button is added and the favourites file saved at once; the dialog stays open.
    mSupply->AddButton(mButtons.at(row));
    mSupply->SaveToFile(mFavouritesFile);
}

void XeButtonLibrary::Accept()
{
    const int row = mList->currentRow();
    // A double click or OK with no current row does nothing, so the dialog stays open without a
    // choice.
    if (row < 0 || row >= mButtons.size())
        return;
    mChosen = mButtons.at(row);
    accept();
}
