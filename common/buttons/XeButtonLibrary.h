#pragma once
// "Libreria pulsanti": the suite's ready-made buttons ("btnlib.dat") to pick
// one from, each drawn as the page draws it. The chosen one can also be
// made a favourite ("Aggiungi ai &preferiti", through IButtonSupply, which
// writes the favourites file at once). The caller sets the two files and
// the favourites, calls Prepare and Place, then Show, and reads
// ChosenButton when Show returned true.

#include "XeButton.h"

#include <QDialog>

class IButtonSupply;
class QListWidget;
class QPushButton;
class UiServices;

class XeButtonLibrary : public QDialog
{
    Q_OBJECT
public:
    XeButtonLibrary(UiServices &ui, const QString &messageTitle, QWidget *parent = nullptr);

    void SetLibraryFile(const QString &path) { mLibraryFile = path; }
    void SetFavouritesFile(const QString &path) { mFavouritesFile = path; }
    void SetButtonSupply(IButtonSupply *supply) { mSupply = supply; }
    // Reads the library; a library that cannot be read is said, and the
    // dialog then offers nothing.
    bool Prepare();
    // Where the dialog opens, in twips from its owner's top-left corner; 0, 0
    // centres it on the owner.
    void Place(int left, int top);
    // Modal; true when a button was chosen with "&OK".
    bool Show();
    XeButton ChosenButton() const { return mChosen; }

    // The buttons read, for the list and for tests.
    const QList<XeButton> &Buttons() const { return mButtons; }
    // Selects button `row` (from 0), as a click on it does.
    void SelectRow(int row);
    // "Aggiungi ai &preferiti" on the selected button.
    void AddToFavourites();
    // "&OK": the selected button becomes the chosen one.
    void Accept();

private:
    void selectionChanged();

    UiServices &mUi;
    QString mTitle;
    QString mLibraryFile;
    QString mFavouritesFile;
    IButtonSupply *mSupply = nullptr;
    QList<XeButton> mButtons;
    XeButton mChosen;
    QPoint mPlace;
    QListWidget *mList = nullptr;
    QPushButton *mFavourite = nullptr;
    QPushButton *mOk = nullptr;
};
