#pragma once
// "Gestione file": every file of the document folder and every file the
// document names (NwFileScan), with the nodes that use each one and how.
// From here the author jumps to a node, optimises a picture, moves or
// deletes files (to the desktop's trash), prints the list and looks at a
// file's properties; "Anteprima" shows the selected file (classPreview).
// Every command is a public step so that tests and scripted runs drive it
// as the buttons do.

#include "NwFileScan.h"

#include <QDialog>

#include <functional>
#include <optional>

class NwContext;
class QCheckBox;
class QLabel;
class QMenu;
class QPagedPaintDevice;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class classPreview;

class frmFileManager : public QDialog
{
    Q_OBJECT
public:
    enum Column { ColName = 0, ColSize = 1, ColModified = 2, ColNode = 3 };

    frmFileManager(NwContext &context, classPreview &preview, QWidget *parent = nullptr);
    ~frmFileManager() override;

    // Scans the document and fills the list (on opening, after a move or delete).
    void Scan();
    const NwFileScan &Files() const { return mScan; }
    QTreeWidget *List() const { return mList; }
    // The row of the list showing the file at `path`; -1 when none.
    int RowOf(const QString &path) const;
    void SelectRows(const QList<int> &rows);
    QString DescriptionText() const;
    bool JumpEnabled() const;
    bool OptimiseEnabled() const;

    // The node "&Salta al nodo" chose, 0 when none: the caller jumps there
    // once the window is closed.
    int JumpNode() const { return mJumpNode; }
    void JumpToNode();
    void Optimise();
    void SelectUnlinked();
    void HideUnlinked();
    void DeleteSelected();
    void MoveSelected();
    // "S&tampa": on the printer, or into a PDF file when none is installed.
    void Print();
    // Writes the list on `device`, page after page; false when it cannot paint.
    bool PrintList(QPagedPaintDevice &device) const;
    void ShowProperties();
    void ToggleDetails();
    void SetPreview(bool on);

    // Runs the image dialog on a file; true when the file was written. Tests
    // put their own in place of the real dialog.
    using ImageDialog = std::function<bool(const QString &path)>;
    void SetImageDialog(ImageDialog dialog) { mImageDialog = std::move(dialog); }

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void buildControls();
    void fillList();
    void selectionChanged();
    QList<int> selectedEntries() const;
    int currentEntry() const;
    QString folder() const;
    void warn(const QString &text);
    bool inFolder(const NwFileEntry &entry) const;
    // Runs `act` on each selected file that exists, last first; a returned
    // text is the failure to show, and the next file follows.
    void eachExistingFile(const QList<int> &entries,
                          const std::function<std::optional<QString>(const NwFileEntry &)> &act);

    NwContext &mCtx;
    classPreview &mPreview;
    NwFileScan mScan;
    ImageDialog mImageDialog;
    int mJumpNode = 0;
    bool mDetails = true;

    QTreeWidget *mList = nullptr;
    QPlainTextEdit *mDescription = nullptr;
    QLabel *mStatus = nullptr;
    QProgressBar *mProgress = nullptr;
    QPushButton *mJump = nullptr;
    QPushButton *mOptimise = nullptr;
    QPushButton *mManage = nullptr;
    QPushButton *mPrint = nullptr;
    QPushButton *mDetailsButton = nullptr;
    QCheckBox *mPreviewBox = nullptr;
    QMenu *mManageMenu = nullptr;
    QMenu *mPopup = nullptr;
    QAction *mSelectUnlinked = nullptr;
    QAction *mHideUnlinked = nullptr;
    QAction *mPopupJump = nullptr;
    QAction *mPopupOptimise = nullptr;
};
