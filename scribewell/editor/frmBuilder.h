#pragma once
// The editing window: the editor, placed 405 twips from the left; the strip
// beside it shows the text's background colour.

#include <QWidget>

class SwTextEdit;

class frmBuilder : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEditorLeftTwips = 405;

    explicit frmBuilder(QWidget *parent = nullptr);

    SwTextEdit *editor() const { return mEditor; }
    // The background of the text and of the strip, 0x00BBGGRR.
    void setBackColor(qint32 stored);

private:
    SwTextEdit *mEditor = nullptr;
};
