/*
 * Shows the files a scan of the document model finds, one tree row per entry, each row carrying
 * its index into the scan's entries. Scan refills the list from mScan. Selection then drives the
 * description text, which commands are enabled and the shared preview. Jump sets mJumpNode and
 * accepts the dialog. Optimise, move and delete change files on disk, move and delete only inside
 * the document folder, and both rescan afterwards. Print draws the shown rows on a printer, or
 * into a PDF when no printer exists. The preview, held by reference, is hidden on every way out.
 */
#include "frmFileManager.h"

#include "NwContext.h"
#include "XeFormat.h"
#include "XeIconTheme.h"
#include "XeSaveFile.h"
#include "XeStoredPath.h"
#include "XeUtility.h"
#include "classPreview.h"
#include "frmFileProperties.h"
#include "image/frmReduceImage.h"
#include "ui/UiServices.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Role on the name column holding the row's index into mScan.Entries(). Rows are mapped through it
// because HideUnlinked removes rows, after which row and entry numbers differ.
constexpr int kEntryRole = Qt::UserRole + 1;

QIcon entryIcon(int icon, const QStyle *style)
{
    // The desktop's icon for the kind; without an icon theme a tile with
    // the kind's first letters (XeIconTheme), a warning for a missing file.
    struct Kind { const char *theme; const char *word; };
    static const Kind kinds[] = {
        {nullptr, nullptr}, {"text-x-generic", "File"}, {"dialog-warning", nullptr},
        {"x-office-presentation", "Diapositiva"}, {"x-office-spreadsheet", "Form"}, {"image-x-generic", "Immagine"},
        {"x-office-document", "Testo"}, {"application-x-executable", "Ole"}, {"x-office-spreadsheet", "Database"},
        {"text-html", "Html"}, {"audio-x-generic", "Suono"}, {"application-x-arvendo-document", "Documento"},
        {"video-x-generic", "Video"}};
    // Any kind outside 1..12 is replaced by NwFileEntry::Other before the table is read.
    if (icon < 1 || icon > 12)
        icon = NwFileEntry::Other;
    // Kinds with no word, such as the missing-file one, fall back to the style's warning icon. A
    // theme icon of that name, when the desktop has one, wins over either fallback.
    const QIcon fallback = kinds[icon].word ? XeIconTheme::drawnIcon(QLatin1String(kinds[icon].word))
                                            : style->standardIcon(QStyle::SP_MessageBoxWarning);
    return QIcon::fromTheme(QLatin1String(kinds[icon].theme), fallback);
}

} // namespace

frmFileManager::frmFileManager(NwContext &context, classPreview &preview, QWidget *parent)
    : QDialog(parent), mCtx(context), mPreview(preview)
{
    setObjectName(QStringLiteral("frmFileManager"));
    setWindowTitle(QStringLiteral("Gestione file"));
    // Default image step: a modal frmReduceImage that reports whether it changed the file.
    // Optimise calls it only through this member and does nothing when it is empty.
    mImageDialog = [this](const QString &path) {
        frmReduceImage dialog(mCtx.ui, this);
        dialog.SetFileName(path);
        dialog.exec();
        return dialog.Modified();
    };
    buildControls();
}

frmFileManager::~frmFileManager()
{
    // The preview is not owned by the dialog, so it is hidden here rather than destroyed.
    mPreview.Hide();
}

