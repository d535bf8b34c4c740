#pragma once
// "Ordine di visualizzazione pulsanti": the buttons of one window in drawing
// order, each described by its first link; dragging a line onto another
// moves that button there, "&Proprietà" edits the selected one, and the
// selected button is previewed in "Anteprima". The dialog works on copies:
// "&OK" writes the new order and every change into the window as one
// change (one undo state), "&Annulla" leaves the window as it was.

#include "XeButton.h"
#include "XeHandle.h"

#include <QDialog>

class NwContext;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

class frmButtonOrder : public QDialog
{
    Q_OBJECT
public:
    frmButtonOrder(NwContext &context, QWidget *parent = nullptr);

    // The window whose buttons are ordered.
    void SetWindow(const XeWindowHandle &window);
    // The line of a button: its first link's description (40 characters,
    // then "..."), " - " and its position.
    static QString LineText(const XeButton &button, int position);
    QStringList Lines() const;
    const QList<XeButton> &Buttons() const { return mButtons; }
    bool Modified() const { return mModified; }

    // What the list's mouse does, also for tests: line `from` dropped on
    // line `to` (both from 0).
    void DropLine(int from, int to);
    void SelectLine(int line);
    // "Collegamento..." on the selected button: the link editor on its links.
    void EditLinks();
    // "&OK": writes the buttons into the window; "&Annulla" writes nothing.
    void Confirm();

private:
    void fill();
    void preview();

    NwContext &mCtx;
    XeWindowHandle mWindow;
    QList<XeButton> mButtons;
    bool mModified = false;
    QListWidget *mList = nullptr;
    QLabel *mPreview = nullptr;
    QPushButton *mProperties = nullptr;
    QMenu *mPanel = nullptr;
};
