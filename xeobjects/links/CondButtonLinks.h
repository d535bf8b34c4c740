#pragma once
// The conditions of a conditional button with their links: condition k
// (from 1) owns links 4k-3 to 4k; a place without a link holds an empty
// link of code ActEmptyCondition. Every change keeps that pairing.

#include "XeLink.h"
#include "XeLinkSet.h"

#include <QList>
#include <QString>
#include <QStringList>

class CondButtonLinks
{
public:
    static constexpr int kLinksPerCondition = 4;

    CondButtonLinks() = default;
    // From a button's stored form: conditions joined with "|" and its links
    // (missing places are filled with empty links).
    CondButtonLinks(const QString &conditions, const QList<XeLink> &links);

    int Count() const { return int(mConditions.size()); }
    QString Condition(int k) const { return mConditions.value(k - 1); }
    QStringList Conditions() const { return mConditions; }
    QString JoinedConditions() const;
    QList<XeLink> Links() const { return mLinks; }

    void Append(const QString &condition);
    bool SetCondition(int k, const QString &condition);
    bool Remove(int k);
    // Exchanges condition k with its neighbour, links and all.
    bool MoveUp(int k);
    bool MoveDown(int k);

    // The condition's links other than placeholders, as the link editor
    // edits them (one empty link when there are none).
    XeLinkSet EditableLinks(int k) const;
    // The edited links in order, the remaining places as placeholders.
    void SetLinks(int k, const XeLinkSet &links);
    // The condition's links other than placeholders, as they run.
    XeLinkSet RunLinks(int k) const;

    // The warning OK shows, "" when the conditions may be kept.
    QString CheckForOk() const;

private:
    bool exchange(int k);
    static XeLink placeholder();

    QStringList mConditions;
    QList<XeLink> mLinks;
};
