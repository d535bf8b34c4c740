#pragma once
// The start choice: a new document, the open dialog, or a recent document.

#include <QDialog>

class QListWidget;
class QRadioButton;

class XeStartChoiceDialog : public QDialog
{
    Q_OBJECT
public:
    XeStartChoiceDialog(const QString &title, const QStringList &recentFiles, QWidget *parent = nullptr);

    // "-3", "-2" or the recent document's path.
    QString choice() const;

private:
    void updateOk();

    QRadioButton *mNew = nullptr;
    QRadioButton *mOpen = nullptr;
    QRadioButton *mRecent = nullptr;
    QListWidget *mRecentList = nullptr;
    QPushButton *mOk = nullptr;
};
