/*
 * Writes a link set that ran back to where it lives: a button's own set, one of its condition
 * sets, or a window's links under one id. Keep tells these apart by a non-zero link id, which it
 * checks first, and then by the button id. It makes the change inside EditWindow.
 */
#include "NwLinkOwner.h"

#include "XeButton.h"
#include "XeDocumentController.h"
#include "XeWindow.h"
#include "links/LinkAction.h"
#include "links/LinkRewrite.h"

NwLinkOwner NwLinkOwner::Button(const XeWindowHandle &window, qint16 button, int condition)
{
    NwLinkOwner owner;
    owner.mWindow = window;
    owner.mButton = button;
    owner.mCondition = condition;
    return owner;
}

NwLinkOwner NwLinkOwner::WindowLinks(const XeWindowHandle &window, qint16 linkId)
{
    NwLinkOwner owner;
    owner.mWindow = window;
    owner.mLinkId = linkId;
    return owner;
}

bool NwLinkOwner::Keep(XeDocumentController &document, const XeLinkSet &rewritten) const
{
    if (!mWindow.IsValid() || (!mButton && !mLinkId))
        return false;
    return document.EditWindow(mWindow, [&](XeWindow &window) {
        if (mLinkId) {
            // The window's set is replaced only when the counts match; otherwise Keep returns
            // false and the window keeps its links.
            if (window.FindLnkById(mLinkId).Count() != rewritten.Count())
                return false;
            window.RemoveLink(mLinkId);
            for (XeLink link : rewritten) {
                link.Id = mLinkId;
                window.AddLink(link, false);
            }
            return true;
        }
        std::optional<XeButton> button = window.ButtonById(mButton);
        if (!button)
            return false;
        if (mCondition == 0) {
            button->Links = rewritten;
        } else if (mCondition <= button->CondLinks.size()) {
            // The set that ran left out the placeholders of empty places.
            XeLinkSet &whole = button->CondLinks[mCondition - 1];
            // from holds the 1-based positions of the real links. For example, it is {1, 3} when
            // the second of three items is an empty-condition placeholder.
            QList<int> from;
            for (int i = 1; i <= whole.Count(); ++i)
                if (whole.Item(i).Action != ActEmptyCondition)
                    from << i;
            LinkRewrite::PutBack(whole, from, rewritten);
        } else {
            return false;
        }
        // The button is a copy held in the optional, so edits reach the window only through
        // SetButton.
        return window.SetButton(*button);
    });
}