void frmFileManager::buildControls()
{
    // List and description share the height three to one, above the command row and the status
    // row.
    auto *layout = new QVBoxLayout(this);
    mList = new QTreeWidget(this);
    mList->setObjectName(QStringLiteral("lvwFiles"));
    mList->setRootIsDecorated(false);
    mList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mList->setHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Dimensione"), QStringLiteral("Modificato"),
                            QStringLiteral("Nodo")});
    mList->setContextMenuPolicy(Qt::CustomContextMenu);
    mList->header()->resizeSection(ColName, 260);
    mList->header()->resizeSection(ColSize, 90);
    mList->header()->resizeSection(ColModified, 140);
    layout->addWidget(mList, 3);
    mDescription = new QPlainTextEdit(this);
    mDescription->setObjectName(QStringLiteral("txtDescription"));
    mDescription->setReadOnly(true);
    layout->addWidget(mDescription, 1);

    auto *row = new QHBoxLayout;
    const auto button = [this, row](const QString &caption, const char *name) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // With autoDefault off, a focused button does not become the dialog's default, so Enter
        // does not trigger it.
        b->setAutoDefault(false);
        row->addWidget(b);
        return b;
    };
    mJump = button(QStringLiteral("&Salta al nodo"), "cmdJump");
    mOptimise = button(QStringLiteral("&Ottimizza"), "cmdOptimise");
    mManage = button(QStringLiteral("&Gestione"), "cmdManage");
    mPrint = button(QStringLiteral("S&tampa"), "cmdPrint");
    mDetailsButton = button(QStringLiteral("&Elenco"), "cmdDetails");
    mPreviewBox = new QCheckBox(QStringLiteral("Anteprima"), this);
    mPreviewBox->setObjectName(QStringLiteral("chkPreview"));
    row->addWidget(mPreviewBox);
    row->addStretch(1);
    // Created after the stretch, so Chiudi sits at the right end of the row.
    QPushButton *close = button(QStringLiteral("&Chiudi"), "cmdClose");
    layout->addLayout(row);

    auto *status = new QHBoxLayout;
    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("lblStatus"));
    mProgress = new QProgressBar(this);
    mProgress->setObjectName(QStringLiteral("prgScan"));
    mProgress->setTextVisible(false);
    mProgress->setMaximumHeight(14);
    status->addWidget(mStatus, 1);
    status->addWidget(mProgress, 1);
    layout->addLayout(status);

    mManageMenu = new QMenu(this);
    mSelectUnlinked = mManageMenu->addAction(QStringLiteral("&Seleziona file non collegati"), this,
                                             &frmFileManager::SelectUnlinked);
    mHideUnlinked = mManageMenu->addAction(QStringLiteral("&Nascondi file non collegati"), this,
                                           &frmFileManager::HideUnlinked);
    mManageMenu->addAction(QStringLiteral("Sposta file selezionati..."), this, &frmFileManager::MoveSelected);
    mManageMenu->addAction(QStringLiteral("Elimina file selezionati..."), this, &frmFileManager::DeleteSelected);
    // Giving the button a menu makes a click on Gestione open the menu instead of sending clicked.
    mManage->setMenu(mManageMenu);

    mPopup = new QMenu(this);
    mPopupJump = mPopup->addAction(QStringLiteral("&Salta al nodo..."), this, &frmFileManager::JumpToNode);
    mPopupOptimise = mPopup->addAction(QStringLiteral("&Ottimizza immagine..."), this, &frmFileManager::Optimise);
    mPopup->addAction(QStringLiteral("&Elimina"), this, &frmFileManager::DeleteSelected);
    mPopup->addAction(QStringLiteral("&Proprietà del file"), this, &frmFileManager::ShowProperties);

    connect(mList, &QTreeWidget::itemSelectionChanged, this, &frmFileManager::selectionChanged);
    // A double-click jumps only when the first selected entry has a node.
    connect(mList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (JumpEnabled())
            JumpToNode();
    });
    connect(mList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { mPopup->popup(mList->viewport()->mapToGlobal(at)); });
    connect(mJump, &QPushButton::clicked, this, &frmFileManager::JumpToNode);
    connect(mOptimise, &QPushButton::clicked, this, &frmFileManager::Optimise);
    connect(mPrint, &QPushButton::clicked, this, &frmFileManager::Print);
    connect(mDetailsButton, &QPushButton::clicked, this, &frmFileManager::ToggleDetails);
    connect(mPreviewBox, &QCheckBox::toggled, this, &frmFileManager::SetPreview);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 520);
}

