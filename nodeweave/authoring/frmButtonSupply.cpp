/*
 * Tool window "Preferiti" that shows the favourite buttons in fixed labels laid out in twips.
 * ShowButtons redraws the labels from the supply whenever the supply reports buttonsChanged, and
 * labels holding a button are marked draggable. An event filter on the labels starts drags
 * carrying the 1-based position as text under MimeType. The same filter reorders favourites when
 * such a drag from this window is dropped on another filled place, and opens a menu to remove one
 * on right-click. Other widgets, such as the page, read the same drag data through DraggedIndex.
 * Closing only hides the window.
 */
#include "frmButtonSupply.h"

#include "XeButtonImage.h"
#include "XeTwips.h"
#include "classButtonSupply.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

namespace {

// Twips, as the window's layout gives them.
constexpr int kWidth = 1560;
constexpr int kHeight = 4380;
constexpr int kPlaceWidth = 1455;
constexpr int kPlaceHeight = 615;
// Tops of the places in twips; each place is 615 twips high.
constexpr int kPlaceTops[classButtonSupply::MaxButtons] = {0, 675, 1350, 2025, 2700, 3405};

int px(int twips) { return XeTwips::ToPixels(twips); }

} // namespace

// Gives the 1-based position carried by a drag, or 0 for no data, another format, non-numeric text
// or a number outside 1..MaxButtons; "3" gives 3 and "0" gives 0.
int frmButtonSupply::DraggedIndex(const QMimeData *data)
{
    if (!data || !data->hasFormat(MimeType()))
        return 0;
    bool ok = false;
    const int index = QString::fromLatin1(data->data(MimeType())).toInt(&ok);
    return ok && index >= 1 && index <= classButtonSupply::MaxButtons ? index : 0;
}

frmButtonSupply::frmButtonSupply(classButtonSupply &supply, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowCloseButtonHint), mSupply(supply)
{
    setObjectName(QStringLiteral("frmButtonSupply"));
    setWindowTitle(QStringLiteral("Preferiti"));
    // Places are centred across the window: (1560 − 1455) / 2 = 52 twips on each side.
    const int side = (kWidth - kPlaceWidth) / 2;
    for (int i = 0; i < classButtonSupply::MaxButtons; ++i) {
        auto *place = new QLabel(this);
        place->setObjectName(QStringLiteral("lblPlace%1").arg(i));
        place->setGeometry(px(side), px(kPlaceTops[i]), px(kPlaceWidth), px(kPlaceHeight));
        // Small enough that the blanks and "<vuoto>" fit the place.
        QFont small = place->font();
        small.setPointSizeF(6.5);
        place->setFont(small);
        place->setMargin(0);
        place->setIndent(0);
        place->setFrameShape(QFrame::StyledPanel);
        place->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        place->setText(EmptyCaption());
        place->setAcceptDrops(true);
        place->installEventFilter(this);
        mPlaces.append(place);
    }
    mMore = new QPushButton(QStringLiteral("&Altri..."), this);
    mMore->setObjectName(QStringLiteral("cmdMore"));
    // "&Altri..." starts 45 twips below the last place and takes the height left less 60 twips:
    // 4380 − 3405 − 615 − 60 = 300 twips.
    mMore->setGeometry(px(side), px(kPlaceTops[5] + kPlaceHeight + 45), px(kPlaceWidth), px(kHeight - kPlaceTops[5] - kPlaceHeight - 60));
    connect(mMore, &QPushButton::clicked, this, &frmButtonSupply::moreRequested);
    setFixedSize(px(kWidth), px(kHeight));

    mMenu = new QMenu(this);
    mMenu->setObjectName(QStringLiteral("mnuPopup"));
    mMenu->addAction(QStringLiteral("&Elimina"), this, [this] { RemoveAt(mMenuPlace); });

    connect(&mSupply, &classButtonSupply::buttonsChanged, this, &frmButtonSupply::ShowButtons);
    ShowButtons();
}

