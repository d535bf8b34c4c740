#pragma once
// "Nuovo documento": where a new document goes and how large its page is.
// AskNewDocument shows it; the checks of OK are XeNewDocumentCheck's.

#include <QDialog>

class QFileSystemModel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTreeView;
class UiServices;

class frmNewDocument : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinWidth = 320, kMaxWidth = 1280, kStartWidth = 640;
    static constexpr int kMinHeight = 240, kMaxHeight = 1024, kStartHeight = 480;

    frmNewDocument(UiServices &ui, const QString &title, QWidget *parent = nullptr);

    // The proposed document file name (name and extension, no folder).
    QString FileName;

    // Step 1 and 2 of AskNewDocument: the name box, the folder list and the size.
    void setProposal(const QString &path, int width, int height);
    QString path() const { return mPath; }
    QSize pageSize() const;

private:
    void folderChanged(const QString &folder);
    void nameEdited(const QString &text);
    void sizeOptionChanged();
    void accept() override;

    UiServices &mUi;
    QString mTitle;
    QString mPath;
    QLineEdit *mName = nullptr;
    QTreeView *mFolders = nullptr;
    QFileSystemModel *mModel = nullptr;
    QRadioButton *mSize640 = nullptr;
    QRadioButton *mSize800 = nullptr;
    QRadioButton *mSizeCustom = nullptr;
    QSpinBox *mWidth = nullptr;
    QSpinBox *mHeight = nullptr;
};

// Asks where a new document goes and its page size (pixels). `path` is the
// proposed full path in and the chosen one out; `width` and `height` a size
// to propose (0 for none) in and the chosen size out. True when confirmed.
// The prompt is not shown: the dialog has its own label.
bool AskNewDocument(UiServices &ui, const QString &title, const QString &prompt, QString &path, int &width,
                    int &height, QWidget *parent = nullptr);