QString frmFileManager::folder() const
{
    const QString path = mCtx.document.Model().Path();
    // A document without a path falls back to the process's current folder. This result bounds
    // move and delete and seeds the dialogs.
    return path.isEmpty() ? QDir::currentPath() : path;
}

void frmFileManager::warn(const QString &text)
{
    mCtx.ui.showMessage(MessageIcon::Warning, mCtx.title(), text);
}

bool frmFileManager::inFolder(const NwFileEntry &entry) const
{
    return XeStoredPath::IsInside(folder(), entry.Path);
}

// Runs synchronously while mScan walks the model, with the unlinked actions disabled until it is
// done. The callback is cleared afterwards, so later scans cannot reach these widgets. The scan's
// warnings are shown one by one before the list is refilled.
void frmFileManager::Scan()
{
    mSelectUnlinked->setEnabled(false);
    mHideUnlinked->setEnabled(false);
    mProgress->show();
    mScan.Progress = [this](int value, int maximum, const QString &text) {
        if (!text.isEmpty() && mStatus->text() != text)
            mStatus->setText(text);
        // The maximum is kept at least 1 and the value clamped to it, so a scan reporting 0 shows
        // an empty bar instead of a busy one.
        mProgress->setMaximum(qMax(1, maximum));
        mProgress->setValue(qMin(value, qMax(1, maximum)));
    };
    mScan.Scan(mCtx.document.Model());
    mScan.Progress = nullptr;
    for (const QString &warning : mScan.Warnings())
        warn(warning);
    fillList();
    mStatus->clear();
    mProgress->hide();
    setWindowTitle(QStringLiteral("Gestione file - Dimensione totale del documento: ")
                   + XeFormat::number(mScan.TotalMb(), QStringLiteral("###,##0.###")) + QStringLiteral(" MB"));
    mSelectUnlinked->setEnabled(true);
    mHideUnlinked->setEnabled(true);
}

void frmFileManager::fillList()
{
    // Rows are rebuilt in entry order, so right after this row i holds entry i.
    mList->clear();
    const QList<NwFileEntry> &entries = mScan.Entries();
    QList<QTreeWidgetItem *> items;
    items.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const NwFileEntry &e = entries.at(i);
        auto *item = new QTreeWidgetItem({e.Name, e.SizeText(), e.ModifiedText(), e.Nodes});
        item->setIcon(ColName, entryIcon(e.Icon, style()));
        item->setData(ColName, kEntryRole, i);
        item->setTextAlignment(ColSize, Qt::AlignRight | Qt::AlignVCenter);
        items.append(item);
    }
    mList->addTopLevelItems(items);
    // The scan's document entry, when it has one, is preselected.
    const int selected = mScan.DocumentEntry();
    if (selected >= 0)
        SelectRows({selected});
    // Called even with nothing selected, so the description and buttons are reset.
    selectionChanged();
}

// Linear search over shown rows by full path. Returns -1 when the entry's row was hidden.
int frmFileManager::RowOf(const QString &path) const
{
    for (int row = 0; row < mList->topLevelItemCount(); ++row) {
        const int entry = mList->topLevelItem(row)->data(ColName, kEntryRole).toInt();
        if (mScan.Entries().at(entry).Path == path)
            return row;
    }
    return -1;
}

void frmFileManager::SelectRows(const QList<int> &rows)
{
    // Clears first, so the selection ends up as exactly the given rows that exist. Numbers with no
    // item are skipped.
    mList->clearSelection();
    for (int row : rows) {
        if (QTreeWidgetItem *item = mList->topLevelItem(row)) {
            item->setSelected(true);
            mList->setCurrentItem(item, 0, QItemSelectionModel::Select);
        }
    }
    if (!rows.isEmpty())
        mList->scrollToItem(mList->topLevelItem(rows.first()));
}