void frmButtonSupply::ShowButtons()
{
    // Updates are suspended while every place changes, then one repaint follows.
    setUpdatesEnabled(false);
    const int count = mSupply.BtnCount();
    for (int i = 0; i < classButtonSupply::MaxButtons; ++i) {
        QLabel *place = mPlaces.at(i);
        // Supply items are 1-based; places past the count get no button.
        const auto button = i < count ? mSupply.Item(i + 1) : std::nullopt;
        if (button) {
            const QImage picture = XeButtonImage::Render(*button, place->contentsRect().size() - QSize(4, 4));
            place->setAlignment(Qt::AlignCenter);
            place->setPixmap(QPixmap::fromImage(picture));
            place->setToolTip(button->Caption);
            place->setProperty("draggable", true);
        } else if (count < classButtonSupply::kMaxStored || i < classButtonSupply::kMaxStored) {
            place->setPixmap(QPixmap());
            place->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            place->setText(EmptyCaption());
            place->setToolTip(QString());
            place->setProperty("draggable", false);
        }
    }
    setUpdatesEnabled(true);
    update();
}

QString frmButtonSupply::PlaceCaption(int place) const
{
    return place >= 0 && place < mPlaces.size() ? mPlaces.at(place)->text() : QString();
}

bool frmButtonSupply::PlaceDraggable(int place) const
{
    return place >= 0 && place < mPlaces.size() && mPlaces.at(place)->property("draggable").toBool();
}

bool frmButtonSupply::DropOnPlace(int from, int to)
{
    // Both places must hold a button, so a favourite can't be dropped onto an empty place.
    if (from == to || !PlaceDraggable(from) || !PlaceDraggable(to))
        return false;
    // Written when the program ends.
    return mSupply.MoveButton(from + 1, to + 1);
}

void frmButtonSupply::RemoveAt(int place)
{
    // Only a filled place can be removed; the button is looked up by its 1-based position and
    // removed by its Id.
    const auto button = PlaceDraggable(place) ? mSupply.Item(place + 1) : std::nullopt;
    if (!button)
        return;
    mSupply.RemoveButton(button->Id);
    // A removal is written through mSave when one is set.
    if (mSave)
        mSave();
    ShowButtons();
}

int frmButtonSupply::placeOf(QObject *widget) const
{
    // A watched object that is not one of the place labels gives -1.
    return int(mPlaces.indexOf(qobject_cast<QLabel *>(widget)));
}

void frmButtonSupply::startDrag(int place)
{
    auto *drag = new QDrag(this);
    auto *data = new QMimeData;
    // Carries the place as a 1-based number in text, the form DraggedIndex parses.
    data->setData(MimeType(), QByteArray::number(place + 1));
    drag->setMimeData(data);
    if (!mPlaces.at(place)->pixmap().isNull())
        drag->setPixmap(mPlaces.at(place)->pixmap());
    // Copy is the default action, so the page copies the favourite it receives; exec blocks until
    // the drag ends.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool frmButtonSupply::eventFilter(QObject *watched, QEvent *event)
{
    const int place = placeOf(watched);
    if (place < 0)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Only a left press arms a drag; returning false lets the label handle the press as
            // well.
            mPressedPlace = place;
            mPressPoint = mouse->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A drag starts only from a filled place, once the mouse has moved startDragDistance from
        // the press with the left button held; clearing mPressedPlace stops a second drag within
        // the same press.
        if (mPressedPlace == place && mouse->buttons().testFlag(Qt::LeftButton) && PlaceDraggable(place)
            && (mouse->position().toPoint() - mPressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            mPressedPlace = -1;
            startDrag(place);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        mPressedPlace = -1;
        // The menu opens only on a filled place; mMenuPlace tells "&Elimina" which place to
        // remove.
        if (mouse->button() == Qt::RightButton && PlaceDraggable(place)) {
            mMenuPlace = place;
            mMenu->popup(mouse->globalPosition().toPoint());
            return true;
        }
        return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        // Places accept drags only from this window, so favourites can be reordered here but not
        // dropped in from elsewhere.
        if (drag->source() == this && DraggedIndex(drag->mimeData()) > 0)
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const int from = DraggedIndex(drop->mimeData()) - 1;
        if (drop->source() == this && from >= 0) {
            // The move's result is not used; a drop from this window is accepted either way.
            DropOnPlace(from, place);
            drop->acceptProposedAction();
        }
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void frmButtonSupply::closeEvent(QCloseEvent *event)
{
    // Closing is refused and the window is only hidden, so it can be shown again with its places;
    // closedByUser tells the owner.
    event->ignore();
    hide();
    emit closedByUser();
}
