/*
 * A modal dialog that lists document models read from the installation's "Models.ini" into a tree,
 * previews the current one, and on "&Apri" puts the chosen model's document path in mTag.
 * ReadModelStyles must run before the dialog is shown, since it alone fills the tree. Each tree
 * item stores the index of its entry in mList, and selectionChanged and openClicked use that index
 * to look the entry up again. Both find the model's folder through baseFolder, which prefers a
 * mounted optical volume for entries marked onCd.
 */
#include "frmModels.h"

#include "XeUtility.h"
#include "ui/UiServices.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Item data role that holds each tree item's index into mList.entries(); entryOf reads it back.
constexpr int kModelEntryRole = Qt::UserRole + 1;
}

frmModels::frmModels(UiServices &ui, const QString &title, const QString &installPath, QWidget *parent)
    : QDialog(parent), mUi(ui), mTitle(title), mInstallPath(installPath)
{
    setObjectName(QStringLiteral("frmModels"));
    setWindowTitle(QStringLiteral("Modelli di documento"));
    setModal(true);
    mTree = new QTreeWidget(this);
    mTree->setObjectName(QStringLiteral("tvwModels"));
    mTree->header()->hide();
    mPicture = new QLabel(this);
    mPicture->setObjectName(QStringLiteral("picPreview"));
    mPicture->setFixedSize(240, 180);
    mPicture->setAlignment(Qt::AlignCenter);
    mPicture->setWordWrap(true);
    mPicture->setFrameShape(QFrame::StyledPanel);
    mDescription = new QPlainTextEdit(this);
    mDescription->setObjectName(QStringLiteral("txtDescription"));
    mDescription->setReadOnly(true);
    auto *open = new QPushButton(QStringLiteral("&Apri"), this);
    open->setObjectName(QStringLiteral("cmdOpen"));
    open->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Annulla"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Lista dei modelli disponibili:"), this));
    left->addWidget(mTree, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Anteprima:"), this));
    right->addWidget(mPicture);
    right->addWidget(new QLabel(QStringLiteral("Descrizione:"), this));
    right->addWidget(mDescription, 1);
    auto *top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(open);
    buttons->addWidget(cancel);
    auto *column = new QVBoxLayout(this);
    column->addLayout(top, 1);
    column->addLayout(buttons);
    resize(600, 400);

    connect(mTree, &QTreeWidget::currentItemChanged, this, &frmModels::selectionChanged);
    connect(mTree, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { item->setIcon(0, style()->standardIcon(QStyle::SP_DirOpenIcon)); });
    connect(mTree, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { item->setIcon(0, style()->standardIcon(QStyle::SP_DirClosedIcon)); });
    connect(open, &QPushButton::clicked, this, &frmModels::openClicked);
    // Clearing mTag keeps Tag() empty after a cancel, even if an earlier run of the dialog had set
    // it.
    connect(cancel, &QPushButton::clicked, this, [this] {
        mTag.clear();
        reject();
    });
}

// Uses the first volume, in the order mountedVolumes() gives them, that is valid, ready and has an
// iso9660 or udf file system. It returns an empty string when there is none.
QString frmModels::cdRomDrive()
{
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QByteArray type = volume.fileSystemType();
        if (volume.isValid() && volume.isReady() && (type == "iso9660" || type == "udf"))
            return XeUtility::TrailingBackslash(volume.rootPath(), false);
    }
    return {};
}

// An onCd entry falls back to mInstallPath when no optical volume is mounted, so its preview is
// then looked for under the installation folder.
QString frmModels::baseFolder(const XeModelList::Entry &entry) const
{
    if (entry.onCd) {
        const QString drive = cdRomDrive();
        if (!drive.isEmpty())
            return XeUtility::TrailingBackslash(drive, true);
    }
    return mInstallPath;
}

