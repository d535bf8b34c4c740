/*
 * Asks for the folder, name and page size of a new document. AskNewDocument builds the dialog,
 * proposes a path and a size through setProposal, runs it and on OK reads path() and pageSize()
 * back. The folder tree and the name box are linked one way: choosing a folder rewrites the box
 * through XeNewDocumentCheck::nameForFolder with the proposed FileName, while typing in the box
 * leaves the tree alone. OK validates the box through XeNewDocumentCheck::check and closes only
 * when the check passes, keeping the checked path.
 */
#include "frmNewDocument.h"

#include "XeNewDocumentCheck.h"
#include "XeUtility.h"
#include "ui/UiServices.h"

#include <QApplication>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

frmNewDocument::frmNewDocument(UiServices &ui, const QString &title, QWidget *parent)
    : QDialog(parent), mUi(ui), mTitle(title)
{
    setObjectName(QStringLiteral("frmNewDocument"));
    setWindowTitle(QStringLiteral("Nuovo documento"));
    setModal(true);

    auto *label = new QLabel(QStringLiteral("Indica la cartella di lavoro ed il nome del nuovo documento:"), this);
    mName = new QLineEdit(this);
    mName->setObjectName(QStringLiteral("txtFileName"));
    label->setBuddy(mName);

    mModel = new QFileSystemModel(this);
    // Only folders, without the . and .. entries, so the tree lists places to put the document.
    mModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    mModel->setRootPath(QStringLiteral("/"));
    mFolders = new QTreeView(this);
    mFolders->setObjectName(QStringLiteral("dirFolders"));
    mFolders->setModel(mModel);
    // Only the name column stays visible; the model's other columns and the header are hidden.
    for (int column = 1; column < mModel->columnCount(); ++column)
        mFolders->hideColumn(column);
    mFolders->header()->hide();
    mFolders->setMinimumHeight(180);

    auto *sizes = new QGroupBox(QStringLiteral("Risoluzione documento"), this);
    sizes->setObjectName(QStringLiteral("fraResolution"));
    mSize640 = new QRadioButton(QStringLiteral("640 x 480 pixel"), sizes);
    mSize640->setObjectName(QStringLiteral("optSize640"));
    mSize800 = new QRadioButton(QStringLiteral("800 x 600 pixel"), sizes);
    mSize800->setObjectName(QStringLiteral("optSize800"));
    mSizeCustom = new QRadioButton(QStringLiteral("Personale"), sizes);
    mSizeCustom->setObjectName(QStringLiteral("optSizeCustom"));
    // 640 x 480 is the starting choice, so pageSize gives that size unless another option is
    // picked.
    mSize640->setChecked(true);
    mWidth = new QSpinBox(sizes);
    mWidth->setObjectName(QStringLiteral("txtWidth"));
    mWidth->setRange(kMinWidth, kMaxWidth);
    mWidth->setValue(kStartWidth);
    mHeight = new QSpinBox(sizes);
    mHeight->setObjectName(QStringLiteral("txtHeight"));
    mHeight->setRange(kMinHeight, kMaxHeight);
    mHeight->setValue(kStartHeight);
    auto *grid = new QGridLayout(sizes);
    grid->addWidget(mSize640, 0, 0, 1, 2);
    grid->addWidget(mSize800, 1, 0, 1, 2);
    grid->addWidget(mSizeCustom, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Larghezza:"), sizes), 3, 0);
    grid->addWidget(mWidth, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Altezza:"), sizes), 4, 0);
    grid->addWidget(mHeight, 4, 1);
    grid->setRowStretch(5, 1);

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *middle = new QHBoxLayout;
    middle->addWidget(mFolders, 2);
    middle->addWidget(sizes, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addWidget(label);
    column->addWidget(mName);
    column->addLayout(middle, 1);
    column->addLayout(buttons);
    resize(560, 360);

    connect(ok, &QPushButton::clicked, this, &frmNewDocument::accept);
    connect(cancel, &QPushButton::clicked, this, &frmNewDocument::reject);
    // A folder picked in the tree replaces the box's text; setProposal blocks this signal while it
    // sets the first folder.
    connect(mFolders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) { folderChanged(mModel->filePath(current)); });
    connect(mName, &QLineEdit::textEdited, this, &frmNewDocument::nameEdited);
    for (QRadioButton *option : {mSize640, mSize800, mSizeCustom})
        connect(option, &QRadioButton::toggled, this, &frmNewDocument::sizeOptionChanged);
    // Called once here so the spin boxes start disabled, matching the checked 640 option. A switch
    // between options fires toggled for both the option turned off and the one turned on, so this
    // runs twice, and the second call sees the final state.
    sizeOptionChanged();
}

void frmNewDocument::setProposal(const QString &path, int width, int height)
{
    // Kept apart so that a folder chosen later can be combined with the same name.
    FileName = XeUtility::GetFileName(path);
    const QString folder = XeUtility::GetFolder(path);
    // A proposed folder that does not exist falls back to the root, so the tree still gets a
    // current item.
    const QString shown = XeUtility::FolderExists(folder) ? folder : QStringLiteral("/");
    const QModelIndex index = mModel->index(shown);
    {
        // Blocked so that setting the current folder does not call folderChanged, which would
        // replace the text set just below.
        const QSignalBlocker block(mFolders->selectionModel());
        mFolders->setCurrentIndex(index);
    }
    mFolders->scrollTo(index);
    mName->setText(XeUtility::TrailingBackslash(folder, true) + QLatin1Char('/') + FileName);
    // A proposed size selects Personale. QSpinBox clamps it to the range, so a proposed width of
    // 2000 shows as 1280 and 100 as 320. Zero or less keeps the current option and the start value
    // for that side.
    if (width > 0) {
        mWidth->setValue(width);
        mSizeCustom->setChecked(true);
    }
    if (height > 0) {
        mHeight->setValue(height);
        mSizeCustom->setChecked(true);
    }
}

QSize frmNewDocument::pageSize() const
{
    // The spin boxes count only for Personale; their values are ignored for the two fixed options.
    if (mSize800->isChecked())
        return {800, 600};
    if (mSizeCustom->isChecked())
        return {mWidth->value(), mHeight->value()};
    return {640, 480};
}

void frmNewDocument::folderChanged(const QString &folder)
{
    // An index with no path gives an empty string and leaves the box as it is.
    if (!folder.isEmpty())
        mName->setText(XeNewDocumentCheck::nameForFolder(folder, FileName));
}

void frmNewDocument::nameEdited(const QString &text)
{
    // textEdited comes only from typing, so a box the user empties is refilled with "/" and never
    // stays empty.
    if (text.isEmpty())
        mName->setText(QStringLiteral("/"));
}

void frmNewDocument::sizeOptionChanged()
{
    const bool custom = mSizeCustom->isChecked();
    mWidth->setEnabled(custom);
    mHeight->setEnabled(custom);
}

void frmNewDocument::accept()
{
    using Check = XeNewDocumentCheck;
    // The typed text is checked together with the extension of the proposed file name.
    const Check::Result result = Check::check(mName->text(), XeUtility::GetExtension(FileName));
    if (result.failure) {
        // A missing folder or name is a warning, and every other failure is an error; either way
        // the dialog stays open.
        const MessageIcon icon = *result.failure == Check::Failure::NoFolderOrName ? MessageIcon::Warning : MessageIcon::Error;
        mUi.showMessage(icon, mTitle, Check::message(*result.failure));
        return;
    }
    mPath = result.path;
    // The box shows the path the check returned.
    mName->setText(mPath);
    QDialog::accept();
}

bool AskNewDocument(UiServices &ui, const QString &title, const QString &prompt, QString &path, int &width,
                    int &height, QWidget *parent)
{
    Q_UNUSED(prompt);
    frmNewDocument dialog(ui, title, parent);
    dialog.setProposal(path, width, height);
    // Forces an arrow cursor while the dialog runs, whatever override cursor the caller has set,
    // and removes it again afterwards.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    QApplication::restoreOverrideCursor();
    // On cancel, path, width and height keep the values passed in.
    if (result != QDialog::Accepted)
        return false;
    path = dialog.path();
    width = dialog.pageSize().width();
    height = dialog.pageSize().height();
    return true;
}
