#pragma once

#include "engine/platform/DateTime.h"

namespace engine {

// The UTC wall clock the game reads for dates and periods. Real by default; tests and cheats can fix
// it at a time and move it by hand, or shift the real time by an offset.
class UtcClock {
public:
    enum class Mode { Real, Fixed };

    UtcClock() = default;
    // A clock fixed at the given time.
    explicit UtcClock(DateTime fixedAt);

    DateTime Now() const;
    std::chrono::system_clock::time_point NowTimePoint() const { return Now().ToSystemClock(); }

    Mode CurrentMode() const { return mode_; }
    // Stops the clock at the given time; Now() returns it until changed.
    void SetFixed(DateTime time);
    // Back to the system's time, without offset.
    void SetReal();
    // Moves the clock: a fixed clock moves its time, a real one gains an offset that stays.
    void Advance(double seconds);
    void Advance(TimeSpan span);
    TimeSpan Offset() const { return offset_; }

private:
    Mode mode_ = Mode::Real;
    DateTime fixed_;
    TimeSpan offset_{0};
};

} // namespace engine
