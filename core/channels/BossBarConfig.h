#pragma once

namespace vexium {

// The boss's current and maximum health; a current health of 0 or less hides the bar.
struct BossBarConfig {
    float CurrentHP = 0.0f;
    float MaxHP = 0.0f;
};

} // namespace vexium
