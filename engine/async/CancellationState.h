#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine::detail {

// The shared state behind a cancellation source and its tokens. It outlives the source object as
// long as a token or a registration refers to it.
class CancellationState {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    bool IsCancellationRequested() const { return cancelled_; }
    bool IsDisposed() const { return disposed_; }

    // Marks the state cancelled and runs every registered callback once, in registration order.
    // Does nothing once cancelled or disposed. When callbacks throw, all of them still run and the
    // first exception is rethrown afterwards.
    void Cancel();
    // From now on Cancel does nothing; callbacks that can no longer run are released. A cancellation
    // already running still calls all its callbacks.
    void Dispose();

    // Returns the id to remove the callback with, or 0 when the callback will never be kept: it ran
    // at once because cancellation was already requested, or the state is disposed.
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);

private:
    struct Entry {
        std::uint64_t id = 0;
        std::function<void()> callback;
    };

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    bool cancelled_ = false;
    bool disposed_ = false;
    bool notifying_ = false;
};

} // namespace engine::detail
