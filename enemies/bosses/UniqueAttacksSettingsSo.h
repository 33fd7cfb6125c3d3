#pragma once

namespace vexium {

// How often a boss's attack cooldowns are counted down.
struct UniqueAttacksSettingsSo {
    // Seconds of game time between two count-down ticks.
    float attacksCheckDelay = 0.2f;

    float AttacksCheckDelay() const { return attacksCheckDelay; }
};

} // namespace vexium