// Entry indexes of the selected rows, in row order.
QList<int> frmFileManager::selectedEntries() const
{
    QList<int> entries;
    for (int row = 0; row < mList->topLevelItemCount(); ++row) {
        if (mList->topLevelItem(row)->isSelected())
            entries.append(mList->topLevelItem(row)->data(ColName, kEntryRole).toInt());
    }
    return entries;
}

int frmFileManager::currentEntry() const
{
    const QList<int> entries = selectedEntries();
    // The first selected row in list order, not Qt's current item. Returns -1 with no selection.
    return entries.isEmpty() ? -1 : entries.first();
}

QString frmFileManager::DescriptionText() const
{
    return mDescription->toPlainText();
}

bool frmFileManager::JumpEnabled() const
{
    const int entry = currentEntry();
    // A jump needs a first node above 0.
    return entry >= 0 && mScan.Entries().at(entry).FirstNode() > 0;
}

bool frmFileManager::OptimiseEnabled() const
{
    const int entry = currentEntry();
    return entry >= 0 && mScan.Entries().at(entry).Icon == NwFileEntry::Picture;
}

void frmFileManager::selectionChanged()
{
    const int entry = currentEntry();
    mDescription->setPlainText(entry >= 0 ? mScan.Entries().at(entry).Description() : QString());
    mJump->setEnabled(JumpEnabled());
    mPopupJump->setEnabled(JumpEnabled());
    mOptimise->setEnabled(OptimiseEnabled());
    mPopupOptimise->setEnabled(OptimiseEnabled());
    // The preview loads a file only when the box is checked and the path differs from what it
    // already shows.
    if (mPreviewBox->isChecked() && entry >= 0 && mPreview.FileName() != mScan.Entries().at(entry).Path) {
        mPreview.SetFileName(mScan.Entries().at(entry).Path);
        mPreview.Show(this);
    }
}

// --- commands ----------------------------------------------------------------

void frmFileManager::JumpToNode()
{
    // Cancelling the prompt aborts the jump. A non-numeric or non-positive answer warns and asks
    // again; for example "abc" gives 0. A typed number is not checked against the file's nodes.
    const int entry = currentEntry();
    if (entry < 0)
        return;
    const NwFileEntry &e = mScan.Entries().at(entry);
    if (e.Unlinked) {
        warn(QStringLiteral("Il file selezionato non è utilizzato dal documento."));
        return;
    }
    const QList<int> nodes = e.NodeNumbers();
    if (nodes.isEmpty())
        return;
    int node = nodes.first();
    if (nodes.size() > 1) {
        QString list = e.Nodes;
        // Node lists longer than 30 characters are cut to 30 plus "..." in the prompt.
        if (list.size() > 30)
            list = list.left(30) + QStringLiteral("...");
        const QString prompt = QStringLiteral("Il file selezionato è presente nei nodi: ") + list
                               + QStringLiteral(". Specifica il nodo a cui saltare");
        for (;;) {
            const std::optional<QString> answer = mCtx.ui.inputText(mCtx.title(), prompt, QString());
            if (!answer)
                return;
            node = answer->trimmed().toInt();
            if (node > 0)
                break;
            warn(QStringLiteral("E' necessario specificare il numero del nodo a cui saltare."));
        }
    }
    // The chosen node is left in mJumpNode, and the dialog closes as accepted.
    mJumpNode = node;
    accept();
}

