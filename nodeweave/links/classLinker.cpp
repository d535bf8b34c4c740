#include "classLinker.h"

#include "ILinkEditor.h"
#include "links/LinkDescription.h"

#include "XeUtility.h"

void classLinker::SetLinks(const XeLinkSet &links)
{
    mLinks = links;
    mHasLinks = true;
    mModified = false;
}

void classLinker::ClearLinks()
{
    mLinks.Clear();
    mHasLinks = false;
    mModified = false;
}

void classLinker::ShowDialog(bool bIsStartLink, qint16 iMaxLinks)
{
    if (!mHasLinks) {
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
    editor->SetLinks(mLinks);
    if (editor->Show() == 1 && editor->Modified()) {
        // Into the linker's copy: the caller writes it back to the owner
        // (a button, a node) through the document controller.
        editor->GetLinks(mLinks);
        mModified = true;
    }
}

QString classLinker::LinkDescr(qint16 i) const
{
    if (mLinks.isEmpty()) {
        XeUtility::Log(QStringLiteral("classLinker.LinkDescr: insieme di collegamenti vuoto"));
        return {};
    }
    // Callers count the set first; an index past it is their fault, not a crash.
    if (i < 1 || i > mLinks.Count())
        return {};
    return LinkDescription::Describe(mLinks.Item(i));
}
