#include "LinkRewrite.h"

#include "links/ILinkHost.h"
#include "links/LinkAction.h"
#include "links/LinkData.h"

#include "XeLinkSet.h"
#include "XeUtility.h"
#include "XeWindow.h"

using LinkField::ShowWindow;

int LinkRewrite::ResolveNewNode(XeLink &link, ILinkHost &host)
{
    if (link.Action != ActNewNode)
        return 0;
    const LinkData data(link);
    if (!data.text(LinkField::NewNode::Node).isEmpty())
        return data.number(LinkField::NewNode::Node);

    int node = host.OfferFreeNodeNumber();
    if (node > 0)
        host.ReinitNode(node);
    else
        node = host.AppendNode();
    if (node <= 0)
        return 0; // no node was made: the link stays a new-node link
    ToJump(link, node);
    return node;
}

void LinkRewrite::ToJump(XeLink &link, int node)
{
    link.Action = ActJumpToNode;
    LinkData data;
    data.setNumber(LinkField::JumpToNode::Node, node);
    data.writeTo(link);
}

namespace {

// Fields 1 to 8 of an ActShowWindow link with `windowId` as field 2; the
// eighth is kept only when asked, as the two rewrites differ there.
void rebuild(XeLink &link, const QString &windowId, bool keepReserved)
{
    const LinkData old(link);
    LinkData fresh;
    // Texts read from the link cannot hold a "|", so none of these is refused.
    (void)fresh.setText(ShowWindow::Kind, old.text(ShowWindow::Kind));
    (void)fresh.setText(ShowWindow::WindowId, windowId);
    (void)fresh.setText(ShowWindow::File, old.text(ShowWindow::File));
    (void)fresh.setText(ShowWindow::SoundFile, old.text(ShowWindow::SoundFile));
    (void)fresh.setText(ShowWindow::HideMode, old.text(ShowWindow::HideMode));
    (void)fresh.setText(ShowWindow::HideSeconds, old.text(ShowWindow::HideSeconds));
    (void)fresh.setText(ShowWindow::Replace, old.text(ShowWindow::Replace));
    (void)fresh.setText(ShowWindow::Reserved, keepReserved ? old.text(ShowWindow::Reserved) : QString());
    fresh.writeTo(link);
}

std::optional<LinkWindowKind> kindOf(const QString &text)
{
    for (int kind = int(LinkWindowKind::Image); kind <= int(LinkWindowKind::Browser); ++kind)
        if (text == QString::number(kind))
            return LinkWindowKind(kind);
    return std::nullopt;
}

} // namespace

LinkRewrite::WindowTarget LinkRewrite::ResolveShowWindow(XeLink &link, ILinkHost &host)
{
    const LinkData data(link);
    if (!data.text(ShowWindow::WindowId).isEmpty())
        return {WindowTarget::Existing, data.number(ShowWindow::WindowId)};

    const std::optional<LinkWindowKind> kind = kindOf(data.text(ShowWindow::Kind));
    if (!kind) {
        XeUtility::Log(QStringLiteral("classLinker.ExecuteLink: collegamento con finestra di tipo sconosciuto"));
        return {WindowTarget::UnknownKind, 0};
    }
    const int id = host.InsertLinkWindow(*kind, data.text(ShowWindow::File));
    // Writing 0 would tie the link for good to a window that does not
    // exist; left empty, the next run tries again.
    if (id <= 0)
        return {WindowTarget::NotCreated, 0};
    SetWindowId(link, id);
    return {WindowTarget::Created, id};
}

void LinkRewrite::SetWindowId(XeLink &link, int windowId)
{
    rebuild(link, QString::number(windowId), true);
}

void LinkRewrite::ForgetWindow(XeLink &link)
{
    rebuild(link, QString(), false);
}

namespace {

void clearTarget(XeLink &link)
{
    if (link.Action == ActShowWindow && !LinkData(link).text(ShowWindow::WindowId).isEmpty())
        LinkRewrite::ForgetWindow(link);
}

} // namespace

void LinkRewrite::ClearShowWindowTargets(XeLinkSet &links)
{
    for (XeLink &link : links)
        clearTarget(link);
}

void LinkRewrite::ClearShowWindowTargets(XeWindow &window)
{
    window.ForEachLink(clearTarget);
}

void LinkRewrite::PutBack(XeLinkSet &whole, const QList<int> &from, const XeLinkSet &run)
{
    for (int j = 1; j <= run.Count() && j <= from.size(); ++j) {
        const int i = from.at(j - 1);
        if (i >= 1 && i <= whole.Count())
            whole.Item(i) = run.Item(j);
    }
}
