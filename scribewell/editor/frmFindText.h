#pragma once
// "Trova": the text to find (the previous one offered, or the editor's
// short selection), the direction, where to start and the case option.
// "&Cerca" stores the choices in the find state; "&Annulla" leaves it.

#include "SwFind.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;

class frmFindText : public QDialog
{
    Q_OBJECT
public:
    frmFindText(SwFindState &state, const QString &proposal, QWidget *parent = nullptr);

private:
    void store();

    SwFindState &mState;
    QComboBox *mText = nullptr;
    QRadioButton *mForward = nullptr;
    QRadioButton *mBackward = nullptr;
    QRadioButton *mFromStart = nullptr;
    QRadioButton *mFromHere = nullptr;
    QCheckBox *mCase = nullptr;
    QPushButton *mFind = nullptr;
};
