/*
 * Counts nested guards in XeBusy's depth. Each guard acquires when it is built and releases when
 * it is destroyed. The listener is told only when the depth goes from 0 to 1 and from 1 back to 0.
 */
#include "XeBusy.h"

std::optional<XeBusyGuard> XeBusy::enter()
{
    if (isBusy())
        return std::nullopt;
    return std::optional<XeBusyGuard>(std::in_place, *this);
}

void XeBusy::acquire()
{
    if (mDepth++ == 0 && mListener)
        mListener(true);
}

void XeBusy::release()
{
    if (mDepth > 0 && --mDepth == 0 && mListener)
        mListener(false);
}

XeBusyGuard::XeBusyGuard(XeBusy &busy) : mBusy(&busy)
{
    mBusy->acquire();
}

XeBusyGuard::~XeBusyGuard()
{
    if (mBusy)
        mBusy->release();
}

XeBusyGuard::XeBusyGuard(XeBusyGuard &&other) noexcept : mBusy(other.mBusy)
{
    // A moved-from guard releases nothing, so each acquire is matched by exactly one release.
    other.mBusy = nullptr;
}
