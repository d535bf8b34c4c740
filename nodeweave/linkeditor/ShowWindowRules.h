#pragma once
// What the show-window page does as the author picks a kind and a way to
// hide the window: the file label names a folder for a browser, a video
// hides when it ends (its seconds go, "Visualizza al posto delle
// precedenti" is ticked and locked), a new kind forgets the file, the
// seconds count only with the option that uses them, and "Alla fine del
// suono" needs a sound; Delete in the sound field clears it.

#include <QObject>

class LinkPage;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class ShowWindowRules : public QObject
{
public:
    explicit ShowWindowRules(LinkPage &page);

    // The controls follow the values; `kindChosen` when the author chose a kind.
    void Apply(bool kindChosen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *mKind = nullptr;
    QLineEdit *mFile = nullptr;
    QLabel *mFileLabel = nullptr;
    QLineEdit *mSound = nullptr;
    QComboBox *mHide = nullptr;
    QWidget *mSeconds = nullptr;
    QLabel *mSecondsLabel = nullptr;
    QCheckBox *mReplace = nullptr;
};
