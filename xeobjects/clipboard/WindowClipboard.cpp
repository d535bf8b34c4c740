/*
 * Holds its copy as windows of the single node of a private document. Both copy methods check or
 * build everything before restart, so a failed copy leaves the previous contents in place.
 */
#include "WindowClipboard.h"

#include "XeUtility.h"

WindowClipboard::WindowClipboard()
{
    // The one node that node() reaches as Nodes(1); the code here never removes it.
    mStore.AddNode();
}

void WindowClipboard::restart(const QString &documentPath)
{
    // The file name makes Folder() report the source document's folder.
    mStore.SetFileName(documentPath);
    node().Clear();
}

void WindowClipboard::Clear()
{
    node().Clear();
}

const XeWindow *WindowClipboard::Window() const
{
    return node().Win(1);
}

bool WindowClipboard::CopyWindow(const XeWindow &source, const QString &documentPath)
{
    if (!XeWindow::IsValidKind(source.WinType)) {
        XeUtility::Log(QStringLiteral("classXeNode.GetFromFile: tipo di finestra non riconosciuto"));
        return false;
    }
    restart(documentPath);
    node().AddWindow(true, source.Clone(&mStore));
    return true;
}

bool WindowClipboard::CopyObjects(const XeWindow &source, const QList<XeObjectHandle> &objects,
                                  const QString &documentPath)
{
    // Built apart from the store, so restart only runs once something was added.
    auto background = std::make_unique<XeWindow>(XeWindow::Background, &mStore);
    bool any = false;
    // One pass per kind keeps buttons, text fields and image fields grouped whatever the handle
    // order, and handles with no matching object are skipped. Each add is written before "|| any"
    // so it still runs after an earlier success.
    for (const XeObjectHandle &o : objects)
        if (o.ObjectKind == XeObjectHandle::Button)
            if (const auto b = source.ButtonById(o.Id))
                any = background->AddButton(*b) > 0 || any;
    for (const XeObjectHandle &o : objects)
        if (o.ObjectKind == XeObjectHandle::TextField)
            if (const auto f = source.TextFieldById(o.Id))
                any = background->AddTextField(*f) > 0 || any;
    for (const XeObjectHandle &o : objects)
        if (o.ObjectKind == XeObjectHandle::ImageField)
            if (const auto f = source.ImageFieldById(o.Id))
                any = background->AddImageField(*f) > 0 || any;
    if (!any)
        return false;
    restart(documentPath);
    node().AddWindow(true, std::move(background));
    return true;
}
