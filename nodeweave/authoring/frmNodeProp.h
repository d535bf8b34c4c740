#pragma once
// "Impostazioni nodo": the current node's settings (effects and sound on
// return, section start, stopping sounds, password, random path) and its
// start links, edited through the link editor as start links. Works on a
// copy; the caller reads Prop() after OK when Modified().

#include "XeNodeProp.h"

#include <QDialog>

class ILinker;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class frmNodeProp : public QDialog
{
    Q_OBJECT
public:
    frmNodeProp(ILinker &linker, int node, QWidget *parent = nullptr);

    void SetProp(const XeNodeProp &prop);
    XeNodeProp Prop() const;
    bool Modified() const { return mModified; }
    // "Collegamenti iniziali...": the link editor on the start links.
    void EditStartLinks();

    void accept() override;

private:
    void describeLinks();

    ILinker &mLinker;
    XeNodeProp mStart;
    XeLinkSet mStartLinks;
    bool mModified = false;
    QCheckBox *mNoEffects = nullptr;
    QCheckBox *mSection = nullptr;
    QCheckBox *mStopSound = nullptr;
    QCheckBox *mUsePassword = nullptr;
    QLineEdit *mPassword = nullptr;
    QRadioButton *mRndNone = nullptr;
    QRadioButton *mRndPool = nullptr;
    QRadioButton *mRndExit = nullptr;
    QSpinBox *mExitNodes = nullptr;
    QLabel *mLinks = nullptr;
};
