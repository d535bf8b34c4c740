/*
 * Keeps a palette of buttons in a private XeDocument, stored as the buttons of node 1, window 1.
 * ensureWindow creates that node and a Background window when they are missing; it runs in the
 * constructor, after a load and before an add. Edits go through XeWindow's button methods and emit
 * buttonsChanged only on success. Loading and saving go through the document, and its error text
 * is kept in mLastError. The static helpers locate the library and favourites files.
 */
#include "classButtonSupply.h"

#include "XeUtility.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString classButtonSupply::LibraryFile(const QString &installPath)
{
    return QDir(installPath).filePath(FolderName() + QLatin1Char('/') + LibraryName());
}

QString classButtonSupply::FavouritesToRead(const QString &installPath)
{
    const QString own = FavouritesToWrite();
    // The user's writable copy of the favourites is preferred when it exists; otherwise the
    // default in the install folder is read.
    return XeUtility::FileExists(own) ? own : QDir(installPath).filePath(FolderName() + QLatin1Char('/') + FavouritesName());
}

QString classButtonSupply::FavouritesToWrite()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("arvendo/") + FolderName() + QLatin1Char('/') + FavouritesName());
}

classButtonSupply::classButtonSupply(QObject *parent) : QObject(parent)
{
    ensureWindow();
}

XeWindow *classButtonSupply::window() const
{
    XeNode *node = mDocument.Nodes(1);
    return node ? node->Win(1) : nullptr;
}

void classButtonSupply::ensureWindow()
{
    XeNode *node = mDocument.Nodes(1);
    if (!node)
        node = mDocument.AddNode();
    if (node && !node->Win(1))
        node->AddWindow(true, std::make_unique<XeWindow>(XeWindow::Background, &mDocument));
}

int classButtonSupply::BtnCount() const
{
    const XeWindow *win = window();
    return win ? int(win->Btn().size()) : 0;
}

std::optional<XeButton> classButtonSupply::Item(int index) const
{
    // The bound is MaxButtons, not the current count; a position past the stored buttons still
    // gives no button.
    if (index < 1 || index > MaxButtons) {
        XeUtility::Log(QStringLiteral("classButtonSupply.Item: indice non corretto"));
        return std::nullopt;
    }
    const XeWindow *win = window();
    return win ? win->Button(index) : std::nullopt;
}

QList<XeButton> classButtonSupply::Buttons() const
{
    const XeWindow *win = window();
    return win ? win->Btn() : QList<XeButton>();
}

void classButtonSupply::AddButton(const XeButton &button)
{
    // At kMaxStored the button is silently dropped.
    if (BtnCount() >= kMaxStored)
        return;
    ensureWindow();
    XeWindow *win = window();
    if (!win)
        return;
    XeButton copy = button;
    // Id 0 makes the window assign a free id.
    copy.Id = 0;
    if (win->AddButton(copy) == 0)
        return;
    // The new button is appended last, then moved. With 2 buttons, [a,n] becomes [n,a]. With 3,
    // [a,b,n] becomes [n,a,b] and then [a,n,b], so from the third button on the new one lands
    // second.
    const int count = BtnCount();
    if (count == 2) {
        win->ShiftButton(1, 2);
    } else if (count >= 3) {
        win->ShiftButton(count, 1);
        win->ShiftButton(1, 2);
    }
    emit buttonsChanged();
}

bool classButtonSupply::RemoveButton(qint16 id)
{
    XeWindow *win = window();
    if (!win || !win->RemoveButton(id))
        return false;
    emit buttonsChanged();
    return true;
}

bool classButtonSupply::MoveButton(int fromIndex, int toIndex)
{
    XeWindow *win = window();
    if (!win || !win->ShiftButton(fromIndex, toIndex))
        return false;
    emit buttonsChanged();
    return true;
}

bool classButtonSupply::LoadFromFile(const QString &fileName)
{
    mLastError.clear();
    if (!XeUtility::FileExists(fileName))
        return false;
    mDocument.SetFileName(fileName);
    if (!mDocument.Load()) {
        mLastError = mDocument.LastError();
        XeUtility::Log(QStringLiteral("classButtonSupply.LoadFromFile: ") + mLastError);
        return false;
    }
    ensureWindow();
    emit buttonsChanged();
    return true;
}

void classButtonSupply::SaveToFile(const QString &fileName)
{
    mLastError.clear();
    mDocument.SetFileName(fileName);
    // If the target folder is missing, the method returns without saving and with mLastError
    // empty.
    const QString folder = QFileInfo(mDocument.FullPath()).absolutePath();
    if (!XeUtility::FolderExists(folder))
        return;
    if (XeWindow *win = window()) {
        // Each button is taken by value so BringFilesInto can update its copy, which SetButton
        // writes back. The first failure stops before the document is saved.
        for (XeButton button : win->Btn()) {
            if (!button.BringFilesInto(folder, &mLastError)) {
                XeUtility::Log(QStringLiteral("classButtonSupply.SaveToFile: ") + mLastError);
                return;
            }
            win->SetButton(button);
        }
    }
    if (!mDocument.Save()) {
        mLastError = mDocument.LastError();
        XeUtility::Log(QStringLiteral("classButtonSupply.SaveToFile: ") + mLastError);
    }
}
