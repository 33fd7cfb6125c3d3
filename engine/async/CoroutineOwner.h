#pragma once

#include <concepts>
#include <coroutine>
#include <utility>

namespace engine::detail {

// Base of every promise whose frames the async machinery may own. Waits accept only such frames,
// since they destroy the frames they can no longer resume.
struct AsyncPromiseBase {};

template <typename Promise>
concept AsyncPromise = std::derived_from<Promise, AsyncPromiseBase>;

// Sole owner of a suspended coroutine frame. A frame belongs to whatever it waits on (the scheduler
// or the task it awaits). Dropping the owner without resuming destroys the frame, so a wait that can
// never finish frees its coroutine, and with it everything the coroutine holds, instead of leaking.
class CoroutineOwner {
public:
    CoroutineOwner() = default;
    explicit CoroutineOwner(std::coroutine_handle<> handle) : handle_(handle) {}
    CoroutineOwner(CoroutineOwner&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    CoroutineOwner& operator=(CoroutineOwner&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    CoroutineOwner(const CoroutineOwner&) = delete;
    CoroutineOwner& operator=(const CoroutineOwner&) = delete;
    ~CoroutineOwner() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Gives the frame back to itself and runs it until its next suspension, where it finds a new
    // owner, or until it ends and destroys itself.
    void Resume() { std::exchange(handle_, {}).resume(); }

    void Reset() {
        if (const std::coroutine_handle<> handle = std::exchange(handle_, {})) {
            handle.destroy();
        }
    }

private:
    std::coroutine_handle<> handle_;
};

} // namespace engine::detail
