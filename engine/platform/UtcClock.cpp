#include "engine/platform/UtcClock.h"

namespace engine {

UtcClock::UtcClock(DateTime fixedAt) : mode_(Mode::Fixed), fixed_(fixedAt) {}

DateTime UtcClock::Now() const {
    if (mode_ == Mode::Fixed) {
        return fixed_;
    }
    return DateTime::FromSystemClock(std::chrono::system_clock::now()).Add(offset_);
}

void UtcClock::SetFixed(DateTime time) {
    mode_ = Mode::Fixed;
    fixed_ = time;
    offset_ = TimeSpan{0};
}

void UtcClock::SetReal() {
    mode_ = Mode::Real;
    offset_ = TimeSpan{0};
}

void UtcClock::Advance(double seconds) {
    if (mode_ == Mode::Fixed) {
        fixed_ = fixed_.AddSeconds(seconds);
    } else {
        // Through DateTime so that huge or odd values saturate instead of overflowing.
        const DateTime base = DateTime::FromTicks(DateTime::kMaxTicks / 2);
        offset_ += base.AddSeconds(seconds) - base;
    }
}

void UtcClock::Advance(TimeSpan span) {
    if (mode_ == Mode::Fixed) {
        fixed_ = fixed_.Add(span);
    } else {
        offset_ += span;
    }
}

} // namespace engine
