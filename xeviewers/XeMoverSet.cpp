/*
 * Holds the selection movers as owned items of a vector: the constructor makes item 1 and Remove
 * never takes the only item left, so First() and Item(1) always have a mover. Items made by Add
 * take the set's surface and grid, and SetSurface and SetGrid push the set's values into every
 * item.
 */
#include "XeMoverSet.h"

XeMoverSet::XeMoverSet()
{
    // Made without a surface; SetSurface gives it one later.
    mItems.push_back(std::make_unique<XeMover>());
}

XeMover &XeMoverSet::Add()
{
    mItems.push_back(std::make_unique<XeMover>(mSurface));
    applyGrid(*mItems.back());
    return *mItems.back();
}

void XeMoverSet::Remove(int index)
{
    // The last item left stays: the collection is never empty.
    if (index < 1 || index > Count() || Count() == 1)
        return;
    // Indexes count from 1, so item n lies at offset n - 1.
    mItems.erase(mItems.begin() + (index - 1));
}

void XeMoverSet::KeepFirst()
{
    mItems.resize(1);
}

void XeMoverSet::Clear()
{
    KeepFirst();
    First().Release();
}

int XeMoverSet::IndexOf(const QVariant &data) const
{
    for (int i = 0; i < Count(); ++i)
        if (mItems[i]->HasControl() && mItems[i]->ControlData == data)
            return i + 1;
    return 0;
}

void XeMoverSet::SetSurface(QWidget *surface)
{
    mSurface = surface;
    for (const auto &mover : mItems)
        mover->SetSurface(surface);
}

void XeMoverSet::SetGrid(bool on, int stepX, int stepY)
{
    mGridOn = on;
    mGridX = stepX;
    mGridY = stepY;
    for (const auto &mover : mItems)
        applyGrid(*mover);
}

void XeMoverSet::applyGrid(XeMover &mover) const
{
    mover.GridOn = mGridOn;
    mover.GridX = mGridX;
    mover.GridY = mGridY;
}
