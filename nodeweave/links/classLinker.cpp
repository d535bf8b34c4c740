#include "classLinker.h"

#include "ILinkEditor.h"
#include "LinkDescription.h"

#include "XeUtility.h"

void classLinker::SetLinks(XeLinkSet *links)
{
    mLinks = links;
    mModified = false;
}

void classLinker::ShowDialog(bool bIsStartLink, qint16 iMaxLinks)
{
    if (!mLinks) {
        XeUtility::Log(QStringLiteral("classXeLinkers.ShowDialog: nessun collegamento impostato"));
        return;
    }
    const std::unique_ptr<ILinkEditor> editor = mEditorFactory ? mEditorFactory() : nullptr;
    if (!editor) {
        XeUtility::Log(QStringLiteral("classLinker.ShowDialog: editor dei collegamenti non disponibile"));
        return;
    }
    editor->SetIsStartLink(bIsStartLink);
    editor->SetMaxLinks(iMaxLinks);
    editor->CreateLinkList();
    editor->SetLinks(*mLinks);
    if (editor->Show() == 1 && editor->Modified()) {
        // Back into the same set object: its owner (a button, a node) sees
        // the change without being told.
        editor->GetLinks(*mLinks);
        mModified = true;
    }
}

QString classLinker::LinkDescr(qint16 i) const
{
    if (!mLinks || mLinks->isEmpty()) {
        XeUtility::Log(QStringLiteral("classLinker.LinkDescr: insieme di collegamenti vuoto"));
        return {};
    }
    // Callers count the set first; an index past it is their fault, not a crash.
    if (i < 1 || i > mLinks->Count())
        return {};
    return LinkDescription::Describe(mLinks->Item(i));
}
