/*
 * Lets the author reorder and relink the buttons of one window. SetWindow copies the window's
 * buttons into mButtons. fill rebuilds the list from that copy, keeping the selected row, and
 * preview renders the selected button. Dropping one line on another and editing links change only
 * the copy and set mModified. Confirm, run by OK, matches the copied buttons to the window's by
 * Id, shifting and replacing them inside one document change, and commits only when something
 * actually changed.
 */
#include "frmButtonOrder.h"

#include "NwContext.h"
#include "XeButtonImage.h"
#include "XeTwips.h"
#include "XeWindow.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"
#include "links/LinkDescription.h"

#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Twips: the preview frame, and what the button may take of it.
constexpr int kFrameWidth = 3000;
// The preview box is 3000×2000 twips; the button is rendered into it less 150 twips each way, and
// 20 pixels less again in height.
constexpr int kFrameHeight = 2000;
constexpr int kFrameMargin = 150;

// The list: its lines can be dragged onto one another; a drop reports the
// two lines and leaves the list to be filled again.
class OrderList : public QListWidget
{
public:
    explicit OrderList(frmButtonOrder *owner) : QListWidget(owner), mOwner(owner)
    {
        setDragDropMode(QAbstractItemView::InternalMove);
        setDefaultDropAction(Qt::MoveAction);
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

protected:
    // The drop action becomes IgnoreAction, so Qt moves no item itself; instead the owner reorders
    // mButtons and refills the list. A drop on empty space below the lines has no target and
    // changes nothing.
    void dropEvent(QDropEvent *event) override
    {
        const int from = currentRow();
        const QListWidgetItem *target = itemAt(event->position().toPoint());
        event->setDropAction(Qt::IgnoreAction);
        event->accept();
        if (from >= 0 && target)
            mOwner->DropLine(from, row(target));
    }

private:
    frmButtonOrder *mOwner;
};

} // namespace

