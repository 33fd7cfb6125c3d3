#pragma once

namespace vexium {

// How often the Bazooka looks for an attack to start.
struct BazookaAttackSettingsSo {
    // Seconds of game time between two checks.
    float attackCheckDelay = 0.3f;

    float AttackCheckDelay() const { return attackCheckDelay; }
};

} // namespace vexium
