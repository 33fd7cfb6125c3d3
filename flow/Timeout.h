#pragma once

namespace vexium {

// A span of game time counted from its creation: pending until that many seconds of the game
// clock (scaled time since start) have passed.
class Timeout {
public:
    // `startTime` is the game clock now.
    Timeout(float timeout, double startTime) : timeout_(timeout), startTime_(startTime) {}

    bool Pending(double gameClock) const { return gameClock - startTime_ < timeout_; }

private:
    float timeout_;
    double startTime_;
};

} // namespace vexium
