/*
 * A depth counter behind the busy guard: each live guard adds one. The listener hears only the 0
 * to 1 and 1 to 0 changes, and a moved-from guard releases nothing.
 */
#include "NwBusy.h"

std::optional<NwBusyGuard> NwBusy::enter()
{
    if (isBusy())
        return std::nullopt;
    return std::optional<NwBusyGuard>(std::in_place, *this);
}

void NwBusy::acquire()
{
    if (mDepth++ == 0 && mListener)
        mListener(true);
}

void NwBusy::release()
{
    if (mDepth > 0 && --mDepth == 0 && mListener)
        mListener(false);
}

NwBusyGuard::NwBusyGuard(NwBusy &busy) : mBusy(&busy)
{
    mBusy->acquire();
}

NwBusyGuard::~NwBusyGuard()
{
    if (mBusy)
        mBusy->release();
}

NwBusyGuard::NwBusyGuard(NwBusyGuard &&other) noexcept : mBusy(other.mBusy)
{
    other.mBusy = nullptr;
}
