#pragma once
// "Ordine di visualizzazione finestre": the node's primary windows in
// drawing order, which the author reorders by dragging one line onto
// another; the windows links bring up are listed below and cannot be
// moved. The background stays first. Every move is an edit of the node
// through the document controller; the caller keeps the undo state and
// puts it back when the dialog is cancelled.

#include <QDialog>
#include <QList>

class QListWidget;
class UiServices;
class XeDocumentController;

class frmWinOrder : public QDialog
{
    Q_OBJECT
public:
    frmWinOrder(UiServices &ui, QString messageTitle, XeDocumentController &document, int node,
                QWidget *parent = nullptr);

    int Node() const { return mNode; }
    bool Modified() const { return mModified; }
    // Moves the line at `from` onto the line at `to` (rows of the upper
    // list, from 0); false when refused or nothing moved.
    bool Shift(int from, int to);
    // The lines of the upper and the lower list.
    QStringList PrimaryLines() const;
    QStringList LinkedLines() const;
    // "foto.png (Immagine...)", "sfondo.png (Sfondo)".
    static QString LineFor(const QString &file, int kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refill();

    UiServices &mUi;
    QString mTitle;
    XeDocumentController &mDocument;
    int mNode = 0;
    bool mModified = false;
    bool mToldLinked = false;
    QList<int> mRows;   // node index of each upper line
    QListWidget *mPrimary = nullptr;
    QListWidget *mLinked = nullptr;
};
