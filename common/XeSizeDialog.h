#pragma once
// "Dimensioni": the place and size of a window or an object, shown in
// pixels and kept in twips. The width and height never go below the minimum
// the caller sets; "Dimensioni originali" offers the picture's own size when
// the caller gave one. Ok() tells whether the author confirmed.

#include <QDialog>

class QPushButton;
class QSpinBox;

class XeSizeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit XeSizeDialog(QWidget *parent = nullptr);

    // In and out, twips.
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int MinWidth = 0;
    int MinHeight = 0;
    // The picture's own size, 0 x 0 when there is none.
    int ImageWidth = 0;
    int ImageHeight = 0;
    // A list field keeps its height.
    bool HeightFixed = false;

    // Shows the dialog modally with the values above; true on OK, and the
    // values then hold what the author set.
    bool Show();
    bool Ok() const { return mOk; }

    // The sizes kept in range (twips), as OK stores them.
    static int Clamped(int value, int minimum) { return value < minimum ? minimum : value; }

private:
    void load();
    void store();

    QSpinBox *mLeft = nullptr;
    QSpinBox *mTop = nullptr;
    QSpinBox *mWidth = nullptr;
    QSpinBox *mHeight = nullptr;
    QPushButton *mOriginal = nullptr;
    bool mOk = false;
};
