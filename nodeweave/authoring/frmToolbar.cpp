/*
 * A floating tool window holding the insert palette. Its buttons come from
 * NwMenuTable::insertPalette(), and the first two act as an exclusive pair of page modes, with the
 * first one checked at start. button() gives 1-based access for the owner to bind commands. ShowMe
 * places the palette relative to the owning frame, and a close from the title bar only hides it
 * and emits closedByUser.
 */
#include "frmToolbar.h"

#include "NwMenuTable.h"
#include "menus/XeToolButtons.h"
#include "XeTwips.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QToolBar>
#include <QVBoxLayout>

frmToolbar::frmToolbar(const XeImageList &images, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmToolbar"));
    setWindowTitle(QStringLiteral("Tool"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mBar = new QToolBar(this);
    mBar->setObjectName(QStringLiteral("tlbTool"));
    mBar->setOrientation(Qt::Horizontal);
    layout->addWidget(mBar);

    // Buttons 1 and 2 are the two page modes, one of them always pressed.
    auto *modes = new QActionGroup(this);
    mButtons = XeToolButtons::fill(mBar, NwMenuTable::insertPalette(), images);
    // Putting buttons 1 and 2 in a QActionGroup makes them mutually exclusive. Checking button 1
    // below means one mode is always pressed. This assumes the palette has at least two buttons.
    for (int index = 1; index <= 2; ++index) {
        mButtons.at(index - 1)->setCheckable(true);
        modes->addAction(mButtons.at(index - 1));
    }
    mButtons[0]->setChecked(true);
}

QAction *frmToolbar::button(int index) const
{
    // The 1-based index is checked against both ends, so 0 or any index past the last button
    // yields nullptr instead of an out-of-range access.
    return index >= 1 && index <= mButtons.size() ? mButtons.at(index - 1) : nullptr;
}

void frmToolbar::ShowMe(const QRect &frame, bool frameMaximised)
{
    // (frame left + 125, frame top + 1200) twips, height 900 twips.
    const QPoint offset(125 / XeTwips::PerPixel, 1200 / XeTwips::PerPixel);
    // When the frame is maximised, the offset is taken from the origin instead of from the frame's
    // top-left corner.
    move(frameMaximised ? offset : frame.topLeft() + offset);
    resize(sizeHint().width(), qMax(sizeHint().height(), 900 / XeTwips::PerPixel));
    show();
    raise();
}

void frmToolbar::closeEvent(QCloseEvent *event)
{
    // The event is ignored and the window hidden instead, so the palette and its bound actions
    // survive to be shown again by ShowMe.
    event->ignore();
    hide();
    emit closedByUser();
}
