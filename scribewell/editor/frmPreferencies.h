#pragma once
// "Preferenze" of Scribewell: the font of new texts, the background colour
// and the backup level. Thin: it shows a copy of the preferences and, when
// confirmed, hands the copy back.

#include "SwPreferences.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QPushButton;
class UiServices;

class frmPreferencies : public QDialog
{
    Q_OBJECT
public:
    frmPreferencies(const SwPreferences &preferences, UiServices &ui, QWidget *parent = nullptr);

    SwPreferences values() const { return mValues; }
    // The font button's text: the name cut to 10 characters and "... ",
    // then the size.
    static QString fontCaption(const QString &name, int size);

    // Shows the dialog; the confirmed preferences, or nothing.
    static std::optional<SwPreferences> edit(const SwPreferences &preferences, UiServices &ui, QWidget *parent = nullptr);

private:
    void chooseFont();
    void chooseColour();
    void showValues();

    UiServices &mUi;
    SwPreferences mValues;
    QPushButton *mFont = nullptr;
    QPushButton *mColour = nullptr;
    QComboBox *mBackups = nullptr;
};
