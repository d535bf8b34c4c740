#pragma once
// The link editor dialog as the linker drives it: a fresh editor for each
// ShowDialog, loaded with the set, shown modally, then asked for the result.

#include <QtGlobal>

class XeLinkSet;

class ILinkEditor
{
public:
    virtual ~ILinkEditor() = default;

    virtual void SetIsStartLink(bool isStartLink) = 0;
    virtual void SetMaxLinks(qint16 maxLinks) = 0;
    // Fills the editor's list of actions (LinkActions::Actions()).
    virtual void CreateLinkList() = 0;
    virtual void SetLinks(const XeLinkSet &links) = 0;
    // 1 confirmed, 2 cancelled.
    virtual int Show() = 0;
    virtual bool Modified() const = 0;
    // Writes the edited links into `target`, which it first empties.
    virtual void GetLinks(XeLinkSet &target) = 0;
};
