#pragma once

#include "engine/persist/JsonValue.h"

namespace vexium {

// Dicker's tuning: how long it idles after a shot and how far from the hero it comes up again.
struct DickerBossStatsSO {
    // Bounds of the idle time, in seconds.
    float idleTimeLow = 1.0f;
    float idleTimeHigh = 2.0f;
    // The band of distances from the hero in which it comes up again (world units).
    float minDistanceFromPlayer = 4.0f;
    float maxDistanceFromPlayer = 8.0f;

    float IdleTimeLow() const { return idleTimeLow; }
    float IdleTimeHigh() const { return idleTimeHigh; }
    float MinDistanceFromPlayer() const { return minDistanceFromPlayer; }
    float MaxDistanceFromPlayer() const { return maxDistanceFromPlayer; }

    // The kind's "dicker" section; every field is required, the lows no higher than the highs.
    // Throws std::exception for an unsound section.
    static DickerBossStatsSO FromJson(const engine::JsonValue& root);
};

} // namespace vexium
