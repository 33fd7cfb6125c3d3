#pragma once

#include "enemies/bosses/AttackRangeType.h"
#include "enemies/bosses/UniqueAttackType.h"

namespace engine {
class Random;
}

namespace vexium {

// One attack of a boss: which it is, the range class of the hero in which it may start, and the
// bounds of its random cooldown in seconds.
struct UniqueAttackStatsSo {
    UniqueAttackType uniqueAttackType = UniqueAttackType::None;
    AttackRangeType attackRangeType = AttackRangeType::ExtraMelee;
    float minAttackCooldown = 0.0f;
    float maxAttackCooldown = 0.0f;

    UniqueAttackType AttackType() const { return uniqueAttackType; }
    AttackRangeType RangeType() const { return attackRangeType; }
    // Uniform in [minAttackCooldown, maxAttackCooldown], both ends included.
    float GetCooldown(engine::Random& random) const;
};

} // namespace vexium
