/*
 * Keeps conditions and links in two parallel lists, links in blocks of four per condition, and
 * each edit moves a condition's whole block with it.
 */
#include "CondButtonLinks.h"

#include "links/LinkAction.h"

#include "XeUtility.h"

CondButtonLinks::CondButtonLinks(const QString &conditions, const QList<XeLink> &links)
{
    // An empty string gives no conditions; splitting it would give one empty condition.
    if (!conditions.isEmpty())
        mConditions = conditions.split(XeUtility::Separator());
    // Trims or pads to four per condition: two conditions with five links keep the five and gain
    // three placeholders.
    mLinks = links.mid(0, Count() * kLinksPerCondition);
    while (mLinks.size() < Count() * kLinksPerCondition)
        mLinks.append(placeholder());
}

QString CondButtonLinks::JoinedConditions() const
{
    return mConditions.join(XeUtility::Separator());
}

XeLink CondButtonLinks::placeholder()
{
    return XeLink(ActEmptyCondition, QString());
}

void CondButtonLinks::Append(const QString &condition)
{
    mConditions.append(condition);
    for (int i = 0; i < kLinksPerCondition; ++i)
        mLinks.append(placeholder());
}

bool CondButtonLinks::SetCondition(int k, const QString &condition)
{
    if (k < 1 || k > Count())
        return false;
    mConditions[k - 1] = condition;
    return true;
}

bool CondButtonLinks::Remove(int k)
{
    if (k < 1 || k > Count())
        return false;
    mConditions.removeAt(k - 1);
    // Condition 2's block starts at index 4 and covers indices 4 to 7.
    mLinks.remove((k - 1) * kLinksPerCondition, kLinksPerCondition);
    return true;
}

// Exchanges condition k and k + 1.
bool CondButtonLinks::exchange(int k)
{
    // k runs from 1 to Count()-1 since k+1 must exist; MoveUp(1) arrives here as exchange(0) and
    // MoveDown(Count()) fails here too.
    if (k < 1 || k >= Count())
        return false;
    mConditions.swapItemsAt(k - 1, k);
    for (int i = 0; i < kLinksPerCondition; ++i)
        mLinks.swapItemsAt((k - 1) * kLinksPerCondition + i, k * kLinksPerCondition + i);
    return true;
}

bool CondButtonLinks::MoveUp(int k) { return exchange(k - 1); }
bool CondButtonLinks::MoveDown(int k) { return exchange(k); }

XeLinkSet CondButtonLinks::RunLinks(int k) const
{
    XeLinkSet set;
    if (k < 1 || k > Count())
        return set;
    for (int i = 0; i < kLinksPerCondition; ++i) {
        const XeLink &link = mLinks.at((k - 1) * kLinksPerCondition + i);
        if (link.Action != ActEmptyCondition)
            set.Add(link);
    }
    return set;
}

XeLinkSet CondButtonLinks::EditableLinks(int k) const
{
    XeLinkSet set = RunLinks(k);
    // One empty link, so the editor has a row to edit.
    if (set.isEmpty())
        set.Add(XeLink());
    return set;
}

void CondButtonLinks::SetLinks(int k, const XeLinkSet &links)
{
    if (k < 1 || k > Count())
        return;
    // Item is counted from 1; edited links past the fourth are dropped.
    for (int i = 0; i < kLinksPerCondition; ++i)
        mLinks[(k - 1) * kLinksPerCondition + i] = i < links.Count() ? links.Item(i + 1) : placeholder();
}

QString CondButtonLinks::CheckForOk() const
{
    if (mConditions.isEmpty())
        return QStringLiteral("Non è stata specificata nessuna condizione.");
    // Only each block's first place is checked; SetLinks fills places in order, so a condition
    // given any link through it passes.
    for (int k = 1; k <= Count(); ++k)
        if (mLinks.at((k - 1) * kLinksPerCondition).Action == ActEmptyCondition)
            return QStringLiteral("Non è stato specificato il collegamento da eseguire per la condizione numero %1 (%2).")
                .arg(k).arg(Condition(k));
    return {};
}
