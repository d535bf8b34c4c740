#pragma once
// The program's collection of selection movers: item 1 always exists, one
// more item per additionally selected object. Every mover draws on the same
// surface and takes the grid of the preferences.

#include "XeMover.h"

#include <memory>
#include <vector>

class XeMoverSet
{
public:
    XeMoverSet();
    XeMoverSet(const XeMoverSet &) = delete;
    XeMoverSet &operator=(const XeMoverSet &) = delete;

    int Count() const { return int(mItems.size()); }
    // From 1, as the editors count.
    XeMover &Item(int index) const { return *mItems.at(index - 1); }
    XeMover &First() const { return *mItems.front(); }
    XeMover &Last() const { return *mItems.back(); }
    // Nothing is selected while item 1 has no control.
    bool Empty() const { return !First().HasControl(); }

    // A new last item on the surface, with the grid.
    XeMover &Add();
    // Removes item `index`; removing item 1 makes item 2 the first. The
    // only item left is never removed.
    void Remove(int index);
    // Every item but the first removed, the first released.
    void Clear();
    // Items 2 and on removed; the first kept as it is.
    void KeepFirst();
    // The item holding `data`, 0 when none does.
    int IndexOf(const QVariant &data) const;

    void SetSurface(QWidget *surface);
    QWidget *Surface() const { return mSurface; }
    // Each mover takes the grid; a step of 0 or less leaves values as they are.
    void SetGrid(bool on, int stepX, int stepY);
    bool GridOn() const { return mGridOn; }
    int GridX() const { return mGridX; }
    int GridY() const { return mGridY; }

    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }

private:
    void applyGrid(XeMover &mover) const;

    std::vector<std::unique_ptr<XeMover>> mItems;
    QWidget *mSurface = nullptr;
    bool mGridOn = false;
    int mGridX = 0;
    int mGridY = 0;
};
