#pragma once
// An ordered set of at most four links, run first to last.

#include "XeLink.h"

#include <QList>

class XeLinkSet
{
public:
    static constexpr int kMaxLinks = 4;

    int Count() const { return int(mLinks.size()); }
    bool isEmpty() const { return mLinks.isEmpty(); }
    bool isFull() const { return mLinks.size() >= kMaxLinks; }
    // 1-based, as every caller counts links.
    const XeLink &Item(int index) const { return mLinks.at(index - 1); }
    XeLink &Item(int index) { return mLinks[index - 1]; }

    // False (and nothing added) when the set already holds four links.
    bool Add(const XeLink &link)
    {
        if (isFull())
            return false;
        mLinks.append(link);
        return true;
    }
    bool Remove(int index)
    {
        if (index < 1 || index > Count())
            return false;
        mLinks.removeAt(index - 1);
        return true;
    }
    void Clear() { mLinks.clear(); }

    QList<XeLink>::const_iterator begin() const { return mLinks.begin(); }
    QList<XeLink>::const_iterator end() const { return mLinks.end(); }
    QList<XeLink>::iterator begin() { return mLinks.begin(); }
    QList<XeLink>::iterator end() { return mLinks.end(); }

    bool operator==(const XeLinkSet &) const = default;

private:
    QList<XeLink> mLinks;
};