frmButtonOrder::frmButtonOrder(NwContext &context, QWidget *parent) : QDialog(parent), mCtx(context)
{
    setObjectName(QStringLiteral("frmButtonOrder"));
    setWindowTitle(QStringLiteral("Ordine di visualizzazione pulsanti"));
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Pulsanti della finestra:"), this));
    mList = new OrderList(this);
    mList->setObjectName(QStringLiteral("lstButtons"));
    mList->setMinimumWidth(360);
    left->addWidget(mList, 1);
    layout->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    auto *frame = new QGroupBox(QStringLiteral("Anteprima"), this);
    frame->setObjectName(QStringLiteral("fraPreview"));
    frame->setFixedSize(XeTwips::ToPixels(kFrameWidth), XeTwips::ToPixels(kFrameHeight));
    auto *frameLayout = new QVBoxLayout(frame);
    mPreview = new QLabel(frame);
    mPreview->setAlignment(Qt::AlignCenter);
    frameLayout->addWidget(mPreview);
    right->addWidget(frame);
    mProperties = new QPushButton(QStringLiteral("&Proprietà"), this);
    mProperties->setObjectName(QStringLiteral("cmdProperties"));
    mProperties->setEnabled(false);
    right->addWidget(mProperties);
    right->addStretch(1);
    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    right->addWidget(ok);
    right->addWidget(cancel);
    layout->addLayout(right);

    // The properties panel. Size, effect and style have their dialogs in the
    // window and object property commands; until those are in the program
    // their entries stay disabled.
    mPanel = new QMenu(this);
    mPanel->setObjectName(QStringLiteral("mnuProperties"));
    for (const char *caption : {"Dimensioni...", "Effetto..."})
        mPanel->addAction(QLatin1String(caption))->setEnabled(false);
    mPanel->addAction(QStringLiteral("Collegamento..."), this, &frmButtonOrder::EditLinks);
    mPanel->addAction(QStringLiteral("Stile..."))->setEnabled(false);

    // The selection drives both the Proprietà button and the preview.
    connect(mList, &QListWidget::currentRowChanged, this, [this](int row) {
        mProperties->setEnabled(row >= 0);
        preview();
    });
    connect(mProperties, &QPushButton::clicked, this,
            [this] { mPanel->popup(mProperties->mapToGlobal(QPoint(0, mProperties->height()))); });
    connect(ok, &QPushButton::clicked, this, [this] {
        Confirm();
        // Returns 1 for OK and 2 for Cancel; Confirm writes before the dialog closes.
        done(1);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
}

QString frmButtonOrder::LineText(const XeButton &button, int position)
{
    // Only the first link describes a button, and no links leave the text empty, giving for
    // example " - 3". A 50-character description keeps 40 characters plus "...", 43 in all before
    // the position.
    QString text = button.Links.isEmpty() ? QString() : LinkDescription::Describe(button.Links.Item(1));
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("...");
    return text + QStringLiteral(" - ") + QString::number(position);
}

void frmButtonOrder::SetWindow(const XeWindowHandle &window)
{
    mWindow = window;
    const XeWindow *w = mCtx.document.Model().Window(window);
    // A handle naming no window gives an empty list.
    mButtons = w ? w->Btn() : QList<XeButton>();
    mModified = false;
    fill();
}

void frmButtonOrder::fill()
{
    // The row is remembered before clear and restored only if it still exists after refilling.
    const int current = mList->currentRow();
    mList->clear();
    for (int i = 0; i < mButtons.size(); ++i) {
        const XeButton &b = mButtons.at(i);
        auto *item = new QListWidgetItem(LineText(b, i + 1), mList);
        // The tooltip holds the full first-link description that the line may cut at 40
        // characters.
        item->setToolTip(b.Links.isEmpty() ? QString() : LinkDescription::Describe(b.Links.Item(1)));
    }
    if (current >= 0 && current < mList->count())
        mList->setCurrentRow(current);
    preview();
}

QStringList frmButtonOrder::Lines() const
{
    QStringList lines;
    for (int i = 0; i < mList->count(); ++i)
        lines << mList->item(i)->text();
    return lines;
}

void frmButtonOrder::SelectLine(int line)
{
    mList->setCurrentRow(line);
}

void frmButtonOrder::preview()
{
    const int row = mList->currentRow();
    // No selection, or a row past the copied buttons, clears the picture.
    if (row < 0 || row >= mButtons.size()) {
        mPreview->clear();
        return;
    }
    const QSize room(XeTwips::ToPixels(kFrameWidth - kFrameMargin), XeTwips::ToPixels(kFrameHeight - kFrameMargin) - 20);
    mPreview->setPixmap(QPixmap::fromImage(XeButtonImage::Render(mButtons.at(row), room)));
}

void frmButtonOrder::DropLine(int from, int to)
{
    // Out-of-range or equal rows change nothing and leave the modified flag untouched.
    if (from < 0 || to < 0 || from >= mButtons.size() || to >= mButtons.size() || from == to)
        return;
    // QList::move takes the button out and reinserts it at `to`: with from 0 and to 2, buttons A B
    // C D become B C A D.
    mButtons.move(from, to);
    mModified = true;
    fill();
    // fill restored the old row, so the moved button is selected at its new line instead.
    mList->setCurrentRow(to);
}

void frmButtonOrder::EditLinks()
{
    const int row = mList->currentRow();
    if (row < 0 || row >= mButtons.size())
        return;
    XeButton &button = mButtons[row];
    // The linker is shared through the context: it gets this button's links before the dialog
    // opens, and they are read back only when the author changed them.
    mCtx.linker.SetLinks(button.Links);
    mCtx.linker.ShowDialog(false, XeLinkSet::kMaxLinks);
    if (!mCtx.linker.Modified())
        return;
    button.Links = mCtx.linker.Links();
    // A button stays pressed when a link hides its window at the next click
    // (hide mode 3) or switches sounds.
    button.CheckButton = false;
    for (const XeLink &link : button.Links) {
        if ((link.Action == ActShowWindow && LinkData(link).text(LinkField::ShowWindow::HideMode) == QLatin1String("3"))
            || link.Action == ActSwitchSound)
            button.CheckButton = true;
    }
    mModified = true;
    fill();
}

void frmButtonOrder::Confirm()
{
    if (!mModified)
        return;
    const QList<XeButton> buttons = mButtons;
    // Opens one change for the node; it is committed only when the edit reports a change.
    mCtx.document.BeginChange(mWindow.Node);
    const bool changed = mCtx.document.EditWindow(mWindow, [&buttons](XeWindow &w) {
        bool any = false;
        // Walks the wanted order from the first position: each copied button is found by Id in the
        // window's current list (1-based, 0 when gone), shifted to position i+1, then replaced if
        // its contents differ. For example, a window holding A B C with the copy C A B moves C
        // from 3 to 1 and gets C A B. Buttons no longer in the window are skipped.
        for (int i = 0; i < buttons.size(); ++i) {
            int at = 0;
            for (int p = 1; p <= w.Btn().size(); ++p)
                if (w.Btn().at(p - 1).Id == buttons.at(i).Id)
                    at = p;
            if (at == 0)
                continue;
            if (at != i + 1)
                any = w.ShiftButton(at, i + 1) || any;
            // The comparison reads index i after the shift has run.
            if (w.Btn().at(i) != buttons.at(i))
                any = w.SetButton(buttons.at(i)) || any;
        }
        return any;
    });
    if (changed)
        mCtx.document.CommitChange();
}
