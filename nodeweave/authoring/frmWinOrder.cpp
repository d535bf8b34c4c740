/*
 * A modal dialog that lists one node's windows in two lists. Primary windows go in the upper list,
 * in node order, and can be reordered by drag and drop. Linked windows go in the lower list and
 * cannot be moved. A drop is caught by the event filter and handed to Shift. Shift maps list rows
 * to node window indexes through mRows, edits the node through the document controller, and then
 * refill rebuilds both lists from the model, so the lists always mirror the node.
 */
#include "frmWinOrder.h"

#include "OkCancelButtons.h"
#include "XeDocumentController.h"
#include "XeWindow.h"
#include "ui/UiServices.h"

#include <QDialogButtonBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

frmWinOrder::frmWinOrder(UiServices &ui, QString messageTitle, XeDocumentController &document, int node, QWidget *parent)
    : QDialog(parent), mUi(ui), mTitle(std::move(messageTitle)), mDocument(document), mNode(node)
{
    setObjectName(QStringLiteral("frmWinOrder"));
    setWindowTitle(QStringLiteral("Ordine di visualizzazione finestre"));
    setModal(true);
    mPrimary = new QListWidget(this);
    mPrimary->setObjectName(QStringLiteral("lstWindows"));
    mPrimary->setDragDropMode(QAbstractItemView::InternalMove);
    mPrimary->setDefaultDropAction(Qt::MoveAction);
    mLinked = new QListWidget(this);
    mLinked->setObjectName(QStringLiteral("lstLinkWindows"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Finestre del nodo:"), this));
    column->addWidget(mPrimary, 2);
    column->addWidget(new QLabel(QStringLiteral("Finestre richiamate da collegamenti:"), this));
    column->addWidget(mLinked, 1);
    // The OK and Cancel buttons have a validator that always passes, so OK closes the dialog
    // unconditionally.
    column->addWidget(OkCancelButtons(this, [] { return true; }));
    resize(420, 380);

    // A line dropped on another: the node moves the window, the list is built again.
    mPrimary->viewport()->installEventFilter(this);
    // The explanation that linked windows cannot be reordered is shown only on the first press in
    // the lower list.
    connect(mLinked, &QListWidget::itemPressed, this, [this] {
        if (mToldLinked)
            return;
        mToldLinked = true;
        mUi.showMessage(MessageIcon::Information, mTitle,
                        QStringLiteral("Non è possibile modificare l'ordine di queste finestre.,\rpoiché dipende da come "
                                       "vengono eseguiti i collegamenti."));
    });
    refill();
}

bool frmWinOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == mPrimary->viewport() && event->type() == QEvent::Drop) {
        auto *drop = static_cast<QDropEvent *>(event);
        // The dragged row is the current row. The target is the row under the drop point, or the
        // last row when the drop lands below every item. For example, in a list of 4 rows, a drop
        // under the last line gives to = 3.
        const int from = mPrimary->currentRow();
        int to = mPrimary->indexAt(drop->position().toPoint()).row();
        if (to < 0)
            to = mPrimary->count() - 1;
        // Setting IgnoreAction stops the list widget from moving the item itself. The reorder
        // happens only through Shift and the refill that follows it.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        Shift(from, to);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString frmWinOrder::LineFor(const QString &file, int kind)
{
    // Only the file name is kept from the path. A kind not listed below gives the bare name.
    const QString name = QFileInfo(file).fileName();
    switch (kind) {
    case XeWindow::Background: return name + QStringLiteral(" (Sfondo)");
    case XeWindow::Browser: return name + QStringLiteral(" (Browser)");
    case XeWindow::Database: return name + QStringLiteral(" (Database...)");
    case XeWindow::Image: return name + QStringLiteral(" (Immagine...)");
    case XeWindow::Internet: return name + QStringLiteral(" (Internet...)");
    case XeWindow::Video: return name + QStringLiteral(" (Video...)");
    case XeWindow::Ole: return name + QStringLiteral(" (Oggetto OLE...)");
    case XeWindow::Text: return name + QStringLiteral(" (Testo...)");
    default: return name;
    }
}

void frmWinOrder::refill()
{
    mPrimary->clear();
    mLinked->clear();
    mRows.clear();
    if (const XeNode *node = mDocument.Model().Nodes(mNode)) {
        // Node windows are counted from 1. Each upper-list row records its node index in mRows.
        // For example, windows 1 (primary), 2 (linked) and 3 (primary) give mRows = [1, 3].
        for (int i = 1; i <= node->WinCount(); ++i) {
            const XeWindow *w = node->Win(i);
            auto *item = new QListWidgetItem(LineFor(w->FileName, w->WinType));
            if (w->Primary) {
                // The first line stays where it is.
                if (mRows.isEmpty())
                    item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
                mPrimary->addItem(item);
                mRows.append(i);
            } else {
                item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled & ~Qt::ItemIsDropEnabled);
                mLinked->addItem(item);
            }
        }
    }
}

bool frmWinOrder::Shift(int from, int to)
{
    // Row 0 is never a source. Equal rows, or rows outside the upper list, are refused before the
    // model is touched.
    if (from == to || from <= 0 || to < 0 || from >= mRows.size() || to >= mRows.size())
        return false;
    const XeNode *node = mDocument.Model().Nodes(mNode);
    if (!node)
        return false;
    // Dropping onto row 0 is refused only when the first window is a background. For any other
    // first window, row 0 is a valid target.
    if (to == 0 && node->Win(mRows.first())->WinType == XeWindow::Background) {
        mUi.showMessage(MessageIcon::Information, mTitle,
                        QStringLiteral("Non è possibile inserire degli oggetti prima dello sfondo."));
        return false;
    }
    const int fromIndex = mRows.at(from);
    const int toIndex = mRows.at(to);
    // The move goes through EditNode using node indexes, not list rows. If the edit fails, the
    // dialog is left unmodified and the lists stay as they were.
    if (!mDocument.EditNode(mNode, [&](XeNode &n) { return n.ShiftWindow(fromIndex, toIndex); }))
        return false;
    mModified = true;
    // The lists are rebuilt from the edited node so that mRows and the drag flags match the new
    // order.
    refill();
    return true;
}

QStringList frmWinOrder::PrimaryLines() const
{
    QStringList lines;
    for (int i = 0; i < mPrimary->count(); ++i)
        lines.append(mPrimary->item(i)->text());
    return lines;
}

QStringList frmWinOrder::LinkedLines() const
{
    QStringList lines;
    for (int i = 0; i < mLinked->count(); ++i)
        lines.append(mLinked->item(i)->text());
    return lines;
}
