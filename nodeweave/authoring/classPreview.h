#pragma once
// "Anteprima": the floating window that previews one file for the file
// manager (and the maps). Pictures are drawn directly; other files go to
// the first file-dialog preview that supports their extension (documents,
// slides, texts, videos). A missing file, or one nobody previews, shows
// nothing. The window keeps its place while the program runs.

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class IFileDialogPreview;
class QLabel;
class QStackedWidget;

class classPreview
{
public:
    classPreview();
    ~classPreview();

    QString FileName() const { return mFileName; }
    void SetFileName(const QString &path) { mFileName = path; }
    // Shows FileName owned by `owner`; the window appears when it is not yet visible.
    void Show(QWidget *owner);
    void Hide();
    bool IsVisible() const;
    // What the window shows now: "" when nothing, else the preview's kind
    // ("immagine" or the extension handled).
    QString Showing() const { return mShowing; }
    QWidget *Window() const { return mWindow; }

private:
    void ensureWindow(QWidget *owner);

    QString mFileName;
    QString mShowing;
    // Owned by its owner form once shown; deleted here when still there.
    QPointer<QWidget> mWindow;
    QStackedWidget *mStack = nullptr;
    QLabel *mPicture = nullptr;
    QLabel *mNothing = nullptr;
    struct Provider
    {
        std::unique_ptr<IFileDialogPreview> preview;
        QPointer<QWidget> widget;
    };
    std::vector<Provider> mProviders;
    Provider *mCurrent = nullptr;
    QRect mPlace;
};
