#pragma once

#include "engine/async/CancellationRegistration.h"
#include "engine/async/CoroutineOwner.h"
#include "engine/async/TimeSnapshot.h"

#include <cstdint>
#include <exception>
#include <functional>

namespace engine::detail {

// One pending wait of the task scheduler: a suspended coroutine to resume, or a callback to run,
// once its condition holds at a tick.
struct ScheduledWait {
    enum class Condition : std::uint8_t { Elapsed, NextFrame, Predicate };

    Condition condition = Condition::Elapsed;
    TimeKind timeKind = TimeKind::Scaled;
    double seconds = 0.0;
    std::function<bool()> predicate;

    // The clocks of the frame the wait was started in; set at the tick that first sees it when the
    // wait was started between ticks (that frame's time is only known then).
    bool anchored = false;
    double anchorTime = 0.0;
    std::uint64_t anchorFrame = 0;

    CoroutineOwner coroutine;
    std::function<void()> callback;
    CancellationRegistration registration;

    bool finished = false;
    bool canceled = false;
    // What a throwing predicate threw; rethrown inside the waiting coroutine.
    std::exception_ptr error;
};

} // namespace engine::detail
