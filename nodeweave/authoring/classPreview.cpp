/*
 * Previews one file in a floating tool window that is built on first use and holds a stacked
 * widget. The stack has an empty label, a picture label and one widget per file-dialog preview,
 * each preview widget made only when first needed. Show picks the page from the file's lower-cased
 * suffix: pictures are drawn directly, and any other file goes to a preview that supports the
 * suffix. Hide remembers where the window was, clears the picture and gives each preview widget an
 * empty name, so the next Show reopens in the same place. mShowing records which page was last
 * filled.
 */
#include "classPreview.h"

#include "XeFileRead.h"
#include "classFileDialogPreviewAtx.h"
#include "classFileDialogPreviewDmt.h"
#include "classFileDialogPreviewMovie.h"
#include "classFileDialogPreviewPly.h"

#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Checked against the lower-cased suffix in Show; a file with one of these suffixes is read as a
// picture and never reaches a provider, even if a provider would accept it.
const QStringList &pictureExtensions()
{
    static const QStringList list = {QStringLiteral("bmp"), QStringLiteral("dib"), QStringLiteral("jif"),
                                     QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("pcx"),
                                     QStringLiteral("png"), QStringLiteral("rle"), QStringLiteral("tga"),
                                     QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("wmf"),
                                     QStringLiteral("wpg"), QStringLiteral("gif"), QStringLiteral("ico"),
                                     QStringLiteral("cur")};
    return list;
}

// Pixels: the stack's minimum size and the box pictures are fitted into; a 640×480 image becomes
// 320×240, while a 200×100 image stays as it is.
constexpr QSize kArea(320, 240);

} // namespace

// The order matters: when the current provider no longer supports a suffix, Show takes the first
// match in this list. Each widget starts null and is made on first use.
classPreview::classPreview()
{
    mProviders.push_back({std::make_unique<classFileDialogPreviewDmt>(), nullptr});
    mProviders.push_back({std::make_unique<classFileDialogPreviewPly>(), nullptr});
    mProviders.push_back({std::make_unique<classFileDialogPreviewAtx>(), nullptr});
    mProviders.push_back({std::make_unique<classFileDialogPreviewMovie>(), nullptr});
}

// mWindow is a QPointer, so if the owner already deleted the window, this deletes null.
classPreview::~classPreview()
{
    delete mWindow;
}

// Builds the window once; later calls only reparent it to a different non-null owner, keeping its
// flags so it stays a tool window. A null owner leaves the current parent in place.
void classPreview::ensureWindow(QWidget *owner)
{
    if (mWindow) {
        if (owner && mWindow->parentWidget() != owner)
            mWindow->setParent(owner, mWindow->windowFlags());
        return;
    }
    mWindow = new QWidget(owner, Qt::Tool | Qt::WindowCloseButtonHint);
    mWindow->setObjectName(QStringLiteral("frmPreview"));
    mWindow->setWindowTitle(QStringLiteral("Anteprima"));
    mWindow->setAttribute(Qt::WA_ShowWithoutActivating);
    auto *layout = new QVBoxLayout(mWindow);
    layout->setContentsMargins(2, 2, 2, 2);
    mStack = new QStackedWidget(mWindow);
    mStack->setMinimumSize(kArea);
    layout->addWidget(mStack);
    mNothing = new QLabel(mStack);
    mStack->addWidget(mNothing);
    mPicture = new QLabel(mStack);
    mPicture->setObjectName(QStringLiteral("picPreview"));
    mPicture->setAlignment(Qt::AlignCenter);
    mStack->addWidget(mPicture);
    // A place remembered by Hide is applied again when the window had to be rebuilt.
    if (!mPlace.isNull())
        mWindow->setGeometry(mPlace);
}

bool classPreview::IsVisible() const
{
    return mWindow && mWindow->isVisible();
}

void classPreview::Show(QWidget *owner)
{
    ensureWindow(owner);
    // Resets first, so a missing, unreadable or unhandled file leaves the empty label showing and
    // Showing empty.
    mShowing.clear();
    mStack->setCurrentWidget(mNothing);
    const QFileInfo info(mFileName);
    const QString extension = info.suffix().toLower();
    if (info.isFile()) {
        if (pictureExtensions().contains(extension)) {
            const QImage image = XeFileRead::readPicture(mFileName);
            if (!image.isNull()) {
                // Pictures only shrink: 800×400 scales to 320×160 (bound by width), and 400×600
                // scales to 160×240 (bound by height).
                const QImage fitted = image.width() > kArea.width() || image.height() > kArea.height()
                                          ? image.scaled(kArea, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                          : image;
                mPicture->setPixmap(QPixmap::fromImage(fitted));
                mStack->setCurrentWidget(mPicture);
                mShowing = QStringLiteral("immagine");
            }
        } else {
            // The previous provider stays while it still supports the extension.
            if (!mCurrent || !mCurrent->preview->SupportFileType(extension)) {
                mCurrent = nullptr;
                for (Provider &provider : mProviders) {
                    if (provider.preview->SupportFileType(extension)) {
                        mCurrent = &provider;
                        break;
                    }
                }
            }
            if (mCurrent) {
                // A provider's widget is created on the first file it handles and then stays in
                // the stack; the QPointer lets a deleted widget be made again.
                if (!mCurrent->widget) {
                    mCurrent->widget = mCurrent->preview->createPreview(mStack);
                    mStack->addWidget(mCurrent->widget);
                }
                mCurrent->preview->showFile(mFileName);
                mStack->setCurrentWidget(mCurrent->widget);
                mShowing = extension;
            }
        }
    }
    // The position is set only when the window appears, so a visible window the author moved stays
    // put. A saved place wins; otherwise the window goes 8 pixels right of the owner's top-right
    // corner.
    if (!mWindow->isVisible()) {
        if (!mPlace.isNull())
            mWindow->setGeometry(mPlace);
        else if (owner)
            mWindow->move(owner->geometry().topRight() + QPoint(8, 0));
        mWindow->show();
    }
}

void classPreview::Hide()
{
    if (!mWindow)
        return;
    // Only a visible window's geometry is kept as the place for the next Show.
    if (mWindow->isVisible())
        mPlace = mWindow->geometry();
    mWindow->hide();
    if (mPicture)
        mPicture->clear();
    // Providers whose widget was never made are skipped; the others are given an empty file name.
    for (Provider &provider : mProviders) {
        if (provider.widget)
            provider.preview->showFile(QString());
    }
    mShowing.clear();
}
