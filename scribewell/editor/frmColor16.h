#pragma once
// "Colore": the 16 colours of the palette in four rows of four; a frame
// marks the chosen one. The dialog the shadow and underline dialogs pick
// their line colours from.

#include <QDialog>

#include <optional>

class QFrame;
class QLabel;

class frmColor16 : public QDialog
{
    Q_OBJECT
public:
    explicit frmColor16(int index, QWidget *parent = nullptr);

    // The chosen palette index, or nullopt when the user cancelled.
    static std::optional<int> choose(int index, QWidget *parent);
    int index() const { return mIndex; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void mark(int index);

    int mIndex = 0;
    QLabel *mSwatches[16] = {};
    QFrame *mMarker = nullptr; // ColSel
};
