#pragma once
// The busy guard. A command reached by the user or by another program asks
// enter(): when the program is already busy it gets nothing and must return
// without effect. A command called from inside another one nests its own
// NwBusyGuard: it always runs, and the program stays busy until the
// outermost guard ends - however the commands return.

#include <functional>
#include <optional>

class NwBusyGuard;

class NwBusy
{
public:
    NwBusy() = default;
    NwBusy(const NwBusy &) = delete;
    NwBusy &operator=(const NwBusy &) = delete;

    bool isBusy() const { return mDepth > 0; }
    int depth() const { return mDepth; }
    // Nothing when the program is busy already.
    [[nodiscard]] std::optional<NwBusyGuard> enter();
    // Told true when the program becomes busy and false when it is free.
    void setListener(std::function<void(bool busy)> listener) { mListener = std::move(listener); }

private:
    friend class NwBusyGuard;
    void acquire();
    void release();

    int mDepth = 0;
    std::function<void(bool)> mListener;
};

class NwBusyGuard
{
public:
    explicit NwBusyGuard(NwBusy &busy);
    ~NwBusyGuard();
    NwBusyGuard(NwBusyGuard &&other) noexcept;
    NwBusyGuard(const NwBusyGuard &) = delete;
    NwBusyGuard &operator=(const NwBusyGuard &) = delete;
    NwBusyGuard &operator=(NwBusyGuard &&) = delete;

private:
    NwBusy *mBusy;
};
