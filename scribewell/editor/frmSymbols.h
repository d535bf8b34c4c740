#pragma once
// "Inserimento simbolo": a modeless window over the main window showing the
// characters of a chosen font; "&Inserisci" (or a double click) puts the
// chosen one at the editor's caret in that font, as often as wanted.

#include <QDialog>

class QComboBox;
class QLabel;
class SwSymbolGrid;

class frmSymbols : public QDialog
{
    Q_OBJECT
public:
    explicit frmSymbols(QWidget *parent = nullptr);

    // The family chosen at the start: "Symbol" in any case, else the first.
    static int initialFamily(const QStringList &families);
    SwSymbolGrid *grid() const { return mGrid; }
    QString family() const;

signals:
    void insertRequested(QChar character, const QString &fontName);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void chooseFamily();
    void showMagnifier(int index);
    void insertSelected();

    QComboBox *mFonts = nullptr;
    SwSymbolGrid *mGrid = nullptr;
    QLabel *mMagnifier = nullptr; // picSelected with lblSelected
};
