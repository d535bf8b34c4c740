#pragma once
// "Effetto": edits an XeFxEffect. For an object or a background the effect
// of the catalogue, its delay and grain, the text and move effects; for a
// window shown in a viewer of its own the window effect. Works on a copy;
// the effect given changes only when the author confirms a change.

#include "XeFxEffect.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QSpinBox;
class UiServices;

class XeFxEffectDialog : public QDialog
{
    Q_OBJECT
public:
    explicit XeFxEffectDialog(UiServices &ui, QWidget *parent = nullptr);

    // `windowEffect`: the window effects (Mode) instead of the catalogue (DMode).
    bool ShowDialog(XeFxEffect &effect, bool windowEffect);
    bool Modified() const { return mModified; }

    void SetEffect(const XeFxEffect &effect, bool windowEffect);
    XeFxEffect Effect() const;

    // "Nessuno" and the names of the window effects 1-19.
    static QStringList WindowEffectNames();

private:
    UiServices &mUi;
    bool mWindowEffect = false;
    bool mModified = false;
    XeFxEffect mStart;
    QComboBox *mEffect = nullptr;
    QSpinBox *mDelay = nullptr;
    QSpinBox *mGrain = nullptr;
    QComboBox *mText = nullptr;
    QComboBox *mMove = nullptr;
    QLineEdit *mSound = nullptr;
};