bool frmModels::ReadModelStyles()
{
    const QString path = mInstallPath + QStringLiteral("/Modelli/Models.ini");
    // When Read fails, the error number and text come from mList and the tree keeps its earlier
    // contents, because it is cleared only after a successful read.
    if (!mList.Read(path)) {
        mUi.showMessage(MessageIcon::Error, mTitle,
                        path + QStringLiteral("\n\nErrore durante la lettura del file.\nErrore %1 (%2).")
                                   .arg(mList.errorNumber())
                                   .arg(mList.errorText()));
        return false;
    }
    mTree->clear();
    QHash<QString, QTreeWidgetItem *> byKey;
    const auto &entries = mList.entries();
    // Entries are placed in list order, and byKey holds only items already built, so a folder must
    // come before its children. A skipped entry of level above 1 takes its whole subtree with it.
    // A later duplicate key replaces the earlier one, so following children attach to the newer
    // item.
    for (int i = 0; i < entries.size(); ++i) {
        const XeModelList::Entry &entry = entries.at(i);
        QTreeWidgetItem *parent = byKey.value(entry.parentKey());
        if (entry.level() > 1 && !parent)
            continue;   // a child without its folder: nowhere to show it
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(mTree);
        item->setText(0, entry.caption);
        // The item stores the entry's index rather than the entry, so later lookups always read
        // the entry from mList.
        item->setData(0, kModelEntryRole, i);
        item->setIcon(0, style()->standardIcon(entry.model ? QStyle::SP_FileIcon : QStyle::SP_DirClosedIcon));
        byKey.insert(entry.key, item);
    }
    return true;
}

int frmModels::entryOf(QTreeWidgetItem *item) const
{
    // -1 when nothing is current, for example right after the tree is cleared.
    return item ? item->data(0, kModelEntryRole).toInt() : -1;
}

void frmModels::selectionChanged()
{
    const int index = entryOf(mTree->currentItem());
    // Clearing first stops a previous model's picture or text from staying visible when the
    // selection moves to a folder, to nothing, or to a model without a preview.
    mPicture->clear();
    mDescription->clear();
    if (index < 0)
        return;
    const XeModelList::Entry &entry = mList.entries().at(index);
    if (!entry.model) {
        mDescription->setPlainText(QStringLiteral("Fai doppio clic sulla cartella per visualizzarne il contenuto."));
        return;
    }
    const QString folder = mList.folderOf(index, baseFolder(entry));
    const QString picture = folder + QLatin1Char('/') + XeModelList::kPreviewPicture;
    QImageReader reader(picture);
    // A missing file and an unreadable image both end as a null image and take the same branch
    // below.
    const QImage image = XeUtility::FileExists(picture) ? reader.read() : QImage();
    if (image.isNull()) {
        mPicture->setText(QStringLiteral("Anteprima non disponibile per questo modello."));
        const QString drive = cdRomDrive();
        mDescription->setPlainText(
            QStringLiteral("Assicurarsi che il CDRom di Arvendo sia inserito nell'uni- tà %1.").arg(drive.isEmpty() ? QStringLiteral("CD-ROM") : drive)
            + QStringLiteral("\nSe il modello è stato prelevato da Internet sarà necessario verificare che sia stato "
                             "scaricato ed installato correttamen- te."));
        return;
    }
    // Scaled to the fixed 240x180 label while keeping its aspect ratio, so a 480x240 picture shows
    // as 240x120.
    mPicture->setPixmap(QPixmap::fromImage(image.scaled(mPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    mDescription->setPlainText(XeUtility::ReadTextFile(folder + QLatin1Char('/') + XeModelList::kPreviewText));
}

void frmModels::openClicked()
{
    const int index = entryOf(mTree->currentItem());
    // Folders and an empty selection leave the dialog open with a notice instead of accepting.
    if (index < 0 || !mList.entries().at(index).model) {
        mUi.showMessage(MessageIcon::Information, mTitle, QStringLiteral("Nessun modello è stato selezionato"));
        return;
    }
    const QString folder = mList.folderOf(index, baseFolder(mList.entries().at(index)));
    mTag = folder + QLatin1Char('/') + XeModelList::kDocumentName;
    accept();
}
