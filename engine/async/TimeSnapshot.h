#pragma once

#include <cstdint>

namespace engine {

// Which clock a wait counts on. Scaled time follows the time scale and stands still at 0; real time
// runs on regardless, for waits that must go on while the game is paused.
enum class TimeKind : std::uint8_t { Scaled, Real };

// The clocks as the world hands them to the task scheduler once per frame.
struct TimeSnapshot {
    double scaledTime = 0.0;
    double realTime = 0.0;
    std::uint64_t frameCount = 0;

    constexpr double Time(TimeKind kind) const { return kind == TimeKind::Scaled ? scaledTime : realTime; }
};

} // namespace engine
