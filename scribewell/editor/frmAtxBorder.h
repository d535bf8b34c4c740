#pragma once
// "Impostazioni paragrafo": indents and spacing on one tab, the border on
// the other, and a preview of three paragraphs whose middle one takes the
// values as they change. Opens with the selection's values (one that
// differs over the selection shows 0); OK hands back all of them.

#include <QDialog>
#include <QTextCursor>

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class SwTextEdit;

class frmAtxBorder : public QDialog
{
    Q_OBJECT
public:
    // In the editor's units (twips); border packed.
    struct Values
    {
        int border = 0;
        int spaceBefore = 0;
        int spaceAfter = 0;
        int leftIndent = 0;
        int rightIndent = 0;
        int firstLineIndent = 0;
        int lineSpacing = 0;
        bool operator==(const Values &) const = default;
    };

    explicit frmAtxBorder(const QTextCursor &selection, QWidget *parent = nullptr);

    // What OK hands back: the controls' values and the preview's border.
    Values values() const;
    // The paragraphs of `selection` take every value, changed or not.
    static void apply(QTextCursor &selection, const Values &values);

    SwTextEdit *preview() const { return mPreview; }

private:
    void setBorderPart();
    QTextCursor sampleParagraph() const;

    QTabWidget *mTabs = nullptr;          // tabProp
    QSpinBox *mSpins[6] = {};             // before, after, line spacing, left, right, first line
    QCheckBox *mSides[4] = {};            // left, right, top, bottom
    QRadioButton *mLines[3] = {};         // thin, thick, double
    QCheckBox *mShadow = nullptr;         // "Ombra"
    SwTextEdit *mPreview = nullptr;
};
