#pragma once

#include "enemies/shared/EnemyDamageType.h"

#include <optional>
#include <string_view>

namespace vexium {

// What an enemy's projectile does to the hero it touches: the damage and its type, whom the hero's
// death is put down to ("boss" or "enemy"), whether the hit shakes the camera, and the slow the hero's
// movement takes from it (the Craig's shot).
struct HeroHit {
    struct Slow {
        // Percent of the hero's speed taken away, for that many seconds of game time.
        float amount = 0.0f;
        float duration = 0.0f;
    };

    int damage = 0;
    EnemyDamageType type = EnemyDamageType::Ranged;
    std::string_view damagedBy = "enemy";
    bool shakesCamera = false;
    std::optional<Slow> slow;
};

} // namespace vexium
