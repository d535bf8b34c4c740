#pragma once
// "Preferiti": the floating window of the author's favourite buttons. Six
// places stacked from the top, each showing a favourite drawn as the page
// draws it or, when empty, "<vuoto>"; a favourite is dragged onto another
// place to reorder, onto the page to insert it, and removed with the
// right button's "&Elimina". "&Altri..." opens the button library. Closing
// it by its own close box only hides it.

#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QPushButton;
class classButtonSupply;

class frmButtonSupply : public QWidget
{
    Q_OBJECT
public:
    // The text of an empty place: 20 blanks, then "<vuoto>".
    static QString EmptyCaption() { return QString(20, QLatin1Char(' ')) + QStringLiteral("<vuoto>"); }
    // What a drag out of a place carries: the favourite's position (from 1).
    static QString MimeType() { return QStringLiteral("application/x-arvendo-favourite"); }
    static int DraggedIndex(const class QMimeData *data);

    frmButtonSupply(classButtonSupply &supply, QWidget *owner);

    classButtonSupply &BtnSupply() const { return mSupply; }
    // Redraws every place from the favourites.
    void ShowButtons();
    // Place `place` (from 0): its caption and whether it can be dragged.
    QString PlaceCaption(int place) const;
    bool PlaceDraggable(int place) const;

    // What the places' mouse does, also for tests.
    // Drop of place `from` on place `to` (both from 0): reorder when both
    // hold a favourite and differ.
    bool DropOnPlace(int from, int to);
    // "&Elimina" on place `place`: remove and save at once.
    void RemoveAt(int place);
    // Saves the favourites ("&Elimina" does it at once).
    void SetSaver(std::function<void()> save) { mSave = std::move(save); }

signals:
    void moreRequested();
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int placeOf(QObject *widget) const;
    void startDrag(int place);

    classButtonSupply &mSupply;
    QList<QLabel *> mPlaces;
    QPushButton *mMore = nullptr;
    QMenu *mMenu = nullptr;
    std::function<void()> mSave;
    int mPressedPlace = -1;
    QPoint mPressPoint;
    int mMenuPlace = -1;
};