void frmFileManager::Optimise()
{
    const QList<int> entries = selectedEntries();
    // Exactly one file is allowed. A multiple selection explains why, while an empty one returns
    // silently.
    if (entries.size() > 1) {
        mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(),
                            QStringLiteral("E' necessario selezionare un singolo file prima di richiamare questa "
                                           "funzione.\nE' possibile ridurre le dimensioni di un solo file alla volta."));
        return;
    }
    if (entries.isEmpty())
        return;
    const NwFileEntry &e = mScan.Entries().at(entries.first());
    // .wmf files, in any letter case, are refused as vector images.
    if (QFileInfo(e.Path).suffix().compare(QLatin1String("wmf"), Qt::CaseInsensitive) == 0) {
        mCtx.ui.showMessage(MessageIcon::Information, mCtx.title(),
                            QStringLiteral("L'immagine specificata è vettoriale e non può essere ridotta.\n") + e.Name);
        return;
    }
    if (!mImageDialog || !mImageDialog(e.Path))
        return;
    const int index = entries.first();
    // Only after the image step reports a change is the entry rescanned, and only its size and
    // date cells are rewritten.
    mScan.Refresh(index);
    // Looked up by path because hidden rows shift row numbers. Row -1 yields no item, and then no
    // cell changes.
    const int row = RowOf(e.Path);
    if (QTreeWidgetItem *item = mList->topLevelItem(row)) {
        item->setText(ColSize, mScan.Entries().at(index).SizeText());
        item->setText(ColModified, mScan.Entries().at(index).ModifiedText());
    }
}

void frmFileManager::SelectUnlinked()
{
    QList<int> rows;
    for (int row = 0; row < mList->topLevelItemCount(); ++row) {
        const int entry = mList->topLevelItem(row)->data(ColName, kEntryRole).toInt();
        if (mScan.Entries().at(entry).Unlinked)
            rows.append(row);
    }
    SelectRows(rows);
}

void frmFileManager::HideUnlinked()
{
    // Bottom-up, so taking a row does not shift rows not yet visited. Taken items come back
    // unowned and are deleted. Their entries stay in mScan.
    for (int row = mList->topLevelItemCount() - 1; row >= 0; --row) {
        const int entry = mList->topLevelItem(row)->data(ColName, kEntryRole).toInt();
        if (mScan.Entries().at(entry).Unlinked)
            delete mList->takeTopLevelItem(row);
    }
    if (mList->topLevelItemCount() > 0)
        SelectRows({0});
    // Both unlinked actions stay off until the next Scan re-enables them.
    mSelectUnlinked->setEnabled(false);
    mHideUnlinked->setEnabled(false);
}

void frmFileManager::DeleteSelected()
{
    const QList<int> entries = selectedEntries();
    if (entries.isEmpty())
        return;
    // True when any selected entry is linked to the document.
    bool used = false;
    for (int entry : entries)
        used = used || !mScan.Entries().at(entry).Unlinked;
    // The question grows stronger: files in use give the strongest warning, then a linked document
    // seen by the scan. The default answer is No.
    QString question = QStringLiteral("Sei sicuro di voler eliminare tutti i file selezionati?");
    if (used)
        question = QStringLiteral("ATTENZIONE! Alcuni file selezionati sono utilizzati dal documento. Sei sicuro di "
                                  "volerli eliminare?");
    else if (mScan.LinkedDocumentMet())
        question = QStringLiteral("E' possibile che nella cartella siano presenti file collegati ad un altro "
                                  "documento collegato a questo. Sei sicuro di voler eliminare tutti i file "
                                  "selezionati?");
    if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(), question, MessageButtons::YesNo, Answer::No) != Answer::Yes)
        return;
    // Files are moved to the system trash. A failure reports the QFile error code and text.
    eachExistingFile(entries, [](const NwFileEntry &e) -> std::optional<QString> {
        QFile file(e.Path);
        if (file.moveToTrash())
            return std::nullopt;
        return e.Name + QStringLiteral("\n\nImpossibile eliminare il file.\nErrore %1 (%2).")
                            .arg(int(file.error()))
                            .arg(file.errorString());
    });
    // A full rescan rebuilds entries and rows, so earlier indexes are no longer valid.
    Scan();
}

void frmFileManager::eachExistingFile(const QList<int> &entries,
                                      const std::function<std::optional<QString>(const NwFileEntry &)> &act)
{
    // Last entry first; a file outside the document folder is never touched.
    for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
        const NwFileEntry &e = mScan.Entries().at(*it);
        // Entries whose file is gone are skipped without a message.
        if (!e.Exists)
            continue;
        // The action runs only inside the document folder. Its failure text, or the outside-folder
        // text, is shown as a warning, and the loop goes on.
        const std::optional<QString> failure =
            inFolder(e) ? act(e)
                        : std::optional<QString>(e.Name + QStringLiteral("\n\nIl file non è nella cartella del "
                                                                         "documento e non viene modificato."));
        if (failure)
            warn(*failure);
    }
}

