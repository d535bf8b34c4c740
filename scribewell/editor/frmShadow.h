#pragma once
// "Colore e Ombra": the text colour and the two-colour character shadow
// (thickness and palette colour above and below), with a preview on the
// text's own background. Opens with the selection's values (a value that
// differs over the selection: no shadow, black); OK hands back both.

#include <QDialog>

class QSpinBox;
class QTextCursor;
class SwColorSwatch;
class SwTextEdit;
class UiServices;

class frmShadow : public QDialog
{
    Q_OBJECT
public:
    struct Values
    {
        int shadow = 0; // packed
        int color = 0;  // 0x00BBGGRR
    };

    frmShadow(UiServices &ui, const QTextCursor &selection, qint32 background, QWidget *parent = nullptr);

    Values values() const;
    static void apply(QTextCursor &selection, const Values &values);

    SwTextEdit *preview() const { return mPreview; }

private:
    void refresh();

    QSpinBox *mUpper = nullptr;         // "Ombra superiore" thickness
    QSpinBox *mLower = nullptr;
    SwColorSwatch *mTextColor = nullptr;
    SwColorSwatch *mUpperColor = nullptr;
    SwColorSwatch *mLowerColor = nullptr;
    SwTextEdit *mPreview = nullptr;
};
