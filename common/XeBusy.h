#pragma once
// The busy guard. A command reached by the user or by another program asks
// enter(): when the program is already busy it gets nothing and must return
// without effect. A command called from inside another one nests its own
// XeBusyGuard: it always runs, and the program stays busy until the
// outermost guard ends - however the commands return.

#include <functional>
#include <optional>

class XeBusyGuard;

class XeBusy
{
public:
    XeBusy() = default;
    XeBusy(const XeBusy &) = delete;
    XeBusy &operator=(const XeBusy &) = delete;

    bool isBusy() const { return mDepth > 0; }
    int depth() const { return mDepth; }
    // Nothing when the program is busy already.
    [[nodiscard]] std::optional<XeBusyGuard> enter();
    // Told true when the program becomes busy and false when it is free.
    void setListener(std::function<void(bool busy)> listener) { mListener = std::move(listener); }

private:
    friend class XeBusyGuard;
    void acquire();
    void release();

    int mDepth = 0;
    std::function<void(bool)> mListener;
};

class XeBusyGuard
{
public:
    explicit XeBusyGuard(XeBusy &busy);
    ~XeBusyGuard();
    XeBusyGuard(XeBusyGuard &&other) noexcept;
    XeBusyGuard(const XeBusyGuard &) = delete;
    XeBusyGuard &operator=(const XeBusyGuard &) = delete;
    XeBusyGuard &operator=(XeBusyGuard &&) = delete;

private:
    XeBusy *mBusy;
};
