#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineScheduler;

// What a suspended routine waits for before it is resumed.
struct RoutineWait {
    enum class Kind : std::uint8_t {
        None,      // resume at the next routine pass
        NextFrame, // resume in the routine pass of a later frame
        GameTime,  // resume once scaled game time reaches `until`
        RealTime,  // resume once unscaled time reaches `until`
        FixedStep, // resume after the next physics step
        Until,     // resume once the predicate holds (checked each frame)
        Child,     // resume once the routine with id `child` has ended
    };
    Kind kind = Kind::None;
    double until = 0.0;
    std::uint64_t frame = 0;
    std::uint64_t child = 0;
    // Made for an Until wait only: every suspended routine holds a wait, and most wait for a time.
    std::unique_ptr<std::function<bool()>> predicate;
};

// A timed routine: a coroutine run by the world on behalf of a component. It starts when handed
// to `Component::StartRoutine` and runs until its first wait.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineScheduler* scheduler = nullptr;
        std::uint64_t id = 0;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Destroy(); }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // `co_await SomeRoutine()` inside a routine runs it as a child and waits for its end.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

// Identifies a started routine. Holding one never keeps the routine alive; a handle to a routine
// that has ended or was stopped reads as not running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsValid() const { return id_ != 0; }
    std::uint64_t Id() const { return id_; }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const RoutineHandle&) const = default;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

namespace routine_detail {
// Shared suspend step of every wait: records the wait in the promise and suspends.
template <class Fill> struct WaitAwaiter {
    Fill fill;
    bool await_ready() const noexcept { return false; }
    // Kept out of line: clang 14's optimiser crashes splitting a routine whose branches each end
    // in a different wait when this is inlined into it.
    [[gnu::noinline]] void await_suspend(Routine::Handle h) { fill(h.promise()); }
    void await_resume() const noexcept {}
};
template <class Fill> WaitAwaiter(Fill) -> WaitAwaiter<Fill>;
double GameTimeOf(const RoutineScheduler& s);
double RealTimeOf(const RoutineScheduler& s);
std::uint64_t FrameOf(const RoutineScheduler& s);
} // namespace routine_detail

// Waits, to be used as `co_await WaitForSeconds(1.5f)` inside a Routine.
// GCC 12 may destroy a temporary made inside a co_await expression twice: a predicate that owns
// something (captures a shared_ptr, string or std::function) must be built in its own statement
// before the co_await. Captures of `this`, references, pointers and plain numbers are fine.
inline auto WaitForSeconds(double seconds) {
    return routine_detail::WaitAwaiter{[seconds](Routine::promise_type& p) {
        p.wait = {RoutineWait::Kind::GameTime, routine_detail::GameTimeOf(*p.scheduler) + seconds, 0, 0, {}};
    }};
}
inline auto WaitForSecondsRealtime(double seconds) {
    return routine_detail::WaitAwaiter{[seconds](Routine::promise_type& p) {
        p.wait = {RoutineWait::Kind::RealTime, routine_detail::RealTimeOf(*p.scheduler) + seconds, 0, 0, {}};
    }};
}
inline auto NextFrame() {
    return routine_detail::WaitAwaiter{[](Routine::promise_type& p) {
        p.wait = {RoutineWait::Kind::NextFrame, 0.0, routine_detail::FrameOf(*p.scheduler), 0, {}};
    }};
}
inline auto WaitForFixedUpdate() {
    return routine_detail::WaitAwaiter{[](Routine::promise_type& p) {
        p.wait = {RoutineWait::Kind::FixedStep, 0.0, 0, 0, {}};
    }};
}
inline auto WaitUntil(std::function<bool()> condition) {
    return routine_detail::WaitAwaiter{[c = std::move(condition)](Routine::promise_type& p) mutable {
        p.wait = {RoutineWait::Kind::Until, 0.0, 0, 0, std::make_unique<std::function<bool()>>(std::move(c))};
    }};
}
inline auto WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
// Waits until another started routine has ended (returns at once if it already has).
inline auto WaitForRoutine(RoutineHandle other) {
    return routine_detail::WaitAwaiter{[other](Routine::promise_type& p) {
        p.wait = {RoutineWait::Kind::Child, 0.0, 0, other.Id(), {}};
    }};
}

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

} // namespace engine
