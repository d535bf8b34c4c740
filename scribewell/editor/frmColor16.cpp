/*
 * Shows the palette colours as swatches and lets the user pick one, marked by a frame. Clicks
 * reach the dialog through its event filter on each swatch. mark moves the frame and records the
 * index that choose returns after OK.
 */
#include "frmColor16.h"

#include "SwDialogParts.h"
#include "richtext/XeRichFormat.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

frmColor16::frmColor16(int index, QWidget *parent) : QDialog(parent), mIndex(index)
{
    setObjectName(QStringLiteral("frmColor16"));
    setWindowTitle(QStringLiteral("Colore"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto *grid = new QGridLayout;
    grid->setSpacing(6);
    for (int i = 0; i < XeRichFormat::PaletteSize; ++i) {
        auto *swatch = new QLabel;
        swatch->setObjectName(QStringLiteral("lblColor%1").arg(i));
        swatch->setFixedSize(24, 20);
        swatch->setAutoFillBackground(true);
        swatch->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;")
                                  .arg(XeRichFormat::paletteColor(i).name()));
        swatch->installEventFilter(this);
        // Four swatches to a row, so colour 5 sits at row 1, column 1.
        grid->addWidget(swatch, i / 4, i % 4);
        mSwatches[i] = swatch;
    }
    // The marker belongs to the dialog but to no layout, and is placed by hand. It ignores the
    // mouse, so clicks reach the swatch beneath it.
    mMarker = new QFrame(this);
    mMarker->setObjectName(QStringLiteral("ColSel"));
    mMarker->setFrameShape(QFrame::Box);
    mMarker->setLineWidth(2);
    mMarker->setAttribute(Qt::WA_TransparentForMouseEvents);
    mMarker->hide();

    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Colori di base:")));
    column->addLayout(grid);
    column->addLayout(SwDialogParts::okCancel(this));
}

std::optional<int> frmColor16::choose(int index, QWidget *parent)
{
    frmColor16 dialog(index, parent);
    // 16 stands for "no colour": nothing was chosen.
    if (dialog.exec() != QDialog::Accepted || dialog.index() >= XeRichFormat::PaletteSize)
        return std::nullopt;
    return dialog.index();
}

void frmColor16::showEvent(QShowEvent *event)
{
    // Marking waits for the show, when the layout has given the swatches their geometry.
    QDialog::showEvent(event);
    // Black (0) is where a new choice starts and is not marked.
    if (mIndex > 0 && mIndex < XeRichFormat::PaletteSize)
        mark(mIndex);
}

void frmColor16::mark(int index)
{
    mIndex = index;
    // The swatches sit in the dialog's own layouts, so their geometry is in the marker's
    // coordinates. The 3 pixels around leave the frame outside the swatch's border.
    mMarker->setGeometry(mSwatches[index]->geometry().adjusted(-3, -3, 3, 3));
    mMarker->show();
    mMarker->raise();
}

bool frmColor16::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        for (int i = 0; i < XeRichFormat::PaletteSize; ++i)
            if (watched == mSwatches[i]) {
                mark(i);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}