void frmFileManager::MoveSelected()
{
    const QList<int> entries = selectedEntries();
    if (entries.isEmpty())
        return;
    // Proposes the document folder's own path with ".bak" appended as the target.
    const std::optional<QString> answer = mCtx.ui.inputText(
        mCtx.title(), QStringLiteral("Inserisci il nome della cartella in cui spostare tutti i files selezionati."),
        XeUtility::NativeSeparators(folder()) + QStringLiteral(".bak"));
    if (!answer)
        return;
    const QString name = answer->trimmed();
    // Answers shorter than four characters end the move without a message.
    if (name.size() < 4)
        return;
    // A relative name is resolved against the document folder; an absolute one is kept.
    const QString target = QDir(folder()).absoluteFilePath(XeUtility::NativeSeparators(name));
    if (!XeUtility::FolderExists(target)) {
        if (mCtx.ui.ask(MessageIcon::Question, mCtx.title(),
                        QStringLiteral("Il percorso specificato non esiste.\nVuoi crearlo?"), MessageButtons::YesNo,
                        Answer::Yes)
            != Answer::Yes)
            return;
        if (!XeUtility::MakeFolder(target))
            return;
    }
    // Each file is copied first and deleted only after the copy succeeded. A failed copy leaves
    // the original in place and warns.
    eachExistingFile(entries, [&target](const NwFileEntry &e) -> std::optional<QString> {
        if (!XeUtility::CopyToFolder(e.Path, target))
            return e.Name + QStringLiteral("\n\nErrore nella copia (impossibile scrivere in %1).\nIl file non verrà "
                                           "spostato.")
                                .arg(XeUtility::NativeSeparators(target));
        XeUtility::DeleteFile(e.Path);
        return std::nullopt;
    });
    Scan();
}

// Draws only the rows currently shown. Positions are in twips converted through the device's
// vertical DPI; at 300 dpi, 1000 twips become int(1000*300/1440) = 208 pixels. Returns false when
// painting cannot begin or end.
bool frmFileManager::PrintList(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double unit = device.logicalDpiY() / 1440.0;   // device pixels per twip
    const auto at = [unit](int twips) { return int(twips * unit); };
    const int pageWidth = device.width();
    // A bottom margin of 800 twips, matching the top margin that heading sets.
    const int pageBottom = device.height() - at(800);
    QFont font = painter.font();
    const QFontMetrics plain(font, &device);
    const int line = plain.lineSpacing();
    int y = 0;
    const auto rule = [&] {
        y += at(100);
        painter.drawLine(at(1000), y, pageWidth - at(1000), y);
        y += at(100);
    };
    // Starts every page at the top margin with the bold italic file name, then ruled column titles
    // at 1000, 4000 and 6000 twips.
    const auto heading = [&] {
        QFont title = font;
        title.setBold(true);
        title.setItalic(true);
        title.setPointSizeF(font.pointSizeF() * 1.3);
        painter.setFont(title);
        y = at(800) + QFontMetrics(title, &device).ascent();
        painter.drawText(at(1000), y, mCtx.document.Model().FileName().toUpper());
        painter.setFont(font);
        rule();
        y += plain.ascent();
        painter.drawText(at(1000), y, QStringLiteral("Nome"));
        painter.drawText(at(4000), y, QStringLiteral("Dimensione"));
        painter.drawText(at(6000), y, QStringLiteral("Modificato"));
        rule();
    };
    heading();
    for (int row = 0; row < mList->topLevelItemCount(); ++row) {
        // A new page begins before any row that would cross the bottom margin, and the heading is
        // repeated.
        if (y + line > pageBottom) {
            device.newPage();
            heading();
        }
        const QTreeWidgetItem *item = mList->topLevelItem(row);
        y += line;
        // Names are elided in the middle to 2900 twips, so they end before the size column at
        // 4000.
        painter.drawText(at(1000), y, plain.elidedText(item->text(ColName), Qt::ElideMiddle, at(2900)));
        painter.drawText(at(4000), y, item->text(ColSize));
        painter.drawText(at(6000), y, item->text(ColModified));
    }
    return painter.end();
}

