#pragma once
// The text-note page's font and colours: "Scegli..." opens the font dialog
// (name, size and styles go to their fields), each colour button the colour
// dialog, and a sample line shows the note as it will look.

#include <QObject>

class LinkPage;
class QCheckBox;
class QLabel;
class QLineEdit;
class UiServices;

class TextNoteRules : public QObject
{
public:
    TextNoteRules(LinkPage &page, UiServices &ui);

    // The sample follows the fields.
    void Apply();

private:
    void chooseFont();
    void chooseColour(QLineEdit *field);

    LinkPage &mPage;
    UiServices &mUi;
    QLineEdit *mFontName = nullptr;
    QLineEdit *mFontSize = nullptr;
    QCheckBox *mBold = nullptr;
    QCheckBox *mItalic = nullptr;
    QCheckBox *mStrike = nullptr;
    QCheckBox *mUnderline = nullptr;
    QLineEdit *mTextColor = nullptr;
    QLineEdit *mBackColor = nullptr;
    QLabel *mSample = nullptr;
};
