/*
 * A modeless symbol picker that deletes itself when closed: the font combo feeds SwSymbolGrid, a
 * floating label magnifies the selected cell, and insertion is reported through insertRequested,
 * so the dialog can stay open and emit again. chooseFamily runs on every combo change and once at
 * construction. The magnifier is hidden on a font change, on focus entering either button, and on
 * a click on the dialog itself.
 */
#include "frmSymbols.h"

#include "SwCharFormat.h"
#include "SwSymbolGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmSymbols::frmSymbols(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSymbols"));
    setWindowTitle(QStringLiteral("Inserimento simbolo"));
    setModal(false);
    // Closing through "&Annulla" deletes the dialog, so nothing may use a stored pointer to it
    // after it closes.
    setAttribute(Qt::WA_DeleteOnClose);

    mFonts = new QComboBox;
    mFonts->setObjectName(QStringLiteral("cboFont"));
    mFonts->addItems(SwCharFormat::fontFamilies());
    mGrid = new SwSymbolGrid;
    // The label is a child of the grid, so its geometry is in the grid's coordinates, the same
    // ones cellRect returns.
    mMagnifier = new QLabel(mGrid);
    mMagnifier->setObjectName(QStringLiteral("lblSelected"));
    mMagnifier->setAlignment(Qt::AlignCenter);
    mMagnifier->setFrameShape(QFrame::Box);
    mMagnifier->setAutoFillBackground(true);
    // Clicks pass through the magnifier to the cells beneath it.
    mMagnifier->setAttribute(Qt::WA_TransparentForMouseEvents);
    mMagnifier->hide();

    auto *insert = new QPushButton(QStringLiteral("&Inserisci"));
    insert->setObjectName(QStringLiteral("cmdInsert"));
    insert->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"));
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    // FocusIn on either button reaches eventFilter, which hides the magnifier.
    insert->installEventFilter(this);
    cancel->installEventFilter(this);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Tipo di carattere:")));
    top->addWidget(mFonts, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(insert);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top);
    column->addWidget(mGrid);
    column->addLayout(buttons);

    connect(mFonts, &QComboBox::currentIndexChanged, this, &frmSymbols::chooseFamily);
    connect(mGrid, &SwSymbolGrid::selectedChanged, this, &frmSymbols::showMagnifier);
    connect(mGrid, &SwSymbolGrid::activated, this, [this] { insertSelected(); });
    connect(insert, &QPushButton::clicked, this, &frmSymbols::insertSelected);
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    // addItems has already made index 0 current, so setting 0 again emits nothing; the explicit
    // chooseFamily below makes sure the grid gets a font in that case too.
    mFonts->setCurrentIndex(initialFamily(SwCharFormat::fontFamilies()));
    chooseFamily();
}

// Returns the first case-insensitive match for "Symbol", e.g. {"Arial", "symbol"} gives 1. An
// empty list gives -1, and any other list without a match gives 0.
int frmSymbols::initialFamily(const QStringList &families)
{
    for (int i = 0; i < families.size(); ++i)
        if (families.at(i).compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
            return i;
    return families.isEmpty() ? -1 : 0;
}

QString frmSymbols::family() const
{
    return mFonts->currentText();
}

void frmSymbols::chooseFamily()
{
    mMagnifier->hide();
    // Pending events are handled so that the magnifier is hidden on screen before the grid takes
    // the new font.
    QApplication::processEvents();
    QFont font(family());
    mGrid->setSymbolFont(font);
    // The grid gets the font at its own size; only the magnifier's copy is set to 18 points.
    font.setPointSize(18);
    mMagnifier->setFont(font);
}

void frmSymbols::showMagnifier(int index)
{
    const QRect cell = mGrid->cellRect(index);
    // The square is twice the cell width and centred on the cell: a cell at (40, 20) of size 20
    // gives (30, 10) and size 40.
    const int size = cell.width() * 2;
    mMagnifier->setGeometry(cell.x() - cell.width() / 2, cell.y() - cell.height() / 2, size, size);
    mMagnifier->setText(QString(SwSymbolGrid::character(index)));
    mMagnifier->show();
    mMagnifier->raise();
}

void frmSymbols::insertSelected()
{
    // A negative index means no cell is selected, and then nothing is emitted.
    const int index = mGrid->selected();
    if (index < 0)
        return;
    emit insertRequested(SwSymbolGrid::character(index), family());
}

bool frmSymbols::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        mMagnifier->hide();
    // The filter only watches; every event is still passed on.
    return QDialog::eventFilter(watched, event);
}

void frmSymbols::mousePressEvent(QMouseEvent *event)
{
    mMagnifier->hide();
    QDialog::mousePressEvent(event);
}
