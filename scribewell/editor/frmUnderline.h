#pragma once
// "Sottolineatura": the kind of underline, its palette colour and whether
// it is double, with a preview. Opens with the selection's underline (one
// that differs over the selection: none); OK hands back the packed value.

#include <QDialog>

class QCheckBox;
class QRadioButton;
class QTextCursor;
class SwColorSwatch;
class SwTextEdit;

class frmUnderline : public QDialog
{
    Q_OBJECT
public:
    explicit frmUnderline(const QTextCursor &selection, QWidget *parent = nullptr);

    int value() const;
    static void apply(QTextCursor &selection, int underline);

    SwTextEdit *preview() const { return mPreview; }

private:
    void refresh();

    QRadioButton *mKinds[6] = {}; // Tipo
    QCheckBox *mDouble = nullptr; // "Linea doppia"
    SwColorSwatch *mColor = nullptr;
    SwTextEdit *mPreview = nullptr;
};
