#pragma once
// The author's favourite buttons ("btnfav.dat"): a document of one node with
// one background window whose buttons, in order, are the favourites.
// Positions are counted from 1. Six places are shown, at most five buttons
// are ever stored. The favourites window draws them and reorders them
// through this object; the button dialogs reach it as IButtonSupply.

#include "IButtonSupply.h"
#include "XeButton.h"
#include "XeDocument.h"

#include <QObject>

#include <optional>

class classButtonSupply : public QObject, public IButtonSupply
{
    Q_OBJECT
public:
    static constexpr int MaxButtons = 6;   // places in the window
    static constexpr int kMaxStored = 5;   // favourites ever stored

    // The folder under the suite's data folder, and the two files in it.
    static QString FolderName() { return QStringLiteral("Pulsanti"); }
    static QString FavouritesName() { return QStringLiteral("btnfav.dat"); }
    static QString LibraryName() { return QStringLiteral("btnlib.dat"); }

    // The suite's files lie in "Pulsanti" under its data folder, which an
    // installation makes read-only: the author's favourites are written to
    // "Pulsanti" in the user's data folder ($XDG_DATA_HOME/arvendo) and read
    // from there once they exist, else from the suite's.
    static QString LibraryFile(const QString &installPath);
    static QString FavouritesToRead(const QString &installPath);
    static QString FavouritesToWrite();

    explicit classButtonSupply(QObject *parent = nullptr);

    int BtnCount() const;
    // Favourite `index` (1 to MaxButtons); another index is logged. Nothing
    // for an empty place.
    std::optional<XeButton> Item(int index) const;
    QList<XeButton> Buttons() const;

    // --- IButtonSupply
    void AddButton(const XeButton &button) override;
    // Names the file; writes it only when its folder exists. The button's
    // files are brought into that folder first, so the favourites never
    // depend on where their pictures came from.
    void SaveToFile(const QString &fileName) override;

    bool RemoveButton(qint16 id);
    bool MoveButton(int fromIndex, int toIndex);
    // Reads the file when it exists; a missing one leaves the favourites empty.
    bool LoadFromFile(const QString &fileName);
    // Why the last load or save failed ("" when it did not).
    QString LastError() const { return mLastError; }

signals:
    void buttonsChanged();

private:
    XeWindow *window() const;
    void ensureWindow();

    XeDocument mDocument;
    QString mLastError;
};
