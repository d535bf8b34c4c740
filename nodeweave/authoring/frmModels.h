#pragma once
// "Modelli di documento": the tree of ready-made models from "Models.ini"
// with a preview picture and a description of the model selected. Tag() is
// the chosen model's document path, "" when cancelled.

#include "XeModelList.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class UiServices;

class frmModels : public QDialog
{
    Q_OBJECT
public:
    frmModels(UiServices &ui, const QString &title, const QString &installPath, QWidget *parent = nullptr);

    // Reads "Models.ini" of the installation folder and fills the tree;
    // false (after saying why) when it is missing or malformed.
    bool ReadModelStyles();
    QString Tag() const { return mTag; }

    // The base folder of a model: the CD-ROM's root for "CD" models when
    // one is mounted, otherwise the installation folder.
    QString baseFolder(const XeModelList::Entry &entry) const;
    static QString cdRomDrive();

private:
    void selectionChanged();
    void openClicked();
    int entryOf(QTreeWidgetItem *item) const;

    UiServices &mUi;
    QString mTitle;
    QString mInstallPath;
    XeModelList mList;
    QString mTag;
    QTreeWidget *mTree = nullptr;
    QLabel *mPicture = nullptr;
    QPlainTextEdit *mDescription = nullptr;
};
