#pragma once
// "Preferenze": the graphic editor, the grid and the reader-mode settings.
// Thin: it shows the values of classAppEnvirom and, when confirmed after a
// change, hands them back to it.

#include "classAppEnvirom.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class UiServices;

class frmAppEnvirom : public QDialog
{
    Q_OBJECT
public:
    frmAppEnvirom(classAppEnvirom &settings, UiServices &ui, QWidget *parent = nullptr);

    bool Modified() const { return mModified; }
    PreferenceValues values() const;

    // Shows the dialog; on a confirmed change stores the values and returns
    // them, so the caller can hand the grid to the selection mover.
    static std::optional<PreferenceValues> edit(classAppEnvirom &settings, UiServices &ui,
                                                QWidget *parent = nullptr);

private:
    void buildControls();
    void showValues(const PreferenceValues &values);
    void chooseEditor();
    void chooseColour();
    void setColourButton(qint32 stored);
    void markModified() { mModified = true; }

    classAppEnvirom &mSettings;
    UiServices &mUi;
    bool mModified = false;
    QString mEditorPath; // the full path; the box shows it shortened
    qint32 mColour = 0;

    QLineEdit *mEditorBox = nullptr;
    QSpinBox *mGridX = nullptr;
    QSpinBox *mGridY = nullptr;
    QCheckBox *mGridOn = nullptr;
    QCheckBox *mNavigatorBar = nullptr;
    QCheckBox *mAutoColour = nullptr;
    QPushButton *mColourButton = nullptr;
};