void frmFileManager::Print()
{
    // With no printer installed, a warning is shown, and the list is offered as an A4 PDF at 300
    // dpi.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // No printer on this system: the list goes into a PDF file instead.
        warn(QStringLiteral("La stampante non è pronta."));
        FileDialogRequest request;
        request.title = QStringLiteral("Salva l'elenco dei file in formato PDF");
        request.filters = parseFileFilters(QStringLiteral("Documento PDF (*.pdf)|*.pdf|"));
        request.initialFolder = folder();
        request.defaultName = QFileInfo(mCtx.document.Model().FileName()).completeBaseName() + QStringLiteral(".pdf");
        request.saveMode = true;
        const std::optional<QString> file = mCtx.ui.chooseFile(request);
        if (!file)
            return;
        // Written whole or not at all, as every file of the suite.
        QBuffer bytes;
        bytes.open(QIODevice::WriteOnly);
        bool painted = false;
        {
            // The writer lives only in this block, so it is destroyed before the buffer's bytes
            // are read.
            QPdfWriter pdf(&bytes);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setResolution(300);
            painted = PrintList(pdf);
        }
        QString why;
        // An error is reported both when painting fails and when the file cannot be saved, with
        // the save's reason when it gives one.
        if (!painted || !XeSaveFile::write(*file, bytes.data(), &why))
            warn(XeUtility::NativeSeparators(*file) + QStringLiteral("\n\nErrore nel salvataggio del file.")
                 + (why.isEmpty() ? QString() : QStringLiteral("\n") + why));
        return;
    }
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Printing failure after the dialog reuses the printer-not-ready warning.
    if (!PrintList(printer))
        warn(QStringLiteral("La stampante non è pronta."));
}

void frmFileManager::ShowProperties()
{
    const int entry = currentEntry();
    // Properties are shown only for an existing file.
    if (entry < 0 || !mScan.Entries().at(entry).Exists)
        return;
    frmFileProperties properties(mScan.Entries().at(entry).Path, this);
    properties.exec();
}

void frmFileManager::ToggleDetails()
{
    // List mode hides the size, date and node columns and the header. The caption names the mode
    // the next click switches to.
    mDetails = !mDetails;
    for (int column : {ColSize, ColModified, ColNode})
        mList->setColumnHidden(column, !mDetails);
    mList->setHeaderHidden(!mDetails);
    mDetailsButton->setText(mDetails ? QStringLiteral("&Elenco") : QStringLiteral("&Dettagli"));
}

void frmFileManager::SetPreview(bool on)
{
    // Direct calls that disagree with the box only set it. The box's toggled signal then re-enters
    // with a matching state.
    if (mPreviewBox->isChecked() != on) {
        mPreviewBox->setChecked(on);   // comes back here through toggled
        return;
    }
    if (!on) {
        // Clearing the name makes the next switch-on load the current file again.
        mPreview.Hide();
        mPreview.SetFileName(QString());
        return;
    }
    const int entry = currentEntry();
    mPreview.SetFileName(entry >= 0 ? mScan.Entries().at(entry).Path : QString());
    mPreview.Show(this);
}

void frmFileManager::closeEvent(QCloseEvent *event)
{
    // The window's close box also hides the preview.
    mPreview.Hide();
    QDialog::closeEvent(event);
}

void frmFileManager::done(int result)
{
    // done covers accept and reject, so Chiudi and a jump both hide the preview.
    mPreview.Hide();
    QDialog::done(result);
}
