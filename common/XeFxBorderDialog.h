#pragma once
// "Bordo": edits an XeFxBorder (the line, the outer and inner bevels and the
// shadow) for a window, a field or a slide object. Works on a copy; the
// border given is changed only when the author confirms a change.

#include "XeFxBorder.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;
class UiServices;

class XeFxBorderDialog : public QDialog
{
    Q_OBJECT
public:
    explicit XeFxBorderDialog(UiServices &ui, QWidget *parent = nullptr);

    // A shaped object (an image field that is not a rectangle) has no bevels.
    void SetShaped(bool shaped) { mShaped = shaped; }
    // Shows the dialog on `border`; true when the author confirmed a change,
    // which is then in `border`.
    bool ShowDialog(XeFxBorder &border);
    bool Modified() const { return mModified; }

    void SetBorder(const XeFxBorder &border);
    XeFxBorder Border() const;

private:
    void showColour(QPushButton *button, const QColor &colour);
    void chooseColour(QPushButton *button);

    UiServices &mUi;
    bool mShaped = false;
    bool mModified = false;
    XeFxBorder mStart;
    QSpinBox *mWidth = nullptr;
    QPushButton *mColor = nullptr;
    QComboBox *mOuterStyle = nullptr;
    QSpinBox *mOuterWidth = nullptr;
    QComboBox *mInnerStyle = nullptr;
    QSpinBox *mInnerWidth = nullptr;
    QCheckBox *mShadow = nullptr;
    QPushButton *mShadowColor = nullptr;
    QSpinBox *mShadowDepth = nullptr;
};
